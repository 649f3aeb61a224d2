/*
 * Gives three MaFenetre methods empty bodies: calling them does nothing.
 */
#include "app/MaFenetre.h"

void MaFenetre::ajouterArome()
{
}

void MaFenetre::ajouterBase()
{
}

void MaFenetre::ajouterAlcool()
{
}
