/*
 * Prints one label by opening a painter on the printer, scaling the label's pixel size to the
 * printer's resolution and handing that rectangle to the shared drawing. The dialog test and the
 * failure sentence are worked out from the printer's own settings.
 */
#include "label/ImpressionEtiquette.h"

#include "label/RenduEtiquette.h"

#include <QPainter>
#include <QPrinter>

bool imprimerEtiquette(QPrinter& imprimante, const EtiquetteComposee& etiquette)
{
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    // The printer's origin is the corner of its printable area.
    const qreal pixelsParPixel = imprimante.logicalDpiX() / resolutionEtiquette;
    // Across and down are scaled separately because the two resolutions can differ: at 600 dpi a
    // 96 dpi pixel becomes 6.25 units, so 198 x 71 gives 1237.5 x 443.75.
    const qreal pixelsParPixelY = imprimante.logicalDpiY() / resolutionEtiquette;
    const QSize taille = tailleEtiquettePixels();
    peindreEtiquette(peintre, QRectF(0, 0, taille.width() * pixelsParPixel, taille.height() * pixelsParPixelY),
                     etiquette);
    // end() comes first: it finishes the job, and an error raised while closing shows only in a
    // state read afterwards.
    return peintre.end() && !imprimanteEnEchec(imprimante);
}

bool imprimanteEnEchec(const QPrinter& imprimante)
{
    return imprimante.printerState() == QPrinter::Error || imprimante.printerState() == QPrinter::Aborted;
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
