#ifndef REMPLACEMENTFICHIER_H
#define REMPLACEMENTFICHIER_H

#include <QString>

// Copies the file `source` to `destination`, replacing the destination only
// once its new content is complete: the copy is written under a temporary
// name in the destination's folder and then swapped in. A copy that fails,
// whenever it fails, leaves the former destination file as it was.
//
// The copy takes the source's permissions, writable by its owner (a restored
// catalogue must stay savable). On failure, returns false and describes the
// cause in `raison`.
bool remplacerParCopie(const QString& source, const QString& destination, QString& raison);

#endif
