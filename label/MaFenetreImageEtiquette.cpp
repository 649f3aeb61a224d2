#include "app/MaFenetre.h"

#include "images/ChargeurImage.h"
#include "label/DessinEtiquette.h"

#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

// The picture file of the label, for the flavour at `index`: the flavour's
// own when it can be shown stretched to its frame. A picture that cannot be
// shown is reported and replaced by the default picture. The picture is
// recognised by its content: under a name that says another format it is
// shown as it is, and one that cannot be shown under its own name could not
// be under any other, so no copy is tried and no other file (a ".png" of the
// same name, say) is ever taken in its place, touched or removed.
QString MaFenetre::cheminImageEtiquette(int index)
{
    const QString chemin = QString::fromUtf8(listeAromes.getImage(index).c_str());
    if (!ChargeurImage::chargerEtiree(chemin, cadreImageEtiquette.size()).isNull())
        return chemin;
    return imageDeSecours(chemin, index);
}

// Reports the unreadable picture `chemin` of the flavour at `index` and gives
// the default picture of the picture folder instead (which draws nothing when
// it is missing too); the panel shows the embedded default picture.
QString MaFenetre::imageDeSecours(const QString& chemin, int index)
{
    const QString nom = QString::fromUtf8(listeAromes.getNom(index).c_str());
    QMessageBox::critical(this, windowTitle(),
                          QStringLiteral("Le fichier image ") + chemin + QStringLiteral(" de l'arôme ")
                              + nom + QStringLiteral(" n'existe pas ou est illisible."),
                          QMessageBox::Ok);
    imageArome->setPixmap(ChargeurImage::charger(QStringLiteral(":eliquid.png")));
    return QString::fromUtf8(dossierImages.c_str()) + QStringLiteral("eliquid.png");
}
