#include "catalogue/LectureFichier.h"

#include <QFile>
#include <QFileInfo>

namespace LectureFichier {

Resultat lire(const QString& chemin, qint64 limite, QByteArray& octets)
{
    octets.clear();
    const QFileInfo info(chemin);
    if (!info.exists())
        return Resultat::Absent;
    if (!info.isFile())
        return Resultat::PasUnFichier;
    if (info.size() > limite)
        return Resultat::TropGrand;

    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Resultat::Illisible;

    // The announced size is read straight into one buffer of that size.
    qint64 lus = 0;
    octets.resize(static_cast<int>(info.size()));
    while (lus < octets.size()) {
        const qint64 n = fichier.read(octets.data() + lus, octets.size() - lus);
        if (n < 0) {
            octets.clear();
            return Resultat::Illisible;
        }
        if (n == 0)
            break; // the file got shorter meanwhile
        lus += n;
    }
    octets.resize(static_cast<int>(lus));

    // A file that grew meanwhile is read on, up to the limit.
    char morceau[1 << 16];
    for (;;) {
        const qint64 n = fichier.read(morceau, sizeof morceau);
        if (n < 0) {
            octets.clear();
            return Resultat::Illisible;
        }
        if (n == 0)
            return Resultat::Lu;
        if (octets.size() + n > limite) {
            octets.clear();
            return Resultat::TropGrand;
        }
        octets.append(morceau, static_cast<int>(n));
    }
}

} // namespace LectureFichier
