#ifndef RENDUETIQUETTE_H
#define RENDUETIQUETTE_H

#include "label/DessinEtiquette.h"

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

class QPainter;

// The label as the window last composed it, kept so that it can be drawn
// again at any resolution (a high-density screen, a printer, a PDF) without
// composing it anew: no field is read and no message is shown again.
struct EtiquetteComposee
{
    // True for the bare template: no flavour to print (an empty catalogue,
    // or no entry selected). Nothing else is drawn then.
    bool nue = true;
    ContenuEtiquette contenu;
    // The picture file drawn in the picture frame: the flavour's, or the
    // default picture when the flavour's could not be shown. Empty, or a file
    // that cannot be read, draws no picture.
    QString cheminImage;
};

// The template's pixels stand for this many dots per inch on paper: a label
// printed at its own size is 198 x 71 pixels at 96 dpi, 52.4 x 18.8 mm.
constexpr qreal resolutionEtiquette = 96.0;

// Millimetres in an inch: dots per inch to dots per millimetre.
constexpr qreal millimetresParPouce = 25.4;

// Size of the template, in its pixels (198 x 71).
QSize tailleEtiquettePixels();

// Physical size of a label printed at its own size, in millimetres.
QSizeF tailleEtiquetteMm();

// The template as it is drawn on a device: enlarged to the device pixels a
// label covers, each of its pixels a sharp block (so that a viewer or a
// printer driver has nothing to blur). It is made once for a size and given
// again as long as the labels keep that size: a sheet keeps one for all its
// labels, so that the template is enlarged once per sheet and a print
// preview or a PDF holds it once, not once per label.
class ModeleSurAppareil
{
public:
    // The template for a label drawn through `peintre`'s current
    // transformation, at its own size in template pixels.
    QPixmap pour(const QPainter& peintre);

private:
    QPixmap agrandi;
};

// Draws the label filling `cadre`, a rectangle in the painter's current
// coordinates, at the full resolution of the painter's device: the template
// scaled to the frame, the texts as text, the flavour picture scaled from its
// file to the device pixels of its frame. The drawing is the screen label's,
// scaled: the texts are sized against the template's own resolution (the
// screen's logical dots per inch), so each line keeps its place and its
// length on paper as on screen. The frame's aspect ratio is not corrected:
// give it the template's. The painter's state is restored afterwards.
// `modele`, when given, keeps the enlarged template for the next labels of
// the same size.
void peindreEtiquette(QPainter& peintre, const QRectF& cadre, const EtiquetteComposee& etiquette,
                      ModeleSurAppareil* modele = nullptr);

// The label as a pixmap for a screen of device pixel ratio `ratio`: the
// template's size in logical pixels, ratio times as many device pixels, and
// that ratio as its devicePixelRatio. At ratio 1 it is exactly the label of
// the JPEG export: the template with the picture stretched to its frame
// (fast transformation) and the texts drawn on it, pixel for pixel. A ratio
// of 0 or less counts as 1.
QPixmap rendreEtiquette(const EtiquetteComposee& etiquette, qreal ratio = 1.0);

// The label's text lines as one text, a line each, in reading order (see
// lignesEtiquette), leaving out a line with nothing to read: what the preview
// tells a screen reader. Empty for the bare template.
QString texteEtiquette(const EtiquetteComposee& etiquette);

#endif
