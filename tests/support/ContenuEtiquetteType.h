#ifndef CONTENUETIQUETTETYPE_H
#define CONTENUETIQUETTETYPE_H

#include "label/DessinEtiquette.h"

// The label the tests compose and draw: "Fraise des bois" number 12 by
// "Verger d'Odile", 30 ml at 10 % flavour, 5 % "Menthol" (the additive off),
// a 50/50 base at 6 mg, drops of 0.025 ml; the flavour's line as
// `affichageArome` says. A test changes the fields its case is about.
inline ContenuEtiquette contenuEtiquetteType(int affichageArome)
{
    ContenuEtiquette contenu;
    contenu.nomArome = QStringLiteral("Fraise des bois");
    contenu.affichageArome = affichageArome;
    contenu.numeroArome = 12;
    contenu.marqueArome = QStringLiteral("Verger d'Odile");
    contenu.additifActif = false;
    contenu.nomAlcool = QStringLiteral("Menthol");
    contenu.melange.quantite = 30;
    contenu.melange.pourcentageArome = 10;
    contenu.melange.pourcentageAlcool = 5;
    contenu.melange.tauxPGBase = 50;
    contenu.melange.tauxVGBase = 50;
    contenu.melange.nicotineBase = 6;
    contenu.melange.volumeGoutte = 0.025f;
    return contenu;
}

#endif
