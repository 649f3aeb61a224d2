/*
 * Stores each distinct text once and identifies it by its position in `textes`.
 */
#include "catalogue/TextesPartages.h"

TextesPartages::TextesPartages() = default;

TextesPartages::Indice TextesPartages::indice(std::string_view texte)
{
    // Repeated requests for one text skip the search; the size test covers the empty store.
    if (dernier < textes.size() && textes[dernier] == texte)
        return dernier;
    const auto trouve = indices.find(texte);
    if (trouve != indices.end()) {
        dernier = trouve->second;
        return dernier;
    }
    dernier = static_cast<Indice>(textes.size());
    textes.emplace_back(texte);
    indices.emplace(textes.back(), dernier);
    return dernier;
}

const std::string& TextesPartages::texte(Indice i) const
{
    return textes[i];
}
