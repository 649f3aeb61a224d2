#ifndef EMPLACEMENTS_H
#define EMPLACEMENTS_H

#include "app/DonneesUtilisateur.h"

#include <QString>

// The one place that knows where the program's files are. Every path of the
// program (options file, data folder, picture folder, user profile) comes from
// here, so that a test can run the whole program from a folder of its own.
//
// Two layouts. A portable folder: the program keeps PARAM.INI and its data
// folder "ressources" beside the executable, as long as it may write there.
// A protected installation (a system-wide install, "Program Files"), where
// the executable's folder cannot be written: the program keeps them in the
// user's own folder instead, seeded on first start from what was installed
// beside the executable (what could not be copied is reported, and copied at
// the next start). Which of the two is decided once per run. A copy laid by
// the Windows installer takes the second layout wherever it was installed,
// even in a folder the user may write to: the installer replaces its
// folder's files when it installs again and removes them when the program
// is uninstalled, so no user's data may live there.
//
// A portable copy whose folder cannot be written at this start (a USB stick
// mounted read-only, rights changed) keeps its data beside the executable,
// read-only: the user's data is there, and another folder would hide it.
// The window says so first, and the user opens it read-only or quits.
namespace Emplacements {

// Folder of the executable (forward slashes, no trailing slash): the program
// as installed, with its starter data.
QString dossierProgramme();

// The user's own folder for the program's files: the generic data location
// (~/.local/share or XDG_DATA_HOME on Linux, AppData/Local on Windows)
// followed by "/Brumelle".
QString dossierUtilisateur();

// Name of the file that the Windows installer lays beside the executable.
QString nomMarqueInstallateur();

// True when a program in `dossier` may keep its files there: the installer's
// file is not there, and the folder accepts a new file.
bool dossierPortable(const QString& dossier);

// True when the executable's folder can be found under the name the system
// gives it. On Linux a folder whose name holds bytes that are not valid in
// the locale's encoding is given a name with replacement characters, under
// which none of the program's files can be found.
bool dossierProgrammeAccessible();

// True when `dossier` was installed for every user of the computer, and so is
// no user's portable copy: on Windows, a folder under "Program Files"; on
// Unix, a folder that belongs to another user than the one running the
// program (root's /opt/brumelle).
bool installationPourTous(const QString& dossier);

// True when `dossier` holds the data of a portable copy (its PARAM.INI or its
// data folder) but no new file can be created in it right now, and it is
// neither a copy laid by the Windows installer nor an installation for every
// user.
bool copiePortableBloquee(const QString& dossier);

// True when the program keeps its files beside the executable:
// dossierPortable(dossierProgramme()), or copiePortableBloquee (read-only),
// when the program first asked. The first call decides, and when the answer
// is no, it also seeds the user's folder from the installed files (see
// preparerDossierUtilisateur).
bool installationPortable();

// True when this run's data is read-only: a portable copy whose folder could
// not be written when the layout was decided (nothing may be saved there),
// or a test imposed it. A redirected application folder is not, unless
// imposed.
bool lectureSeule();

// Why the data is read-only ("disque en lecture seule", "accès refusé").
QString causeLectureSeule();

// Makes lectureSeule() answer true, with `cause`, from now on; an empty cause
// gives the real answer back.
void imposerLectureSeule(const QString& cause);

// Makes installationPortable() answer `portable` from now on, as if the
// executable's folder could (or could not) be written; with false, the user's
// folder is seeded at once.
void imposerInstallationPortable(bool portable);

// What the seeding of the user's folder could not copy at this run (see
// preparerDossierUtilisateur), handed out once: the window tells the user at
// start-up, and a later call gets an empty report. Empty in a portable folder.
CopieDepart prendreCopieDepart();

// Folder that holds PARAM.INI and the data folder: dossierProgramme() in a
// portable folder, dossierUtilisateur() otherwise, or the folder set with
// redirigerDossierApplication.
QString dossierApplication();

// Points dossierApplication() elsewhere, whatever the layout; an empty path
// restores the real one.
void redirigerDossierApplication(const QString& dossier);

// Data folder: the catalogues in "bases/" and the pictures in "img/".
QString dossierDonnees();

// Picture folder, with its trailing "/".
QString dossierImages();

// Folder of the three catalogue files, with its trailing "/".
QString dossierCatalogues();

// Full path of PARAM.INI.
QString fichierParametres();

// The only reader of the USERPROFILE variable: the user's Windows profile as
// the variable gives it ("\" between its names), empty where it is not set
// (outside Windows).
QString profilWindows();

// The user's profile: USERPROFILE where it is set (Windows), the home folder
// elsewhere.
QString dossierProfil();

// Separator to join paths under the profile: "\" when the profile comes from
// USERPROFILE, "/" otherwise.
QString separateurProfil();

} // namespace Emplacements

#endif
