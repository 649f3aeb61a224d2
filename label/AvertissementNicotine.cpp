#include "label/AvertissementNicotine.h"

#include "label/Preparation.h"

namespace AvertissementNicotine {

Fraction nicotine(const EntreesMelange& entrees)
{
    return nicotineBase(entrees) * (Fraction(1) - pourcentageArome(entrees) / 100);
}

Fraction densite(const EntreesMelange& entrees)
{
    // The PG and VG of one millilitre of the bottle, split as the label's
    // mix splits them, whatever the quantity asked for.
    EntreesMelange millilitre = entrees;
    millilitre.quantite = 1;
    const Fraction pg = calculMlPG(millilitre);
    const Fraction vg = calculMlVG(millilitre);
    const Fraction total = pg + vg;
    if (!(total > 0))
        return densiteVG;
    return (pg * densitePG + vg * densiteVG) / total;
}

Fraction partMassique(const EntreesMelange& entrees)
{
    // N mg in a millilitre of ρ g, that is 1000 ρ mg: 100 N / (1000 ρ) %.
    return nicotine(entrees) / (Fraction(10) * densite(entrees));
}

Classe classer(const Fraction& partMassique)
{
    if (!partMassique.definie())
        return Classe::Mortel;
    if (!(partMassique > 0))
        return Classe::SansNicotine;
    if (partMassique >= 10)
        return Classe::Mortel;
    if (partMassique >= Fraction(5, 3))
        return Classe::Toxique;
    if (partMassique >= Fraction(1, 4))
        return Classe::Nocif;
    return Classe::SousLesSeuils;
}

Avertissement pour(Classe classe)
{
    Avertissement avertissement;
    avertissement.classe = classe;
    if (classe == Classe::SansNicotine)
        return avertissement;
    avertissement.precaution = QStringLiteral("Contient de la nicotine. Tenir hors de portée des enfants.");
    switch (classe) {
    case Classe::Mortel:
        avertissement.pictogramme = Pictogramme::TeteDeMort;
        avertissement.mention = QStringLiteral("Danger");
        avertissement.danger = QStringLiteral("Mortel en cas d'ingestion.");
        break;
    case Classe::Toxique:
        avertissement.pictogramme = Pictogramme::TeteDeMort;
        avertissement.mention = QStringLiteral("Danger");
        avertissement.danger = QStringLiteral("Toxique en cas d'ingestion.");
        break;
    case Classe::Nocif:
        avertissement.pictogramme = Pictogramme::PointExclamation;
        avertissement.mention = QStringLiteral("Attention");
        avertissement.danger = QStringLiteral("Nocif en cas d'ingestion.");
        break;
    case Classe::SousLesSeuils:
    case Classe::SansNicotine:
        break;
    }
    return avertissement;
}

Avertissement pour(const EntreesMelange& entrees)
{
    // A nicotine that could not be worked out is no proof that there is
    // none: classer counts it as the highest class.
    const Fraction n = nicotine(entrees);
    if (n.definie() && !(n > 0))
        return pour(Classe::SansNicotine);
    return pour(classer(partMassique(entrees)));
}

} // namespace AvertissementNicotine
