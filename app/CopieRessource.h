#ifndef COPIERESSOURCE_H
#define COPIERESSOURCE_H

#include <QString>

// Copies an embedded resource to a file on disk and makes the copy writable
// by its owner (a copy out of the resources is read-only, and the user's
// options and pictures must stay editable). Never overwrites an existing file.
// On failure, `cause`, when given, says why (EcritureFichier::copierNouveau).
bool copierRessource(const QString& ressource, const QString& destination, QString* cause = nullptr);

#endif
