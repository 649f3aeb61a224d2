#ifndef DONNEESUTILISATEUR_H
#define DONNEESUTILISATEUR_H

#include <QMap>
#include <QString>
#include <QStringList>

// What a start could not copy into the user's folder.
struct CopieDepart
{
    // Paths relative to the user's folder, "/"-separated and sorted:
    // "PARAM.INI", "ressources/img/photo.png"; a folder that could not be
    // made or read ends with "/" ("ressources/img/vignettes/"). Empty when
    // everything is there.
    QStringList nonCopies;
    // Why, for those the copy said it of, by path: "écriture interrompue
    // (disque plein)", "lecture impossible (accès refusé)".
    QMap<QString, QString> causes;
    // True when they are written down to be copied at the next start.
    bool repriseAuProchainDemarrage = false;
};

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
// An installed file or folder that cannot be read or copied is skipped, the
// rest still copied, and the result names it. Every copied file can be
// written by its owner, whatever its installed permissions.
//
// What could not be copied is written down in the user's folder, and the next
// start copies those files, and only those: each one that is still missing
// and that the installation still has. A file removed by the user after a
// complete copy is never brought back, and a file already there is never
// replaced. The list is dropped once everything in it is there.
CopieDepart preparerDossierUtilisateur(const QString& dossierProgramme, const QString& dossierUtilisateur);

// Name, in the user's folder, of the list of files still to copy.
extern const QString nomCopieDepartIncomplete;

// Largest list of files still to copy that is read, in bytes: 1 MiB, some
// ten thousand paths. A larger list, or one that is not a regular file (a
// named pipe, a folder), is not read: nothing is copied from it, and a start
// that has nothing left to copy removes it.
const qint64 tailleMaximaleCopieIncomplete = qint64(1) << 20;

#endif
