/*
 * Builds the French title and questions shown when unsaved catalogue changes meet a closing
 * window. Both question functions turn their three flags into one phrase through a shared helper
 * and put it in place of %1; with no flag set, they return an empty string.
 */
#include "editing/ModificationsNonEnregistrees.h"

#include <QStringList>

namespace ModificationsNonEnregistrees {

QString titre()
{
    return QStringLiteral("Modifications non enregistrées");
}

namespace {

// "la liste d'arômes", "la liste de bases et la liste d'additifs"...
QString enumerer(bool aromes, bool bases, bool alcools)
{
    QStringList listes;
    if (aromes)
        listes << QStringLiteral("la liste d'arômes");
    if (bases)
        listes << QStringLiteral("la liste de bases");
    if (alcools)
        listes << QStringLiteral("la liste d'additifs");
    // takeLast below needs at least one element.
    if (listes.isEmpty())
        return QString();

    // The last name is set aside so that " et " comes before it alone. Three flags give "la liste
    // d'arômes, la liste de bases et la liste d'additifs"; a single flag leaves nothing to join,
    // and its name stands by itself.
    QString enumeration = listes.takeLast();
    if (!listes.isEmpty())
        enumeration = listes.join(QStringLiteral(", ")) + QStringLiteral(" et ") + enumeration;
    return enumeration;
}

} // namespace

QString texte(bool aromes, bool bases, bool alcools)
{
    const QString enumeration = enumerer(aromes, bases, alcools);
    if (enumeration.isEmpty())
        return QString();
    return QStringLiteral("Des modifications de %1 n'ont pas été enregistrées.\n"
                          "Voulez-vous les enregistrer avant de quitter ?")
        .arg(enumeration);
}

QString texteApresRestauration(bool aromes, bool bases, bool alcools)
{
    const QString enumeration = enumerer(aromes, bases, alcools);
    if (enumeration.isEmpty())
        return QString();
    return QStringLiteral("Les données ont été restaurées pendant que Brumelle était ouvert : les catalogues "
                          "restaurés seront chargés au prochain démarrage.\n"
                          "Des modifications de %1, faites avant la restauration, n'ont pas été enregistrées ; "
                          "les enregistrer remplacerait les données restaurées.\n\n"
                          "Quitter sans les enregistrer ?")
        .arg(enumeration);
}

} // namespace ModificationsNonEnregistrees
