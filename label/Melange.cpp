/*
 * Works out the mix as a chain of exact fractions: typed decimals are converted first, the
 * flavour's volume gives the base's, and those two give PG and VG. Rounding happens only in the PG
 * share and the nicotine; volumes and drops leave here exact.
 */
#include "label/Melange.h"

namespace {

// Quantity on which the shares are worked out when no quantity is given.
constexpr int quantiteDeReference = 100;

} // namespace

Fraction pourcentageArome(const EntreesMelange& entrees)
{
    return Fraction::depuisDecimal(entrees.pourcentageArome);
}

Fraction pourcentageAlcool(const EntreesMelange& entrees)
{
    return Fraction::depuisDecimal(entrees.pourcentageAlcool);
}

Fraction nicotineBase(const EntreesMelange& entrees)
{
    return Fraction::depuisDecimal(entrees.nicotineBase);
}

Fraction calculMlArome(const EntreesMelange& entrees)
{
    return Fraction(entrees.quantite) * pourcentageArome(entrees) / 100;
}

Fraction calculMlAlcool(const EntreesMelange& entrees)
{
    return Fraction(entrees.quantite) * pourcentageAlcool(entrees) / 100;
}

Fraction calculMlBase(const EntreesMelange& entrees)
{
    return Fraction(entrees.quantite) - calculMlArome(entrees);
}

Fraction calculMlPG(const EntreesMelange& entrees)
{
    return calculMlArome(entrees) + calculMlBase(entrees) * entrees.tauxPGBase / 100;
}

Fraction calculMlVG(const EntreesMelange& entrees)
{
    return calculMlBase(entrees) * entrees.tauxVGBase / 100;
}

int calculTauxPG(const EntreesMelange& entrees)
{
    // With no quantity each volume would be 0 and the share lost; the copy's quantity is positive,
    // so this calls itself only once.
    if (entrees.quantite <= 0) {
        EntreesMelange reference = entrees;
        reference.quantite = quantiteDeReference;
        return calculTauxPG(reference);
    }
    const Fraction pg = calculMlPG(entrees);
    const Fraction total = pg + calculMlVG(entrees);
    // Written as a negation so that an undefined total, which compares false, also gives 0.
    if (!(total > 0))
        return 0;
    // Dividing by the total matters when the base's shares do not add up to 100: 10 ml at 10 %
    // flavour with a 60/30 base has 6.4 ml PG and 2.7 ml VG, so 640 / 9.1 = 70.3 gives 70.
    return int((Fraction(100) * pg / total).tronquee());
}

int calculTauxVG(const EntreesMelange& entrees)
{
    return 100 - calculTauxPG(entrees);
}

Fraction calculNicotine(const EntreesMelange& entrees)
{
    return (nicotineBase(entrees) * (Fraction(1) - pourcentageArome(entrees) / 100)).arrondie(1);
}

Fraction volumeGoutte(const EntreesMelange& entrees)
{
    return Fraction::depuisDecimal(entrees.volumeGoutte);
}

bool volumeGoutteValide(float volumeGoutte)
{
    // NaN becomes undefined and compares false; a volume as small as 0.0000001 rounds to 0 and is
    // refused too.
    return Fraction::depuisDecimal(volumeGoutte) > 0;
}

Fraction enGouttes(const Fraction& ml, const EntreesMelange& entrees)
{
    if (!volumeGoutteValide(entrees.volumeGoutte))
        return Fraction::indefinie();
    return ml / volumeGoutte(entrees);
}

Fraction calculGouttesArome(const EntreesMelange& entrees)
{
    return enGouttes(calculMlArome(entrees), entrees);
}

Fraction calculGouttesAlcool(const EntreesMelange& entrees)
{
    return enGouttes(calculMlAlcool(entrees), entrees);
}
