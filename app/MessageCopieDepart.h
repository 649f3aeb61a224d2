#ifndef MESSAGECOPIEDEPART_H
#define MESSAGECOPIEDEPART_H

#include "app/DonneesUtilisateur.h"

#include <QString>

class QWidget;

// Tells the user which of the installed starter files could not be copied
// into their own folder `dossierUtilisateur`, naming that folder, each file
// with why when the copy said it, and whether they will be at the next start. Does nothing when everything was copied.
void signalerCopieDepartIncomplete(QWidget* parent, const QString& dossierUtilisateur, const CopieDepart& copie);

#endif
