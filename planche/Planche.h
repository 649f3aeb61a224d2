#ifndef PLANCHE_H
#define PLANCHE_H

#include "label/RenduEtiquette.h"
#include "planche/DispositionPlanche.h"
#include "planche/PiedEtiquette.h"

#include <QString>
#include <QVector>

// One line of a sheet's list: a label, how many copies of it, and what its
// footer says beside the warning. The window gives its own label; the
// journal, each bottle it recorded.
struct LignePlanche
{
    EtiquetteComposee etiquette;
    int nombre = 1;
    PiedEtiquette pied;
};

// How a line is named in the sheet's list: the flavour and the quantity
// ("Fraise des bois, 30 ml"), "Étiquette vierge" for the bare template.
QString nomLignePlanche(const LignePlanche& ligne);

// The flavour all of `lignes` name, empty when they name several, or none.
QString aromeCommun(const QVector<LignePlanche>& lignes);

// A sheet as it is printed: its geometry, the first free place of the first
// page, the cutting marks, the footer's boxes, and the labels of every
// line, in the list's order, each line's copies one after the other.
struct Planche
{
    GeometriePlanche geometrie;
    int depart = 1;
    bool traits = false;
    ChoixPied pied;
    QVector<LignePlanche> lignes;

    // The labels of all the lines.
    int nombre() const;
};

#endif
