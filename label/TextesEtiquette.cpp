#include "label/TextesEtiquette.h"

#include <cmath>

namespace {
// Past this many drops (truncated) the dose line gives ml only.
constexpr double gouttesAfficheesAuPlus = 199.0;
} // namespace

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
    const QString debut = QString::number(entrees.pourcentageArome, 'g', 6) + QStringLiteral("% = ")
                          + QString::number(calculMlArome(entrees), 'f', 2) + QStringLiteral("ml");
    if (!volumeGoutteValide(entrees.volumeGoutte))
        return debut;
    const double gouttes = calculGouttesArome(entrees);
    if (!(std::trunc(gouttes) <= gouttesAfficheesAuPlus))
        return debut;
    return debut + QStringLiteral(" ≈ ") + QString::number(gouttes, 'f', 0) + QStringLiteral("gts");
}

QString texteAdditif(const QString& nomAlcool, const EntreesMelange& entrees)
{
    if (!volumeGoutteValide(entrees.volumeGoutte))
        return nomAlcool;
    return nomAlcool + QLatin1Char(' ') + QString::number(calculGouttesAlcool(entrees), 'f', 0)
           + QStringLiteral("gts");
}

QString texteRatio(const EntreesMelange& entrees)
{
    return QStringLiteral("PG/VG ") + QString::number(calculTauxPG(entrees)) + QLatin1Char('/')
           + QString::number(calculTauxVG(entrees));
}

QString texteNicotine(const EntreesMelange& entrees)
{
    return QStringLiteral("Nicotine ") + QString::number(calculNicotine(entrees), 'g', 6);
}
