/*
 * Gives MaFenetre::modifierOptions an empty body, so calling this definition has no effect.
 */
#include "app/MaFenetre.h"

void MaFenetre::modifierOptions()
{
}
