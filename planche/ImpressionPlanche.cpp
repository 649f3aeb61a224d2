#include "planche/ImpressionPlanche.h"

#include "label/ImpressionEtiquette.h"
#include "planche/DessinPlanche.h"

#include <QPainter>
#include <QPrinter>

namespace ImpressionPlanche {

bool imprimer(QPrinter& imprimante, const ReglagesPlanche& reglages, const EtiquetteComposee& etiquette)
{
    // Not even an empty page when no label fits.
    if (DessinPlanche::disposerSur(imprimante, reglages).pages.isEmpty())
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
    const bool peinte = DessinPlanche::peindre(peintre, imprimante, reglages, etiquette, premiere, derniere);
    return peintre.end() && peinte && !imprimanteEnEchec(imprimante);
}

} // namespace ImpressionPlanche
