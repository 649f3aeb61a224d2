#ifndef FICHIERVERROU_H
#define FICHIERVERROU_H

#include <QString>

// The lock file of a data folder (app/VerrouDonnees) as it stands before it
// is taken, judged without ever opening anything in a way that could wait:
// a power cut can leave it empty or full of NUL bytes, and a user's folder
// can hold anything at its name.
namespace FichierVerrou {

// Largest lock file that is read, in bytes (a lock holds about 150).
const qint64 tailleMaximale = 4096;

enum class Etat {
    Absent,      // nothing at that path
    Lisible,     // a regular file that names its process, as QLockFile writes it
    Abime,       // a regular file that names none: empty, NUL bytes, cut off,
                 // unreadable, larger than tailleMaximale; or a link to nothing
    PasUnFichier // a folder, a named pipe, a socket, a device
};

Etat etat(const QString& chemin);

// What `chemin` is, when it is not a regular file, in words: "un dossier",
// "un tube nommé", "un fichier spécial".
QString genre(const QString& chemin);

enum class Reprise {
    Reprise,            // the damaged lock is gone: the lock can be taken
    ProprietaireVivant, // a running process still holds it open, or may:
                        // this user cannot open it to tell
    Impossible          // nobody holds it, but it cannot be removed (a
                        // folder that cannot be written)
};

// Removes the damaged lock at `chemin` unless a running process holds it:
// on Unix, the flock(2) QLockFile takes on its file (a file this user may
// not open is never removed); on Windows, a handle that does not share
// deletion, as QLockFile keeps its file open.
Reprise reprendre(const QString& chemin);

} // namespace FichierVerrou

#endif
