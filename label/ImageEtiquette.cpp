#include "app/MaFenetre.h"

#include "label/ChargeurImage.h"
#include "label/CheminReparation.h"
#include "label/DessinEtiquette.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

// The flavour picture of the label, for the flavour at `index`. A picture
// that does not load under its own name is copied under a ".png" name and, if
// it loads there, the user is asked whether to keep it that way: Yes points
// the flavour to the copy, saves the flavour catalogue and, once it is saved,
// removes the old file (reparationAcceptee becomes true); No removes the copy,
// if this call made it. A picture that loads under neither name is reported and
// replaced by the default picture.
QPixmap MaFenetre::imageEtiquette(int index, bool& reparationAcceptee)
{
    const QSize taille = cadreImageEtiquette.size();
    const QString chemin = QString::fromUtf8(listeAromes.getImage(index).c_str());

    const QPixmap image = ChargeurImage::chargerEtiree(chemin, taille);
    if (!image.isNull())
        return image;
    // Only a file can be repaired: a folder or a named pipe of that name
    // (which would block the copy for ever) falls back at once.
    if (!QFileInfo(chemin).isFile())
        return imageDeSecours(chemin, index);

    const QString cheminPng = cheminReparation(chemin);
    // Never overwrites: fails when the .png exists already or is the file
    // itself, and then that file is never removed here.
    const bool copieFaite = QFile::copy(chemin, cheminPng);

    imageArome->setPixmap(ChargeurImage::chargerAjustee(cheminPng));
    const QPixmap imagePng = ChargeurImage::chargerEtiree(cheminPng, taille);
    if (imagePng.isNull()) {
        if (copieFaite)
            QFile::remove(cheminPng);
        return imageDeSecours(chemin, index);
    }

    const QString nom = QString::fromUtf8(listeAromes.getNom(index).c_str());
    const QMessageBox::StandardButton reponse = QMessageBox::warning(
        this, windowTitle(),
        QStringLiteral("Erreur corrigée sur le fichier image de l'arome ") + nom
            + QStringLiteral("\nVoulez vous sauvegarder la base ?"),
        QMessageBox::Yes | QMessageBox::No);

    if (reponse == QMessageBox::Yes) {
        // The old file goes only once the catalogue that no longer names it
        // is saved; a save that fails leaves both files and an unsaved change
        // that quitting asks about.
        listeAromes.setImage(index, cheminPng.toUtf8().toStdString());
        aromesNonEnregistres = true;
        sauverListeAromes();
        if (!aromesNonEnregistres) {
            QFile::remove(chemin);
            reparationAcceptee = true;
        }
    } else if (copieFaite) {
        QFile::remove(cheminPng);
    }
    return imagePng;
}

// Reports the unreadable picture `chemin` of the flavour at `index` and gives
// the default picture of the picture folder instead (null when it is missing
// too); the panel shows the embedded default picture.
QPixmap MaFenetre::imageDeSecours(const QString& chemin, int index)
{
    const QString nom = QString::fromUtf8(listeAromes.getNom(index).c_str());
    QMessageBox::critical(this, windowTitle(),
                          QStringLiteral("Le fichier image ") + chemin + QStringLiteral(" de l'arôme ")
                              + nom + QStringLiteral(" n'existe pas ou est illisible."),
                          QMessageBox::Ok);
    imageArome->setPixmap(ChargeurImage::charger(QStringLiteral(":eliquid.png")));
    return ChargeurImage::chargerEtiree(
        QString::fromUtf8(dossierImages.c_str()) + QStringLiteral("eliquid.png"), cadreImageEtiquette.size());
}
