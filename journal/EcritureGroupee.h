#ifndef ECRITUREGROUPEE_H
#define ECRITUREGROUPEE_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Several files that must change together or not at all: noting a bottle
// writes the journal and the catalogues whose stock it lowers, and a journal
// that names a bottle whose stock was not taken (or the other way round)
// would disagree without a word. Each file is written whole or not at all
// (catalogue/EcritureFichier); when one of them fails, those already written
// are put back as they were.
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
    // Files written before the failure that could not be put back as they
    // were: they hold their new bytes while the others kept their old ones.
    QStringList nonRetablis;
};

// Writes `fichiers` in order. Each file's former bytes are read first: a
// file that is there but cannot be read (a folder, no right to read, too
// large to be kept) stops everything before any write. When a write fails,
// the files written before it get their former bytes back, or are removed
// when there was none.
Bilan ecrire(const QVector<Fichier>& fichiers);

} // namespace EcritureGroupee

#endif
