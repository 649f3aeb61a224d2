/*
 * Copies one file over another by way of a second file, so that the destination's name changes
 * hands only after the copy has succeeded. On Unix it checks the source, fills a temporary file
 * beside the destination, flushes and closes it, then renames it, while two small scope guards
 * clean up on an early return. Elsewhere EcritureFichier::FichierRemplace does the writing, once
 * links and folders at the destination have been dealt with.
 */
#include "backup/RemplacementFichier.h"

#include "backup/CauseErreur.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include "catalogue/EcritureFichier.h"

#include <QDir>
#endif

namespace {

QString echec(const char* quoi, const QString& cause)
{
    return QString::fromUtf8(quoi) + QStringLiteral(" (") + cause + QLatin1Char(')');
}

} // namespace

#ifdef Q_OS_UNIX

namespace {

// A file descriptor closed when it goes out of scope.
struct Descripteur
{
    int fd = -1;
    ~Descripteur()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The temporary copy, removed unless it took the destination's place.
struct Provisoire
{
    // Stays empty until mkstemp has made the file, so that an early return never unlinks a name
    // this copy did not create.
    QByteArray chemin;
    bool garder = false;
    ~Provisoire()
    {
        if (!chemin.isEmpty() && !garder)
            ::unlink(chemin.constData());
    }
};

// write may take only part of what it is given: if 40000 of 65536 bytes go, the loop moves on by
// 40000 and offers the other 25536. On false, errno still holds the cause for the caller.
bool toutEcrire(int fd, const char* donnees, ssize_t taille)
{
    while (taille > 0) {
        const ssize_t ecrits = ::write(fd, donnees, static_cast<size_t>(taille));
        if (ecrits < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        donnees += ecrits;
        taille -= ecrits;
    }
    return true;
}

} // namespace

bool remplacerParCopie(const QString& source, const QString& destination, QString& raison)
{
    const QByteArray cheminSource = QFile::encodeName(source);
    const QByteArray cheminDestination = QFile::encodeName(destination);

    // Never blocks, not even on a named pipe; only a regular file is read.
    Descripteur entree;
    entree.fd = ::open(cheminSource.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (entree.fd < 0) {
        // The reason is built before the return, because the guards' close and unlink can change
        // errno.
        raison = echec("lecture impossible", causeSysteme(errno));
        return false;
    }
    // Serves twice: for the type checked below, and for the mode given to the copy later, where
    // 0444 becomes 0644 by the added owner bits.
    struct stat etatSource;
    if (::fstat(entree.fd, &etatSource) != 0) {
        raison = echec("lecture impossible", causeSysteme(errno));
        return false;
    }
    if (!S_ISREG(etatSource.st_mode)) {
        raison = QStringLiteral("non copié : ni fichier ni dossier (tube, socket ou périphérique)");
        return false;
    }

    struct stat etatDestination;
    // lstat looks at the link itself, so a link to a folder passes here and is replaced by the
    // rename. A destination that does not exist makes lstat fail, and the copy goes on.
    if (::lstat(cheminDestination.constData(), &etatDestination) == 0 && S_ISDIR(etatDestination.st_mode)) {
        raison = echec("écriture impossible", causeSysteme(EISDIR));
        return false;
    }

    // The temporary file shares the destination's folder, since rename cannot cross file systems.
    // For "/d/bases/aromes.txt" the last slash is at 8, giving "/d/bases"; a bare name gives ".".
    const int barre = cheminDestination.lastIndexOf('/');
    const QByteArray dossier = barre < 0 ? QByteArray(".") : cheminDestination.left(barre);
    // Declared before sortie, so destroyed after it: the file is closed first, then unlinked.
    Provisoire provisoire;
    QByteArray modele = dossier + "/.brumelle-copie-XXXXXX";
    Descripteur sortie;
    sortie.fd = ::mkstemp(modele.data());
    if (sortie.fd < 0) {
        raison = echec("écriture impossible", causeSysteme(errno));
        return false;
    }
    provisoire.chemin = modele;
    ::fcntl(sortie.fd, F_SETFD, FD_CLOEXEC);

    std::array<char, 64 * 1024> tampon;
    for (;;) {
        const ssize_t lus = ::read(entree.fd, tampon.data(), tampon.size());
        if (lus < 0) {
            if (errno == EINTR)
                continue;
            raison = echec("lecture interrompue", causeSysteme(errno));
            return false;
        }
        if (lus == 0)
            break;
        if (!toutEcrire(sortie.fd, tampon.data(), lus)) {
            raison = echec("écriture interrompue", causeSysteme(errno));
            return false;
        }
    }

    // A file system that cannot keep permissions (FAT) refuses this: the copy
    // is still good.
    ::fchmod(sortie.fd, (etatSource.st_mode & 07777) | S_IRUSR | S_IWUSR);
    // What the system still holds reaches the disk before the swap, so that
    // the name never points at a copy that a crash could leave cut off.
#ifdef Q_OS_LINUX
    const int synchro = ::fdatasync(sortie.fd);
#else
    const int synchro = ::fsync(sortie.fd);
#endif
    // These three codes are taken to mean that no such flush is available here, and do not fail
    // the copy.
    if (synchro != 0 && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS) {
        raison = echec("écriture interrompue", causeSysteme(errno));
        return false;
    }
    // Closed by hand because a late write error can surface only at close; sortie gives up the
    // number first, so its destructor does not close it twice.
    const int fd = sortie.fd;
    sortie.fd = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        raison = echec("écriture interrompue", causeSysteme(errno));
        return false;
    }

    // The name itself is replaced: a link there is not followed, and a
    // read-only file goes like any other.
    if (::rename(provisoire.chemin.constData(), cheminDestination.constData()) != 0) {
        raison = echec("écriture impossible", causeSysteme(errno));
        return false;
    }
    provisoire.garder = true;
    return true;
}

#else

bool remplacerParCopie(const QString& source, const QString& destination, QString& raison)
{
    const QFileInfo infoSource(source);
    if (infoSource.exists() && !infoSource.isFile()) {
        raison = QStringLiteral("non copié : ni fichier ni dossier (tube, socket ou périphérique)");
        return false;
    }
    QFile entree(source);
    if (!entree.open(QIODevice::ReadOnly)) {
        raison = echec("lecture impossible", causeFichier(entree));
        return false;
    }

    // QSaveFile would write through a link and refuse a read-only file: the
    // link goes (what it points to stays), the file is made writable.
    const QFileInfo infoDestination(destination);
    // Links are tested before folders because isDir follows a link: one that points to a folder
    // would otherwise be refused as a folder.
    if (infoDestination.isSymLink() || infoDestination.isJunction()) {
        if (!QFile::remove(destination) && !QDir().rmdir(destination)) {
            raison = QStringLiteral("écriture impossible (lien impossible à remplacer)");
            return false;
        }
    } else if (infoDestination.isDir()) {
        raison = QStringLiteral("écriture impossible (un dossier porte ce nom)");
        return false;
    } else if (infoDestination.exists() && !infoDestination.isWritable()) {
        QFile::setPermissions(destination, infoDestination.permissions() | QFileDevice::WriteOwner
                                               | QFileDevice::WriteUser);
    }

    EcritureFichier::FichierRemplace sortie(destination);
    if (!sortie.ouvrir()) {
        raison = echec("écriture impossible", causeFichier(sortie.fichier()));
        return false;
    }
    // The cause is read from the side that failed: entree for a read, the output file for a write.
    switch (sortie.copier(entree)) {
    case EcritureFichier::Panne::Lecture:
        raison = echec("lecture interrompue", causeFichier(entree));
        return false;
    case EcritureFichier::Panne::Ecriture:
        raison = echec("écriture interrompue", causeFichier(sortie.fichier()));
        return false;
    case EcritureFichier::Panne::Aucune:
        break;
    }
    sortie.fichier().setPermissions(infoSource.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                    | QFileDevice::ReadUser | QFileDevice::WriteUser);
    if (!sortie.terminer()) {
        raison = echec("écriture interrompue", causeFichier(sortie.fichier()));
        return false;
    }
    return true;
}

#endif
