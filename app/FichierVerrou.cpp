#include "app/FichierVerrou.h"

#include "catalogue/LectureFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

// True when `octets` start as QLockFile writes a lock: a first line that is
// a process number above 0 (QLockFile takes nothing else for a lock).
bool nommeSonProcessus(const QByteArray& octets)
{
    const int fin = octets.indexOf('\n');
    if (fin <= 0)
        return false;
    QByteArray premiere = octets.left(fin);
    if (premiere.endsWith('\r'))
        premiere.chop(1);
    bool nombre = false;
    const qlonglong processus = premiere.toLongLong(&nombre);
    return nombre && processus > 0;
}

} // namespace

namespace FichierVerrou {

Etat etat(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.exists())
        return info.isSymLink() ? Etat::Abime : Etat::Absent;
    if (!info.isFile())
        return Etat::PasUnFichier;
    QByteArray octets;
    switch (LectureFichier::lire(chemin, tailleMaximale, octets)) {
    case LectureFichier::Resultat::Lu: return nommeSonProcessus(octets) ? Etat::Lisible : Etat::Abime;
    case LectureFichier::Resultat::Absent: return Etat::Absent;
    case LectureFichier::Resultat::PasUnFichier: return Etat::PasUnFichier;
    case LectureFichier::Resultat::Illisible:
    case LectureFichier::Resultat::TropGrand: break;
    }
    return Etat::Abime;
}

QString genre(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (info.isDir())
        return QStringLiteral("un dossier");
#ifdef Q_OS_UNIX
    struct stat etat;
    if (::stat(QFile::encodeName(chemin).constData(), &etat) == 0 && S_ISFIFO(etat.st_mode))
        return QStringLiteral("un tube nommé");
#endif
    return QStringLiteral("un fichier spécial");
}

Reprise reprendre(const QString& chemin)
{
#ifdef Q_OS_UNIX
    const QByteArray nom = QFile::encodeName(chemin);
    // Opened without waiting: the file may have become a named pipe since.
    const int descripteur = ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A lock this user may not open (another user's, closed to others) may
    // well be a running window's: whether its process holds it cannot be
    // told, so it is not removed.
    if (descripteur < 0 && (errno == EACCES || errno == EPERM))
        return Reprise::ProprietaireVivant;
    if (descripteur >= 0) {
        const bool tenu = ::flock(descripteur, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (tenu) {
            ::close(descripteur);
            return Reprise::ProprietaireVivant;
        }
    }
    // Removed while this process holds the flock, so that no other start
    // takes it meanwhile (as QLockFile removes a stale lock).
    const bool retire = ::unlink(nom.constData()) == 0;
    if (descripteur >= 0)
        ::close(descripteur);
    return retire ? Reprise::Reprise : Reprise::Impossible;
#elif defined(Q_OS_WIN)
    const std::wstring nom = QDir::toNativeSeparators(chemin).toStdWString();
    if (DeleteFileW(nom.c_str()))
        return Reprise::Reprise;
    return GetLastError() == ERROR_SHARING_VIOLATION ? Reprise::ProprietaireVivant : Reprise::Impossible;
#else
    return QFile::remove(chemin) ? Reprise::Reprise : Reprise::Impossible;
#endif
}

} // namespace FichierVerrou
