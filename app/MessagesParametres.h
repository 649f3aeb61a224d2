#ifndef MESSAGESPARAMETRES_H
#define MESSAGESPARAMETRES_H

#include <QString>

class QWidget;

// When PARAM.INI is missing at `chemin`: tells the user, then recreates it,
// writable, from the embedded default. True when the file is there (it was,
// or it is now); false when it could not be written, and then `cause`, when
// given, says why (backup/CauseErreur.h).
bool recreerParametresManquants(QWidget* parent, const QString& chemin, QString* cause = nullptr);

// Warns that PARAM.INI at `chemin` cannot be read or written.
void signalerParametresIllisibles(QWidget* parent, const QString& chemin);

// Title of the box that names a file the start could not create.
QString titreFichierNonCree();

// Tells the user that the file `chemin`, which the start lays in the data
// folder (PARAM.INI, the default flavour picture), could not be created,
// and why (`cause`, backup/CauseErreur.h), followed by `consequence`.
void signalerFichierNonCree(QWidget* parent, const QString& chemin, const QString& cause, const QString& consequence);

// The texts that follow the cause for PARAM.INI and for the default picture.
QString consequenceParametresNonCrees();
QString consequenceImageNonCreee();

#endif
