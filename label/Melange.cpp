#include "label/Melange.h"

#include <cmath>

namespace {

// Quantity on which the shares are worked out when no quantity is given.
constexpr int quantiteDeReference = 100;

} // namespace

float calculMlArome(const EntreesMelange& entrees)
{
    return static_cast<float>(entrees.quantite * entrees.pourcentageArome / 100.0);
}

float calculMlAlcool(const EntreesMelange& entrees)
{
    return static_cast<float>(entrees.quantite * entrees.pourcentageAlcool / 100.0);
}

float calculMlBase(const EntreesMelange& entrees)
{
    return static_cast<float>(static_cast<double>(entrees.quantite) - static_cast<double>(calculMlArome(entrees)));
}

double calculMlPG(const EntreesMelange& entrees)
{
    const double reste = calculMlBase(entrees);
    return static_cast<double>(calculMlArome(entrees)) + entrees.tauxPGBase * reste / 100.0;
}

double calculMlVG(const EntreesMelange& entrees)
{
    const double reste = calculMlBase(entrees);
    return entrees.tauxVGBase * reste / 100.0;
}

int calculTauxPG(const EntreesMelange& entrees)
{
    if (entrees.quantite <= 0) {
        EntreesMelange reference = entrees;
        reference.quantite = quantiteDeReference;
        return calculTauxPG(reference);
    }
    const double pg = static_cast<float>(calculMlPG(entrees));
    const double total = calculMlVG(entrees) + pg;
    if (!(total > 0.0))
        return 0;
    return static_cast<int>(std::trunc(100.0 * pg / total));
}

int calculTauxVG(const EntreesMelange& entrees)
{
    return 100 - calculTauxPG(entrees);
}

float calculNicotine(const EntreesMelange& entrees)
{
    const double diluee =
        static_cast<float>(entrees.nicotineBase * (1.0 - entrees.pourcentageArome / 100.0));
    return static_cast<float>(std::round(10.0 * diluee) / 10.0);
}

bool volumeGoutteValide(float volumeGoutte)
{
    return std::isfinite(volumeGoutte) && volumeGoutte > 0.0f;
}

double calculGouttesArome(const EntreesMelange& entrees)
{
    return static_cast<double>(calculMlArome(entrees)) / static_cast<double>(entrees.volumeGoutte);
}

double calculGouttesAlcool(const EntreesMelange& entrees)
{
    return static_cast<double>(calculMlAlcool(entrees)) / static_cast<double>(entrees.volumeGoutte);
}
