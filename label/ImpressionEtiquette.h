#ifndef IMPRESSIONETIQUETTE_H
#define IMPRESSIONETIQUETTE_H

class QPixmap;
class QPrinter;

// Prints `etiquette` on one page of `imprimante`, unscaled, at the top left
// corner of the printable area. False when printing could not start.
bool imprimerEtiquette(QPrinter& imprimante, const QPixmap& etiquette);

#endif
