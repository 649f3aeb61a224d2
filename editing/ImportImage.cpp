#include "editing/ImportImage.h"

#include "label/ChargeurImage.h"

#include <QFile>
#include <QFileInfo>

namespace ImportImage {

namespace {

bool lisible(const QString& chemin)
{
    return !ChargeurImage::charger(chemin).isNull();
}

// A name beside `chemin` that no file uses, where a replaced picture waits
// until the import knows whether it keeps its replacement.
QString nomDeCote(const QString& chemin)
{
    const QString base = chemin + QStringLiteral(".avant-import");
    QString nom = base;
    for (int n = 2; QFileInfo::exists(nom); ++n)
        nom = base + QString::number(n);
    return nom;
}

// QFile::copy keeps a read-only source read-only: the copy is made writable
// by its owner, so that it can be replaced later like any other picture.
bool copierModifiable(const QString& source, const QString& destination)
{
    if (!QFile::copy(source, destination))
        return false;
    QFile::setPermissions(destination, QFile::permissions(destination) | QFileDevice::WriteOwner);
    return true;
}

} // namespace

QString nomPng(const QString& chemin)
{
    const int debutNom = chemin.lastIndexOf(QLatin1Char('/')) + 1;
    const int point = chemin.lastIndexOf(QLatin1Char('.'));
    if (point < debutNom)
        return chemin + QStringLiteral(".png");
    return chemin.left(point) + QStringLiteral(".png");
}

Resultat importer(const QString& cheminChoisi, const QString& dossierImages,
                  const std::function<bool()>& remplacer)
{
    const QString imageParDefaut = dossierImages + QStringLiteral("eliquid.png");
    const QString nomFichier = cheminChoisi.mid(cheminChoisi.lastIndexOf(QLatin1Char('/')) + 1);
    // Only a file is a picture: a folder, a device or a named pipe (whose
    // reading would block for ever) is unreadable, and nothing is copied.
    if (nomFichier.isEmpty() || nomFichier == QLatin1String(".")
        || nomFichier == QLatin1String("..") || !QFileInfo(cheminChoisi).isFile())
        return {imageParDefaut, true};

    const QString destination = dossierImages + nomFichier;

    // Whether the file at `destination` was put there by this import, and
    // where the picture it replaced waits meanwhile.
    bool poseParImport = false;
    QString remplacee;

    // Whether a copy was asked for and did not happen.
    bool copieEchouee = false;

    const QFileInfo existante(destination);
    if (existante.exists() && !existante.isDir()) {
        const bool memeFichier =
            QFileInfo(cheminChoisi).canonicalFilePath() == existante.canonicalFilePath();
        if (remplacer() && !memeFichier) {
            const QString deCote = nomDeCote(destination);
            // A picture that cannot be moved aside cannot be replaced either.
            if (QFile::rename(destination, deCote)) {
                remplacee = deCote;
                poseParImport = copierModifiable(cheminChoisi, destination);
            }
            copieEchouee = !poseParImport;
        }
    } else {
        poseParImport = copierModifiable(cheminChoisi, destination);
        copieEchouee = !poseParImport;
    }

    if (copieEchouee) {
        if (!remplacee.isEmpty())
            QFile::rename(remplacee, destination);
        Resultat echec;
        echec.copieImpossible = true;
        return echec;
    }

    Resultat resultat{destination, false};
    if (!lisible(destination)) {
        const QString jumeau = nomPng(destination);
        bool jumeauCree = false;
        // A destination that is not a file (a named pipe kept with No) is
        // never read.
        if (!QFileInfo::exists(jumeau) && QFileInfo(destination).isFile())
            jumeauCree = copierModifiable(destination, jumeau);

        if (lisible(jumeau)) {
            if (poseParImport)
                QFile::remove(destination);
            resultat.cheminImage = jumeau;
        } else {
            if (jumeauCree)
                QFile::remove(jumeau);
            if (poseParImport)
                QFile::remove(destination);
            resultat.cheminImage = imageParDefaut;
            resultat.illisible = true;
        }
    }

    if (!remplacee.isEmpty()) {
        if (resultat.cheminImage == destination)
            QFile::remove(remplacee);
        else
            QFile::rename(remplacee, destination);
    }
    return resultat;
}

} // namespace ImportImage
