#ifndef CARNET_H
#define CARNET_H

#include "catalogue/EtatChargement.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

// The mixing journal ("Carnet de préparations"): every bottle the user noted
// from the preparation sheet, in the data folder's "ressources/carnet.txt",
// so that backups carry it. The file has the catalogues' record format: key
// lines ("[LOT]=20261217-2"), an empty line after each record, in UTF-8:
//
//   [DATE]=2026-12-17T19:30:00
//   [LOT]=20261217-2
//   [AROME]=Fraise des bois
//   [MARQUE]=Maison Lune
//   [NUMERO]=12
//   [BASE]=Base 50/50
//   [ADDITIF]=Menthol            (only with the additive on)
//   [QUANTITE]=30
//   [POURCENTAGEAROME]=12.5
//   [POURCENTAGEADDITIF]=1       (only with the additive on)
//   [PGVG]=55/45
//   [NICOTINE]=5.4
//   [INGREDIENT]=3.75|Arôme : Fraise des bois    (one per row of the sheet)
//   [BOOSTERS]=Boosters : 20 mg/ml, 50/50 (0,75 flacon)   (only with boosters)
//   [NOTE]=un peu fort
//   [PRETE]=2026-12-31
//
// The file is read with the catalogues' protections (size limit, any line
// end and encoding) and written whole or not at all. Unlike a catalogue, a
// record never takes a missing field from the record before it.

struct IngredientNote
{
    QString nom;          // the sheet's row: "Arôme : Fraise des bois"
    qint64 centiemes = 0; // its ml as the sheet shows them, in hundredths
};

struct EntreeCarnet
{
    QDateTime date; // when it was noted, local time, to the second
    QString lot;    // "20261217-2"
    QString nomArome;
    QString marqueArome;
    int numeroArome = 0;
    QString nomBase;
    QString nomAlcool;         // empty: no additive
    int quantite = 0;          // ml
    QString pourcentageArome;  // as typed, "." as decimal mark: "12.5"
    QString pourcentageAlcool; // empty without additive
    QString ratio;             // finished PG/VG as the label prints it: "55/45"
    QString nicotine;          // finished nicotine as the label prints it: "5.4"
    QVector<IngredientNote> ingredients;
    QString boosters; // the boosters' row, or empty
    QString note;
    QDate pretLe; // ready from this day on

    bool operator==(const EntreeCarnet& autre) const;
};

namespace Carnet {

// Largest journal file that is read: 32 MiB, some 60,000 bottles.
const qint64 tailleMaximale = qint64(32) * 1024 * 1024;

// "ressources/carnet.txt" in the data folder.
QString chemin();

// The batch number of a bottle mixed on `jour`, after the `entrees` already
// noted: the day and one more than the highest sequence of that day
// ("20261217-1", then "20261217-2"; a deleted entry's number is not reused
// while a later one of that day remains).
QString numeroLot(const QVector<EntreeCarnet>& entrees, const QDate& jour);

// The day a bottle mixed on `jour` is ready: `jour` plus `maturation` days
// (none, a negative number, is ready at once).
QDate datePrete(const QDate& jour, int maturation);

// "prête le 24/12/2026" before `pretLe`, "prête" from that day on.
QString textePret(const QDate& pretLe, const QDate& aujourdhui);

// The journal's text, records in the order given.
QString texte(const QVector<EntreeCarnet>& entrees);

// The records of a journal file's bytes, in file order. Charge, or Incompris
// for bytes that are not blank but hold no record.
EtatChargement lireOctets(const QByteArray& octets, QVector<EntreeCarnet>& entrees);

// Reads the journal file `chemin` into `entrees` (emptied first). Absent
// leaves it empty; any state but Charge and Absent means a file that is there
// but could not be read, which must not be replaced without asking.
EtatChargement lire(const QString& chemin, QVector<EntreeCarnet>& entrees);

// The bytes of the journal file: UTF-8, "\n" line ends.
QByteArray octets(const QVector<EntreeCarnet>& entrees);

// Replaces the journal file `chemin`, whole or not at all; false on failure.
bool ecrire(const QString& chemin, const QVector<EntreeCarnet>& entrees);

// `texte` as the search compares it: lower case, without accents ("Crème
// Brûlée" gives "creme brulee").
QString cleRecherche(const QString& texte);

// What an entry is found by: its flavour, brand, base, additive, note and
// batch, as cleRecherche gives them.
QString cleEntree(const EntreeCarnet& entree);

// The entries as a CSV file for a French spreadsheet: UTF-8 with a
// byte-order mark, ";" between fields, decimal commas, CR LF line ends,
// fields quoted when they hold ";", a quote or a line end.
QByteArray csv(const QVector<EntreeCarnet>& entrees);

} // namespace Carnet

#endif
