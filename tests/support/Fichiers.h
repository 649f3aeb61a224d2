#ifndef FICHIERS_H
#define FICHIERS_H

#include <QByteArray>
#include <QMap>
#include <QString>

// Files as the tests lay and look at them.

// Writes `contenu` to `chemin`, making its folders; a fixture that cannot be
// laid whole stops the test executable (qFatal): nothing it would check
// could be trusted.
void ecrireFichier(const QString& chemin, const QByteArray& contenu);

// The bytes of the file `chemin`, or "<absent>" when it cannot be read.
QByteArray lireFichier(const QString& chemin);

// The bytes of the fixture file `chemin`; one that cannot be read stops the
// test executable (qFatal), as ecrireFichier does.
QByteArray lireFichierObligatoire(const QString& chemin);

// Every file and folder below `racine`, hidden ones included, links not
// followed: a file with its bytes, a folder with its path ending in "/" and
// no bytes, anything else (a named pipe, a device) with "<ni fichier ni
// dossier>", never opened. What a write must leave as it was. Paths starting with
// `horsPrefixe`, when given, are left out.
QMap<QString, QByteArray> instantaneDossier(const QString& racine, const QString& horsPrefixe = QString());

#endif
