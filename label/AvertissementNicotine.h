#ifndef AVERTISSEMENTNICOTINE_H
#define AVERTISSEMENTNICOTINE_H

#include "label/Melange.h"

#include <QString>

// The warning a bottle with nicotine carries, after the classification of a
// mixture by its nicotine content for acute oral toxicity (nicotine's acute
// toxicity estimate: 5 mg/kg). The finished liquid holds N mg/ml of
// nicotine, the base's diluted by the flavour, and weighs ρ g/ml, from its
// PG and VG (1.036 and 1.261 g/ml, as the preparation sheet weighs them):
// nicotine makes w = N / (10 ρ) % of its mass. Then:
//
//   w >= 10 %            skull and crossbones, "Danger", "Mortel en cas d'ingestion."
//   5/3 % <= w < 10 %    skull and crossbones, "Danger", "Toxique en cas d'ingestion."
//   1/4 % <= w < 5/3 %   exclamation mark, "Attention", "Nocif en cas d'ingestion."
//   0 < w < 1/4 %        no pictogram
//
// and any N above 0 adds "Contient de la nicotine. Tenir hors de portée des
// enfants." Every figure is exact, worked out on the decimals typed
// (label/Fraction.h), so that a liquid exactly at a threshold is classed as
// the threshold says: 7 mg/ml of base, 63 % of flavour, all PG, is exactly
// 0.25 %. A 3 mg/ml 50/50 liquid gets the exclamation mark, 1.5 mg/ml none,
// a 20 mg/ml booster the skull.
namespace AvertissementNicotine {

enum class Classe {
    SansNicotine, // N = 0: no warning at all
    SousLesSeuils,
    Nocif,
    Toxique,
    Mortel
};

enum class Pictogramme { Aucun,
                         PointExclamation,
                         TeteDeMort };

// N: the nicotine of the finished liquid, mg/ml, exactly (not rounded as
// the label prints it): the base's times (1 - flavour % / 100).
Fraction nicotine(const EntreesMelange& entrees);

// ρ: the finished liquid's density, g/ml, from its shares of PG (the base's
// and the flavour's) and VG, whatever the quantity. A mix with neither PG nor
// VG counts as all VG, as the label's ratio says (0/100).
Fraction densite(const EntreesMelange& entrees);

// w: nicotine's share of the liquid's mass, in percent.
Fraction partMassique(const EntreesMelange& entrees);

// The class of a liquid whose nicotine makes `partMassique` % of its mass.
// A share that could not be worked out (a figure beyond any bottle) counts
// as the highest class.
Classe classer(const Fraction& partMassique);

struct Avertissement
{
    Classe classe = Classe::SansNicotine;
    Pictogramme pictogramme = Pictogramme::Aucun;
    QString mention;    // "Danger", "Attention"; empty without a pictogram
    QString danger;     // "Mortel en cas d'ingestion."...; empty without a pictogram
    QString precaution; // empty without nicotine

    bool present() const { return classe != Classe::SansNicotine; }
};

Avertissement pour(Classe classe);
Avertissement pour(const EntreesMelange& entrees);

} // namespace AvertissementNicotine

#endif
