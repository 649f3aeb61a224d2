/*
 * An empty body for getListeCommande(): calling this definition does nothing.
 */
#include "app/MaFenetre.h"

void MaFenetre::getListeCommande()
{
}
