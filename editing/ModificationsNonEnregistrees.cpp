#include "editing/ModificationsNonEnregistrees.h"

#include <QStringList>

namespace ModificationsNonEnregistrees {

QString titre()
{
    return QStringLiteral("Modifications non enregistrées");
}

QString texte(bool aromes, bool bases, bool alcools)
{
    QStringList listes;
    if (aromes)
        listes << QStringLiteral("la liste d'arômes");
    if (bases)
        listes << QStringLiteral("la liste de bases");
    if (alcools)
        listes << QStringLiteral("la liste d'additifs");
    if (listes.isEmpty())
        return QString();

    QString enumeration = listes.takeLast();
    if (!listes.isEmpty())
        enumeration = listes.join(QStringLiteral(", ")) + QStringLiteral(" et ") + enumeration;
    return QStringLiteral("Des modifications de %1 n'ont pas été enregistrées.\n"
                          "Voulez-vous les enregistrer avant de quitter ?")
        .arg(enumeration);
}

} // namespace ModificationsNonEnregistrees
