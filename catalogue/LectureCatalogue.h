#ifndef LECTURECATALOGUE_H
#define LECTURECATALOGUE_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

// Reading of the three catalogue files (aromes.txt, bases.txt, alcools.txt),
// shared by the loaders of the three lists: the bytes of a file become text,
// the text becomes lines, and the lines become records. The loaders read a
// file piece by piece as it comes (Flux): neither the file's bytes nor its
// text is ever held whole, nor a list of its lines.
namespace LectureCatalogue {

// Largest catalogue file that is read, in bytes: 32 MiB, some 250,000
// flavours of about 130 bytes (a real catalogue holds a few hundred). A
// larger file is not read at all (EtatChargement::TropGrand). What a file
// costs grows with its records, not with its bytes: at this size, start-up
// takes from about 140 MB (real flavours) to about 1.5 GB (a flood of
// 10-byte records, each a whole flavour and a selector entry).
const qint64 tailleMaximale = qint64(32) * 1024 * 1024;

// Text of a catalogue file. Its encoding:
// - a Unicode byte-order mark chooses it (UTF-8, UTF-16 or UTF-32);
// - without a mark, a file in which more than half of the byte pairs hold a
//   NUL byte on one side only is UTF-16 (little-endian when the NULs come
//   second, big-endian when they come first);
// - otherwise each valid UTF-8 sequence is read as UTF-8, and each byte that
//   is no part of one (a stray byte, a character cut off at the end) as its
//   character in the 8-bit encoding of old catalogues (catalogue/
//   EncodageLocal.h: the locale's, Windows-1252 under a UTF-8 locale),
//   however many of either the file holds. So a UTF-8 file with a few
//   Windows-1252 lines pasted in keeps all its accents, and a Windows-1252
//   file reads as Windows-1252, except where two of its bytes happen to make
//   a valid UTF-8 sequence ("Ã©" reads "é"; the writer never leaves such a
//   pair: see EcritureFichier::octetsTexte);
// - under a locale whose encoding takes several bytes a character (Chinese,
//   Japanese, Korean Windows), a file that is not UTF-8 but that encoding
//   reads without a fault is read in it.
// Zero-width no-break spaces (byte-order marks) at the start are dropped.
QString decoderOctets(const QByteArray& octets);

// True when the bytes are read as UTF-8 mixed with the 8-bit encoding (see
// decoderOctets): no byte-order mark of UTF-16 or UTF-32, not UTF-16
// without one, not a file in the multi-byte encoding of the locale. Such a
// file can be cut into lines byte by byte: CR and LF are never part of a
// character there.
bool octetParOctet(const char* octets, qsizetype taille);

// One line of such bytes (without its end) as text: each valid UTF-8
// sequence read as UTF-8, each byte that is no part of one as its character
// in the 8-bit encoding, as decoderOctets reads it.
QString decoderLigne(const char* octets, qsizetype taille);

// What a walk met.
struct Bilan
{
    qint64 enregistrements = 0; // records ended (calls of surFin)
    bool nonBlanc = false;      // a line held something else than blanks
};

// Walks the lines of a catalogue file's bytes, decoded as decoderOctets
// says, one piece at a time: `surLigne(ligne)` for each line, without its
// end. A line ends at a run of CRs followed by an LF (CR LF, and CR CR LF
// from a Windows file converted twice), at an LF followed by one CR (LF CR),
// at a lone LF and at any other CR (an old Mac file; each CR of a run not
// followed by LF ends one line). The bytes after the last line end, if any,
// are one more line; an end at the very end of the bytes opens none.
void lireLignes(const char* octets, qsizetype taille, const std::function<void(QStringView)>& surLigne);

// Where a line lies in bytes cut as lireLignes cuts them: its text from
// `debut` to `finTexte`, its end (none for a last line without one) from
// `finTexte` to `fin`.
struct LigneOctets
{
    qsizetype debut = 0;
    qsizetype finTexte = 0;
    qsizetype fin = 0;
};

// The lines of octets[debut, fin), cut by the line ends of lireLignes, for
// bytes in which CR and LF are only ever line ends (UTF-8, or its mix with
// the 8-bit encoding: see octetParOctet). `debut` must be a line's start.
QVector<LigneOctets> lignesOctets(const QByteArray& octets, qsizetype debut, qsizetype fin);
QVector<LigneOctets> lignesOctets(const QByteArray& octets);

// Walks the records of a catalogue file's bytes, in the lines lireLignes
// cuts: `surCle(index, valeur)` for each key line (the index in `cles` of
// the first key that starts the line immediately followed by "=", `valeur`
// everything after that "="), `surFin()` for each record end. A record ends
// at an empty line, or one of blanks only (spaces, tabs, no-break spaces),
// that follows at least one key line since the last record ended, or at the
// end of the bytes when key lines are still pending. Any other line is
// ignored.
Bilan lireEnregistrements(const char* octets, qsizetype taille, const QStringList& cles,
                          const std::function<void(int, const QString&)>& surCle,
                          const std::function<void()>& surFin);

// The same walk, with each value handed in UTF-8 (the file's text, whatever
// its encoding, as QString::toUtf8 would give it), as a view into its line
// valid only during the call: no text is made for a line, so a loader that
// keeps only what its records need allocates nothing per line.
using SurCleUtf8 = std::function<void(int, std::string_view)>;
Bilan lireEnregistrementsUtf8(const char* octets, qsizetype taille, const QStringList& cles,
                              const SurCleUtf8& surCle, const std::function<void()>& surFin);

// A walk of records as lireEnregistrementsUtf8 makes it, over bytes in
// memory or over a file read as it comes: what it met, or nothing when it
// gave up before the end.
using Parcours = std::function<std::optional<Bilan>(const QStringList& cles, const SurCleUtf8& surCle,
                                                    const std::function<void()>& surFin)>;

// The walk of lireEnregistrementsUtf8 over a file handed in pieces as it is
// read, cut anywhere (inside a character, between a CR and its LF): only the
// line being read is held, never the file. Most files can be read so; two
// kinds need all their bytes before their encoding is known: one without a
// byte-order mark that holds a NUL byte (UTF-16 perhaps), and any file under
// a locale whose encoding takes several bytes a character. For those,
// ajouter says false, and from then on hands nothing more: the caller undoes
// what the calls made so far did and reads the file whole with
// lireEnregistrementsUtf8.
class Flux
{
public:
    Flux(const QStringList& cles, SurCleUtf8 surCle, std::function<void()> surFin);
    ~Flux();
    Flux(const Flux&) = delete;
    Flux& operator=(const Flux&) = delete;

    // The next bytes of the file; false when it must be read whole instead.
    bool ajouter(const char* octets, qsizetype taille);
    // The end of the file: the last line and record, if pending, are handed.
    Bilan finir();

    struct Etat;

private:
    std::unique_ptr<Etat> etat;
};

} // namespace LectureCatalogue

#endif
