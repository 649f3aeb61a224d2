#ifndef LECTURECATALOGUE_H
#define LECTURECATALOGUE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Reading of the three catalogue files (aromes.txt, bases.txt, alcools.txt),
// shared by the loaders of the three lists: the bytes of a file become text,
// the text becomes lines, and the lines become records.
namespace LectureCatalogue {

// Text of a catalogue file. A Unicode byte-order mark chooses its encoding
// (and is dropped); otherwise the platform's locale encoding is used, except
// that bytes which are not valid UTF-8 under a UTF-8 locale are read as
// Windows-1252 (a catalogue made on a French Windows keeps its accents), and
// valid UTF-8 with non-ASCII bytes under another locale is read as UTF-8.
QString decoderOctets(const QByteArray& octets);

// Lines of a text without their ends, LF or CR LF. A last line without a line
// end counts; the empty text after the last line end does not.
QStringList decouperLignes(const QString& texte);

// Index in `cles` of the first key that starts `ligne` immediately followed by
// "=", or -1; `valeur` then receives everything after that "=".
int cleDeLigne(const QString& ligne, const QStringList& cles, QString& valeur);

// Walks the lines of a catalogue: `surCle(index, valeur)` for each key line,
// `surFin()` for each record end. A record ends at an empty line that follows
// at least one key line since the last record ended, or at the end of the
// text when key lines are still pending. Any other line is ignored.
void parcourirEnregistrements(const QStringList& lignes, const QStringList& cles,
                              const std::function<void(int, const QString&)>& surCle,
                              const std::function<void()>& surFin);

// Walks the records of a catalogue file's bytes: decoderOctets, then
// decouperLignes, then parcourirEnregistrements.
void lireEnregistrements(const QByteArray& octets, const QStringList& cles,
                         const std::function<void(int, const QString&)>& surCle,
                         const std::function<void()>& surFin);

// Puts the whole content of the file `chemin` into `octets`. Returns false,
// leaving `octets` empty, when the file cannot be opened.
bool lireFichier(const QString& chemin, QByteArray& octets);

} // namespace LectureCatalogue

#endif
