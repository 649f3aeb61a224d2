#ifndef IMAGESPDF_H
#define IMAGESPDF_H

#include <QRectF>
#include <QString>
#include <QVector>

// Where the pictures lie on the pages of a PDF written by Qt's PDF writer:
// for each page, in the order they are drawn, the rectangle each picture
// fills, in millimetres from the page's top left corner. Read from the
// document's own drawing instructions (its page streams, uncompressed), not
// from a rendering, so that it runs wherever Qt does (under Wine too) and
// measures to the thousandth of a millimetre.
//
// Only what Qt writes is understood: one stream of instructions per page,
// compressed with zlib or not, the picture placed by "cm" and drawn by
// "Do" inside "q ... Q". On failure (a file that cannot be read, a stream
// that cannot be uncompressed) the list is empty and `erreur` says why.
QVector<QVector<QRectF>> imagesPdf(const QString& chemin, QString* erreur = nullptr);

#endif
