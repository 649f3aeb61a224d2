/*
 * Gives enregistrer() and imprimer() empty bodies: calling these definitions does nothing.
 */
#include "app/MaFenetre.h"

void MaFenetre::enregistrer()
{
}

void MaFenetre::imprimer()
{
}
