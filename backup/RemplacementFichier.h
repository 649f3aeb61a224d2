#ifndef REMPLACEMENTFICHIER_H
#define REMPLACEMENTFICHIER_H

#include <QString>

// Copies the file `source` to `destination`, replacing the destination only
// once its new content is complete: the copy is written under a temporary
// name in the destination's folder and then renamed over the destination. A
// copy that fails, whenever it fails, leaves the former destination file as
// it was and no temporary file behind.
//
// The destination is replaced whole, never written into: a read-only file
// there is replaced like any other (only the folder's rights count), and a
// link there is replaced by the copy, never followed to write elsewhere. A
// folder at the destination's name is refused. Only a regular file is read:
// a named pipe, a socket or a device at `source` is refused without being
// opened.
//
// The copy takes the source's permissions, readable and writable by its
// owner (a restored catalogue must stay savable). On failure, returns false and says what
// failed and why in `raison`, in French ("écriture interrompue (disque
// plein)").
bool remplacerParCopie(const QString& source, const QString& destination, QString& raison);

#endif
