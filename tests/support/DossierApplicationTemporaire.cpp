/*
 * Builds a data folder inside a QTemporaryDir and keeps Emplacements pointed at it from the
 * constructor to the destructor. The read and write methods take paths relative to that folder.
 */
#include "support/DossierApplicationTemporaire.h"

#include "app/Emplacements.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QByteArray parametresParDefaut = QByteArrayLiteral("[QUANTITE]=30\r\n\r\n[VOLGOUTTE]=0.025\r\n\r\n[AFFICHAGE AROME]=0\r\n");

DossierApplicationTemporaire::DossierApplicationTemporaire(bool avecParametres)
{
    QDir racine(dossier.path());
    racine.mkpath(QStringLiteral("ressources/bases"));
    racine.mkpath(QStringLiteral("ressources/img"));
    if (avecParametres)
        ecrire(QStringLiteral("PARAM.INI"), parametresParDefaut);
    Emplacements::redirigerDossierApplication(dossier.path());
}

DossierApplicationTemporaire::~DossierApplicationTemporaire()
{
    // Runs before the QTemporaryDir member is destroyed and deletes its folder, so the program's
    // paths leave it first.
    Emplacements::redirigerDossierApplication(QString());
}

QString DossierApplicationTemporaire::chemin() const { return dossier.path(); }

QString DossierApplicationTemporaire::cheminDe(const QString& relatif) const
{
    return dossier.path() + QLatin1Char('/') + relatif;
}

void DossierApplicationTemporaire::ecrire(const QString& relatif, const QByteArray& contenu) const
{
    const QString chemin = cheminDe(relatif);
    // QFile::open creates a file but not the folders above it.
    QDir().mkpath(QFileInfo(chemin).path());
    QFile fichier(chemin);
    if (fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fichier.write(contenu);
}

QByteArray DossierApplicationTemporaire::lire(const QString& relatif) const
{
    QFile fichier(cheminDe(relatif));
    // A file that cannot be opened gives the same result as one with no bytes.
    if (!fichier.open(QIODevice::ReadOnly))
        return QByteArray();
    return fichier.readAll();
}
