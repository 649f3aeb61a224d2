#include "label/DessinEtiquette.h"

#include "label/TextesEtiquette.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPointF>

namespace {

const QString familleEtiquette = QStringLiteral("Arial");

void ecrire(QPainter& peintre, qreal x, qreal y, int taillePoints, const QString& texte)
{
    peintre.setFont(QFont(familleEtiquette, taillePoints));
    peintre.drawText(QPointF(x, y), texte);
}

} // namespace

void dessinerEtiquette(QPainter& peintre, const ContenuEtiquette& contenu, const QPixmap& imageArome)
{
    if (!imageArome.isNull())
        peintre.drawPixmap(cadreImageEtiquette, imageArome);

    // Four lines or five spread over the same height: with the additive on,
    // the second and third lines move up to make room for it.
    const bool additif = contenu.additifActif;
    const int tailleNom = contenu.nomArome.size() > longueurNomPleineTaille ? 9 : 10;

    ecrire(peintre, 75, 13, tailleNom, contenu.nomArome);
    if (secondeLigneAffichee(contenu.affichageArome))
        ecrire(peintre, 75, additif ? 26 : 30, 8,
               texteSecondeLigne(contenu.affichageArome, contenu.numeroArome, contenu.marqueArome));
    ecrire(peintre, 75, additif ? 39 : 48, 8, texteDose(contenu.melange));
    if (additif)
        ecrire(peintre, 75, 52, 8, texteAdditif(contenu.nomAlcool, contenu.melange));
    ecrire(peintre, 75, 65, 7, texteRatio(contenu.melange));
    ecrire(peintre, 140, 65, 7, texteNicotine(contenu.melange));
}
