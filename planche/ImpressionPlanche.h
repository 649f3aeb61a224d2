#ifndef IMPRESSIONPLANCHE_H
#define IMPRESSIONPLANCHE_H

#include <QPointF>

struct GeometriePlanche;
struct Planche;
class QPrinter;
class QString;

namespace ImpressionPlanche {

// Prints `planche` on `imprimante` (planche/DessinPlanche.h), moved by the
// printer's offset `decalage` (mm), honouring the page range chosen in its
// print dialog. False when printing could not start or the printer reports
// an error, and false without printing anything when the sheet cannot be
// laid out or has no label (see DessinPlanche::disposerSur for the reason
// to give).
bool imprimer(QPrinter& imprimante, const Planche& planche, const QPointF& decalage);

// Prints the calibration page of the sheet `geometrie`, named `nom`, moved
// by `decalage`: one page. False as imprimer.
bool imprimerCalibrage(QPrinter& imprimante, const GeometriePlanche& geometrie, const QString& nom,
                       const QPointF& decalage);

} // namespace ImpressionPlanche

#endif
