#ifndef PIEDETIQUETTE_H
#define PIEDETIQUETTE_H

#include "label/AvertissementNicotine.h"

#include <QDate>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <optional>

class QPainter;

// The footer of a label on a sheet: the band a sheet's label leaves when it
// is taller (or wider) than the label at its own proportions. It tells the
// bottle's batch, the day it was mixed, the day it will be ready, and, when
// it holds nicotine, the warning (label/AvertissementNicotine.h) with its
// pictogram. Its text is never smaller than 6 points: what the band cannot
// hold goes, in the order of ElementPied, and the sheet dialog says so.

// What a bottle's footer says beside its warning: a journal's entry gives
// all three, the label of the window a mixing date of today.
struct PiedEtiquette
{
    QString lot;       // the batch number; empty: none
    QDate dateMelange; // null: none
    QDate datePrete;   // null: none

    bool operator==(const PiedEtiquette& autre) const
    {
        return lot == autre.lot && dateMelange == autre.dateMelange && datePrete == autre.datePrete;
    }
};

// The footer of a bottle mixed on `jour` with no batch number yet, ready
// `maturationJours` days later when the flavour's steeping time is known
// (0: at once), with no ready date otherwise.
PiedEtiquette piedDuJour(const QDate& jour, std::optional<int> maturationJours);

// The footer's boxes: what the user wants in it.
struct ChoixPied
{
    bool dateMelange = true;
    bool lot = true;
    bool prete = true;
    bool avertissement = true;

    bool aucun() const { return !dateMelange && !lot && !prete && !avertissement; }
    bool operator==(const ChoixPied& autre) const
    {
        return dateMelange == autre.dateMelange && lot == autre.lot && prete == autre.prete
               && avertissement == autre.avertissement;
    }
};

// The items of a footer, from the least important to the most: when the
// band lacks room, the ready date goes first, the nicotine warning last.
enum class ElementPied { Prete,
                         DateMelange,
                         Lot,
                         Avertissement };
constexpr int nombreElementsPied = 4;

// How the item is named to the user: "« prête le … »", "la date du
// mélange", "le numéro de lot", "l'avertissement nicotine".
QString nomElementPied(ElementPied element);

// Everything one label's footer is made from.
struct ContenuPied
{
    PiedEtiquette pied;
    AvertissementNicotine::Avertissement avertissement;
    ChoixPied choix;

    // The items the boxes ask for and the label has: a date that is set, a
    // batch number that is not empty, a warning for a liquid with nicotine.
    QVector<ElementPied> demandes() const;
};

// A piece of a footer line in one font.
struct MorceauPied
{
    qreal x = 0; // mm from the band's left edge
    QString texte;
    bool gras = false;
};

struct LignePied
{
    qreal ligneDeBase = 0; // mm from the band's top edge
    QVector<MorceauPied> morceaux;
};

// A footer laid out in its band, every position in millimetres from the
// band's top left corner.
struct MiseEnPagePied
{
    QSizeF bande;
    qreal taillePoints = 0; // the text's size, 6 to 8 points
    AvertissementNicotine::Pictogramme pictogramme = AvertissementNicotine::Pictogramme::Aucun;
    QRectF cadrePictogramme; // the square the pictogram's diamond fills
    QVector<LignePied> lignes;
    // What the label has and the boxes ask for, but the band could not hold.
    QVector<ElementPied> omis;

    bool vide() const { return lignes.isEmpty() && pictogramme == AvertissementNicotine::Pictogramme::Aucun; }
};

// Text sizes tried, largest first, and the smallest allowed.
constexpr qreal taillePiedMaximale = 8;
constexpr qreal taillePiedMinimale = 6;

// Lays `contenu` out in a band of `bande` mm. The warning's pictogram, a
// diamond as wide as the band allows up to 10 mm (and no less than 5 mm, or
// the warning does not fit), stands at the left of a band wider than high,
// at the top of one higher than wide; the text beside or under it, wrapped
// at blanks: the warning ("Danger – Toxique en cas d'ingestion.", the word
// of danger in bold), its precaution, then "Lot … · mélange du … · prête le
// …". The text takes the largest size from 8 down to 6 points at which all
// of it fits. When even 6 points is too large, the items are taken from the
// most important (the warning) to the least (the ready date), each kept
// when it fits with those kept before it: the others are `omis`, in the
// order of ElementPied.
MiseEnPagePied disposerPied(const QSizeF& bande, const ContenuPied& contenu);

// Draws `mise` into `bande`, a rectangle in the painter's device pixels
// (the painter's transformation must not scale): the texts as text at
// their point size on the device, the pictogram as vector shapes.
void peindrePied(QPainter& peintre, const QRectF& bande, const MiseEnPagePied& mise);

// Draws the pictogram into `carre` (in the painter's current coordinates):
// the artwork of tools/dessiner_ressources, vector shapes, never distorted.
void peindrePictogramme(QPainter& peintre, AvertissementNicotine::Pictogramme pictogramme, const QRectF& carre);

#endif
