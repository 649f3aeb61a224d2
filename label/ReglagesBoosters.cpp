#include "label/ReglagesBoosters.h"

#include "app/FichierReglages.h"

#include <QMap>

namespace {

const QString cleActifs = QStringLiteral("actifs");
const QString cleForce = QStringLiteral("force");
const QString cleTauxPG = QStringLiteral("taux_pg");
const QString cleFlacon = QStringLiteral("flacon");
const QString clePGVGSepares = QStringLiteral("pg_vg_separes");

} // namespace

bool ReglagesBoosters::operator==(const ReglagesBoosters& autre) const
{
    return actifs == autre.actifs && force == autre.force && tauxPG == autre.tauxPG && flacon == autre.flacon
           && pgVgSepares == autre.pgVgSepares;
}

QString cheminReglagesBoosters()
{
    return FichierReglages::chemin(QStringLiteral("boosters.ini"));
}

ReglagesBoosters lireReglagesBoosters(const QString& chemin)
{
    const QMap<QString, QString> valeurs = FichierReglages::lire(chemin);
    ReglagesBoosters reglages;
    reglages.actifs = FichierReglages::booleen(valeurs, cleActifs, reglages.actifs);
    reglages.force = FichierReglages::entier(valeurs, cleForce, reglages.force, forceBoosterMinimum, forceBoosterMaximum);
    reglages.tauxPG = FichierReglages::entier(valeurs, cleTauxPG, reglages.tauxPG, 0, 100);
    reglages.flacon = FichierReglages::entier(valeurs, cleFlacon, reglages.flacon, flaconBoosterMinimum, flaconBoosterMaximum);
    reglages.pgVgSepares = FichierReglages::booleen(valeurs, clePGVGSepares, reglages.pgVgSepares);
    return reglages;
}

bool ecrireReglagesBoosters(const QString& chemin, const ReglagesBoosters& reglages)
{
    QMap<QString, QString> valeurs;
    valeurs.insert(cleActifs, reglages.actifs ? QStringLiteral("1") : QStringLiteral("0"));
    valeurs.insert(cleForce, QString::number(reglages.force));
    valeurs.insert(cleTauxPG, QString::number(reglages.tauxPG));
    valeurs.insert(cleFlacon, QString::number(reglages.flacon));
    valeurs.insert(clePGVGSepares, reglages.pgVgSepares ? QStringLiteral("1") : QStringLiteral("0"));
    return FichierReglages::ecrire(chemin, valeurs, QStringLiteral("Boosters de nicotine de Brumelle"));
}
