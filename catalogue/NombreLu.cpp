/*
 * Reads decimal numbers whose mark may be a comma. Both functions take the comma's position from
 * the same helper, so they accept the same texts.
 */
#include "catalogue/NombreLu.h"

#include <QVarLengthArray>

namespace {

// Index of the decimal comma to read as a point, or -1.
qsizetype virguleDecimale(QStringView texte)
{
    const qsizetype virgule = texte.indexOf(QLatin1Char(','));
    // A second comma or any point rules the comma out: "12,5" gives 2, while "1,2,3" and "1,234.5"
    // give -1.
    if (virgule < 0 || texte.indexOf(QLatin1Char(','), virgule + 1) >= 0 || texte.contains(QLatin1Char('.')))
        return -1;
    return virgule;
}

} // namespace

namespace NombreLu {

QString avecPoint(const QString& texte)
{
    const qsizetype virgule = virguleDecimale(texte);
    if (virgule < 0)
        return texte;
    QString point = texte;
    point[static_cast<int>(virgule)] = QLatin1Char('.');
    return point;
}

float decimal(QStringView texte)
{
    const qsizetype virgule = virguleDecimale(texte);
    if (virgule < 0)
        return texte.toFloat();
    // A QStringView gives no write access to its characters, so the swap is made in a local copy.
    QVarLengthArray<QChar, 64> point(texte.begin(), texte.end());
    point[static_cast<int>(virgule)] = QLatin1Char('.');
    return QStringView(point.constData(), point.size()).toFloat();
}

} // namespace NombreLu
