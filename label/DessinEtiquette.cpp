#include "label/DessinEtiquette.h"

#include "label/TextesEtiquette.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPointF>

namespace {

const QString familleEtiquette = QStringLiteral("Arial");

// `resolution`: the dots per inch the point sizes are meant for; the
// device's own draws the font as it was asked.
void ecrire(QPainter& peintre, qreal x, qreal y, int taillePoints, int resolution, const QString& texte)
{
    QFont police(familleEtiquette, taillePoints);
    const int resolutionAppareil = peintre.device()->logicalDpiY();
    if (resolution > 0 && resolutionAppareil > 0 && resolution != resolutionAppareil)
        police.setPointSizeF(qreal(taillePoints) * resolution / resolutionAppareil);
    peintre.setFont(police);
    peintre.drawText(QPointF(x, y), texte);
}

} // namespace

void dessinerEtiquette(QPainter& peintre, const ContenuEtiquette& contenu, const QPixmap& imageArome,
                       int resolutionTextes)
{
    if (!imageArome.isNull())
        peintre.drawPixmap(cadreImageEtiquette, imageArome);

    // Four lines or five spread over the same height: with the additive on,
    // the second and third lines move up to make room for it.
    const bool additif = contenu.additifActif;
    const int tailleNom = contenu.nomArome.size() > longueurNomPleineTaille ? 9 : 10;

    const int dpi = resolutionTextes;
    ecrire(peintre, 75, 13, tailleNom, dpi, contenu.nomArome);
    if (secondeLigneAffichee(contenu.affichageArome))
        ecrire(peintre, 75, additif ? 26 : 30, 8, dpi,
               texteSecondeLigne(contenu.affichageArome, contenu.numeroArome, contenu.marqueArome));
    ecrire(peintre, 75, additif ? 39 : 48, 8, dpi, texteDose(contenu.melange));
    if (additif)
        ecrire(peintre, 75, 52, 8, dpi, texteAdditif(contenu.nomAlcool, contenu.melange));
    ecrire(peintre, 75, 65, 7, dpi, texteRatio(contenu.melange));
    ecrire(peintre, 140, 65, 7, dpi, texteNicotine(contenu.melange));
}
