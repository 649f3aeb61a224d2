#include "catalogue/NombreLu.h"

namespace NombreLu {

QString avecPoint(const QString& texte)
{
    const int virgule = texte.indexOf(QLatin1Char(','));
    if (virgule < 0 || texte.indexOf(QLatin1Char(','), virgule + 1) >= 0 || texte.contains(QLatin1Char('.')))
        return texte;
    QString point = texte;
    point[virgule] = QLatin1Char('.');
    return point;
}

} // namespace NombreLu
