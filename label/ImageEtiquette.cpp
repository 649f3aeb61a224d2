#include "app/MaFenetre.h"

#include "label/ChargeurImage.h"
#include "label/DessinEtiquette.h"

#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

// The flavour picture of the label, for the flavour at `index`, stretched to
// its frame. A picture that cannot be shown is reported and replaced by the
// default picture. The picture is recognised by its content: under a name
// that says another format it is shown as it is, and one that cannot be
// shown under its own name could not be under any other, so no copy is
// tried and no other file (a ".png" of the same name, say) is ever taken in
// its place, touched or removed.
QPixmap MaFenetre::imageEtiquette(int index)
{
    const QString chemin = QString::fromUtf8(listeAromes.getImage(index).c_str());
    const QPixmap image = ChargeurImage::chargerEtiree(chemin, cadreImageEtiquette.size());
    if (!image.isNull())
        return image;
    return imageDeSecours(chemin, index);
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
