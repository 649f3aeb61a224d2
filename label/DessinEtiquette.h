#ifndef DESSINETIQUETTE_H
#define DESSINETIQUETTE_H

#include "label/Melange.h"

#include <QPointF>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;
class QPixmap;

// Everything the label prints, as read from the window at composition time.
struct ContenuEtiquette
{
    QString nomArome;
    int affichageArome = 0; // 0 the number, 1 the brand, anything else nothing
    int numeroArome = 0;
    QString marqueArome;
    bool additifActif = false;
    QString nomAlcool;
    EntreesMelange melange;
};

// Where the flavour picture goes: stretched into this square, whatever its
// own size and aspect ratio.
constexpr QRect cadreImageEtiquette(1, 1, 69, 69);

// A name longer than this many characters is drawn a point smaller.
constexpr int longueurNomPleineTaille = 17;

// One text line of the label: where its baseline starts, in the template's
// pixels, its point size and its text.
struct LigneEtiquette
{
    QPointF position;
    int taillePoints = 0;
    QString texte;
};

// The text lines of the label, in reading order: the name, the number or
// brand when the mode shows one, the dose, the additive when it is on, the
// PG/VG ratio and the nicotine. What dessinerEtiquette draws, and what the
// preview tells a screen reader.
QVector<LigneEtiquette> lignesEtiquette(const ContenuEtiquette& contenu);

// Draws the label's picture and lines on `peintre`, in the template's pixels
// (198 x 71): the flavour picture in cadreImageEtiquette (a null picture draws
// nothing), then the name, the number or brand, the dose, the additive when
// it is on, the PG/VG ratio and the nicotine. Each text stands with the left
// end of its baseline on its point, in "Arial" at its own point size; nothing
// is clipped. The painter's font is changed; its pen is used as it is.
//
// Point sizes are resolved against the device's own dots per inch, unless
// `resolutionTextes` (dots per inch, 0: the device's) says otherwise: drawn
// through a scaled painter on a printer, the texts are sized for the
// template's resolution, so that they keep their size within the label.
void dessinerEtiquette(QPainter& peintre, const ContenuEtiquette& contenu, const QPixmap& imageArome,
                       int resolutionTextes = 0);

#endif
