#ifndef DESSINPLANCHE_H
#define DESSINPLANCHE_H

#include "planche/DispositionPlanche.h"

struct EtiquetteComposee;
struct ReglagesPlanche;
class QPagedPaintDevice;
class QPainter;

// Drawing the sheet of labels on any paged device (a printer, a PDF writer,
// Qt's print preview), each label drawn at the device's own resolution by
// the screen label's drawing (label/RenduEtiquette.h).
namespace DessinPlanche {

// The sheet of `reglages` on the paper of `appareil`, as its page layout
// gives it (size and orientation).
DispositionPlanche disposerSur(const QPagedPaintDevice& appareil, const ReglagesPlanche& reglages);

// Draws the sheet of `reglages` with `peintre`, active on `appareil`: each
// label at its place from the paper's corner (whatever the device's
// margins), drawn as large as its place allows with the label's own
// proportions and centred in it. With `reglages.traits`, cutting marks go
// under the labels: a thin grey outline around each place, halfway across
// the gaps, so that cutting along them leaves each label whole with half the
// gaps around it. Pages `premiere` to `derniere` (from 1; 0 for either
// bound: the first or the last) are drawn, one after the other with
// appareil.newPage() between them, so that the device holds exactly them.
// The template is enlarged once for all the labels. Nothing is drawn, and
// the result is false, when no label fits (check disposerSur first, so as
// to begin no empty page) or when the device refuses a new page.
bool peindre(QPainter& peintre, QPagedPaintDevice& appareil, const ReglagesPlanche& reglages,
             const EtiquetteComposee& etiquette, int premiere = 0, int derniere = 0);

} // namespace DessinPlanche

#endif
