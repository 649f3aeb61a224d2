#include "label/DessinEtiquette.h"

#include "label/TextesEtiquette.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

namespace {

const QString familleEtiquette = QStringLiteral("Arial");

// `resolution`: the dots per inch the point sizes are meant for; the
// device's own draws the font as it was asked.
void ecrire(QPainter& peintre, QPointF position, int taillePoints, int resolution, const QString& texte)
{
    QFont police(familleEtiquette, taillePoints);
    const int resolutionAppareil = peintre.device()->logicalDpiY();
    if (resolution > 0 && resolutionAppareil > 0 && resolution != resolutionAppareil)
        police.setPointSizeF(qreal(taillePoints) * resolution / resolutionAppareil);
    peintre.setFont(police);
    peintre.drawText(position, texte);
}

} // namespace

QVector<LigneEtiquette> lignesEtiquette(const ContenuEtiquette& contenu)
{
    // Four lines or five spread over the same height: with the additive on,
    // the second and third lines move up to make room for it.
    const bool additif = contenu.additifActif;
    const int tailleNom = contenu.nomArome.size() > longueurNomPleineTaille ? 9 : 10;

    QVector<LigneEtiquette> lignes;
    lignes.append({QPointF(75, 13), tailleNom, contenu.nomArome});
    if (secondeLigneAffichee(contenu.affichageArome))
        lignes.append({QPointF(75, additif ? 26 : 30), 8,
                       texteSecondeLigne(contenu.affichageArome, contenu.numeroArome, contenu.marqueArome)});
    lignes.append({QPointF(75, additif ? 39 : 48), 8, texteDose(contenu.melange)});
    if (additif)
        lignes.append({QPointF(75, 52), 8, texteAdditif(contenu.nomAlcool, contenu.melange)});
    lignes.append({QPointF(75, 65), 7, texteRatio(contenu.melange)});
    lignes.append({QPointF(140, 65), 7, texteNicotine(contenu.melange)});
    return lignes;
}

void dessinerEtiquette(QPainter& peintre, const ContenuEtiquette& contenu, const QPixmap& imageArome,
                       int resolutionTextes)
{
    if (!imageArome.isNull())
        peintre.drawPixmap(cadreImageEtiquette, imageArome);
    for (const LigneEtiquette& ligne : lignesEtiquette(contenu))
        ecrire(peintre, ligne.position, ligne.taillePoints, resolutionTextes, ligne.texte);
}
