#ifndef IMPRESSIONPLANCHE_H
#define IMPRESSIONPLANCHE_H

struct EtiquetteComposee;
struct ReglagesPlanche;
class QPrinter;

namespace ImpressionPlanche {

// Prints the sheet on `imprimante` (planche/DessinPlanche.h), honouring the
// page range chosen in its print dialog. False when printing could not
// start or the printer reports an error, and false without printing
// anything when no label fits (see DessinPlanche::disposerSur for the
// reason to give).
bool imprimer(QPrinter& imprimante, const ReglagesPlanche& reglages, const EtiquetteComposee& etiquette);

} // namespace ImpressionPlanche

#endif
