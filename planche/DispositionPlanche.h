#ifndef DISPOSITIONPLANCHE_H
#define DISPOSITIONPLANCHE_H

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

// Where the labels of a sheet go: in rows across the page, left to right and
// top to bottom, as many rows as fit, then on the next page. Every length is
// in millimetres, every position measured from the paper's top left corner,
// as the makers of adhesive label sheets give them.
struct MesuresPlanche
{
    QSizeF page = QSizeF(210, 297);          // the whole paper (A4 portrait)
    QSizeF etiquette = QSizeF(52.4, 18.8);   // the place of one label
    qreal margeHautBas = 10;    // paper edge to the first row; below the last row, at least as much
    qreal margeCotes = 10;      // paper edge to the first column; right of the last, at least as much
    qreal ecartColonnes = 2;    // between two labels of a row
    qreal ecartLignes = 2;      // between two rows
};

struct DispositionPlanche
{
    int colonnes = 0;
    int lignes = 0;
    // The places of the labels asked for, page by page. Empty when none fits.
    QVector<QVector<QRectF>> pages;
    // Why no label fits, in French for the user; empty when they do.
    QString erreur;

    int parPage() const { return colonnes * lignes; }
};

// Lays `nombre` labels (none when 0 or less) out on as many pages as they
// take, lengths counted to the hundredth of a millimetre. A label fits when
// it stays inside the margins, or overruns them by less than 0.05 mm. Negative margins and gaps count as 0. When not one label
// fits on the page, there are no columns, no rows and no pages at all, and
// `erreur` says so with the label's size and the room left between the
// margins.
DispositionPlanche disposerPlanche(const MesuresPlanche& mesures, int nombre);

// Number of labels one page holds: 0 when none fits.
int etiquettesParPage(const MesuresPlanche& mesures);

#endif
