#ifndef IMPRESSIONETIQUETTE_H
#define IMPRESSIONETIQUETTE_H

#include "planche/DispositionPlanche.h"

#include <QString>

struct EtiquetteComposee;
struct ReglagesPlanche;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

// Printing the label, alone or by the sheet, on any paged device (a printer,
// a PDF writer, Qt's print preview), always drawn at the device's own
// resolution by the screen label's drawing (label/RenduEtiquette.h).

// Prints the label on one page of `imprimante`, at its own printed size
// (198 x 71 pixels at 96 dpi, 52.4 x 18.8 mm), in the top left corner of the
// printable area. False when printing could not start (no printer, a PDF
// file that cannot be created) or the printer reports an error.
bool imprimerEtiquette(QPrinter& imprimante, const EtiquetteComposee& etiquette);

// The sheet of `reglages` on the paper of `appareil`, as its page layout
// gives it (size and orientation).
DispositionPlanche disposerPlancheSur(const QPagedPaintDevice& appareil, const ReglagesPlanche& reglages);

// Draws the sheet of `reglages` with `peintre`, active on `appareil`: each
// label at its place from the paper's corner (whatever the device's
// margins), drawn as large as its place allows with the label's own
// proportions and centred in it. With `reglages.traits`, cutting marks go
// under the labels: a thin grey outline around each place, halfway across
// the gaps, so that cutting along them leaves each label whole with half the
// gaps around it. Pages `premiere` to `derniere`
// (from 1; 0 for either bound: the first or the last) are drawn, one after
// the other with appareil.newPage() between them, so that the device holds
// exactly them. Nothing is drawn, and the result is false, when no label
// fits (check disposerPlancheSur first, so as to begin no empty page) or when
// the device refuses a new page.
bool peindrePlanche(QPainter& peintre, QPagedPaintDevice& appareil, const ReglagesPlanche& reglages,
                    const EtiquetteComposee& etiquette, int premiere = 0, int derniere = 0);

// Prints the sheet on `imprimante`, honouring the page range chosen in its
// print dialog. False when printing could not start or the printer reports
// an error, and false without printing anything when no label fits (see
// disposerPlancheSur for the reason to give).
bool imprimerPlanche(QPrinter& imprimante, const ReglagesPlanche& reglages, const EtiquetteComposee& etiquette);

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
