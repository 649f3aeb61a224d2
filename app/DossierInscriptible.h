#ifndef DOSSIERINSCRIPTIBLE_H
#define DOSSIERINSCRIPTIBLE_H

#include <QString>

// True when a new file can be created in `dossier` right now: a hidden file is
// created there and removed at once. Asking the file system is the only
// reliable answer: permission bits do not tell about access-control lists, a
// read-only mount, or a protected "Program Files" folder under Windows.
// False for a missing folder or a path that is not a folder.
bool dossierAccepteEcriture(const QString& dossier);

// Why no new file can be created in `dossier` right now, in the few French
// words of backup/CauseErreur ("accès refusé", "disque en lecture seule",
// "fichier ou dossier introuvable"); empty when one can, the probe made as
// dossierAccepteEcriture makes it.
QString causeNonInscriptible(const QString& dossier);

#endif
