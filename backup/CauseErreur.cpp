/*
 * Turns failures into short French phrases that callers insert in their messages. There are three
 * entries: causeSysteme for an errno value, causeWindows for a Windows error code, and
 * causeFichier for a Qt file object. The last one, on Windows, first probes whether another
 * program holds the file, then falls back on Qt's error value and finally on Qt's text. A number
 * without a phrase of its own is shown as a number, so the information is not lost.
 */
#include "backup/CauseErreur.h"

#include <QDir>
#include <QFileDevice>

#include <cerrno>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

// The number is passed in, not read from errno here, so the caller should save errno right after
// the failing call, before another call changes it.
QString causeSysteme(int numero)
{
    switch (numero) {
    case ENOSPC:
#ifdef EDQUOT
    // EDQUOT, a user's quota used up, is told as a full disk. It is not defined on every platform,
    // hence the #ifdef, as for the other guarded cases.
    case EDQUOT:
#endif
        return QStringLiteral("disque plein");
    case EFBIG:
        return QStringLiteral("fichier trop grand pour ce disque");
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case EROFS:
        return QStringLiteral("disque en lecture seule");
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return QStringLiteral("fichier utilisé par un autre programme");
    case ENOENT:
        return QStringLiteral("fichier ou dossier introuvable");
    case ENOTDIR:
        return QStringLiteral("dossier introuvable : un fichier porte son nom");
    case EISDIR:
        return QStringLiteral("un dossier porte ce nom");
    case EEXIST:
        return QStringLiteral("le nom est déjà pris");
    case EIO:
        return QStringLiteral("erreur de lecture ou d'écriture du disque");
    case ENAMETOOLONG:
        return QStringLiteral("nom trop long");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers ouverts");
    case ELOOP:
        return QStringLiteral("trop de liens imbriqués");
    // EINVAL has wider meanings in general; here it is worded as a name the disk refuses, together
    // with EILSEQ, so pass numbers that come from file operations.
    case EINVAL:
    case EILSEQ:
        return QStringLiteral("nom refusé par ce disque");
    case ENOMEM:
        return QStringLiteral("mémoire insuffisante");
    case ENODEV:
    case ENXIO:
#ifdef ENOTCONN
    case ENOTCONN:
#endif
#ifdef ESTALE
    case ESTALE:
#endif
        return QStringLiteral("disque débranché ou inaccessible");
    // A number not listed, say 200, gives "erreur système n° 200".
    default:
        return QStringLiteral("erreur système n° %1").arg(numero);
    }
}

#ifdef Q_OS_WIN
namespace {

// True when another program holds the file `chemin` open without sharing it:
// Windows then refuses to open, replace or remove it.
bool tenuParUnAutreProgramme(const QString& chemin)
{
    // Opened as every program may open it, sharing everything: only a
    // handle that shares nothing stands in the way.
    const std::wstring nom = QDir::toNativeSeparators(chemin).toStdWString();
    // OPEN_EXISTING makes the probe fail on a missing file instead of creating one, and asking
    // only to read leaves the content alone.
    HANDLE h = CreateFileW(nom.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return false;
    }
    // Read straight after CreateFileW, before another call can replace it. Any other refusal, such
    // as a missing file or denied access, gives false and is left to the caller's other tests.
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

} // namespace
#endif

// Call this soon after the failure, while the object still holds its error: on Windows the probe
// describes the file as it is now, not as it was when the operation failed.
QString causeFichier(const QFileDevice& fichier)
{
#ifdef Q_OS_WIN
    // Comes first because QFileDevice has no error value for a file held by another program. An
    // object without a file name has nothing to probe.
    if (!fichier.fileName().isEmpty() && tenuParUnAutreProgramme(fichier.fileName()))
        return causeWindows(ERROR_SHARING_VIOLATION);
#endif
    switch (fichier.error()) {
    // Qt uses this value for exhausted resources in general, so the phrase names both
    // possibilities.
    case QFileDevice::ResourceError:
        return QStringLiteral("disque plein ou ressources épuisées");
    case QFileDevice::PermissionsError:
        return QStringLiteral("accès refusé");
    case QFileDevice::TimeOutError:
        return QStringLiteral("délai dépassé");
    default:
        break;
    }
    // Elsewhere than on Unix, Qt words the system's own message in the
    // system's language; it may still have none to give.
    const QString texte = fichier.errorString();
    // Qt's placeholder tells the user nothing, so it is replaced. It is tested in French too,
    // since Qt's translation may be installed. Only OpenError is worded as a failed opening; other
    // values, NoError included, get the read or write phrase.
    if (texte.isEmpty() || texte == QLatin1String("Unknown error")
        || texte.compare(QLatin1String("Erreur inconnue"), Qt::CaseInsensitive) == 0)
        return fichier.error() == QFileDevice::OpenError ? QStringLiteral("ouverture impossible")
                                                         : QStringLiteral("lecture ou écriture impossible");
    return texte;
}

#ifdef Q_OS_WIN
QString causeWindows(unsigned long code)
{
    // The phrases are those causeSysteme uses for the same troubles; change them in both places so
    // that a cause reads alike on every platform.
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return QStringLiteral("disque plein");
    case ERROR_FILE_TOO_LARGE:
        return QStringLiteral("fichier trop grand pour ce disque");
    case ERROR_ACCESS_DENIED:
        return QStringLiteral("accès refusé");
    case ERROR_WRITE_PROTECT:
        return QStringLiteral("disque en lecture seule");
    case ERROR_SHARING_VIOLATION:
    // A lock on part of a file and a file mapped in memory are refusals distinct from a sharing
    // violation, but for the user the remedy is the same: close the other program.
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return QStringLiteral("fichier utilisé par un autre programme");
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return QStringLiteral("fichier ou dossier introuvable");
    case ERROR_DIRECTORY:
        return QStringLiteral("dossier introuvable : un fichier porte son nom");
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return QStringLiteral("le nom est déjà pris");
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE:
        return QStringLiteral("erreur de lecture ou d'écriture du disque");
    case ERROR_FILENAME_EXCED_RANGE:
        return QStringLiteral("nom trop long");
    case ERROR_TOO_MANY_OPEN_FILES:
        return QStringLiteral("trop de fichiers ouverts");
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return QStringLiteral("nom refusé par ce disque");
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return QStringLiteral("mémoire insuffisante");
    // A drive that is not ready and a network share that has gone are worded together, as ENODEV
    // and ESTALE are in causeSysteme.
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_BAD_NETPATH:
    case ERROR_NETNAME_DELETED:
        return QStringLiteral("disque débranché ou inaccessible");
    default:
        return QStringLiteral("erreur système n° %1").arg(code);
    }
}

#endif
