/*
 * Turns a sheet, or its calibration page, into one print job: the layout is checked before the
 * painter opens the job, the drawing is left to DessinPlanche, and success is judged only once the
 * painter has closed.
 */
#include "planche/ImpressionPlanche.h"

#include "label/ImpressionEtiquette.h"
#include "planche/DessinPlanche.h"
#include "planche/Planche.h"

#include <QPainter>
#include <QPrinter>

namespace ImpressionPlanche {

bool imprimer(QPrinter& imprimante, const Planche& planche, const QPointF& decalage,
              const std::function<bool(int, int)>& suivi)
{
    // Not even an empty page when no label can be laid out.
    if (DessinPlanche::disposerSur(imprimante, planche).nombrePages() == 0)
        return false;
    // Both stay 0 unless a page range was chosen; Qt numbers pages from 1, so 0 is no real page.
    int premiere = 0;
    int derniere = 0;
    if (imprimante.printRange() == QPrinter::PageRange) {
        premiere = imprimante.fromPage();
        derniere = imprimante.toPage();
    }
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    bool arretee = false;
    const bool peinte = DessinPlanche::peindre(peintre, imprimante, planche, premiere, derniere, decalage,
                                               [&](int faites, int total) {
                                                   // Without a `suivi` this stays false and drawing
                                                   // goes on; the flag tells a cancel apart from a
                                                   // failed drawing.
                                                   arretee = suivi && !suivi(faites, total);
                                                   return !arretee;
                                               });
    // Must precede end(), which would finish the job and send it.
    if (arretee)
        imprimante.abort();
    // end() comes first so that it runs even when `peinte` is false, and before the printer's
    // state is read.
    return peintre.end() && peinte && !imprimanteEnEchec(imprimante);
}

bool imprimerCalibrage(QPrinter& imprimante, const GeometriePlanche& geometrie, const QString& nom,
                       const QPointF& decalage)
{
    // Only the geometry matters here, so places are laid out from 0 with no list of labels.
    if (disposerPlanche(geometrie, DessinPlanche::page(imprimante), 0).places.isEmpty())
        return false;
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    const bool peinte = DessinPlanche::peindreCalibrage(peintre, imprimante, geometrie, nom, decalage);
    return peintre.end() && peinte && !imprimanteEnEchec(imprimante);
}

} // namespace ImpressionPlanche
