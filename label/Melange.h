#ifndef MELANGE_H
#define MELANGE_H

// The mix of one bottle, as the label states it. The flavour counts entirely
// as PG; the base fills the rest of the bottle and is split by its own PG and
// VG shares; the additive stays out of the mix (only its drops are printed).
//
// The steps keep the precision the label has always printed: each ml figure
// and the nicotine product are brought to a 32-bit float where the formulas
// say float(...), everything else is computed in double. This is what makes
// 5 ml of flavour 199.99... drops with a drop of 0.025 ml, 7.6 ml of PG in
// 10 ml a PG share of 75, and a nicotine of 2.55 print as 2.5.
//
// The calcul… functions are the mix's formulas under the names the program's
// definition gives them; they are kept so, each one separate, so that a
// figure of the label can be checked against its formula alone
// (tests/test_etiquette_melange.cpp) and TextesEtiquette only assembles them.

struct EntreesMelange
{
    int quantite = 0;              // Q, millilitres to produce
    double pourcentageArome = 0;   // pA, flavour dose in percent
    double pourcentageAlcool = 0;  // pX, additive dose in percent
    int tauxPGBase = 0;            // PG share of the base, percent
    int tauxVGBase = 0;            // VG share of the base, percent
    int nicotineBase = 0;          // N, nicotine of the base, mg/ml
    float volumeGoutte = 0.025f;   // V, volume of one drop, ml
};

// float(Q x pA / 100): the flavour, in ml.
float calculMlArome(const EntreesMelange& entrees);

// float(Q x pX / 100): the additive, in ml.
float calculMlAlcool(const EntreesMelange& entrees);

// float(Q - flavour ml): R, what the base fills, in ml.
float calculMlBase(const EntreesMelange& entrees);

// Flavour ml + PG x R / 100: the PG of the bottle, in ml.
double calculMlPG(const EntreesMelange& entrees);

// VG x R / 100: the VG of the bottle, in ml.
double calculMlVG(const EntreesMelange& entrees);

// 100 x P / (VG ml + P), truncated toward zero, with P = float(PG ml).
// The share does not depend on the quantity: with a quantity of 0 it is the
// share of a 100 ml bottle of the same mix. A mix with neither PG nor VG
// (no flavour, a base of 0/0) has a PG share of 0.
int calculTauxPG(const EntreesMelange& entrees);

// 100 - the PG share: the two always add up to 100.
int calculTauxVG(const EntreesMelange& entrees);

// float(round(10 x float(N x (1 - pA / 100))) / 10), halves away from zero:
// the base's nicotine diluted by the flavour alone, to one decimal.
float calculNicotine(const EntreesMelange& entrees);

// True when drops can be counted: a drop volume that is a finite number
// above 0. A damaged settings file can give 0.
bool volumeGoutteValide(float volumeGoutte);

// Flavour drops, flavour ml / V in double precision. Meaningful only with a
// valid drop volume.
double calculGouttesArome(const EntreesMelange& entrees);

// Additive drops, additive ml / V in double precision. Meaningful only with a
// valid drop volume.
double calculGouttesAlcool(const EntreesMelange& entrees);

#endif
