#ifndef AFFICHAGEPOURCENTAGE_H
#define AFFICHAGEPOURCENTAGE_H

#include <QString>

// How a percentage field of the panels shows a dose: with the decimals the
// dose has in the catalogue file, not a fixed one, so that 12.345 % shows as
// 12.345 and not as 12.3.
namespace AffichagePourcentage {

// Most decimals a field shows.
const int decimalesMaximales = 6;

// The dose as the catalogue file writes it (textePourcentage: 6 significant
// digits, "12.345", "1.66667", "1e-05").
QString texteFichier(float valeur);

// Decimals a field needs to show `valeur` as the file writes it: at least
// one, at most decimalesMaximales.
int decimales(float valeur);

// True when a field that holds `affichee` shows `valeur` as the file writes
// it: false for a dose that needs more decimals than decimalesMaximales, or
// that the field's range cut.
bool montreExactement(double affichee, float valeur);

// What the field says, in its tooltip, of a dose it cannot show as it is.
QString texteHorsChamp(float valeur);

} // namespace AffichagePourcentage

#endif
