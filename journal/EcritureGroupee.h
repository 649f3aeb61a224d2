#ifndef ECRITUREGROUPEE_H
#define ECRITUREGROUPEE_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Several files that must change together or not at all: noting a bottle
// writes the journal and the catalogues whose stock it lowers, and a journal
// that names a bottle whose stock was not taken (or the other way round)
// would disagree without a word, even if the program is killed or the power
// goes half-way.
//
// How: every new file is first written whole beside its target
// ("aromes.txt.brumelle-nouveau"), then a marker file names them with the
// fingerprints of each target's bytes before and after; only then does each
// new file take its target's place, by a rename that copies nothing
// (EcritureFichier::remplacerPar: a full disk cannot stop it half-way), and
// the marker is removed last. The
// marker is itself written whole or not at all, first saying the new files
// are being made ("en préparation"), then that they are all there
// ("validée"). At the next start, reprendre() reads a marker left behind:
// one in preparation means nothing was replaced yet, and its new files are
// removed; a validated one means the write was decided, and the targets
// not replaced yet are replaced from their new files. Either way the files
// agree again: all old, or all new.
namespace EcritureGroupee {

struct Fichier
{
    QString chemin;
    QByteArray octets;
};

struct Bilan
{
    // Every file now holds its new bytes.
    bool reussi() const { return echec.isEmpty(); }
    // The file that could not be written (or read before, to be put back if
    // need be); empty on success.
    QString echec;
    // Files replaced before the failure that could not be put back as they
    // were: they hold their new bytes while the others kept their old ones.
    QStringList nonRetablis;
};

// The marker of the data folder: "ressources/ecriture-en-cours.json".
QString cheminMarque();

// The name a new file is written under beside `chemin` before it replaces it.
QString cheminNouveau(const QString& chemin);

// Writes `fichiers` together, as said above, with the marker `marque`.
// Each file's former bytes are read first: a file that is there but cannot
// be read (a folder, no right to read, too large to be kept) stops
// everything before any write. A new file or the marker that cannot be
// written (a full disk, a missing folder) stops everything too: the new
// files made so far are removed and no target was touched. When a target
// cannot be replaced (on Windows, a file another program holds open), those
// replaced before it get their former bytes back, or are removed when there
// was none. Success leaves neither new files nor marker.
Bilan ecrire(const QVector<Fichier>& fichiers, const QString& marque);

// What reprendre() found and did.
struct Reprise
{
    enum class Etat {
        Rien,       // no marker: the last write ended
        Abandonnee, // a write that had not replaced anything: its new files removed
        Terminee,   // a validated write: the targets it had not replaced are now replaced
        Echec       // a marker that could not be read or acted on: left in place
    };
    Etat etat = Etat::Rien;
    // The targets the write was about (Abandonnee, Terminee, Echec when the
    // marker could be read).
    QStringList fichiers;
    // Echec: the file that could not be read, checked, written or removed.
    QString echec;
};

// Finishes or undoes the write the marker `marque` says was under way when
// the program stopped. A marker in preparation: its new files are removed.
// A validated one: each target that still holds its former bytes takes its
// new file's place, one that holds its new bytes (or was changed since) is
// left; a new file missing or whose bytes are not those the marker names
// stops it (Echec, the marker left for another try). Safe to run again
// after any failure, or any stop.
Reprise reprendre(const QString& marque);

// For the tests that stop the program at each step of a write: called
// after each step of ecrire() with its number, counted from 1 (the marker
// in preparation, each new file, the marker validated, each target
// replaced, the marker removed: 2n + 3 steps for n files). None by default.
using SurEtape = std::function<void(int etape)>;
void surveillerEtapes(SurEtape surEtape);

} // namespace EcritureGroupee

#endif
