#include "app/Emplacements.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

namespace {
QString& dossierRedirige()
{
    static QString dossier;
    return dossier;
}

QString profilWindows()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("USERPROFILE"));
}
} // namespace

namespace Emplacements {

QString dossierApplication()
{
    if (!dossierRedirige().isEmpty())
        return dossierRedirige();
    return QCoreApplication::applicationDirPath();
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
