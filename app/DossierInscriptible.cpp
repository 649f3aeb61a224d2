/*
 * Finds out whether a folder takes new files by creating one and removing it, and turns a failure
 * into a cause in words. The yes-or-no answer is simply an empty cause. A missing path or a
 * non-folder is answered before anything is created.
 */
#include "app/DossierInscriptible.h"

#include "backup/CauseErreur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#ifdef Q_OS_WIN
#include <QRandomGenerator>
#endif

#include <cerrno>

#ifdef Q_OS_UNIX
#include <cstdlib>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

bool dossierAccepteEcriture(const QString& dossier)
{
    return causeNonInscriptible(dossier).isEmpty();
}

QString causeNonInscriptible(const QString& dossier)
{
    const QFileInfo info(dossier);
    if (!info.exists())
        return causeSysteme(ENOENT);
    if (!info.isDir())
        return causeSysteme(ENOTDIR);
#ifdef Q_OS_UNIX
    // mkstemp writes the name it chose over the six X, so the buffer must be modifiable, and
    // unlink then finds the real name in it.
    QByteArray modele = QFile::encodeName(dossier + QStringLiteral("/.brumelle-ecriture-XXXXXX"));
    const int descripteur = ::mkstemp(modele.data());
    if (descripteur < 0)
        return causeSysteme(errno);
    ::close(descripteur);
    ::unlink(modele.constData());
    return QString();
#elif defined(Q_OS_WIN)
    // Removed by Windows when closed, whatever happens.
    for (int essai = 0; essai < 16; ++essai) {
        const QString nom = dossier + QStringLiteral("/.brumelle-ecriture-")
                            + QString::number(QRandomGenerator::global()->generate(), 16);
        const std::wstring chemin = QDir::toNativeSeparators(nom).toStdWString();
        HANDLE sonde = CreateFileW(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (sonde != INVALID_HANDLE_VALUE) {
            CloseHandle(sonde);
            return QString();
        }
        const DWORD code = GetLastError();
        // Only a name already taken is worth another random number; any other error ends the loop
        // with its own cause.
        if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS)
            return causeWindows(code);
    }
    return causeWindows(ERROR_FILE_EXISTS);
#endif
}
