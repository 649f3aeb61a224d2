/*
 * Writes, reads and lists files for the tests. Two of the functions stop the process on failure,
 * while lireFichier returns a marker text, so that a comparison can tell an unreadable file from
 * an empty one. instantaneDossier relies on it to turn a folder tree into a map that can be
 * compared with another.
 */
#include "support/Fichiers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

void ecrireFichier(const QString& chemin, const QByteArray& contenu)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) || fichier.write(contenu) != contenu.size())
        qFatal("cannot lay the fixture %s", qPrintable(chemin));
}

QByteArray lireFichier(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
}

QByteArray lireFichierObligatoire(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        qFatal("cannot read the fixture %s", qPrintable(chemin));
    return fichier.readAll();
}

QMap<QString, QByteArray> instantaneDossier(const QString& racine, const QString& horsPrefixe)
{
    QMap<QString, QByteArray> entrees;
    QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(racine);
    while (it.hasNext()) {
        it.next();
        const QString relatif = base.relativeFilePath(it.filePath());
        // Compares text, not path components: the prefix "log" leaves out log/a.txt but also
        // logs.txt.
        if (!horsPrefixe.isEmpty() && relatif.startsWith(horsPrefixe))
            continue;
        // QFileInfo looks through links: one to a folder is entered as a folder, and a broken one,
        // for which exists() is false, reaches the last branch and gets "<absent>".
        if (it.fileInfo().isDir())
            entrees.insert(relatif + QLatin1Char('/'), QByteArray());
        else if (it.fileInfo().exists() && !it.fileInfo().isFile())
            entrees.insert(relatif, QByteArray("<ni fichier ni dossier>"));
        else
            entrees.insert(relatif, lireFichier(it.filePath()));
    }
    return entrees;
}
