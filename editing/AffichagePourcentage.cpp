/*
 * Derives how a dose is shown from its text in the catalogue file: the decimals are counted in
 * that text, and two values are equal when their texts are.
 */
#include "editing/AffichagePourcentage.h"

#include "catalogue/EcritureCatalogue.h"

#include <algorithm>

namespace AffichagePourcentage {

QString texteFichier(float valeur)
{
    return textePourcentage(valeur);
}

int decimales(float valeur)
{
    const QString texte = texteFichier(valeur);
    // An exponent form such as "1e-05" has no point to count from.
    if (texte.contains(QLatin1Char('e')))
        return decimalesMaximales;
    const int point = texte.indexOf(QLatin1Char('.'));
    // "12.345" has 6 characters and its point at 2, which gives 3; "12" gives 0, raised to 1
    // below.
    const int nombre = point < 0 ? 0 : texte.size() - point - 1;
    return std::clamp(nombre, 1, decimalesMaximales);
}

bool montreExactement(double affichee, float valeur)
{
    return texteFichier(static_cast<float>(affichee)) == texteFichier(valeur);
}

QString texteHorsChamp(float valeur)
{
    return QStringLiteral("Valeur enregistrée : %1 %, que ce champ ne peut pas afficher telle quelle. "
                          "Elle est gardée tant que vous ne modifiez pas ce champ.")
        .arg(texteFichier(valeur));
}

} // namespace AffichagePourcentage
