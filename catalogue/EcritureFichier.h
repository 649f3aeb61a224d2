#ifndef ECRITUREFICHIER_H
#define ECRITUREFICHIER_H

#include <QByteArray>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

// Writing one whole file of the program's own (a catalogue, PARAM.INI, a
// label, a copied picture): the file is replaced by a complete new one or
// not at all. What is written goes to a temporary file beside the target,
// which takes the target's place only once every byte has reached the disk;
// on any failure (missing folder, a folder at that path, a disk that fills
// up) the old file stays as it was and no temporary file is left.
//
// Qt 5.15's QSaveFile::commit() looks neither at a short write nor at the
// last bytes still in the file's buffer: the writes here check both, and a
// failed one makes the commit refuse.
namespace EcritureFichier {

// ---- Device level ----------------------------------------------------------
// Any QIODevice, so that tests can give one that refuses writes after a
// number of bytes.

// Writes all of `octets` to `sortie` and pushes them out of its buffer: true
// only when the device took every byte and, for a file, when the flush went
// through and the file reports no error.
bool ecrireTout(QIODevice& sortie, const QByteArray& octets);

// What stopped a copy.
enum class Panne { Aucune,
                   Lecture,
                   Ecriture };

// Copies what is left of `entree` to `sortie`, block by block, then as
// ecrireTout. A failed read is Lecture, a refused write or flush Ecriture.
Panne copierTout(QIODevice& entree, QIODevice& sortie);

// ---- File level ------------------------------------------------------------

// A file being replaced whole: open it, write into it, then terminer(). A
// write that fails makes terminer() refuse, and the file as it was stays.
// Destroyed without a successful terminer(), it leaves nothing behind.
class FichierRemplace
{
public:
    explicit FichierRemplace(const QString& chemin);

    bool ouvrir();
    bool ecrire(const QByteArray& octets);
    Panne copier(QIODevice& entree);
    // Takes the target's place; false when a write failed or the swap did.
    bool terminer();

    // The file being written, for its error and its permissions.
    QSaveFile& fichier() { return sortie; }

private:
    QSaveFile sortie;
    bool echoue = false;
};

// Replaces the file `chemin` by `octets`, whole or not at all.
bool remplacer(const QString& chemin, const QByteArray& octets);

// Puts the file `source`, already whole on the disk in the folder of
// `cible`, in the place of `cible` in one step: a rename, which copies no
// byte (a full disk cannot stop it) and replaces a file already there. On
// failure (a folder at `cible`, on Windows a file another program holds
// open) both stay as they were.
bool remplacerPar(const QString& source, const QString& cible);

// Copies the file `source` to `destination`, where nothing may be yet (an
// existing file, or a link, is never replaced: the result is false). The copy
// gets the permissions `permissions` (the source's own when none is given;
// a file system that keeps none, such as FAT, still gets the copy) and
// appears whole or not at all. `source` may be an embedded resource. On
// failure, `cause`, when given, receives why, in a few French words
// (backup/CauseErreur.h: "disque plein", "accès refusé", "le nom est déjà
// pris"...).
bool copierNouveau(const QString& source, const QString& destination, QFileDevice::Permissions permissions = {},
                   QString* cause = nullptr);

// The bytes of `texte` as the program writes its text files: in the
// platform's locale encoding (Windows-1252 on a French Windows) and line end;
// a text that encoding cannot hold whole, or whose bytes in it the catalogue
// reader would read otherwise (LectureCatalogue::decoderOctets), is in
// UTF-8, without a byte-order mark, which the readers recognise.
QByteArray octetsTexte(const QString& texte);

} // namespace EcritureFichier

#endif
