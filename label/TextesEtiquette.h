#ifndef TEXTESETIQUETTE_H
#define TEXTESETIQUETTE_H

#include "label/Melange.h"

#include <QString>

// The texts of the label lines, from the mix and the fields of the window.

// "Numéro 12" in mode 0, the brand in mode 1, nothing in any other mode.
QString texteSecondeLigne(int affichageArome, int numeroArome, const QString& marqueArome);

// True when the mode puts a second line under the name.
bool secondeLigneAffichee(int affichageArome);

// The flavour dose: "10% = 3.00ml ≈ 120gts", the percentage as typed, the
// ml to two decimals and the drops to the nearest whole drop (label/Melange.h).
// The drop count is left out ("10% = 10.00ml") when the exact drops,
// truncated, pass 199 (exactly 200 drops gives none), and when the drop
// volume cannot count drops (volumeGoutteValide).
QString texteDose(const EntreesMelange& entrees);

// The additive: its name, a blank and its drops ("Menthol 60gts"), with no
// limit; its name alone when the drop volume cannot count drops.
QString texteAdditif(const QString& nomAlcool, const EntreesMelange& entrees);

// "PG/VG 55/45".
QString texteRatio(const EntreesMelange& entrees);

// "Nicotine 5.4", no unit.
QString texteNicotine(const EntreesMelange& entrees);

#endif
