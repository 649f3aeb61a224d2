/*
 * Gives the apply and remove members empty bodies: these definitions change nothing.
 */
#include "app/MaFenetre.h"

void MaFenetre::modifierArome()
{
}

void MaFenetre::modifierBase()
{
}

void MaFenetre::modifierAlcool()
{
}

void MaFenetre::retirerArome()
{
}

void MaFenetre::retirerBase()
{
}

void MaFenetre::retirerAlcool()
{
}
