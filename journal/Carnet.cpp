/*
 * Parses the journal text into records and edits it in place, and also builds batch numbers,
 * search keys and a CSV export from those records. TexteCarnet holds the bytes, the records read
 * from them and the byte range of each record; these three must stay in step, so each edit changes
 * the bytes and then shifts or rereads the rest. Reading cuts the bytes into lines, matches each
 * line to a key, feeds the values to LectureEntree and closes a record at a blank line. The
 * functions of the Carnet namespace load the bytes through LectureFichier and hand them to
 * TexteCarnet, or work on plain lists of records.
 */
#include "journal/Carnet.h"

#include "app/Emplacements.h"
#include "catalogue/EcritureFichier.h"
#include "catalogue/LectureCatalogue.h"
#include "catalogue/LectureFichier.h"
#include "catalogue/NombreLu.h"
#include "catalogue/StockMl.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {

// The values are indexes into clesCarnet(), so both lists must keep the same order. ClePrete must
// stay last, because it sizes the array of keys seen in LectureEntree.
enum CleCarnet {
    CleDate,
    CleLot,
    CleArome,
    CleMarque,
    CleNumero,
    CleBase,
    CleAdditif,
    CleQuantite,
    ClePourcentageArome,
    ClePourcentageAdditif,
    ClePgVg,
    CleNicotine,
    CleIngredient,
    CleBoosters,
    CleNote,
    ClePrete
};

// The texts of the keys in the order of CleCarnet: cleDe returns a position in this list, which is
// then used as a CleCarnet value.
const QStringList& clesCarnet()
{
    static const QStringList liste = {
        QStringLiteral("[DATE]"), QStringLiteral("[LOT]"),
        QStringLiteral("[AROME]"), QStringLiteral("[MARQUE]"),
        QStringLiteral("[NUMERO]"), QStringLiteral("[BASE]"),
        QStringLiteral("[ADDITIF]"), QStringLiteral("[QUANTITE]"),
        QStringLiteral("[POURCENTAGEAROME]"), QStringLiteral("[POURCENTAGEADDITIF]"),
        QStringLiteral("[PGVG]"), QStringLiteral("[NICOTINE]"),
        QStringLiteral("[INGREDIENT]"), QStringLiteral("[BOOSTERS]"),
        QStringLiteral("[NOTE]"), QStringLiteral("[PRETE]")};
    return liste;
}

const QString formatDateCarnet = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QString formatJourCarnet = QStringLiteral("yyyy-MM-dd");

// A value takes exactly one line.
QString valeurSurUneLigne(QString texte)
{
    // A line break left in a value would cut it in two when the file is read again, and its second
    // half could pass for a key line or end the record. CR and LF are replaced one by one, so a CR
    // LF gives two spaces.
    texte.replace(QLatin1Char('\r'), QLatin1Char(' '));
    texte.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texte;
}

// Replaces each point in the text, so it is meant for a field that holds a number: "12.5" gives
// "12,5".
QString virguleDecimale(QString texte)
{
    return texte.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A CSV field, quoted when it must be.
QString champCsv(const QString& texte)
{
    if (!texte.contains(QLatin1Char(';')) && !texte.contains(QLatin1Char('"')) && !texte.contains(QLatin1Char('\n'))
        && !texte.contains(QLatin1Char('\r')))
        return texte;
    QString echappe = texte;
    // A quote inside a quoted field is written twice: a"b comes out as "a""b".
    echappe.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + echappe + QLatin1Char('"');
}

// A CSV field of the user's text: one that a spreadsheet would take for a
// formula (or, with a tab or a carriage return first, one that some of them
// trim and then take so) starts with an apostrophe, which makes it text.
QString texteCsv(const QString& texte)
{
    // An empty text has no first character for at(0) to read.
    if (texte.isEmpty())
        return texte;
    const QChar premier = texte.at(0);
    if (premier == QLatin1Char('=') || premier == QLatin1Char('+') || premier == QLatin1Char('-')
        || premier == QLatin1Char('@') || premier == QLatin1Char('\t') || premier == QLatin1Char('\r'))
        return QLatin1Char('\'') + texte;
    return texte;
}

using Ligne = LectureCatalogue::LigneOctets;

// A line of blanks only (spaces, tabs, no-break spaces), or an empty one.
bool estBlanche(const QString& texte)
{
    for (const QChar c : texte)
        if (!c.isSpace())
            return false;
    return true;
}

// The index in clesCarnet of the key that starts the line, followed by "=";
// -1 for a line that starts with none.
int cleDe(const QString& texte)
{
    const QStringList& cles = clesCarnet();
    for (int i = 0; i < cles.size(); ++i) {
        const QString& cle = cles[i];
        // The length test comes first, as it makes at() valid. The "=" must follow the bracket
        // directly: "[LOT]=" is a key with an empty value, while "[LOT] =x" or a line with a space
        // before the key gives -1.
        if (texte.size() > cle.size() && texte.at(cle.size()) == QLatin1Char('=') && texte.startsWith(cle))
            return i;
    }
    return -1;
}

// The whole number of the `longueur` digits of `texte` from `debut`, or -1.
int chiffres(const QString& texte, int debut, int longueur)
{
    // The caller must have checked that `texte` reaches `debut` + `longueur`. The callers here ask
    // for 2 or 4 digits, so the sum cannot overflow.
    int nombre = 0;
    for (int i = debut; i < debut + longueur; ++i) {
        const QChar c = texte.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        nombre = nombre * 10 + (c.unicode() - '0');
    }
    return nombre;
}

// A day as the journal writes it, "2026-12-31"; invalid for anything else.
// QDate::fromString says the same, many times slower: a journal of 10,000
// bottles holds 20,000 dates.
QDate jour(const QString& texte)
{
    // Only the exact shape of ten characters with its two dashes takes the fast path; for any
    // other text, QDate::fromString decides.
    if (texte.size() != 10 || texte.at(4) != QLatin1Char('-') || texte.at(7) != QLatin1Char('-'))
        return QDate::fromString(texte, formatJourCarnet);
    const int annee = chiffres(texte, 0, 4);
    const int mois = chiffres(texte, 5, 2);
    const int quantieme = chiffres(texte, 8, 2);
    if (annee < 0 || mois < 0 || quantieme < 0)
        return QDate::fromString(texte, formatJourCarnet);
    // Digits in the right places may still name no real day: "2026-02-31" gives an invalid QDate,
    // which the caller tests.
    return QDate(annee, mois, quantieme);
}

// A moment as the journal writes it, "2026-12-17T19:30:00", local time.
QDateTime dateHeure(const QString& texte)
{
    // The positions tested here guarantee the 19 characters that the chiffres calls below read
    // without a check of their own.
    if (texte.size() != 19 || texte.at(10) != QLatin1Char('T') || texte.at(13) != QLatin1Char(':')
        || texte.at(16) != QLatin1Char(':'))
        return QDateTime::fromString(texte, formatDateCarnet);
    const QDate date = jour(texte.left(10));
    const int heures = chiffres(texte, 11, 2);
    const int minutes = chiffres(texte, 14, 2);
    const int secondes = chiffres(texte, 17, 2);
    if (!date.isValid() || heures < 0 || minutes < 0 || secondes < 0)
        return QDateTime::fromString(texte, formatDateCarnet);
    const QTime heure(heures, minutes, secondes);
    // The time is tested apart because QDateTime takes a valid date with an invalid time as
    // midnight: "2026-12-17T25:00:00" must come out invalid, not as the start of that day.
    return heure.isValid() ? QDateTime(date, heure) : QDateTime();
}

// A dose as a record holds it: a number from 0 to 100 ("12.5", "12,5").
bool pourcentageLisible(const QString& valeur)
{
    bool ok = false;
    // Both bounds are written as conditions to meet, so a "nan", for which each comparison is
    // false, is refused like a number out of range.
    const double pourcentage = NombreLu::avecPoint(valeur.trimmed()).toDouble(&ok);
    return ok && pourcentage >= 0 && pourcentage <= 100;
}

// A record being read: the values of its key lines, in order.
class LectureEntree
{
public:
    // Stores one key line in the record. When a key comes twice the later value replaces the
    // earlier one, except for ingredients, which add up. An unreadable line stays listed in
    // `illisible` even if a good line with the same key follows.
    void cle(int cle, const QString& valeur)
    {
        // Marked even when the value turns out unreadable, so that finir() does not report as
        // absent a key already listed with its bad value.
        vues[cle] = true;
        switch (cle) {
        case CleDate:
            e.date = dateHeure(valeur.trimmed());
            illisibleSi(!e.date.isValid(), cle, valeur);
            break;
        case CleLot: e.lot = valeur; break;
        case CleArome: e.nomArome = valeur; break;
        case CleMarque: e.marqueArome = valeur; break;
        case CleNumero: {
            bool ok = false;
            // toInt gives 0 on failure, so the number is 0 and the line itself is kept in
            // `illisible`.
            e.numeroArome = valeur.trimmed().toInt(&ok);
            illisibleSi(!ok, cle, valeur);
            break;
        }
        case CleBase: e.nomBase = valeur; break;
        case CleAdditif: e.nomAlcool = valeur; break;
        case CleQuantite: {
            const qint64 centiemes = StockMl::lire(valeur);
            // nonSuivi is the mark of a text that gives no quantity here. It is turned into 0 so
            // that it does not pass for an amount in ml.
            e.quantiteCentiemes = centiemes == StockMl::nonSuivi ? 0 : centiemes;
            illisibleSi(centiemes == StockMl::nonSuivi, cle, valeur);
            break;
        }
        case ClePourcentageArome:
            e.pourcentageArome = valeur;
            illisibleSi(!pourcentageLisible(valeur), cle, valeur);
            break;
        case ClePourcentageAdditif:
            e.pourcentageAlcool = valeur;
            illisibleSi(!pourcentageLisible(valeur), cle, valeur);
            break;
        case ClePgVg: e.ratio = valeur; break;
        case CleNicotine: e.nicotine = valeur; break;
        case CleIngredient: {
            // The first bar separates amount and name, so a name may hold bars itself. In
            // "3.75|Arôme : Fraise des bois" the bar is at 4: the left part gives 375 hundredths,
            // and the name starts at 5. With no bar, `barre` is -1 and mid(0) keeps the whole
            // value as the name.
            const int barre = valeur.indexOf(QLatin1Char('|'));
            IngredientNote ingredient;
            const qint64 centiemes = StockMl::lire(barre < 0 ? QString() : valeur.left(barre));
            ingredient.centiemes = centiemes == StockMl::nonSuivi ? 0 : centiemes;
            ingredient.nom = valeur.mid(barre + 1);
            e.ingredients << ingredient;
            illisibleSi(centiemes == StockMl::nonSuivi, cle, valeur);
            break;
        }
        case CleBoosters: e.boosters = valeur; break;
        case CleNote: e.note = valeur; break;
        case ClePrete:
            // Empty: no ready date given.
            e.pretLe = jour(valeur.trimmed());
            illisibleSi(!valeur.trimmed().isEmpty() && !e.pretLe.isValid(), cle, valeur);
            break;
        }
    }

    // Ends the record: adds the mandatory keys that were not seen, returns the record and makes
    // the object ready for the next one.
    EntreeCarnet finir()
    {
        // A bottle is found by its date and made again from its quantity.
        for (const int cle : {CleDate, CleQuantite})
            if (!vues[cle])
                e.illisible << clesCarnet().at(cle) + QStringLiteral(" absent");
        // The copy is taken before the reset. Without the reset, the fields and the keys seen
        // would pass into the next record.
        EntreeCarnet fini = e;
        *this = LectureEntree();
        return fini;
    }

private:
    void illisibleSi(bool illisible, int cle, const QString& valeur)
    {
        if (illisible)
            e.illisible << clesCarnet().at(cle) + QLatin1Char('=') + valeur;
    }

    EntreeCarnet e;
    // One flag per key, indexed by CleCarnet.
    bool vues[ClePrete + 1] = {};
};

// The text of a line of the bytes; the byte-order marks that may start the
// file are no part of its first line's text.
QString texteLigne(const QByteArray& octets, const Ligne& ligne)
{
    // Only a line that starts at byte 0 can have marks to skip. The loop takes several in a row,
    // and its length test keeps memcmp inside the line.
    qsizetype debut = ligne.debut;
    if (debut == 0)
        while (ligne.finTexte - debut >= 3 && std::memcmp(octets.constData() + debut, "\xEF\xBB\xBF", 3) == 0)
            debut += 3;
    return LectureCatalogue::decoderLigne(octets.constData() + debut, ligne.finTexte - debut);
}

// The lines of one record as the program writes them, each ended by `fin`,
// and the empty line that ends the record.
QByteArray octetsEntree(const EntreeCarnet& e, const QByteArray& fin)
{
    // Writes keys that cleDe recognises, so that the record can be read back. An invalid ready day
    // gives an empty text, hence "[PRETE]=", which LectureEntree reads as no day given.
    QStringList lignes;
    lignes << QStringLiteral("[DATE]=") + e.date.toString(formatDateCarnet);
    lignes << QStringLiteral("[LOT]=") + valeurSurUneLigne(e.lot);
    lignes << QStringLiteral("[AROME]=") + valeurSurUneLigne(e.nomArome);
    lignes << QStringLiteral("[MARQUE]=") + valeurSurUneLigne(e.marqueArome);
    lignes << QStringLiteral("[NUMERO]=") + QString::number(e.numeroArome);
    lignes << QStringLiteral("[BASE]=") + valeurSurUneLigne(e.nomBase);
    // The additive's name decides for both of its lines: without a name, its percentage is not
    // written either.
    if (!e.nomAlcool.isEmpty())
        lignes << QStringLiteral("[ADDITIF]=") + valeurSurUneLigne(e.nomAlcool);
    lignes << QStringLiteral("[QUANTITE]=") + StockMl::texteFichier(e.quantiteCentiemes);
    lignes << QStringLiteral("[POURCENTAGEAROME]=") + valeurSurUneLigne(e.pourcentageArome);
    if (!e.nomAlcool.isEmpty())
        lignes << QStringLiteral("[POURCENTAGEADDITIF]=") + valeurSurUneLigne(e.pourcentageAlcool);
    lignes << QStringLiteral("[PGVG]=") + valeurSurUneLigne(e.ratio);
    lignes << QStringLiteral("[NICOTINE]=") + valeurSurUneLigne(e.nicotine);
    // The amount goes before the bar, and the reader cuts at the first one, so a bar in the name
    // survives the round trip.
    for (const IngredientNote& ingredient : e.ingredients)
        lignes << QStringLiteral("[INGREDIENT]=") + StockMl::texteFichier(ingredient.centiemes) + QLatin1Char('|')
                      + valeurSurUneLigne(ingredient.nom);
    if (!e.boosters.isEmpty())
        lignes << QStringLiteral("[BOOSTERS]=") + valeurSurUneLigne(e.boosters);
    lignes << QStringLiteral("[NOTE]=") + valeurSurUneLigne(e.note);
    lignes << QStringLiteral("[PRETE]=") + e.pretLe.toString(formatJourCarnet);
    QByteArray octets;
    for (const QString& ligne : lignes)
        octets += ligne.toUtf8() + fin;
    return octets + fin;
}

} // namespace

bool EntreeCarnet::operator==(const EntreeCarnet& autre) const
{
    // The sizes are compared first, which makes the indexes of the loop below valid in both lists.
    // The order of the ingredients counts.
    if (ingredients.size() != autre.ingredients.size())
        return false;
    for (int i = 0; i < ingredients.size(); ++i)
        if (ingredients[i].nom != autre.ingredients[i].nom || ingredients[i].centiemes != autre.ingredients[i].centiemes)
            return false;
    return date == autre.date && lot == autre.lot && nomArome == autre.nomArome && marqueArome == autre.marqueArome
           && numeroArome == autre.numeroArome && nomBase == autre.nomBase && nomAlcool == autre.nomAlcool
           && quantiteCentiemes == autre.quantiteCentiemes && pourcentageArome == autre.pourcentageArome
           && pourcentageAlcool == autre.pourcentageAlcool && ratio == autre.ratio && nicotine == autre.nicotine
           && boosters == autre.boosters && note == autre.note && pretLe == autre.pretLe
           && illisible == autre.illisible;
}

TexteCarnet::TexteCarnet(const QByteArray& octets)
    : contenu(octets)
{
    // The conversion must come before analyser(), since the ranges are offsets into `contenu` and
    // every later edit uses them on those same bytes.
    if (!LectureCatalogue::octetParOctet(octets.constData(), octets.size())) {
        contenu = LectureCatalogue::decoderOctets(octets).toUtf8();
        recodage = true;
    }
    analyser();
}

// Rebuilds the records, their ranges and the line end from `contenu`, in one pass. With
// "[LOT]=a\n\n[LOT]=b\n", the first record covers bytes 0 to 9, its blank line included, and the
// second 9 to 17, left open because no blank line follows. `recodage` is not touched, as it tells
// how the bytes came in.
void TexteCarnet::analyser()
{
    lues.clear();
    plages.clear();
    dernierOuvert = false;
    texteNonBlanc = false;
    const QVector<Ligne> lignes = LectureCatalogue::lignesOctets(contenu);
    LectureEntree entree;
    Plage plage;
    for (const Ligne& ligne : lignes) {
        const QString texte = texteLigne(contenu, ligne);
        const bool blanche = estBlanche(texte);
        if (!blanche)
            texteNonBlanc = true;
        const int cle = blanche ? -1 : cleDe(texte);
        if (cle >= 0) {
            // The first key line opens the record. A comment or unknown key after it falls inside
            // the range and goes with the record if it is removed; one that comes before it
            // belongs to no record.
            if (!dernierOuvert)
                plage.debut = ligne.debut;
            dernierOuvert = true;
            entree.cle(cle, texte.mid(clesCarnet().at(cle).size() + 1));
        } else if (blanche && dernierOuvert) {
            // The blank line belongs to the record it closes. Further blank lines find no open
            // record and stay outside any range.
            plage.fin = ligne.fin;
            plages << plage;
            lues << entree.finir();
            dernierOuvert = false;
        }
    }
    // The bytes ended before a blank line: the record is kept, and `dernierOuvert` stays true so
    // that ajouter() and changerNote() know that its closing line is missing.
    if (dernierOuvert) {
        plage.fin = contenu.size();
        plages << plage;
        lues << entree.finir();
    }
    // Records added take the line end of the file's last line, or of its
    // first when the last has none (only the last line can lack one): CR
    // LF, a lone CR (so that a blank line after a last CR is not read as CR
    // LF), or LF.
    finDeLigne = "\n";
    if (!lignes.isEmpty()) {
        const Ligne& ligne = lignes.last().fin > lignes.last().finTexte ? lignes.last() : lignes.first();
        const QByteArray fin = contenu.mid(ligne.finTexte, ligne.fin - ligne.finTexte);
        if (fin.contains("\r\n"))
            finDeLigne = "\r\n";
        else if (fin == "\r")
            finDeLigne = "\r";
    }
}

EntreeCarnet TexteCarnet::seule(const QByteArray& octets)
{
    // Fills `contenu` directly instead of using the public constructor, because the bytes are
    // already in the encoding worked on and need no test or conversion. If no key line is found,
    // value(0) gives a default record.
    TexteCarnet carnet;
    carnet.contenu = octets;
    carnet.analyser();
    return carnet.lues.value(0);
}

int TexteCarnet::illisibles() const
{
    return static_cast<int>(std::count_if(lues.cbegin(), lues.cend(), [](const EntreeCarnet& e) { return !e.lisible(); }));
}

void TexteCarnet::ajouter(const EntreeCarnet& entree)
{
    // What must come between the old bytes and the new record. After "[LOT]=a" with no line end,
    // two ends are needed, one for the line and one for the blank line; after "[LOT]=a\n" one is
    // enough; after a closed record, none. Without the blank line, the new keys would be read as
    // part of the record before.
    QByteArray avant;
    if (!contenu.isEmpty()) {
        const char dernier = contenu.at(contenu.size() - 1);
        if (dernier != '\n' && dernier != '\r')
            avant += finDeLigne;
        if (dernierOuvert)
            avant += finDeLigne;
    }
    const QByteArray lignes = octetsEntree(entree, finDeLigne);
    Plage plage;
    // Computed before `contenu` grows. The separators in `avant` stay outside the range, so
    // removing this record later leaves the one before it closed.
    plage.debut = contenu.size() + avant.size();
    contenu += avant + lignes;
    plage.fin = contenu.size();
    plages << plage;
    // What the file now says of it, line breaks in its texts made blanks.
    lues << seule(lignes);
    dernierOuvert = false;
    texteNonBlanc = true;
}

void TexteCarnet::retirer(QVector<int> index)
{
    // Sorted, without duplicates and within bounds, the indexes can be followed below by a single
    // cursor `k` in one pass over the records.
    std::sort(index.begin(), index.end());
    index.erase(std::unique(index.begin(), index.end()), index.end());
    index.erase(std::remove_if(index.begin(), index.end(), [this](int i) { return i < 0 || i >= lues.size(); }),
                index.end());
    if (index.isEmpty())
        return;
    QByteArray reste;
    reste.reserve(contenu.size());
    QVector<EntreeCarnet> gardees;
    QVector<Plage> plagesGardees;
    // `copie` is the first old byte not yet copied or dropped. With ranges 0-10, 10-25 and 25-40
    // and index 1 to remove, `reste` takes bytes 0 to 10 and `copie` goes to 25; the third record
    // then moves back by 25 - 10 = 15, to 10-25.
    qsizetype copie = 0;
    int k = 0;
    for (int i = 0; i < lues.size(); ++i) {
        if (k < index.size() && index[k] == i) {
            reste += contenu.mid(copie, plages[i].debut - copie);
            copie = plages[i].fin;
            ++k;
            // The open record was the last one, and it goes away; if it is kept, the flag still
            // holds.
            if (i == lues.size() - 1)
                dernierOuvert = false;
            continue;
        }
        // Offsets at or after `copie` move back by what was removed before.
        const qsizetype decalage = copie - reste.size();
        gardees << lues[i];
        plagesGardees << Plage{plages[i].debut - decalage, plages[i].fin - decalage};
    }
    // Takes what follows the last record removed, including the text that belongs to no record.
    reste += contenu.mid(copie);
    contenu = reste;
    lues = gardees;
    plages = plagesGardees;
}

// Replaces the text of the note line or inserts one, then moves the ranges by the change in
// length. An index out of bounds changes nothing.
void TexteCarnet::changerNote(int index, const QString& note)
{
    if (index < 0 || index >= lues.size())
        return;
    const Plage plage = plages[index];
    // Only the lines of this record are cut, but their offsets count from the start of `contenu`,
    // so they serve directly in the replacement below.
    const QVector<Ligne> lignes = LectureCatalogue::lignesOctets(contenu, plage.debut, plage.fin);
    const QByteArray ligneNote = (QStringLiteral("[NOTE]=") + valeurSurUneLigne(note)).toUtf8();
    qsizetype debut = -1;
    qsizetype fin = -1;
    QByteArray nouveau;
    for (const Ligne& ligne : lignes) {
        // The loop runs on after a match so that the last note line is the one changed: it is also
        // the one whose value the reader keeps.
        if (cleDe(texteLigne(contenu, ligne)) == CleNote) {
            debut = ligne.debut;
            // Stops before the line end, which is thus left as it was.
            fin = ligne.finTexte;
        }
    }
    if (debut >= 0) {
        nouveau = ligneNote;
    } else if (!lignes.isEmpty() && !(index == lues.size() - 1 && dernierOuvert)) {
        // Before the empty line that ends the record.
        debut = fin = lignes.last().debut;
        nouveau = ligneNote + finDeLigne;
    } else {
        // The last record, run to the end of the bytes.
        debut = fin = plage.fin;
        // If the last line has its end, the note follows it and gets an end of its own; if not,
        // the line end goes first, so that the note does not run on from the last value. The
        // record stays open in both cases. The first test keeps the index valid for an empty
        // range.
        const bool termine = plage.fin > plage.debut
                             && (contenu.at(plage.fin - 1) == '\n' || contenu.at(plage.fin - 1) == '\r');
        nouveau = termine ? ligneNote + finDeLigne : finDeLigne + ligneNote;
    }
    contenu.replace(debut, fin - debut, nouveau);
    // Negative when the note gets shorter. Going from "[NOTE]=" to "[NOTE]=fort" gives 11 - 7 = 4:
    // this record ends 4 bytes later, and those after it move by 4.
    const qsizetype decalage = nouveau.size() - (fin - debut);
    plages[index].fin += decalage;
    for (int i = index + 1; i < plages.size(); ++i) {
        plages[i].debut += decalage;
        plages[i].fin += decalage;
    }
    // Read again from the bytes rather than set in memory, so the record holds what a new reading
    // of the file would give, with line breaks turned into spaces. The range must have been
    // updated first.
    lues[index] = seule(contenu.mid(plages[index].debut, plages[index].fin - plages[index].debut));
}

namespace Carnet {

QString chemin()
{
    return Emplacements::dossierDonnees() + QStringLiteral("/carnet.txt");
}

QString numeroLot(const QVector<EntreeCarnet>& entrees, const QDate& jour)
{
    // The dash is part of the prefix, so the rest is the sequence alone. Lots "20261217-1",
    // "20261217-3" and "20261217-x" give "20261217-4"; with no lot of that day, the number ends in
    // 1.
    const QString prefixe = jour.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-');
    qint64 dernier = 0;
    for (const EntreeCarnet& entree : entrees) {
        if (!entree.lot.startsWith(prefixe))
            continue;
        const QStringRef suite = entree.lot.midRef(prefixe.size());
        // Digits alone, few enough to be counted.
        if (suite.isEmpty() || suite.size() > 12
            || !std::all_of(suite.cbegin(), suite.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
            continue;
        // At most 12 digits get here, which a qint64 holds, so the conversion cannot overflow.
        // Leading zeros do not matter: "007" counts as 7.
        const qint64 sequence = suite.toLongLong();
        if (sequence <= sequenceMaximale && sequence > dernier)
            dernier = sequence;
    }
    return prefixe + QString::number(dernier + 1);
}

QDate datePrete(const QDate& jour, int maturation)
{
    // Mixed on 2026-12-17 with 14 days, a bottle is ready on 2026-12-31.
    return maturation > 0 ? jour.addDays(maturation) : jour;
}

QString textePret(const QDate& pretLe, const QDate& aujourdhui)
{
    // A record without a ready day counts as ready, which also keeps an empty date out of the text
    // below.
    if (!pretLe.isValid() || pretLe <= aujourdhui)
        return QStringLiteral("prête");
    return QStringLiteral("prête le ") + pretLe.toString(QStringLiteral("dd/MM/yyyy"));
}

EtatChargement lireOctets(const QByteArray& octets, TexteCarnet& carnet)
{
    // `carnet` is replaced whatever the result: with Incompris it has no records but still holds
    // the bytes. Empty or blank bytes give Charge, as a journal without bottles.
    carnet = TexteCarnet(octets);
    return carnet.entrees().isEmpty() && carnet.nonBlanc() ? EtatChargement::Incompris : EtatChargement::Charge;
}

EtatChargement lireOctets(const QByteArray& octets, QVector<EntreeCarnet>& entrees)
{
    TexteCarnet carnet;
    const EtatChargement etat = lireOctets(octets, carnet);
    entrees = carnet.entrees();
    return etat;
}

EtatChargement lire(const QString& chemin, TexteCarnet& carnet)
{
    // Emptied before the file is read, so that each early return below leaves no records of an
    // earlier load.
    carnet = TexteCarnet();
    QByteArray contenu;
    switch (LectureFichier::lire(chemin, tailleMaximale, contenu)) {
    case LectureFichier::Resultat::Lu: break;
    case LectureFichier::Resultat::Absent: return EtatChargement::Absent;
    case LectureFichier::Resultat::PasUnFichier: return EtatChargement::PasUnFichier;
    case LectureFichier::Resultat::Illisible: return EtatChargement::Illisible;
    case LectureFichier::Resultat::TropGrand: return EtatChargement::TropGrand;
    }
    return lireOctets(contenu, carnet);
}

EtatChargement lire(const QString& chemin, QVector<EntreeCarnet>& entrees)
{
    // On any failure the list comes out empty, whatever it held before.
    TexteCarnet carnet;
    const EtatChargement etat = lire(chemin, carnet);
    entrees = carnet.entrees();
    return etat;
}

QByteArray octets(const QVector<EntreeCarnet>& entrees)
{
    // Only what the records hold is written: comment lines and unknown keys of a file they came
    // from are not carried over, and a quantity that could not be read goes out as 0. To keep such
    // lines, write TexteCarnet::octets() instead.
    QByteArray resultat;
    for (const EntreeCarnet& e : entrees)
        resultat += octetsEntree(e, "\n");
    return resultat;
}

bool ecrire(const QString& chemin, const QVector<EntreeCarnet>& entrees)
{
    return EcritureFichier::remplacer(chemin, octets(entrees));
}

QString cleRecherche(const QString& texte)
{
    // Decomposition splits an accented letter into its base letter and combining marks, which the
    // loop then drops: "è" becomes "e" and a grave accent, and leaves "e".
    const QString decompose = texte.normalized(QString::NormalizationForm_D);
    QString cle;
    cle.reserve(decompose.size());
    for (const QChar c : decompose) {
        const QChar::Category categorie = c.category();
        if (categorie == QChar::Mark_NonSpacing || categorie == QChar::Mark_SpacingCombining
            || categorie == QChar::Mark_Enclosing)
            continue;
        // Folding comes before the replacements below, so these need the small letters only: "Œ"
        // is already "œ" when it is turned into "oe".
        cle += c.toCaseFolded();
    }
    // Letters that do not decompose.
    cle.replace(QChar(0x0153), QStringLiteral("oe")); // œ
    cle.replace(QChar(0x00E6), QStringLiteral("ae")); // æ
    cle.replace(QChar(0x00DF), QStringLiteral("ss")); // ß
    return cle;
}

QString cleEntree(const EntreeCarnet& e)
{
    // The line breaks between the fields keep a one-line search from matching the end of one field
    // joined to the start of the next.
    return cleRecherche(e.nomArome + QLatin1Char('\n') + e.marqueArome + QLatin1Char('\n') + e.nomBase
                        + QLatin1Char('\n') + e.nomAlcool + QLatin1Char('\n') + e.note + QLatin1Char('\n') + e.lot);
}

QByteArray csv(const QVector<EntreeCarnet>& entrees)
{
    QStringList lignes;
    // The titles must keep the order and number of the fields in `champs` below, 16 of each.
    lignes << QStringLiteral("Date;Lot;Arôme;Marque;Numéro;Base;Additif;Quantité (ml);Arôme (%);Additif (%);"
                             "PG/VG;Nicotine (mg/ml);Ingrédients;Boosters;Note;Prête le");
    for (const EntreeCarnet& e : entrees) {
        // The ingredients share one column, as their number varies from one bottle to the next:
        // "name : amount ml", joined by commas.
        QStringList ingredients;
        for (const IngredientNote& ingredient : e.ingredients)
            ingredients << ingredient.nom + QStringLiteral(" : ") + StockMl::texteAffiche(ingredient.centiemes)
                               + QStringLiteral(" ml");
        // The dates and numbers the program makes; every other field holds
        // text that came from the user or from the file as it was typed.
        const QStringList champs = {e.date.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                                    texteCsv(e.lot),
                                    texteCsv(e.nomArome),
                                    texteCsv(e.marqueArome),
                                    QString::number(e.numeroArome),
                                    texteCsv(e.nomBase),
                                    texteCsv(e.nomAlcool),
                                    StockMl::texteAffiche(e.quantiteCentiemes),
                                    texteCsv(virguleDecimale(e.pourcentageArome)),
                                    texteCsv(virguleDecimale(e.pourcentageAlcool)),
                                    texteCsv(e.ratio),
                                    texteCsv(virguleDecimale(e.nicotine)),
                                    texteCsv(ingredients.join(QStringLiteral(", "))),
                                    texteCsv(e.boosters),
                                    texteCsv(e.note),
                                    e.pretLe.toString(QStringLiteral("dd/MM/yyyy"))};
        // Quoting comes last, after texteCsv has looked at the first character. "=A;B" first
        // becomes '=A;B and then "'=A;B"; in the other order, the quote would come first and hide
        // the "=".
        QStringList sortie;
        for (const QString& champ : champs)
            sortie << champCsv(champ);
        lignes << sortie.join(QLatin1Char(';'));
    }
    // The byte-order mark lets a spreadsheet recognise UTF-8, without which accents may come out
    // wrong. join() puts line ends between the lines only, so the last one is added here.
    return QByteArray("\xEF\xBB\xBF") + lignes.join(QStringLiteral("\r\n")).toUtf8() + QByteArray("\r\n");
}

} // namespace Carnet
