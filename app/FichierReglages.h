#ifndef FICHIERREGLAGES_H
#define FICHIERREGLAGES_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// A small settings file of the program's own in the data folder, apart from
// PARAM.INI: one "key=value" line per setting, UTF-8, "\n" line ends, an
// optional first line of comment starting with "#". The user may add lines
// of their own (comments, keys of another version): a rewrite keeps them.
// Such a file is a convenience: reading it never fails loudly, and whoever
// writes it decides what to say when that fails.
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

// The bytes of a file holding `reglages`, laid over `actuel`, the file's
// bytes as they are now (empty for a new file). The file belongs to the
// user as much as to the program: each line that is not the program's own
// (a comment, a blank line, a key the program does not know) stays byte for
// byte where it was; a line of one of `reglages`' keys gets its new value in
// place of the old one (the line as it was when the value is the same), a
// line of one of the `retirees` keys (the program's own, which it has no
// value for now) goes, and the keys that were not there are added last, in
// key order, with the file's line end. A file of the program's lines alone
// (those keys, and `commentaire` as its "# " line) is laid out anew, as a
// new file is: one line per key in key order, after `commentaire` as a first
// "# " line when it is not empty, "\n" line ends. Keys and values must hold
// neither "=" in a key nor a line break.
QByteArray octets(const QMap<QString, QString>& reglages, const QString& commentaire = QString(),
                  const QByteArray& actuel = QByteArray(), const QStringList& retirees = QStringList());

// The bytes of the file `chemin` as it is now, for `octets`: none when it is
// missing, cannot be read, is not a regular file or is over tailleMaximale
// (it is then written anew).
QByteArray octetsActuels(const QString& chemin);

// Replaces the file `chemin` with `reglages`, laid over the file as it is
// now as `octets` does. The file is replaced whole or not at all: false, and
// the former file left as it was, when it cannot be written (a missing
// folder, a folder at that name, a full disk).
bool ecrire(const QString& chemin, const QMap<QString, QString>& reglages, const QString& commentaire = QString(),
            const QStringList& retirees = QStringList());

} // namespace FichierReglages

#endif
