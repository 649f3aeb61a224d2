#include "label/ImpressionEtiquette.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>

bool imprimerEtiquette(QPrinter& imprimante, const QPixmap& etiquette)
{
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    peintre.drawPixmap(0, 0, etiquette);
    return peintre.end();
}
