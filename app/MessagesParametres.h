#ifndef MESSAGESPARAMETRES_H
#define MESSAGESPARAMETRES_H

#include <QString>

class QWidget;

// When PARAM.INI is missing at `chemin`: tells the user, then recreates it,
// writable, from the embedded default. Does nothing when the file exists.
void recreerParametresManquants(QWidget* parent, const QString& chemin);

// Warns that PARAM.INI at `chemin` cannot be read or written.
void signalerParametresIllisibles(QWidget* parent, const QString& chemin);

#endif
