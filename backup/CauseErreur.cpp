#include "backup/CauseErreur.h"

#include <QFileDevice>

#include <cerrno>

QString causeSysteme(int numero)
{
    switch (numero) {
    case ENOSPC:
#ifdef EDQUOT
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
    default:
        return QStringLiteral("erreur système n° %1").arg(numero);
    }
}

QString causeFichier(const QFileDevice& fichier)
{
    switch (fichier.error()) {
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
    if (texte.isEmpty() || texte == QLatin1String("Unknown error")
        || texte.compare(QLatin1String("Erreur inconnue"), Qt::CaseInsensitive) == 0)
        return fichier.error() == QFileDevice::OpenError ? QStringLiteral("ouverture impossible")
                                                         : QStringLiteral("lecture ou écriture impossible");
    return texte;
}
