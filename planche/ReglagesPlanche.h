#ifndef REGLAGESPLANCHE_H
#define REGLAGESPLANCHE_H

#include "planche/DispositionPlanche.h"

#include <QString>

// What the user chose for a sheet of labels, remembered from one run to the
// next in the data folder's "planche.ini" (app/FichierReglages.h), apart from
// PARAM.INI:
//
//   # Planche d'étiquettes de Brumelle
//   ecart_colonnes=2
//   ecart_lignes=2
//   hauteur=18.8
//   largeur=52.4
//   marge_cotes=4.75
//   marge_haut_bas=10
//   nombre=39
//   traits=1
//
// Lengths are millimetres with a "." for decimals, to the hundredth. A
// setting that is missing or not a number keeps its default; one out of its
// range is brought to the nearest bound, and one with more decimals to the
// hundredth, so that the file can never make a sheet the dialog could not.
struct ReglagesPlanche
{
    int nombre = 0;             // labels to print; see reglagesPlancheParDefaut
    qreal largeur = 52.4;       // place of one label
    qreal hauteur = 18.8;
    qreal margeHautBas = 10;
    qreal margeCotes = 10;
    qreal ecartColonnes = 2;
    qreal ecartLignes = 2;
    bool traits = true;         // cutting marks around each label

    bool operator==(const ReglagesPlanche& autre) const;
    bool operator!=(const ReglagesPlanche& autre) const { return !(*this == autre); }
};

// Ranges and decimals of the settings, the dialog's as the file's.
constexpr int decimalesPlanche = 2;
constexpr int nombrePlancheMinimum = 1;
constexpr int nombrePlancheMaximum = 200;
constexpr qreal cotePlancheMinimum = 5;      // label width and height, mm
constexpr qreal cotePlancheMaximum = 400;
constexpr qreal margePlancheMaximum = 100;   // margins, mm
constexpr qreal ecartPlancheMaximum = 50;    // gaps, mm

// The defaults: a label at its own printed size (52.4 x 18.8 mm), margins
// of 10 mm, gaps of 2 mm, cutting marks, and as many labels as fit on one A4
// page (39).
ReglagesPlanche reglagesPlancheParDefaut();

// The sheet's measures for a paper of `page` (mm).
MesuresPlanche mesuresPlanche(const ReglagesPlanche& reglages, const QSizeF& page);

// The file "planche.ini" of the data folder.
QString cheminReglagesPlanche();

// The settings of the file `chemin`: the defaults, for what the file does not
// give (all of them when it is missing or unreadable).
ReglagesPlanche lireReglagesPlanche(const QString& chemin);

// Replaces the file `chemin` with `reglages`, whole or not at all; false when
// it cannot be written.
bool ecrireReglagesPlanche(const QString& chemin, const ReglagesPlanche& reglages);

#endif
