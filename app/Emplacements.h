#ifndef EMPLACEMENTS_H
#define EMPLACEMENTS_H

#include <QString>

// The one place that knows where the program's files are. Every path of the
// program (options file, data folder, picture folder, user profile) comes from
// here, so that a test can run the whole program from a folder of its own.
namespace Emplacements {

// Folder of the executable (forward slashes, no trailing slash), or the folder
// set with redirigerDossierApplication.
QString dossierApplication();

// Points dossierApplication() elsewhere; an empty path restores the real one.
void redirigerDossierApplication(const QString& dossier);

// Data folder: the catalogues in "bases/" and the pictures in "img/".
QString dossierDonnees();

// Picture folder, with its trailing "/".
QString dossierImages();

// Folder of the three catalogue files, with its trailing "/".
QString dossierCatalogues();

// Full path of PARAM.INI.
QString fichierParametres();

// The user's profile: USERPROFILE where it is set (Windows), the home folder
// elsewhere.
QString dossierProfil();

// Separator to join paths under the profile: "\" when the profile comes from
// USERPROFILE, "/" otherwise.
QString separateurProfil();

} // namespace Emplacements

#endif
