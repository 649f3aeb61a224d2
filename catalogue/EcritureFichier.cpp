#include "catalogue/EcritureFichier.h"

#include "backup/CauseErreur.h"
#include "catalogue/LectureCatalogue.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>

#include <array>
#include <cerrno>

#ifdef Q_OS_WIN
#include <QDir>
#include <qt_windows.h>
#else
#include <cstdio>
#endif

namespace EcritureFichier {

namespace {

// A short write (a disk that fills up) leaves no trace but these: the last
// bytes leave a file's buffer only when it is flushed, and the file keeps
// the error of any write that failed.
bool vider(QIODevice& sortie)
{
    auto* fichier = qobject_cast<QFileDevice*>(&sortie);
    return !fichier || (fichier->flush() && fichier->error() == QFileDevice::NoError);
}

} // namespace

bool ecrireTout(QIODevice& sortie, const QByteArray& octets)
{
    return sortie.write(octets) == octets.size() && vider(sortie);
}

Panne copierTout(QIODevice& entree, QIODevice& sortie)
{
    std::array<char, 64 * 1024> tampon;
    for (;;) {
        const qint64 lus = entree.read(tampon.data(), static_cast<qint64>(tampon.size()));
        if (lus < 0)
            return Panne::Lecture;
        if (lus == 0)
            break;
        if (sortie.write(tampon.data(), lus) != lus)
            return Panne::Ecriture;
    }
    return vider(sortie) ? Panne::Aucune : Panne::Ecriture;
}

FichierRemplace::FichierRemplace(const QString& chemin)
    : sortie(chemin)
{
}

bool FichierRemplace::ouvrir()
{
    return sortie.open(QIODevice::WriteOnly);
}

bool FichierRemplace::ecrire(const QByteArray& octets)
{
    if (!ecrireTout(sortie, octets))
        echoue = true;
    return !echoue;
}

Panne FichierRemplace::copier(QIODevice& entree)
{
    const Panne panne = copierTout(entree, sortie);
    if (panne != Panne::Aucune)
        echoue = true;
    return panne;
}

bool FichierRemplace::terminer()
{
    // Without a commit, QSaveFile drops the temporary file when it goes.
    return !echoue && sortie.commit();
}

bool remplacer(const QString& chemin, const QByteArray& octets)
{
    FichierRemplace fichier(chemin);
    return fichier.ouvrir() && fichier.ecrire(octets) && fichier.terminer();
}

bool remplacerPar(const QString& source, const QString& cible)
{
#ifdef Q_OS_WIN
    const std::wstring de = QDir::toNativeSeparators(source).toStdWString();
    const std::wstring vers = QDir::toNativeSeparators(cible).toStdWString();
    return MoveFileExW(de.c_str(), vers.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    if (QFileInfo(cible).isDir())
        return false;
    return std::rename(QFile::encodeName(source).constData(), QFile::encodeName(cible).constData()) == 0;
#endif
}

namespace {

// What stopped a write on `fichier`, read at once after the call that
// failed: the system's error number on Unix (errno, cleared before each
// step), the file's own error elsewhere.
QString causeDe(const QFileDevice& fichier)
{
#ifdef Q_OS_UNIX
    if (errno != 0)
        return causeSysteme(errno);
#endif
    return causeFichier(fichier);
}

bool echec(QString* cause, const QString& texte)
{
    if (cause)
        *cause = texte;
    return false;
}

} // namespace

bool copierNouveau(const QString& source, const QString& destination, QFileDevice::Permissions permissions,
                   QString* cause)
{
    const QFileInfo cible(destination);
    if (cible.exists() || cible.isSymLink())
        return echec(cause, causeSysteme(EEXIST));
    QFile entree(source);
    if (!entree.open(QIODevice::ReadOnly))
        return echec(cause, QStringLiteral("lecture impossible : ") + causeFichier(entree));
    FichierRemplace sortie(destination);
    errno = 0;
    if (!sortie.ouvrir())
        return echec(cause, causeDe(sortie.fichier()));
    errno = 0;
    switch (sortie.copier(entree)) {
    case Panne::Lecture: return echec(cause, QStringLiteral("lecture impossible : ") + causeFichier(entree));
    case Panne::Ecriture: return echec(cause, causeDe(sortie.fichier()));
    case Panne::Aucune: break;
    }
    // A file system that cannot keep permissions (FAT) refuses this: the copy
    // is still good.
    sortie.fichier().setPermissions(permissions ? permissions : entree.permissions());
    errno = 0;
    if (!sortie.terminer())
        return echec(cause, causeDe(sortie.fichier()));
    return true;
}

QByteArray octetsTexte(const QString& texte)
{
    // The bytes are made as a text stream on the file would make them
    // (locale encoding; on Windows, text mode turns "\n" into "\r\n").
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream flux(&tampon);
    // The locale's encoding, unless it cannot hold every character of the
    // text (Windows-1252 has no Polish letters, no emoji): written in it,
    // those would come back as "?", or as a look-alike ("Ż" as "Z":
    // Windows' own conversion picks the closest letter and says nothing,
    // so only the way back tells). Nor when the catalogue reader would read
    // its bytes back otherwise: two Windows-1252 characters whose bytes make
    // a valid UTF-8 sequence ("É’" is C9 92, read as "ɒ"). UTF-8 holds them
    // all, and the reader recognises it whatever the locale.
    QTextCodec* local = QTextCodec::codecForLocale();
    const QByteArray enLocal = local->fromUnicode(texte);
    if (local->toUnicode(enLocal) != texte || LectureCatalogue::decoderOctets(enLocal) != texte)
        flux.setCodec("UTF-8");
    flux << texte;
    flux.flush();
    return octets;
}

} // namespace EcritureFichier
