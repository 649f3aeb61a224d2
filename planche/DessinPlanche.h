#ifndef DESSINPLANCHE_H
#define DESSINPLANCHE_H

#include "planche/DispositionPlanche.h"
#include "planche/PiedEtiquette.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

struct Planche;
class QPagedPaintDevice;
class QPainter;

// Drawing the sheet of labels on any paged device (a printer, a PDF writer,
// Qt's print preview), each label drawn at the device's own resolution by
// the screen label's drawing (label/RenduEtiquette.h), each footer by
// planche/PiedEtiquette.h.
namespace DessinPlanche {

// The paper of `appareil`, in mm, as its page layout gives it (size and
// orientation).
QSizeF page(const QPagedPaintDevice& appareil);

// The sheet `planche` on the paper of `appareil`.
DispositionPlanche disposerSur(const QPagedPaintDevice& appareil, const Planche& planche);

// A label's place, shared between the label and its footer.
struct PartagePlace
{
    QRectF etiquette;
    QRectF bande; // empty: no footer
};

// Without a footer, the label as large as `place` allows with the label's
// own proportions, centred in it, as it has always been. With one, the
// label as large, in the top left corner, and the footer in the band it
// leaves, below it in a place taller than the label's proportions, right of
// it in a place wider; no band when the label fills its place.
PartagePlace partager(const QRectF& place, bool avecPied);

// What the footers of a sheet could not hold.
struct BilanPied
{
    // The boxes ask for a footer, but the labels fill their places.
    bool sansPlace = false;
    // For each item (ElementPied), the labels that lose it.
    int omis[nombreElementsPied] = {};

    bool rien() const;
};

BilanPied bilanPied(const Planche& planche);

// What the sheet dialog says of it, empty when nothing was lost:
// "Faute de place dans le pied (texte de 6 pt au moins), sont omis :
// l'avertissement nicotine (21 étiquettes)."
QString texteBilanPied(const BilanPied& bilan);

// Draws `planche` with `peintre`, active on `appareil`: each label at its
// place from the paper's corner (whatever the device's margins), moved by
// `decalage` mm (the printer's offset), with its footer when the boxes ask
// for one. With `planche.traits`, cutting marks go under the labels: a thin
// grey outline around each place, halfway across the gaps, so that cutting
// along them leaves each label whole with half the gaps around it. Pages
// `premiere` to `derniere` (from 1; 0 for either bound: the first or the
// last) are drawn, one after the other with appareil.newPage() between
// them, so that the device holds exactly them. The template is enlarged
// once for all the labels, and each line's footer laid out once. Nothing is
// drawn, and the result is false, when the sheet cannot be laid out or has
// no label (check disposerSur first, so as to begin no empty page) or when
// the device refuses a new page.
bool peindre(QPainter& peintre, QPagedPaintDevice& appareil, const Planche& planche, int premiere = 0,
             int derniere = 0, const QPointF& decalage = QPointF());

// Draws the calibration page of the sheet `geometrie`, named `nom`, moved by
// `decalage` mm: the outline of every place, a millimetre ruler along the
// top and the left edges of the paper, and how to read them. False when the
// sheet cannot be laid out.
bool peindreCalibrage(QPainter& peintre, const QPagedPaintDevice& appareil, const GeometriePlanche& geometrie,
                      const QString& nom, const QPointF& decalage);

// The ruler mark the calibration page asks to measure, mm from the edge.
constexpr int repereCalibrage = 50;

} // namespace DessinPlanche

#endif
