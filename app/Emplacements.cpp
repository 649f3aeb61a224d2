#include "app/Emplacements.h"

#include "app/DonneesUtilisateur.h"
#include "app/DossierInscriptible.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <utility>

namespace {
QString& dossierRedirige()
{
    static QString dossier;
    return dossier;
}

enum class Disposition { NonDecidee, Portable, Protegee };

Disposition& disposition()
{
    static Disposition valeur = Disposition::NonDecidee;
    return valeur;
}

CopieDepart& copieDepart()
{
    static CopieDepart copie;
    return copie;
}

void adopter(bool portable)
{
    disposition() = portable ? Disposition::Portable : Disposition::Protegee;
    copieDepart() = portable ? CopieDepart()
                             : preparerDossierUtilisateur(Emplacements::dossierProgramme(),
                                                          Emplacements::dossierUtilisateur());
}
} // namespace

namespace Emplacements {

QString dossierProgramme()
{
    return QCoreApplication::applicationDirPath();
}

QString dossierUtilisateur()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Brumelle");
}

QString nomMarqueInstallateur()
{
    return QStringLiteral("installation.txt");
}

bool dossierPortable(const QString& dossier)
{
    return !QFileInfo::exists(dossier + QLatin1Char('/') + nomMarqueInstallateur()) && dossierAccepteEcriture(dossier);
}

bool installationPortable()
{
    if (disposition() == Disposition::NonDecidee)
        adopter(dossierPortable(dossierProgramme()));
    return disposition() == Disposition::Portable;
}

void imposerInstallationPortable(bool portable)
{
    adopter(portable);
}

CopieDepart prendreCopieDepart()
{
    CopieDepart copie;
    std::swap(copie, copieDepart());
    return copie;
}

QString dossierApplication()
{
    if (!dossierRedirige().isEmpty())
        return dossierRedirige();
    return installationPortable() ? dossierProgramme() : dossierUtilisateur();
}

void redirigerDossierApplication(const QString& dossier)
{
    QString propre = QDir::fromNativeSeparators(dossier);
    while (propre.size() > 1 && propre.endsWith(QLatin1Char('/')))
        propre.chop(1);
    dossierRedirige() = propre;
}

QString dossierDonnees()
{
    return dossierApplication() + QStringLiteral("/ressources");
}

QString dossierImages()
{
    return dossierDonnees() + QStringLiteral("/img/");
}

QString dossierCatalogues()
{
    return dossierDonnees() + QStringLiteral("/bases/");
}

QString fichierParametres()
{
    return dossierApplication() + QStringLiteral("/PARAM.INI");
}

QString profilWindows()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("USERPROFILE"));
}

QString dossierProfil()
{
    const QString profil = profilWindows();
    if (!profil.isEmpty())
        return profil;
    return QDir::homePath();
}

QString separateurProfil()
{
    return profilWindows().isEmpty() ? QStringLiteral("/") : QStringLiteral("\\");
}

} // namespace Emplacements
