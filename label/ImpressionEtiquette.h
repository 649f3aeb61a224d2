#ifndef IMPRESSIONETIQUETTE_H
#define IMPRESSIONETIQUETTE_H

#include <QString>

struct EtiquetteComposee;
class QPrinter;

// Printing the label alone, drawn at the printer's own resolution by the
// screen label's drawing (label/RenduEtiquette.h); the sheet of labels is
// printed by planche/ImpressionPlanche.h.

// Prints the label on one page of `imprimante`, at its own printed size
// (198 x 71 pixels at 96 dpi, 52.4 x 18.8 mm), in the top left corner of the
// printable area. False when printing could not start (no printer, a PDF
// file that cannot be created) or the printer reports an error.
bool imprimerEtiquette(QPrinter& imprimante, const EtiquetteComposee& etiquette);

// True when `imprimante` reports an error or an aborted print.
bool imprimanteEnEchec(const QPrinter& imprimante);

// Whether the print dialog can open on `imprimante`. Windows' own dialog
// takes only an installed printer; with none installed, Qt's printer prints
// to PDF and the dialog would not open at all, a click left without an
// answer: say so instead (messageEchecImpression). Elsewhere Qt's own dialog
// always opens, offering a PDF file when no printer is installed.
bool dialogueImpressionPossible(const QPrinter& imprimante);

// What to tell the user when printing on `imprimante` could not be done,
// naming the file of a printer that prints to a file.
QString messageEchecImpression(const QPrinter& imprimante);

#endif
