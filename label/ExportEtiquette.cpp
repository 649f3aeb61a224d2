#include "label/ExportEtiquette.h"

#include <QDir>
#include <QSaveFile>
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
    // The picture goes to a temporary file beside the target, which takes
    // its place only once it is whole: a label saved there before survives
    // a failed save.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    // What the file buffers reaches the disk at the flush: a full disk shows
    // there (QSaveFile's commit would not notice it).
    if (!etiquette.save(&fichier, "JPG", -1) || !fichier.flush())
        fichier.cancelWriting();
    return fichier.commit();
}
