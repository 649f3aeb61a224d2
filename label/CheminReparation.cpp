/*
 * Builds the PNG path from the text alone, without touching the disk; both kinds of slash end a
 * folder name.
 */
#include "label/CheminReparation.h"

QString cheminReparation(const QString& chemin)
{
    const int debutNom = qMax(chemin.lastIndexOf(QLatin1Char('/')), chemin.lastIndexOf(QLatin1Char('\\'))) + 1;
    const int point = chemin.lastIndexOf(QLatin1Char('.'));
    const QString sansExtension = point >= debutNom ? chemin.left(point) : chemin;
    return sansExtension + QStringLiteral(".png");
}
