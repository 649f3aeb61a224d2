#ifndef COPIEDOSSIER_H
#define COPIEDOSSIER_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// One file or folder that was not copied: its path in the destination, why,
// and its path below the copied folder ("/" separated, empty for the folder
// itself). `omis` tells what was left out at the source (a folder that
// cannot be listed, a broken link, a name that is not valid text, a link
// back up the tree...) from what could not be written; `dossier`, a folder
// (with what it holds) from a file.
struct EchecCopie
{
    QString chemin;
    QString raison;
    QString relatif;
    bool omis = false;
    bool dossier = false;
};

struct RapportCopie
{
    QVector<EchecCopie> echecs;
    // Links met in the destination where the copy puts a file or a folder:
    // each link was replaced by the copy, and what it pointed to left alone.
    QStringList liensRemplaces;
    int fichiersCopies = 0;

    bool complet() const { return echecs.isEmpty(); }
};

// Told how far the copy is: `fait` files handled out of `total`. Called once
// with 0 before the first file and once after each file.
using SuiviCopie = std::function<void(int fait, int total)>;

// What a copy takes from the source and what it does with the destination.
// The defaults make a backup: everything, every level, each file replacing
// the one in its place.
struct OptionsCopie
{
    // Files whose name matches this wildcard, hidden ones included, are
    // copied.
    QString filtre = QStringLiteral("*");
    // Every subfolder is copied the same way, level by level.
    bool recursif = true;
    // Keep-existing: whatever stands where a file goes (a file, a link,
    // broken or not, a folder) is left as it is, and the file is neither
    // copied nor named; a folder already there, or a link to one, gets what
    // it lacks. So nothing of the destination is replaced or removed, and
    // nothing is said of what was already there.
    bool garderExistants = false;
    // Only the source's files and folders are copied: a link to a folder, a
    // broken link, a named pipe, a socket or a device is left out without
    // being named (a link to a file counts as the file). For the program's
    // installed data, where such an entry is none of the user's files:
    // named, it would be tried and named again at every start.
    bool seulementFichiersEtDossiers = false;
    // Paths below the destination ("/" separated) that the copy must leave
    // as they are, with everything below them: each one the source also
    // holds is named in the report instead of being copied.
    QStringList intouchables;
    SuiviCopie suivi;
};

// Copies the folder `source` into `destination`, creating it (and its
// missing parents) when needed; or, when `source` is a file, that file to
// the path `destination`, whose folder must exist.
//
// A folder reached through a link (symbolic link, junction) is copied as a
// folder. Folders are told apart by their canonical paths: a link to a
// folder already copied, to a folder that holds the one being copied (a
// loop), or to the destination, is not followed, and is named. So no link
// can make the copy endless.
//
// Nothing is left out in silence (but what `seulementFichiersEtDossiers`
// leaves out): the content of a folder that cannot be listed or searched, a
// file whose name is not valid in the system's encoding (it cannot even be
// opened by name), a broken link, a named pipe, a socket or a device are each
// named in the report, and the rest is copied. Only a regular file is ever
// opened: a named pipe cannot keep the copy waiting.
//
// A copy that replaces writes nothing through a link in the destination: a
// link where a file or folder goes is replaced by it (see `liensRemplaces`).
// One that keeps what exists leaves every link as it is, and takes a link to
// a folder for that folder. Each destination file is written whole or not at
// all, under a temporary name that takes its place only once the copy is
// complete, read-only or not; it is readable and writable by its owner. On
// a destination that does not tell upper from lower case (FAT, exFAT), a
// file whose path differs only by case from one already copied would land
// on it: it is not copied, and named.
//
// Nothing is ever removed but those links: destination files without a
// counterpart in the source stay. A file or folder that cannot be copied is
// named in the report and the copy goes on with the rest; the content of a
// folder that cannot be created is skipped.
RapportCopie copierArborescence(const QString& source, const QString& destination,
                                const OptionsCopie& options = OptionsCopie());

// The failures of a report, one line each: "<path> : <reason>".
QStringList decrireEchecs(const RapportCopie& rapport);

#endif
