#ifndef MELANGE_H
#define MELANGE_H

#include "label/Fraction.h"

// The mix of one bottle, as the label states it. The flavour counts entirely
// as PG; the base fills the rest of the bottle and is split by its own PG and
// VG shares; the additive stays out of the mix (only its drops are printed).
//
// Every figure is worked out exactly, on the decimals the user typed
// (label/Fraction.h): the percentages and the base's nicotine as their
// fields show them (1.5 mg/ml is 3/2, so at 10 % of flavour the liquid holds
// exactly 1.35 mg/ml, printed 1.4), the drop
// volume as the decimal its 32-bit float stands for (0.025, not the float
// just above it). Only the printed figure is brought to its decimals, by the
// label's rules: the PG share truncated toward zero (45.7 gives 45, exactly
// 46 gives 46), the nicotine to one decimal and the millilitres to two,
// halves away from zero (2.55 gives 2.6, 0.105 ml gives 0.11), drops to the
// nearest whole drop, halves up. So 7.6 ml of PG in 10 ml is a share of 76
// and 5 ml of flavour with drops of 0.025 ml is exactly 200 drops.
//
// The label, its JPEG, its print, the sheet of labels and the preparation
// sheet all take their figures from these functions, so they never disagree.
// The calcul… functions are the mix's formulas under the names the program's
// definition gives them; they are kept so, each one separate, so that a
// figure of the label can be checked against its formula alone
// (tests/test_etiquette_melange.cpp) and TextesEtiquette only assembles them.

struct EntreesMelange
{
    int quantite = 0;             // Q, millilitres to produce
    double pourcentageArome = 0;  // pA, flavour dose in percent, as its field holds it
    double pourcentageAlcool = 0; // pX, additive dose in percent, as its field holds it
    int tauxPGBase = 0;           // PG share of the base, percent
    int tauxVGBase = 0;           // VG share of the base, percent
    double nicotineBase = 0;      // N, nicotine of the base, mg/ml, as its field holds it
    float volumeGoutte = 0.025f;  // V, volume of one drop, ml
};

// pA, pX and N as the decimals typed (Fraction::depuisDecimal).
Fraction pourcentageArome(const EntreesMelange& entrees);
Fraction pourcentageAlcool(const EntreesMelange& entrees);
Fraction nicotineBase(const EntreesMelange& entrees);

// Q x pA / 100: the flavour, in ml.
Fraction calculMlArome(const EntreesMelange& entrees);

// Q x pX / 100: the additive, in ml.
Fraction calculMlAlcool(const EntreesMelange& entrees);

// Q - flavour ml: R, what the base fills, in ml.
Fraction calculMlBase(const EntreesMelange& entrees);

// Flavour ml + PG x R / 100: the PG of the bottle, in ml.
Fraction calculMlPG(const EntreesMelange& entrees);

// VG x R / 100: the VG of the bottle, in ml.
Fraction calculMlVG(const EntreesMelange& entrees);

// 100 x PG ml / (PG ml + VG ml), truncated toward zero.
// The share does not depend on the quantity: with a quantity of 0 it is the
// share of a 100 ml bottle of the same mix. A mix with neither PG nor VG
// (no flavour, a base of 0/0) has a PG share of 0.
int calculTauxPG(const EntreesMelange& entrees);

// 100 - the PG share: the two always add up to 100.
int calculTauxVG(const EntreesMelange& entrees);

// N x (1 - pA / 100) brought to one decimal, halves away from zero: the
// base's nicotine diluted by the flavour alone.
Fraction calculNicotine(const EntreesMelange& entrees);

// The drop volume as the decimal typed; 0.025f is exactly 1/40.
Fraction volumeGoutte(const EntreesMelange& entrees);

// True when drops can be counted: a drop volume that is a finite number
// above 0 at Fraction::decimalesSaisies decimals. A damaged settings file can
// give 0.
bool volumeGoutteValide(float volumeGoutte);

// `ml` in drops of the mix's drop volume, exactly; undefined when the drop
// volume cannot count drops.
Fraction enGouttes(const Fraction& ml, const EntreesMelange& entrees);

// Flavour drops, flavour ml / V.
Fraction calculGouttesArome(const EntreesMelange& entrees);

// Additive drops, additive ml / V.
Fraction calculGouttesAlcool(const EntreesMelange& entrees);

#endif
