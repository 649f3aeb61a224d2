#ifndef CHEVAUCHEMENTDOSSIERS_H
#define CHEVAUCHEMENTDOSSIERS_H

#include <QString>

// Absolute path with links resolved, also for a path that does not exist yet
// (a backup folder about to be created): the canonical path of its nearest
// existing ancestor followed by the rest of the path.
QString cheminCanonique(const QString& chemin);

// True when `chemin` is `dossier` or lies below it, both absolute and clean
// ("/"-separated, as cheminCanonique gives them), compared without regard
// to case on Windows.
bool estDans(const QString& chemin, const QString& dossier);

// True when the two folders are the same or one lies inside the other,
// compared as canonical paths (without regard to case on Windows). Copying
// one onto the other would then copy a folder into itself.
bool dossiersSeChevauchent(const QString& premier, const QString& second);

#endif
