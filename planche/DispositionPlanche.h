#ifndef DISPOSITIONPLANCHE_H
#define DISPOSITIONPLANCHE_H

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

// The geometry of a sheet of labels as its maker publishes it: the size of
// one label, the columns and rows, the left and top margins and the pitch
// (from one label to the next, the label and the gap after it). Every length
// is in millimetres, every position measured from the paper's top left
// corner.
struct GeometriePlanche
{
    QSizeF etiquette = QSizeF(52.4, 18.8);
    // 0: as many as fit, with at least as much room right of the last column
    // as left of the first (below the last row as above the first).
    int colonnes = 0;
    int lignes = 0;
    qreal margeGauche = 10;
    qreal margeHaut = 10;
    qreal pasHorizontal = 54.4;
    qreal pasVertical = 20.8;

    // Same figures, to the hundredth of a millimetre.
    bool operator==(const GeometriePlanche& autre) const;
    bool operator!=(const GeometriePlanche& autre) const { return !(*this == autre); }
};

// Where the labels of a sheet go on each page. The pages are not laid out
// one by one: a page's places are worked out when asked for, so that a
// sheet of 50,000 labels costs no more to lay out than one of 20.
struct DispositionPlanche
{
    int colonnes = 0;
    int lignes = 0;
    // Every place of a page, used or not, row by row from the top left.
    QVector<QRectF> places;
    // The first place used on the first page, from 1.
    int depart = 1;
    // The labels laid out: 0 when the sheet cannot be laid out.
    int nombre = 0;
    // Why the sheet cannot be laid out, in French for the user; empty when
    // it can.
    QString erreur;

    int parPage() const { return colonnes * lignes; }
    // The pages that hold a label: 0 when there is none.
    int nombrePages() const;
    // The first label (from 0, in the order of the list) on page `page`
    // (from 0), and how many labels that page holds; 0 for a page out of
    // range.
    int premiereDePage(int page) const;
    int nombreSurPage(int page) const;
    // The places of the labels of page `page` (from 0), in their order;
    // empty for a page out of range.
    QVector<QRectF> placesDePage(int page) const;
};

// Lays `nombre` labels (none when 0 or less) out on a paper of `page` mm:
// from place `depart` of the first page (brought into 1 to the places of a
// page), then row by row, then from the first place of each next page.
// Lengths count to the hundredth of a millimetre, and a label overrunning
// the paper or its margin by less than 0.05 mm still fits, as makers round
// their figures. Negative margins count as 0.
//
// The sheet cannot be laid out, with no places, no pages and `erreur`
// saying why, when not one label fits between the margins, when the labels
// of a given number of columns and rows run off the paper, or when the
// pitch is shorter than the label, so that two labels would overlap.
DispositionPlanche disposerPlanche(const GeometriePlanche& geometrie, const QSizeF& page, int nombre,
                                   int depart = 1);

// Number of labels one page holds: 0 when the sheet cannot be laid out.
int etiquettesParPage(const GeometriePlanche& geometrie, const QSizeF& page);

#endif
