#include "app/MaFenetre.h"

void MaFenetre::exporterBase()
{
}

void MaFenetre::importerBase()
{
}
