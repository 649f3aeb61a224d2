#ifndef COPIEDOSSIER_H
#define COPIEDOSSIER_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// One file or folder that could not be copied: its path in the destination
// and why.
struct EchecCopie
{
    QString chemin;
    QString raison;
};

struct RapportCopie
{
    QVector<EchecCopie> echecs;
    int fichiersCopies = 0;

    bool complet() const { return echecs.isEmpty(); }
};

// Told how far the copy is: `fait` files handled out of `total`. Called once
// with 0 before the first file and once after each file.
using SuiviCopie = std::function<void(int fait, int total)>;

// Copies the folder `source` into `destination`, creating it (and its
// missing parents) when needed. Files whose name matches the wildcard
// `filtre`, hidden ones included, are copied; with `recursif` every
// subfolder is copied the same way, level by level. A folder reached through
// a link (symbolic link, junction) is not descended into, so a link back up
// the tree cannot make the copy endless.
//
// Each destination file is replaced only once its new copy is complete.
// Nothing is ever removed: destination files without a counterpart in the
// source stay. A file or folder that cannot be copied is recorded in the
// report and the copy goes on with the rest; the content of a folder that
// cannot be created is skipped.
RapportCopie copierArborescence(const QString& source, const QString& destination,
                                const QString& filtre, bool recursif,
                                const SuiviCopie& suivi = SuiviCopie());

// The failures of a report, one line each: "<path> : <reason>".
QStringList decrireEchecs(const RapportCopie& rapport);

#endif
