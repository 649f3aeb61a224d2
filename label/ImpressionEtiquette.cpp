#include "label/ImpressionEtiquette.h"

#include "planche/ReglagesPlanche.h"
#include "label/RenduEtiquette.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>

namespace {

// The cutting marks on paper: 0.1 mm, mid grey.
constexpr qreal epaisseurTraits = 0.1;
const QColor couleurTraits(0x90, 0x90, 0x90);

bool imprimanteEnEchec(const QPrinter& imprimante)
{
    return imprimante.printerState() == QPrinter::Error || imprimante.printerState() == QPrinter::Aborted;
}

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

bool imprimerEtiquette(QPrinter& imprimante, const EtiquetteComposee& etiquette)
{
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    // The printer's origin is the corner of its printable area.
    const qreal pixelsParPixel = imprimante.logicalDpiX() / resolutionEtiquette;
    const qreal pixelsParPixelY = imprimante.logicalDpiY() / resolutionEtiquette;
    const QSize taille = tailleEtiquettePixels();
    peindreEtiquette(peintre, QRectF(0, 0, taille.width() * pixelsParPixel, taille.height() * pixelsParPixelY),
                     etiquette);
    return peintre.end() && !imprimanteEnEchec(imprimante);
}

DispositionPlanche disposerPlancheSur(const QPagedPaintDevice& appareil, const ReglagesPlanche& reglages)
{
    const QSizeF page = appareil.pageLayout().fullRect(QPageLayout::Millimeter).size();
    return disposerPlanche(mesuresPlanche(reglages, page), reglages.nombre);
}

bool peindrePlanche(QPainter& peintre, QPagedPaintDevice& appareil, const ReglagesPlanche& reglages,
                    const EtiquetteComposee& etiquette, int premiere, int derniere)
{
    const DispositionPlanche disposition = disposerPlancheSur(appareil, reglages);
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
    const QPointF origine =
        appareil.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    auto versAppareil = [&](const QRectF& mm) {
        return QRectF((mm.left() - origine.x()) * pixelsX, (mm.top() - origine.y()) * pixelsY, mm.width() * pixelsX,
                      mm.height() * pixelsY);
    };

    QPen trait(couleurTraits);
    trait.setWidthF(epaisseurTraits * pixelsX);
    const QMarginsF demiEcarts(reglages.ecartColonnes / 2, reglages.ecartLignes / 2, reglages.ecartColonnes / 2,
                               reglages.ecartLignes / 2);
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
            peindreEtiquette(peintre, versAppareil(etiquetteDans(place)), etiquette);
    }
    return true;
}

bool imprimerPlanche(QPrinter& imprimante, const ReglagesPlanche& reglages, const EtiquetteComposee& etiquette)
{
    // Not even an empty page when no label fits.
    if (disposerPlancheSur(imprimante, reglages).pages.isEmpty())
        return false;
    int premiere = 0;
    int derniere = 0;
    if (imprimante.printRange() == QPrinter::PageRange) {
        premiere = imprimante.fromPage();
        derniere = imprimante.toPage();
    }
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    const bool peinte = peindrePlanche(peintre, imprimante, reglages, etiquette, premiere, derniere);
    return peintre.end() && peinte && !imprimanteEnEchec(imprimante);
}

bool dialogueImpressionPossible(const QPrinter& imprimante)
{
#ifdef Q_OS_WIN
    return imprimante.outputFormat() == QPrinter::NativeFormat;
#else
    Q_UNUSED(imprimante)
    return true;
#endif
}

QString messageEchecImpression(const QPrinter& imprimante)
{
    if (imprimante.outputFormat() == QPrinter::PdfFormat && !imprimante.outputFileName().isEmpty())
        return QStringLiteral("Impression impossible, vérifier l'accès au fichier ") + imprimante.outputFileName();
    if (!imprimante.printerName().isEmpty())
        return QStringLiteral("Impression impossible sur l'imprimante ") + imprimante.printerName()
               + QStringLiteral(", vérifier qu'elle est prête.");
    return QStringLiteral("Impression impossible : aucune imprimante n'est disponible.");
}
