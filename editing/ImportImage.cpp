#include "editing/ImportImage.h"

#include "catalogue/EcritureFichier.h"
#include "images/ChargeurImage.h"

#include <QFile>
#include <QFileInfo>

namespace ImportImage {

namespace {

// Read as the preview shows it, so that a large photo is judged and decoded
// at that size, and the preview finds it ready.
bool lisible(const QString& chemin)
{
    return !ChargeurImage::chargerAjustee(chemin).isNull();
}

bool estControle(QChar caractere)
{
    return caractere.category() == QChar::Other_Control;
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

// A read-only source gives a copy writable by its owner, so that it can be
// replaced later like any other picture.
bool copierModifiable(const QString& source, const QString& destination)
{
    return EcritureFichier::copierNouveau(source, destination, QFile::permissions(source) | QFileDevice::WriteOwner);
}

} // namespace

QString nomPropre(const QString& nom)
{
    const int point = nom.lastIndexOf(QLatin1Char('.'));
    QString propre;
    for (int i = 0; i < nom.size();) {
        if (!estControle(nom.at(i))) {
            propre += nom.at(i++);
            continue;
        }
        int fin = i;
        while (fin < nom.size() && estControle(nom.at(fin)))
            ++fin;
        const bool auBord = propre.isEmpty() || fin == nom.size() || fin == point
                            || propre.endsWith(QLatin1Char(' ')) || nom.at(fin) == QLatin1Char(' ');
        if (!auBord)
            propre += QLatin1Char(' ');
        i = fin;
    }
    if (propre.isEmpty() || (propre.startsWith(QLatin1Char('.')) && !nom.startsWith(QLatin1Char('.'))))
        propre.prepend(QStringLiteral("image"));
    return propre;
}

Resultat importer(const QString& cheminChoisi, const QString& dossierImages,
                  const std::function<bool()>& remplacer)
{
    const QString imageParDefaut = dossierImages + QStringLiteral("eliquid.png");
    const QString nomChoisi = cheminChoisi.mid(cheminChoisi.lastIndexOf(QLatin1Char('/')) + 1);
    const QString nomFichier = nomPropre(nomChoisi);
    // Only a file is a picture: a folder, a device or a named pipe (whose
    // reading would block for ever) is unreadable, and nothing is copied.
    if (nomChoisi.isEmpty() || nomFichier == QLatin1String(".") || nomFichier == QLatin1String("..")
        || !QFileInfo(cheminChoisi).isFile())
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
        const bool memeFichier = QFileInfo(cheminChoisi).canonicalFilePath() == existante.canonicalFilePath();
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
        if (poseParImport)
            QFile::remove(destination);
        resultat.cheminImage = imageParDefaut;
        resultat.illisible = true;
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
