#ifndef TRADUCTIONQT_H
#define TRADUCTIONQT_H

class QCoreApplication;

// Loads Qt's own French translation (standard buttons "Oui", "Non",
// "Annuler", the file and print dialogs). It is looked for beside the
// executable (a Windows deployment puts it there, in "translations/"), then
// in Qt's installed translations, as "qtbase_fr.qm" or "qt_fr.qm". Returns false when none was found.
bool installerTraductionQt(QCoreApplication& application);

#endif
