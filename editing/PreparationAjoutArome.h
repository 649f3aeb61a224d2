#ifndef PREPARATIONAJOUTAROME_H
#define PREPARATIONAJOUTAROME_H

#include <QStringList>

class ListeAromes;

// What the add-flavour dialog is given and how it reads a drop count.
namespace PreparationAjoutArome {

// Smallest number n >= 1 that no flavour of `liste` carries.
int premierNumeroLibre(const ListeAromes& liste);

// The brands of the flavours, each once (exact, case-sensitive comparison;
// an empty brand counts as a brand), sorted by QString's case-sensitive
// order: "Zeta" comes before "alpha".
QStringList marquesConnues(const ListeAromes& liste);

// A dose given as drops per 10 ml of liquid, as a percentage: drops x volume
// of one drop (ml) is the flavour volume in 10 ml, and x 10 a percentage.
float pourcentageDepuisGouttes(int gouttes, float volumeGoutte);

} // namespace PreparationAjoutArome

#endif
