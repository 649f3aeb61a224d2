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
    if (!ChargeurImage::chargerEtiree(chemin, cadreImageEtiquette.size()).isNull()) {
        // Readable again: should it fail later, that is news.
        imagesSignalees.remove(QString::fromUtf8(listeAromes.getNom(index).c_str()) + QChar(0) + chemin);
        return chemin;
    }
    return imageDeSecours(chemin, index);
}

// Reports the unreadable picture `chemin` of the flavour at `index` and gives
// the default picture of the picture folder instead (which draws nothing when
// it is missing too); the panel shows the embedded default picture.
//
// The label is composed again at every change of a field, at every keystroke
// in a name: the report comes once for a flavour and its picture, not at
// each composition. Nor does it come during a composition that follows a
// keystroke (saisieEnCours): a box opening then would take the next letters
// typed; it waits for the next composition that does not.
QString MaFenetre::imageDeSecours(const QString& chemin, int index)
{
    const QString nom = QString::fromUtf8(listeAromes.getNom(index).c_str());
    const QString cle = nom + QChar(0) + chemin;
    // The default picture that the start could not lay was named then.
    if (!saisieEnCours && !imagesSignalees.contains(cle) && chemin != imageParDefautNonCreee) {
        imagesSignalees.insert(cle);
        QMessageBox::critical(this, windowTitle(),
                              QStringLiteral("Le fichier image ") + chemin + QStringLiteral(" de l'arôme ") + nom
                                  + QStringLiteral(" n'existe pas ou est illisible."),
                              QMessageBox::Ok);
    }
    imageArome->setPixmap(ChargeurImage::charger(QStringLiteral(":eliquid.png")));
    return QString::fromUtf8(dossierImages.c_str()) + QStringLiteral("eliquid.png");
}
