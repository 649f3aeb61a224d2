#include "planche/DessinPlanche.h"

#include "label/RenduEtiquette.h"
#include "planche/ReglagesPlanche.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace {

// The cutting marks on paper: 0.1 mm, mid grey.
constexpr qreal epaisseurTraits = 0.1;
const QColor couleurTraits(0x90, 0x90, 0x90);

// The label's rectangle inside `place`: as large as it fits with the
// template's proportions, centred.
QRectF etiquetteDans(const QRectF& place)
{
    QSizeF taille = QSizeF(tailleEtiquettePixels());
    taille.scale(place.size(), Qt::KeepAspectRatio);
    QRectF cadre(QPointF(0, 0), taille);
    cadre.moveCenter(place.center());
    return cadre;
}

} // namespace

namespace DessinPlanche {

DispositionPlanche disposerSur(const QPagedPaintDevice& appareil, const ReglagesPlanche& reglages)
{
    const QSizeF page = appareil.pageLayout().fullRect(QPageLayout::Millimeter).size();
    return disposerPlanche(mesuresPlanche(reglages, page), reglages.nombre);
}

bool peindre(QPainter& peintre, QPagedPaintDevice& appareil, const ReglagesPlanche& reglages,
             const EtiquetteComposee& etiquette, int premiere, int derniere)
{
    const DispositionPlanche disposition = disposerSur(appareil, reglages);
    if (disposition.pages.isEmpty())
        return false;
    const int debut = premiere > 0 ? premiere - 1 : 0;
    const int fin = derniere > 0 ? qMin(derniere, disposition.pages.size()) : disposition.pages.size();
    if (debut >= fin)
        return false;

    // From millimetres on the paper to the device's pixels, whose origin
    // lies at the corner of the device's margins.
    const qreal pixelsX = appareil.logicalDpiX() / millimetresParPouce;
    const qreal pixelsY = appareil.logicalDpiY() / millimetresParPouce;
    const QPointF origine = appareil.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    auto versAppareil = [&](const QRectF& mm) {
        return QRectF((mm.left() - origine.x()) * pixelsX, (mm.top() - origine.y()) * pixelsY, mm.width() * pixelsX,
                      mm.height() * pixelsY);
    };

    QPen trait(couleurTraits);
    trait.setWidthF(epaisseurTraits * pixelsX);
    const QMarginsF demiEcarts(reglages.ecartColonnes / 2, reglages.ecartLignes / 2, reglages.ecartColonnes / 2,
                               reglages.ecartLignes / 2);
    ModeleSurAppareil modele;
    for (int page = debut; page < fin; ++page) {
        if (page > debut && !appareil.newPage())
            return false;
        const QVector<QRectF>& places = disposition.pages.at(page);
        // The cutting marks first, halfway between two labels: the labels
        // stay whole above them.
        if (reglages.traits) {
            peintre.save();
            peintre.setPen(trait);
            peintre.setBrush(Qt::NoBrush);
            for (const QRectF& place : places)
                peintre.drawRect(versAppareil(place.marginsAdded(demiEcarts)));
            peintre.restore();
        }
        for (const QRectF& place : places)
            peindreEtiquette(peintre, versAppareil(etiquetteDans(place)), etiquette, &modele);
    }
    return true;
}

} // namespace DessinPlanche
