#ifndef LECTUREFICHIER_H
#define LECTUREFICHIER_H

#include <QByteArray>
#include <QString>

// Reading one whole file of the program's own (a catalogue, PARAM.INI), with
// two guards: only a regular file is opened (opening a named pipe would wait
// for a writer, for ever), and never more than a given number of bytes is
// read, so that a huge file costs neither the memory nor the time.
namespace LectureFichier {

enum class Resultat {
    Lu,            // the whole file is in `octets`
    Absent,        // nothing at that path (a link to nothing included)
    PasUnFichier,  // a folder, a named pipe, a socket, a device
    Illisible,     // could not be opened, or a read failed
    TropGrand      // more than `limite` bytes
};

// Puts the whole content of the file `chemin` into `octets` when it is a
// regular file (or a link to one) of at most `limite` bytes. On any other
// result `octets` is left empty. A file that grows past the limit while it is
// read is TropGrand too.
Resultat lire(const QString& chemin, qint64 limite, QByteArray& octets);

} // namespace LectureFichier

#endif
