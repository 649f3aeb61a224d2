/*
 * Works out, from the flavour list and without changing it, a free number and the known brands,
 * and converts drops to a percentage.
 */
#include "editing/PreparationAjoutArome.h"

#include "catalogue/ListeAromes.h"

#include <set>

namespace PreparationAjoutArome {

int premierNumeroLibre(const ListeAromes& liste)
{
    std::set<int> pris;
    for (int i = 0; i < liste.taille(); ++i)
        pris.insert(liste.getNumero(i));
    // With 1, 2 and 4 taken, the search stops at 3; duplicates and numbers below 1 do not affect
    // it.
    int numero = 1;
    while (pris.count(numero) != 0)
        ++numero;
    return numero;
}

QStringList marquesConnues(const ListeAromes& liste)
{
    QStringList marques;
    for (int i = 0; i < liste.taille(); ++i) {
        const std::string fabricant = liste.getFabricant(i);
        const QString marque = QString::fromUtf8(fabricant.data(), static_cast<int>(fabricant.size()));
        if (!marques.contains(marque, Qt::CaseSensitive))
            marques.append(marque);
    }
    marques.sort(Qt::CaseSensitive);
    return marques;
}

float pourcentageDepuisGouttes(int gouttes, float volumeGoutte)
{
    // 20 drops of 0.05 ml make 1 ml in 10 ml, so 10 %.
    return static_cast<float>(gouttes * volumeGoutte * 10);
}

} // namespace PreparationAjoutArome
