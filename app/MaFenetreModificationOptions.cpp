#include "app/MaFenetre.h"

#include "app/FenOptions.h"

// Opens the options dialog on the settings read at start-up. What it saves
// takes effect at the next start.
void MaFenetre::modifierOptions()
{
    auto* fenetre = new FenOptions(quantiteDefaut, volumeGoutte, affichageArome, this);
    fenetre->exec();
    delete fenetre;
}
