#ifndef IMPRESSIONPLANCHE_H
#define IMPRESSIONPLANCHE_H

#include <QPointF>

#include <functional>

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
//
// `suivi` hears of the pages as DessinPlanche::peindre says; when it
// returns false, no page is sent after the one drawn, the print job is
// aborted (QPrinter::abort: Windows' spooler drops the job; where the
// system cannot abort one, as CUPS through Qt, the pages already drawn are
// sent as a shorter job) and the result is false.
bool imprimer(QPrinter& imprimante, const Planche& planche, const QPointF& decalage,
              const std::function<bool(int, int)>& suivi = nullptr);

// Prints the calibration page of the sheet `geometrie`, named `nom`, moved
// by `decalage`: one page. False as imprimer.
bool imprimerCalibrage(QPrinter& imprimante, const GeometriePlanche& geometrie, const QString& nom,
                       const QPointF& decalage);

} // namespace ImpressionPlanche

#endif
