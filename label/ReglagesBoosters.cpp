#include "label/ReglagesBoosters.h"

#include "app/FichierReglages.h"

#include <QMap>

namespace {

const QString cleActifs = QStringLiteral("actifs");
const QString cleForce = QStringLiteral("force");
const QString cleTauxPG = QStringLiteral("taux_pg");
const QString cleFlacon = QStringLiteral("flacon");
const QString clePGVGSepares = QStringLiteral("pg_vg_separes");

// The 0 or 1 of `cle`; `defaut` for anything else.
bool booleen(const QMap<QString, QString>& valeurs, const QString& cle, bool defaut)
{
    const QString valeur = valeurs.value(cle);
    if (valeur == QLatin1String("0") || valeur == QLatin1String("1"))
        return valeur == QLatin1String("1");
    return defaut;
}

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
    reglages.actifs = booleen(valeurs, cleActifs, reglages.actifs);
    reglages.force = entier(valeurs, cleForce, reglages.force, forceBoosterMinimum, forceBoosterMaximum);
    reglages.tauxPG = entier(valeurs, cleTauxPG, reglages.tauxPG, 0, 100);
    reglages.flacon = entier(valeurs, cleFlacon, reglages.flacon, flaconBoosterMinimum, flaconBoosterMaximum);
    reglages.pgVgSepares = booleen(valeurs, clePGVGSepares, reglages.pgVgSepares);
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
