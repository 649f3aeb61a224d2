#ifndef IMPRESSIONPREPARATION_H
#define IMPRESSIONPREPARATION_H

#include <QPageLayout>
#include <QString>

struct EtiquetteComposee;
struct FichePreparation;
class QDate;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

// The preparation sheet on paper and in PDF, always on one page.

// Draws the sheet with `peintre`, active on `appareil` with its origin at the
// corner of the page layout's paint rect (as a QPrinter and ecrirePdf give
// it): at the top "Fiche de préparation", the sheet's title (flavour and
// quantity), `date`, and the label at its own printed size on the right;
// under them the table of the ingredients and their total, the finished
// liquid and the notice. A sheet that cannot be made gets its sentence in
// place of the table. Texts are drawn as text at the device's resolution; a
// name too long for its column is cut with "…".
void peindreFichePreparation(QPainter& peintre, const QPagedPaintDevice& appareil, const FichePreparation& fiche,
                             const EtiquetteComposee& etiquette, const QDate& date);

// Prints the sheet on one page of `imprimante`. False when printing could
// not start (no printer, a PDF file that cannot be created) or the printer
// reports an error.
bool imprimerFichePreparation(QPrinter& imprimante, const FichePreparation& fiche, const EtiquetteComposee& etiquette,
                              const QDate& date);

// The page of the sheet's PDF: A4 portrait, margins of 15 mm.
QPageLayout miseEnPageFichePreparation();

// The date as the sheet gives it: "17 décembre 2026".
QString texteDateFiche(const QDate& date);

#endif
