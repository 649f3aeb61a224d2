#ifndef PREPARATION_H
#define PREPARATION_H

#include "label/Melange.h"
#include "label/ReglagesBoosters.h"

#include <QString>
#include <QVector>

// The preparation sheet: what to pour for the bottle the label describes, in
// pouring order, in millilitres, grams and drops. It follows the label's own
// model (label/Melange.h), so that the two never disagree:
//
//   flavour   F = Q x pA / 100 ml (the label's float figure), weighed as PG;
//   additive  X = Q x pX / 100 ml, on top of Q, weighed as PG;
//   base      R = Q - F ml, weighed by its own shares:
//             R x (PG x 1.036 + VG x 1.261) / 100 g;
//   drops     ml / drop volume, for each ingredient, when the drop volume
//             can count drops (a finite number above 0).
//
// Nicotine's own weight is left out. With boosters, the base is made of
// B = R x N / booster strength ml of boosters, weighed by their own PG and VG
// shares, and R - B ml of a nicotine-free base whose PG share makes the whole
// base come out at the base's: (R x PG - B x PGb) / (R - B). Its weight is
// the base's weight less the boosters': the total weight is the same with or
// without boosters.
//
// Inputs that leave nothing sensible to pour give a plain sentence instead of
// figures; no figure is ever infinite or not a number.

// Densities, g/ml.
constexpr double densitePG = 1.036;
constexpr double densiteVG = 1.261;

// What the sheet is made from: the label's inputs as the window gives them
// (unapplied edits included) and the boosters of the dialog.
struct EntreesPreparation
{
    bool aromeChoisi = true;   // false: no flavour to prepare (an empty catalogue)
    QString nomArome;
    QString nomBase;
    bool additifActif = false;   // the additive is shown in the window
    QString nomAlcool;
    EntreesMelange melange;
    ReglagesBoosters boosters;
};

// One row of the sheet.
struct LignePreparation
{
    QString ingredient;        // "Arôme : Fraise des bois"
    double ml = 0;
    double grammes = 0;
    bool avecGouttes = false;  // false: no drop count (the total, or no valid drop volume)
    double gouttes = 0;
};

struct FichePreparation
{
    // The flavour's name and the quantity: "Fraise des bois, 30 ml".
    QString titre;
    // The ingredients in pouring order: the flavour, the additive when it is
    // on, then the boosters and the nicotine-free base, or the base alone.
    QVector<LignePreparation> ingredients;
    // Their sum, without drops.
    LignePreparation total;
    // When not empty, the sheet cannot be made and this sentence takes the
    // place of its rows (which are empty then).
    QString empechement;
    // A notice that goes with the rows (boosters not needed), or empty.
    QString remarque;
    // The finished liquid, as the label prints it:
    // "Liquide obtenu : PG/VG 55/45, Nicotine 5.4"; empty with `empechement`.
    QString resume;

    bool possible() const { return empechement.isEmpty(); }
};

FichePreparation calculerPreparation(const EntreesPreparation& entrees);

// Figures of the sheet, with a decimal comma: ml and g to two decimals
// ("3,11"), drops to the nearest whole drop ("120"). Millilitres and drops
// are rounded as the label rounds them, so that the flavour's read the same
// on both; a weight at a half is rounded up.
QString texteVolume(double ml);
QString texteGrammes(double grammes);
QString texteGouttes(double gouttes);

// The sheet as plain text, one line per ingredient, to be pasted into notes
// or a message: its title, each ingredient ("Arôme : Fraise des bois —
// 3,00 ml, 3,11 g, 120 gouttes"), the total, the finished liquid and the
// notice; or the title and the sentence that says why it cannot be made.
QString texteFichePreparation(const FichePreparation& fiche);

#endif
