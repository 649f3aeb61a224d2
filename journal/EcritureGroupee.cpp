#include "journal/EcritureGroupee.h"

#include "catalogue/EcritureFichier.h"
#include "catalogue/LectureFichier.h"

#include <QFile>

namespace EcritureGroupee {

namespace {

// Largest file kept in memory to be put back: the largest the program reads.
const qint64 tailleGardee = qint64(64) * 1024 * 1024;

struct Ancien
{
    bool existait = false;
    QByteArray octets;
};

} // namespace

Bilan ecrire(const QVector<Fichier>& fichiers)
{
    Bilan bilan;
    QVector<Ancien> anciens;
    for (const Fichier& fichier : fichiers) {
        Ancien ancien;
        switch (LectureFichier::lire(fichier.chemin, tailleGardee, ancien.octets)) {
        case LectureFichier::Resultat::Lu: ancien.existait = true; break;
        case LectureFichier::Resultat::Absent: break;
        default: bilan.echec = fichier.chemin; return bilan;
        }
        anciens << ancien;
    }
    for (int i = 0; i < fichiers.size(); ++i) {
        if (EcritureFichier::remplacer(fichiers[i].chemin, fichiers[i].octets))
            continue;
        bilan.echec = fichiers[i].chemin;
        for (int j = i - 1; j >= 0; --j) {
            const bool retabli = anciens[j].existait ? EcritureFichier::remplacer(fichiers[j].chemin, anciens[j].octets)
                                                     : QFile::remove(fichiers[j].chemin);
            if (!retabli)
                bilan.nonRetablis.prepend(fichiers[j].chemin);
        }
        return bilan;
    }
    return bilan;
}

} // namespace EcritureGroupee
