#ifndef REGLAGESPLANCHE_H
#define REGLAGESPLANCHE_H

#include "planche/DispositionPlanche.h"
#include "planche/PiedEtiquette.h"

#include <QString>

// What the user chose for a sheet of labels, remembered from one run to the
// next in the data folder's "planche.ini" (app/FichierReglages.h), apart from
// PARAM.INI:
//
//   # Planche d'étiquettes de Brumelle
//   colonnes=0
//   decalage_x=-1.5
//   decalage_y=0.5
//   depart=4
//   hauteur=18.8
//   largeur=52.4
//   lignes=0
//   marge_gauche=10
//   marge_haut=10
//   modele=Avery L7160
//   nombre=21
//   pas_horizontal=54.4
//   pas_vertical=20.8
//   pied_avertissement=1
//   pied_date=1
//   pied_lot=1
//   pied_prete=1
//   traits=0
//
// "modele" names a sheet of planches.txt (planche/ModelesPlanche.h); empty,
// the sheet measured and typed by hand, whose figures are the lengths and
// counts of the file (counts of 0: as many as fit). Lengths are millimetres
// to the hundredth, the printer's offsets to the tenth, written with a "."
// for decimals and read with a "," as well (catalogue/NombreLu.h). A setting that is missing or not a number keeps its default; one
// out of its range is brought to the nearest bound, and one with more
// decimals to the hundredth (the tenth), so that the file can never make a
// sheet the dialog could not. A file of an earlier version, with margins on
// both sides and gaps ("marge_haut_bas", "marge_cotes", "ecart_colonnes",
// "ecart_lignes") and no "modele", gives the same sheet measured by hand,
// and is written again with the keys of this one in their place. Lines the
// program does not own (comments, keys it does not know) stay as they are
// when the file is written again (FichierReglages::octets).
struct ReglagesPlanche
{
    QString modele;                 // empty: the sheet measured by hand
    GeometriePlanche personnalisee; // the figures of the sheet measured by hand
    int nombre = 0;                 // copies of the label of the window
    int depart = 1;                 // the first free place of the first page
    qreal decalageX = 0;            // the printer's offset, mm, to the right
    qreal decalageY = 0;            // and down
    bool traits = false;            // cutting marks around each place
    ChoixPied pied;

    bool operator==(const ReglagesPlanche& autre) const;
    bool operator!=(const ReglagesPlanche& autre) const { return !(*this == autre); }
};

// Ranges and decimals of the settings, the dialog's as the file's.
constexpr int decimalesPlanche = 2;
constexpr int decimalesDecalage = 1;
constexpr int nombrePlancheMinimum = 1;
constexpr int nombrePlancheMaximum = 200;
constexpr int departMaximum = 99 * 99;
constexpr qreal decalageMaximum = 10; // mm, either way

// The defaults: the sheet a new user starts with (ModelesPlanche::nomParDefaut,
// a full page of it: 21 labels), no cutting marks, no offset, every item of
// the footer; the sheet measured by hand is a label at its own printed size
// (52.4 x 18.8 mm), margins of 10 mm, 2 mm between labels, as many as fit.
ReglagesPlanche reglagesPlancheParDefaut();

// The file "planche.ini" of the data folder.
QString cheminReglagesPlanche();

// The settings of the file `chemin`: the defaults, for what the file does not
// give (all of them when it is missing or unreadable).
ReglagesPlanche lireReglagesPlanche(const QString& chemin);

// Replaces the file `chemin` with `reglages`, laid over it as it is now,
// whole or not at all; false when it cannot be written.
bool ecrireReglagesPlanche(const QString& chemin, const ReglagesPlanche& reglages);

#endif
