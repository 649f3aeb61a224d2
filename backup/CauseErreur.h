#ifndef CAUSEERREUR_H
#define CAUSEERREUR_H

#include <QString>

class QFileDevice;

// The cause of a failed file operation, in a few French words the user can
// act on: "disque plein", "accès refusé", "fichier utilisé par un autre
// programme", "dossier introuvable"... Never "erreur inconnue": a code
// without a wording of its own is given by its number.

// From the error number (errno) that the system call gave.
QString causeSysteme(int numero);

// From a Qt file that failed, where no error number is at hand: its error
// kind, or Qt's own text when the kind says too little. On Windows, a file
// that another program holds open without sharing it (a spreadsheet with a
// catalogue open), which Qt reports as any other failure, is named as such.
QString causeFichier(const QFileDevice& fichier);

#ifdef Q_OS_WIN
// From the Windows error code (GetLastError) of a failed call.
QString causeWindows(unsigned long code);
#endif

#endif
