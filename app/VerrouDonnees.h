#ifndef VERROUDONNEES_H
#define VERROUDONNEES_H

#include <QString>

#include <memory>

class QLockFile;
class QWidget;

// One Brumelle window per data folder, unless the user wants two. A running
// window holds a lock file in the application folder, beside PARAM.INI and
// out of the data folder "ressources" that backups copy. A second start on
// the same data finds it held and asks whether to open a second window
// anyway; "Quitter" is the default. A lock left by a run that ended without
// releasing it (a crash, a power cut) is recognised by its process being
// gone, on this computer, and taken over without a word; so is a lock that
// names no process (empty, NUL bytes: what a power cut can leave), unless a
// running process still holds its file, or this user may not open it to
// tell (then the start asks). What is not a file at the lock's name (a
// folder, a named pipe) is never opened: the user is told, and the window
// opens without the lock.
namespace VerrouDonnees {

// Path of the lock file.
QString chemin();

// Takes the lock of the application folder for this run, into `verrou`,
// held until `verrou` is destroyed. When another running Brumelle holds it,
// asks the user in a box parented to `parent`: false when the user chooses
// to quit, true to open anyway (`verrou` then stays empty). A lock that
// cannot be made at all (a folder that cannot be written) stays empty too,
// without a word: nothing tells then whether another run has the data open.
bool prendre(std::unique_ptr<QLockFile>& verrou, QWidget* parent);

// The texts of the question.
QString titre();
QString texte(const QString& dossierDonnees);

// The texts of the warning about what is not a file at the lock's name,
// `genre` saying what it is ("un dossier", "un tube nommé").
QString titreInutilisable();
QString texteInutilisable(const QString& cheminVerrou, const QString& genre);

} // namespace VerrouDonnees

#endif
