#ifndef ALLERRETOURFICHIERS_H
#define ALLERRETOURFICHIERS_H

#include <QByteArray>
#include <QString>

// What must hold for any file handed to the program's readers, whatever its
// bytes: the fuzz targets and the regression tests check the same properties.
//
// For a catalogue file x: read x (list L1), write L1 as the program saves it
// (file t1), read t1 (L2), write L2 (t2), and so on.
// - No text of L1 holds a CR or an LF: each of them ends a line.
// - A file the program wrote reads back to the records it was written from:
//   L2 holds the records of L1, no more and no fewer, each as the file format
//   keeps it (line breaks in texts become blanks, a name starts with its
//   upper-case letter, a picture is a path in the picture folder, a
//   percentage keeps at least 6 significant digits, a base's nicotine is
//   kept exactly, or as the file gave it when it could not be read), and a
//   base's number, which is its position in the file, aside.
// - Reading and writing again is stable: L3 is L2, record for record, and
//   the second save writes the same bytes as the first one after it (t3 is
//   t2; for bases, whose numbers are the positions of the file read, t4 is t3).
//
// For PARAM.INI: the options read from x, written as the options dialog
// writes them and read again are the same (the drop volume to 6 significant
// digits), and writing them again gives the same bytes.
//
// Each function returns an empty text when the property holds, else a short
// description of the first difference. The picture folder is the one of
// Emplacements; the encoding is the locale's, as for the program.
namespace AllerRetourFichiers {

QString verifierAromes(const QByteArray& fichier);
QString verifierBases(const QByteArray& fichier);
QString verifierAlcools(const QByteArray& fichier);
QString verifierParametres(const QByteArray& fichier);

// The bytes that a save writes for `texte`: locale encoding, text mode.
QByteArray octetsEcrits(const QString& texte);

} // namespace AllerRetourFichiers

#endif
