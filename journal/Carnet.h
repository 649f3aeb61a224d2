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
// end and encoding). Unlike a catalogue, a record never takes a missing
// field from the record before it, and the file is never written again from
// what was understood of it: a bottle noted adds its record to the file's
// bytes as they stand, and deleting a bottle or changing its note changes
// that record's lines only (TexteCarnet). Comment lines, keys the program
// does not know ("[PRIX]=4,50"), values it cannot read, blank lines and
// damaged stretches stay as they are.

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
    QString nomAlcool;            // empty: no additive
    qint64 quantiteCentiemes = 0; // ml, in hundredths (the program notes whole ml)
    QString pourcentageArome;     // as typed, "." as decimal mark: "12.5"
    QString pourcentageAlcool;    // empty without additive
    QString ratio;                // finished PG/VG as the label prints it: "55/45"
    QString nicotine;             // finished nicotine as the label prints it: "5.4"
    QVector<IngredientNote> ingredients;
    QString boosters; // the boosters' row, or empty
    QString note;
    QDate pretLe; // ready from this day on (invalid: none given)
    // What of the record could not be read, as the file has it
    // ("[DATE]=2026-02-31", "[QUANTITE] absent"); empty for a record read
    // whole. Such a record is kept as it is in the file, and shown as such.
    QStringList illisible;

    bool lisible() const { return illisible.isEmpty(); }
    bool operator==(const EntreeCarnet& autre) const;
};

// The journal file as it stands: its bytes, the records read in them and
// where each lies. Changing it changes the bytes of the records concerned
// only; what is not a record stays byte for byte. A file in UTF-16, UTF-32
// or the locale's multi-byte encoding is worked on as UTF-8 (its text kept
// whole), since every record the program adds is UTF-8.
class TexteCarnet
{
public:
    // An empty journal, as when the file is not there yet.
    TexteCarnet() = default;
    // The journal of a file's bytes.
    explicit TexteCarnet(const QByteArray& octets);

    // The bytes to write: the file's, with the changes made since.
    const QByteArray& octets() const { return contenu; }
    // The records, in file order.
    const QVector<EntreeCarnet>& entrees() const { return lues; }
    // How many records could not be read whole.
    int illisibles() const;
    // The bytes held something else than blanks.
    bool nonBlanc() const { return texteNonBlanc; }
    // The file's bytes were not UTF-8 (or its 8-bit mix): writing them
    // again turns them into UTF-8.
    bool recode() const { return recodage; }

    // Adds the record of `entree` at the end, after what the file holds
    // (with the file's own line ends; a last line without end, or a last
    // record without its empty line, gets them first).
    void ajouter(const EntreeCarnet& entree);
    // Removes the lines of the records at `index` (indexes into entrees()).
    void retirer(QVector<int> index);
    // Sets the note of record `index`: its last "[NOTE]=" line takes the
    // new value, or one is added at the end of its lines.
    void changerNote(int index, const QString& note);

private:
    struct Plage
    {
        qsizetype debut = 0; // the record's first key line
        qsizetype fin = 0;   // after the empty line that ends it, or the end of the bytes
    };

    void analyser();
    // The record of bytes that hold one, as the file's bytes are worked on.
    static EntreeCarnet seule(const QByteArray& octets);

    QByteArray contenu;
    QVector<EntreeCarnet> lues;
    QVector<Plage> plages;
    QByteArray finDeLigne = "\n";
    bool dernierOuvert = false; // the last record runs to the end, with no empty line after it
    bool texteNonBlanc = false;
    bool recodage = false;
};

namespace Carnet {

// Largest journal file that is read: 32 MiB, some 60,000 bottles.
const qint64 tailleMaximale = qint64(32) * 1024 * 1024;

// "ressources/carnet.txt" in the data folder.
QString chemin();

// The batch number of a bottle mixed on `jour`, after the `entrees` already
// noted: the day and one more than the highest sequence of that day
// ("20261217-1", then "20261217-2"; a deleted entry's number is not reused
// while a later one of that day remains). A sequence is counted when it is
// written in digits alone and is at most sequenceMaximale; any other (a
// hand-made "20261218-99999999999999", "20261218-x") is left out, so the
// number chosen is always positive and above every sequence counted.
const qint64 sequenceMaximale = Q_INT64_C(999999999999);
QString numeroLot(const QVector<EntreeCarnet>& entrees, const QDate& jour);

// The day a bottle mixed on `jour` is ready: `jour` plus `maturation` days
// (none, a negative number, is ready at once).
QDate datePrete(const QDate& jour, int maturation);

// "prête le 24/12/2026" before `pretLe`, "prête" from that day on.
QString textePret(const QDate& pretLe, const QDate& aujourdhui);

// The journal of a file's bytes. Charge, or Incompris for bytes that are not
// blank but hold no record.
EtatChargement lireOctets(const QByteArray& octets, TexteCarnet& carnet);
EtatChargement lireOctets(const QByteArray& octets, QVector<EntreeCarnet>& entrees);

// Reads the journal file `chemin` into `carnet` (empty first). Absent leaves
// it empty; any state but Charge and Absent means a file that is there but
// could not be read, which must not be replaced without asking.
EtatChargement lire(const QString& chemin, TexteCarnet& carnet);
EtatChargement lire(const QString& chemin, QVector<EntreeCarnet>& entrees);

// The bytes of a new journal holding `entrees`, in that order: UTF-8, "\n"
// line ends.
QByteArray octets(const QVector<EntreeCarnet>& entrees);

// Replaces the journal file `chemin` by a new journal holding `entrees`,
// whole or not at all; false on failure.
bool ecrire(const QString& chemin, const QVector<EntreeCarnet>& entrees);

// `texte` as the search compares it: lower case, without accents ("Crème
// Brûlée" gives "creme brulee").
QString cleRecherche(const QString& texte);

// What an entry is found by: its flavour, brand, base, additive, note and
// batch, as cleRecherche gives them.
QString cleEntree(const EntreeCarnet& entree);

// The entries as a CSV file for a French spreadsheet: UTF-8 with a
// byte-order mark, ";" between fields, decimal commas, CR LF line ends,
// fields quoted when they hold ";", a quote or a line end. A field made of
// the user's text (names, brands, base, additive, batch, note, and whatever
// a hand-edited journal holds) that starts with "=", "+", "-", "@", a tab or
// a carriage return gets a leading apostrophe, so that a spreadsheet takes
// it as text and never as a formula; the dates and numbers the program
// writes stay dates and numbers.
QByteArray csv(const QVector<EntreeCarnet>& entrees);

} // namespace Carnet

#endif
