#ifndef MESSAGESDOSSIER_H
#define MESSAGESDOSSIER_H

#include <QString>

class QWidget;

// What the window says at start-up about the folder the program runs from,
// and, when the data was opened read-only, at every save.
namespace MessagesDossier {

// The executable's folder cannot be found under its name (see
// Emplacements::dossierProgrammeAccessible): says so, naming the folder; the
// program then ends.
void signalerDossierProgrammeInaccessible(QWidget* parent);
QString titreDossierProgrammeInaccessible();
QString texteDossierProgrammeInaccessible(const QString& dossier);

// The data of a portable copy cannot be written at this start (see
// Emplacements::lectureSeule): says so, naming the folder and why, and asks
// whether to open the data read-only ("Ouvrir en lecture seule", the
// default) or to quit ("Quitter", also on Escape). True to open.
bool demanderLectureSeule(QWidget* parent);
QString titreLectureSeule();
QString texteLectureSeule(const QString& dossier, const QString& cause);

// When the data is read-only: tells the user, in a box parented to
// `parent`, that nothing can be saved and why, followed by `quoi` (what was
// not saved, a sentence), and returns true; the caller saves nothing. False,
// and nothing shown, when the data can be written.
bool refuserEnLectureSeule(QWidget* parent, const QString& quoi);
QString titreRefus();
QString texteRefus(const QString& dossier, const QString& cause, const QString& quoi);

} // namespace MessagesDossier

#endif
