#ifndef EMPLACEMENTSSAUVEGARDE_H
#define EMPLACEMENTSSAUVEGARDE_H

#include <QString>

class QDateTime;

// The data folder of an installation under "Program Files (x86)" whose
// writes Windows redirected into the user's profile:
// USERPROFILE + "\AppData\Local\VirtualStore\Program Files (x86)\Brumelle\ressources".
// Empty when USERPROFILE is not set (no such redirection outside Windows).
QString dossierDonneesRelocalise();

// Where the data folder is kept aside before a restore: beside it in the
// application folder, "ressources-avant-restauration-AAAAMMJJ-HHMMSS" for the
// given moment, followed by "-2", "-3"... when that name is already taken.
QString cheminCopieAvantRestauration(const QString& dossierApplication, const QDateTime& moment);

#endif
