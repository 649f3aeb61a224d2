#ifndef PREPARATION_H
#define PREPARATION_H

#include "label/Melange.h"
#include "label/ReglagesBoosters.h"

#include <QString>
#include <QVector>

// The preparation sheet: what to pour for the bottle the label describes, in
// pouring order, in millilitres, grams and drops. It follows the label's own
// model and figures (label/Melange.h), worked out exactly as they are, so
// that the two never disagree:
//
//   flavour   F = Q x pA / 100 ml (the label's figure), weighed as PG;
//   additive  X = Q x pX / 100 ml, on top of Q, weighed as PG;
//   base      R = Q - F ml, weighed by its own shares:
//             R x (PG x 1.036 + VG x 1.261) / 100 g;
//   drops     ml / drop volume, for each ingredient, when the drop volume
//             can count drops (a number above 0).
//
// Nicotine's own weight is left out. With boosters, the base is made of
// B = R x N / booster strength ml of boosters, weighed by their own PG and VG
// shares, and R - B ml of a nicotine-free base whose PG share makes the whole
// base come out at the base's: (R x PG - B x PGb) / (R - B). The total weight
// is the same with or without boosters. With "pgVgSepares", the
// nicotine-free base (or a base without nicotine, with boosters on) is given
// as its PG and its VG, poured apart.
//
// The total is the exact sum brought to hundredths, and the rows are
// brought to hundredths so that they add up to it (each within a hundredth
// of its exact figure): the figures on the sheet add up, and a 10 ml bottle
// totals 10,00 ml. Drops are counted on the exact millilitres.
//
// Inputs that leave nothing sensible to pour give a plain sentence instead of
// figures; no figure is ever undefined.

// Densities, g/ml.
inline const Fraction densitePG{1036, 1000};
inline const Fraction densiteVG{1261, 1000};

// What the sheet is made from: the label's inputs as the window gives them
// (unapplied edits included) and the boosters of the dialog.
struct EntreesPreparation
{
    bool aromeChoisi = true; // false: no flavour to prepare (an empty catalogue)
    QString nomArome;
    QString nomBase;
    bool additifActif = false; // the additive is shown in the window
    QString nomAlcool;
    EntreesMelange melange;
    ReglagesBoosters boosters;
};

// What a row of the sheet pours, for the stock it comes out of.
enum class RoleIngredient { Arome,
                            Additif,
                            Base,
                            Boosters,
                            BaseSansNicotine,
                            Total };

// One row of the sheet.
struct LignePreparation
{
    QString ingredient; // "Arôme : Fraise des bois"
    RoleIngredient role = RoleIngredient::Total;
    Fraction ml;
    Fraction grammes;
    bool avecGouttes = false; // false: no drop count (the total, or no valid drop volume)
    Fraction gouttes;
};

struct FichePreparation
{
    // The flavour's name and the quantity: "Fraise des bois, 30 ml".
    QString titre;
    // The ingredients in pouring order: the flavour, the additive when it is
    // on, then the boosters and the nicotine-free base, or the base alone.
    QVector<LignePreparation> ingredients;
    // The sum of their figures as shown (ml and g to two decimals), without
    // drops.
    LignePreparation total;
    // When not empty, the sheet cannot be made and this sentence takes the
    // place of its rows (which are empty then).
    QString empechement;
    // A notice that goes with the rows (boosters not needed), or empty.
    QString remarque;
    // The bottles of boosters the boosters row pours, in hundredths, as the
    // row says them ("0,81 flacon"): brought to the hundredth from the exact
    // ml. 0 without boosters.
    qint64 flaconsBoosters = 0;
    // The finished liquid, as the label prints it:
    // "Liquide obtenu : PG/VG 55/45, Nicotine 5.4"; with the additive on,
    // "Liquide obtenu hors additif : ...", since, as on the label, the
    // additive is left out of these figures. Empty with `empechement`.
    QString resume;

    bool possible() const { return empechement.isEmpty(); }
};

FichePreparation calculerPreparation(const EntreesPreparation& entrees);

// Figures of the sheet, with a decimal comma: ml and g to two decimals
// ("3,11"), drops to the nearest whole drop ("120"), halves away from zero,
// as the label rounds its figures, so that the flavour's read the same on
// both.
QString texteVolume(const Fraction& ml);
QString texteGrammes(const Fraction& grammes);
QString texteGouttes(const Fraction& gouttes);

// The sheet as plain text, one line per ingredient, to be pasted into notes
// or a message: its title, each ingredient ("Arôme : Fraise des bois —
// 3,00 ml, 3,11 g, 120 gouttes"), the total, the finished liquid and the
// notice; or the title and the sentence that says why it cannot be made.
QString texteFichePreparation(const FichePreparation& fiche);

#endif
