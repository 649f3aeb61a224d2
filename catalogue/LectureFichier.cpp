#include "catalogue/LectureFichier.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using LectureFichier::Resultat;

// Opens `fichier` for reading when it is a regular file. On Unix the file is
// opened without waiting and checked once open, so that a named pipe put in
// its place after the first check cannot block the program either.
Resultat ouvrir(QFile& fichier, const QString& chemin, qint64 limite, qint64& taille)
{
    const QFileInfo info(chemin);
    if (!info.exists())
        return Resultat::Absent;
    if (!info.isFile())
        return Resultat::PasUnFichier;
    if (info.size() > limite)
        return Resultat::TropGrand;
#ifdef Q_OS_UNIX
    const int descripteur = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descripteur < 0)
        return Resultat::Illisible;
    struct stat etat;
    Resultat resultat = Resultat::Lu;
    if (::fstat(descripteur, &etat) != 0)
        resultat = Resultat::Illisible;
    else if (!S_ISREG(etat.st_mode))
        resultat = Resultat::PasUnFichier;
    else if (etat.st_size > limite)
        resultat = Resultat::TropGrand;
    if (resultat != Resultat::Lu
        || !fichier.open(descripteur, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descripteur);
        return resultat == Resultat::Lu ? Resultat::Illisible : resultat;
    }
    taille = etat.st_size;
#else
    fichier.setFileName(chemin);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Resultat::Illisible;
    taille = info.size();
#endif
    return Resultat::Lu;
}

} // namespace

namespace LectureFichier {

Resultat lire(const QString& chemin, qint64 limite, QByteArray& octets)
{
    octets.clear();
    // A QByteArray holds less than 2 GiB.
    limite = std::min<qint64>(limite, std::numeric_limits<int>::max() - 1);

    QFile fichier;
    qint64 taille = 0;
    const Resultat ouverture = ouvrir(fichier, chemin, limite, taille);
    if (ouverture != Resultat::Lu)
        return ouverture;

    // The announced size is read straight into one buffer of that size.
    qint64 lus = 0;
    octets.resize(static_cast<int>(taille));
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

Resultat parcourir(const QString& chemin, qint64 limite,
                   const std::function<bool(const char*, qsizetype)>& surMorceau)
{
    QFile fichier;
    qint64 taille = 0;
    const Resultat ouverture = ouvrir(fichier, chemin, limite, taille);
    if (ouverture != Resultat::Lu)
        return ouverture;

    // Whatever the announced size, the file is read to its end: one that
    // grew meanwhile is read on, up to the limit.
    QByteArray morceau(1 << 16, Qt::Uninitialized);
    qint64 lus = 0;
    for (;;) {
        const qint64 n = fichier.read(morceau.data(), morceau.size());
        if (n < 0)
            return Resultat::Illisible;
        if (n == 0)
            return Resultat::Lu;
        lus += n;
        if (lus > limite)
            return Resultat::TropGrand;
        if (!surMorceau(morceau.constData(), n))
            return Resultat::Lu;
    }
}

} // namespace LectureFichier
