/*
 * Frees the previous label pixmap, then loads the template and shows it.
 */
#include "app/MaFenetre.h"

#include <QLabel>
#include <QPixmap>

bool MaFenetre::creerEtiquette()
{
    delete pixmapEtiquette;
    pixmapEtiquette = new QPixmap(QStringLiteral(":/etiquette.png"));
    apercuEtiquette->setPixmap(*pixmapEtiquette);
    return false;
}
