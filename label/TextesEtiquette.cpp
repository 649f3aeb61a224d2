/*
 * Builds the label's texts from the entered mix: the calculations come from label/Melange.h as
 * fractions or numbers, and each function here only rounds, adds units and joins. The functions
 * share no state and can be called in any order.
 */
#include "label/TextesEtiquette.h"

namespace {
// Past this many drops (truncated) the dose line gives ml only.
constexpr qint64 gouttesAfficheesAuPlus = 199;
} // namespace

// Must accept the same modes as texteSecondeLigne(); in mode 1 it says true even when the brand is
// empty.
bool secondeLigneAffichee(int affichageArome)
{
    return affichageArome == 0 || affichageArome == 1;
}

QString texteSecondeLigne(int affichageArome, int numeroArome, const QString& marqueArome)
{
    if (affichageArome == 0)
        return QStringLiteral("Numéro ") + QString::number(numeroArome);
    if (affichageArome == 1)
        return marqueArome;
    return QString();
}

QString texteDose(const EntreesMelange& entrees)
{
    const QString debut = pourcentageArome(entrees).texteCourt(Fraction::decimalesSaisies) + QStringLiteral("% = ")
                          + calculMlArome(entrees).texte(2) + QStringLiteral("ml");
    const Fraction gouttes = calculGouttesArome(entrees);
    // The limit is tested on the truncated value but the text is rounded: 199.6 drops pass as 199
    // and show as "200gts".
    if (!gouttes.definie() || gouttes.tronquee() > gouttesAfficheesAuPlus)
        return debut;
    return debut + QStringLiteral(" ≈ ") + gouttes.texte(0) + QStringLiteral("gts");
}

QString texteAdditif(const QString& nomAlcool, const EntreesMelange& entrees)
{
    const Fraction gouttes = calculGouttesAlcool(entrees);
    if (!gouttes.definie())
        return nomAlcool;
    return nomAlcool + QLatin1Char(' ') + gouttes.texte(0) + QStringLiteral("gts");
}

QString texteRatio(const EntreesMelange& entrees)
{
    return QStringLiteral("PG/VG ") + QString::number(calculTauxPG(entrees)) + QLatin1Char('/')
           + QString::number(calculTauxVG(entrees));
}

QString texteNicotine(const EntreesMelange& entrees)
{
    return QStringLiteral("Nicotine ") + calculNicotine(entrees).texteCourt(1);
}
