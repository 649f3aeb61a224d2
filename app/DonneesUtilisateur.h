#ifndef DONNEESUTILISATEUR_H
#define DONNEESUTILISATEUR_H

#include <QString>

// First start of an installation the user cannot write to: the user's own
// folder gets a copy of what was installed beside the program, its data
// folder "ressources" and its PARAM.INI, each only when the user's folder does
// not have it yet, so that a later start never overwrites the user's
// catalogues or options. Without an installed PARAM.INI none is copied (the
// program then writes its built-in default).
//
// The data folder is copied under a temporary name and renamed once the copy
// is over, so that a copy cut short (the program killed, the machine off) is
// made again at the next start instead of leaving half a data folder behind.
// An installed file that cannot be read is skipped and the rest still copied.
// Every copied file can be written by its owner, whatever its installed
// permissions.
//
// Returns false when something that had to be copied could not be.
bool preparerDossierUtilisateur(const QString& dossierProgramme, const QString& dossierUtilisateur);

#endif
