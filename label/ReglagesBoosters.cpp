#include "label/ReglagesBoosters.h"

#include "app/FichierReglages.h"

#include <QMap>

namespace {

const QString cleActifs = QStringLiteral("actifs");
const QString cleForce = QStringLiteral("force");
const QString cleTauxPG = QStringLiteral("taux_pg");
const QString cleFlacon = QStringLiteral("flacon");

// The whole number of `cle`, brought into [minimum, maximum]; `defaut` when
// it is missing or not a whole number.
int entier(const QMap<QString, QString>& valeurs, const QString& cle, int defaut, int minimum, int maximum)
{
    bool nombre = false;
    const qlonglong valeur = valeurs.value(cle).toLongLong(&nombre);
    if (!nombre)
        return defaut;
    return int(qBound<qlonglong>(minimum, valeur, maximum));
}

} // namespace

bool ReglagesBoosters::operator==(const ReglagesBoosters& autre) const
{
    return actifs == autre.actifs && force == autre.force && tauxPG == autre.tauxPG && flacon == autre.flacon;
}

QString cheminReglagesBoosters()
{
    return FichierReglages::chemin(QStringLiteral("boosters.ini"));
}

ReglagesBoosters lireReglagesBoosters(const QString& chemin)
{
    const QMap<QString, QString> valeurs = FichierReglages::lire(chemin);
    ReglagesBoosters reglages;
    const QString actifs = valeurs.value(cleActifs);
    if (actifs == QLatin1String("0") || actifs == QLatin1String("1"))
        reglages.actifs = actifs == QLatin1String("1");
    reglages.force = entier(valeurs, cleForce, reglages.force, forceBoosterMinimum, forceBoosterMaximum);
    reglages.tauxPG = entier(valeurs, cleTauxPG, reglages.tauxPG, 0, 100);
    reglages.flacon = entier(valeurs, cleFlacon, reglages.flacon, flaconBoosterMinimum, flaconBoosterMaximum);
    return reglages;
}

bool ecrireReglagesBoosters(const QString& chemin, const ReglagesBoosters& reglages)
{
    QMap<QString, QString> valeurs;
    valeurs.insert(cleActifs, reglages.actifs ? QStringLiteral("1") : QStringLiteral("0"));
    valeurs.insert(cleForce, QString::number(reglages.force));
    valeurs.insert(cleTauxPG, QString::number(reglages.tauxPG));
    valeurs.insert(cleFlacon, QString::number(reglages.flacon));
    return FichierReglages::ecrire(chemin, valeurs, QStringLiteral("Boosters de nicotine de Brumelle"));
}
