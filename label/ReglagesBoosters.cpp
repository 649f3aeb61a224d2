/*
 * Converts the booster settings to and from the text of their file, through one set of keys shared
 * by reader and writer. Reading starts from a default-constructed struct and replaces its fields
 * one by one. Writing gathers the values to set and the keys to drop, then merges both into the
 * bytes already on disk.
 */
#include "label/ReglagesBoosters.h"

#include "app/FichierReglages.h"
#include "catalogue/EcritureFichier.h"
#include "label/StockBoosters.h"

#include <QMap>

namespace {

// Renaming a key makes a value saved under the old name read as missing.
const QString cleActifs = QStringLiteral("actifs");
const QString cleForce = QStringLiteral("force");
const QString cleTauxPG = QStringLiteral("taux_pg");
const QString cleFlacon = QStringLiteral("flacon");
const QString clePGVGSepares = QStringLiteral("pg_vg_separes");
const QString cleStock = QStringLiteral("stock_flacons");
const QString cleSeuil = QStringLiteral("seuil_flacons");
const QString commentaire = QStringLiteral("Boosters de nicotine de Brumelle");

} // namespace

bool ReglagesBoosters::operator==(const ReglagesBoosters& autre) const
{
    // A field left out here would make two settings that differ only by it compare equal, in
    // operator!= as well.
    return actifs == autre.actifs && force == autre.force && tauxPG == autre.tauxPG && flacon == autre.flacon
           && pgVgSepares == autre.pgVgSepares && stockFlacons == autre.stockFlacons
           && seuilFlacons == autre.seuilFlacons;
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
    // The struct's own default is the fallback, and the bounds clamp: a force of 100 in the file
    // reads as 72.
    reglages.force = FichierReglages::entier(valeurs, cleForce, reglages.force, forceBoosterMinimum, forceBoosterMaximum);
    reglages.tauxPG = FichierReglages::entier(valeurs, cleTauxPG, reglages.tauxPG, 0, 100);
    reglages.flacon = FichierReglages::entier(valeurs, cleFlacon, reglages.flacon, flaconBoosterMinimum, flaconBoosterMaximum);
    reglages.pgVgSepares = FichierReglages::booleen(valeurs, clePGVGSepares, reglages.pgVgSepares);
    // A missing key reaches StockBoosters::lire as a null string, so the struct's default plays no
    // part here.
    reglages.stockFlacons = StockBoosters::lire(valeurs.value(cleStock));
    reglages.seuilFlacons = StockBoosters::lire(valeurs.value(cleSeuil));
    return reglages;
}

QByteArray octetsReglagesBoosters(const ReglagesBoosters& reglages, const QString& chemin)
{
    QMap<QString, QString> valeurs;
    QStringList retirees;
    valeurs.insert(cleActifs, reglages.actifs ? QStringLiteral("1") : QStringLiteral("0"));
    valeurs.insert(cleForce, QString::number(reglages.force));
    valeurs.insert(cleTauxPG, QString::number(reglages.tauxPG));
    valeurs.insert(cleFlacon, QString::number(reglages.flacon));
    valeurs.insert(clePGVGSepares, reglages.pgVgSepares ? QStringLiteral("1") : QStringLiteral("0"));
    // The uncounted marker is no quantity, so its key is listed for removal instead; a count of
    // 219 hundredths is written as 2.19.
    if (reglages.stockFlacons != StockMl::nonSuivi)
        valeurs.insert(cleStock, StockMl::texteFichier(reglages.stockFlacons));
    else
        retirees << cleStock;
    if (reglages.seuilFlacons != StockMl::nonSuivi)
        valeurs.insert(cleSeuil, StockMl::texteFichier(reglages.seuilFlacons));
    else
        retirees << cleSeuil;
    const QByteArray actuel = chemin.isEmpty() ? QByteArray() : FichierReglages::octetsActuels(chemin);
    return FichierReglages::octets(valeurs, commentaire, actuel, retirees);
}

bool ecrireReglagesBoosters(const QString& chemin, const ReglagesBoosters& reglages)
{
    // The old content is read while the argument is built, before the replacement starts.
    return EcritureFichier::remplacer(chemin, octetsReglagesBoosters(reglages, chemin));
}
