/*
 * Reads and words a count of bottles through StockMl, adding the upper limit and the French
 * plural.
 */
#include "label/StockBoosters.h"

#include "catalogue/StockMl.h"

namespace StockBoosters {

qint64 lire(const QString& valeur)
{
    const qint64 centiemes = StockMl::lire(valeur);
    return centiemes > maximum ? StockMl::nonSuivi : centiemes;
}

QString texteFlacons(qint64 centiemes)
{
    // Compared in hundredths: 199 gives "1,99 flacon", 200 "2 flacons".
    return StockMl::texteAffiche(centiemes) + (centiemes >= 200 ? QStringLiteral(" flacons") : QStringLiteral(" flacon"));
}

} // namespace StockBoosters
