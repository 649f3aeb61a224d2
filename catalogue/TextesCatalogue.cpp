/*
 * Builds the phrases that the save questions insert into their sentences.
 */
#include "catalogue/TextesCatalogue.h"

namespace TextesCatalogue {

QString entreesDe(const QString& liste, int entrees)
{
    // 0 and 1 need wordings of their own, as "les %1 entrées" suits only a plural.
    if (entrees == 0)
        return liste + QStringLiteral(", qui est vide,");
    if (entrees == 1)
        return QStringLiteral("l'unique entrée de ") + liste;
    return QStringLiteral("les %1 entrées de ").arg(entrees) + liste;
}

QString avecMajuscule(QString texte)
{
    if (!texte.isEmpty())
        texte[0] = texte.at(0).toUpper();
    return texte;
}

} // namespace TextesCatalogue
