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
// back up the tree...) from what could not be written.
struct EchecCopie
{
    QString chemin;
    QString raison;
    QString relatif;
    bool omis = false;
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

// Copies the folder `source` into `destination`, creating it (and its
// missing parents) when needed. Files whose name matches the wildcard
// `filtre`, hidden ones included, are copied; with `recursif` every
// subfolder is copied the same way, level by level.
//
// A folder reached through a link (symbolic link, junction) is copied as a
// folder. Folders are told apart by their canonical paths: a link to a
// folder already copied, to a folder that holds the one being copied (a
// loop), or to the destination, is not followed, and is named. So no link
// can make the copy endless.
//
// Nothing is left out in silence: the content of a folder that cannot be
// listed, a file whose name is not valid in the system's encoding (it
// cannot even be opened by name), a broken link, a named pipe, a socket or a
// device are each named in the report, and the rest is copied.
//
// Nothing is written through a link in the destination: a link where a file
// or folder goes is replaced by it (see `liensRemplaces`). Each destination
// file is replaced only once its new copy is complete, read-only or not. On
// a destination that does not tell upper from lower case (FAT, exFAT), a
// file whose path differs only by case from one already copied would land on
// it: it is not copied, and named.
//
// Nothing is ever removed but those links: destination files without a
// counterpart in the source stay. A file or folder that cannot be copied is
// named in the report and the copy goes on with the rest; the content of a
// folder that cannot be created is skipped.
//
// `intouchables` are paths below `destination` ("/" separated) that the copy
// must leave as they are, with everything below them: each one the source
// also holds is named in the report instead of being copied.
RapportCopie copierArborescence(const QString& source, const QString& destination,
                                const QString& filtre, bool recursif,
                                const SuiviCopie& suivi = SuiviCopie(),
                                const QStringList& intouchables = QStringList());

// The failures of a report, one line each: "<path> : <reason>".
QStringList decrireEchecs(const RapportCopie& rapport);

#endif
