#include "app/DonneesUtilisateur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString nomDonnees = QStringLiteral("ressources");
const QString nomParametres = QStringLiteral("PARAM.INI");

bool copierFichier(const QString& source, const QString& destination)
{
    if (!QFile::copy(source, destination))
        return false;
    return QFile::setPermissions(destination,
                                 QFile::permissions(destination) | QFile::ReadOwner | QFile::WriteOwner);
}

// Copies the content of `source` into the existing folder `destination`; what
// cannot be copied is skipped and the rest still copied. Folders reached
// through a link are not descended into.
bool copierContenu(const QString& source, const QString& destination)
{
    bool complet = true;
    const QFileInfoList entrees =
        QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entree : entrees) {
        const QString cible = destination + QLatin1Char('/') + entree.fileName();
        if (entree.isDir()) {
            if (entree.isSymLink())
                continue;
            complet = QDir().mkdir(cible) && copierContenu(entree.filePath(), cible) && complet;
        } else {
            complet = copierFichier(entree.filePath(), cible) && complet;
        }
    }
    return complet;
}

bool preparerDonnees(const QString& dossierProgramme, const QString& dossierUtilisateur)
{
    const QString installees = dossierProgramme + QLatin1Char('/') + nomDonnees;
    const QString cible = dossierUtilisateur + QLatin1Char('/') + nomDonnees;
    if (QFileInfo::exists(cible) || !QFileInfo(installees).isDir())
        return true;

    QTemporaryDir provisoire(dossierUtilisateur + QStringLiteral("/.ressources-XXXXXX"));
    if (!provisoire.isValid())
        return false;
    const bool complet = copierContenu(installees, provisoire.path());
    if (!QDir().rename(provisoire.path(), cible))
        // Another start of the program may have been quicker: its copy is as good.
        return complet && QFileInfo(cible).isDir();
    provisoire.setAutoRemove(false);
    return complet;
}

bool preparerParametres(const QString& dossierProgramme, const QString& dossierUtilisateur)
{
    const QString installe = dossierProgramme + QLatin1Char('/') + nomParametres;
    const QString cible = dossierUtilisateur + QLatin1Char('/') + nomParametres;
    if (QFileInfo::exists(cible) || !QFileInfo(installe).isFile())
        return true;
    // QFile::copy writes a temporary file and renames it: never half a file.
    return copierFichier(installe, cible) || QFileInfo::exists(cible);
}

} // namespace

bool preparerDossierUtilisateur(const QString& dossierProgramme, const QString& dossierUtilisateur)
{
    if (!QDir().mkpath(dossierUtilisateur))
        return false;
    const bool donnees = preparerDonnees(dossierProgramme, dossierUtilisateur);
    const bool parametres = preparerParametres(dossierProgramme, dossierUtilisateur);
    return donnees && parametres;
}
