#include "label/ExportEtiquette.h"

#include <QDir>
#include <QFile>
#include <QPixmap>

CheminsExport cheminsExport(const QString& profil, const QString& separateur)
{
    CheminsExport chemins;
    chemins.dossierBrumelle = profil + separateur + QStringLiteral("Pictures") + separateur + QStringLiteral("Brumelle");
    chemins.dossierExports = chemins.dossierBrumelle + separateur + QStringLiteral("exports");
    return chemins;
}

QString nomEtiquettePropose(const CheminsExport& chemins, const QString& separateur, const QString& nomArome)
{
    return chemins.dossierExports + separateur + nomArome + QStringLiteral(".jpg");
}

void creerDossierExport(const CheminsExport& chemins)
{
    if (QDir(chemins.dossierExports).exists())
        return;
    QDir(chemins.dossierBrumelle).mkpath(QStringLiteral("."));
    QDir(chemins.dossierExports).mkpath(QStringLiteral("."));
}

bool ecrireEtiquetteJpeg(const QPixmap& etiquette, const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    bool ecrit = etiquette.save(&fichier, "JPG", -1);
    // What the file buffers reaches the disk here: a full disk shows now.
    ecrit = fichier.flush() && ecrit;
    fichier.close();
    return ecrit && fichier.error() == QFileDevice::NoError;
}
