#ifndef LECTUREFICHIER_H
#define LECTUREFICHIER_H

#include <QByteArray>
#include <QString>

#include <functional>

// Reading one whole file of the program's own (a catalogue, PARAM.INI), with
// two guards: only a regular file is opened (opening a named pipe would wait
// for a writer, for ever), and never more than a given number of bytes is
// read, so that a huge file costs neither the memory nor the time.
namespace LectureFichier {

enum class Resultat {
    Lu,           // the whole file is in `octets`
    Absent,       // nothing at that path (a link to nothing included)
    PasUnFichier, // a folder, a named pipe, a socket, a device
    Illisible,    // could not be opened, or a read failed
    TropGrand     // more than `limite` bytes
};

// Puts the whole content of the file `chemin` into `octets` when it is a
// regular file (or a link to one) of at most `limite` bytes. On any other
// result `octets` is left empty. A file that grows past the limit while it is
// read is TropGrand too.
Resultat lire(const QString& chemin, qint64 limite, QByteArray& octets);

// The same reading, with the same guards and results, handing the bytes to
// `surMorceau(octets, taille)` in pieces of at most 64 KiB as they are read,
// none of them kept: a file costs its largest piece, not its size. A file
// that turns out unreadable, or larger than the limit, after some pieces
// were handed gives Illisible or TropGrand then: what was handed is no
// whole file, and the caller undoes what it did with it. `surMorceau`
// returns true to go on; false stops the reading there, which gives Lu.
Resultat parcourir(const QString& chemin, qint64 limite,
                   const std::function<bool(const char*, qsizetype)>& surMorceau);

} // namespace LectureFichier

#endif
