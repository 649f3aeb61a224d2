#ifndef FICHIERREGLAGES_H
#define FICHIERREGLAGES_H

#include <QByteArray>
#include <QMap>
#include <QString>

// A small settings file of the program's own in the data folder, apart from
// PARAM.INI: one "key=value" line per setting, UTF-8, "\n" line ends, an
// optional first line of comment starting with "#". Such a file is a
// convenience: reading it never fails loudly, and whoever writes it decides
// what to say when that fails.
namespace FichierReglages {

// Largest file that is read, in bytes (the ones the program writes hold a
// few hundred).
constexpr qint64 tailleMaximale = 64 * 1024;

// The file `nom` of the data folder.
QString chemin(const QString& nom);

// The settings of the file `chemin`, keys and values without their blanks at
// either end. Lines without "=", with an empty key, or starting with "#" are
// left out; a key given twice keeps its last value. A missing file, one that
// cannot be read, one that is not a regular file or one over tailleMaximale
// gives no settings at all.
QMap<QString, QString> lire(const QString& chemin);

// The 0 or 1 of `cle` in `reglages`; `defaut` for anything else, or for a
// key that is missing.
bool booleen(const QMap<QString, QString>& reglages, const QString& cle, bool defaut);

// The whole number of `cle` in `reglages`, brought into [minimum, maximum];
// `defaut` when it is missing or not a whole number.
int entier(const QMap<QString, QString>& reglages, const QString& cle, int defaut, int minimum, int maximum);

// The bytes of a file holding `reglages`: one line per key in key order,
// after `commentaire` as a first "# " line when it is not empty. Keys and
// values must hold neither "=" in a key nor a line break.
QByteArray octets(const QMap<QString, QString>& reglages, const QString& commentaire = QString());

// Replaces the file `chemin` with `reglages`, laid out as `octets` does. The
// file is replaced whole or not at all: false, and the former file left as
// it was, when it cannot be written (a missing folder, a folder at that
// name, a full disk).
bool ecrire(const QString& chemin, const QMap<QString, QString>& reglages, const QString& commentaire = QString());

} // namespace FichierReglages

#endif
