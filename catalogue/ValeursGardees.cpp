/*
 * Keeps rows of four optional texts, where number n means row n - 1 and 0 means no row. Reads end
 * in garde and writes in garderTel, which appends a row only when a text comes for a number that
 * has none. Rows are never removed, so a number once given stays good.
 */
#include "catalogue/ValeursGardees.h"

namespace {
// Returned by reference when there is nothing to give, hence objects that outlive the call.
const std::optional<std::string> aucun;
const std::string rien;
} // namespace

ValeursGardees::ValeursGardees(Indice plusGrand)
    : plusGrand(plusGrand)
{
}

const std::optional<std::string>& ValeursGardees::garde(Indice indice, Cle cle) const
{
    if (indice == aucune || indice > textes.size())
        return aucun;
    return textes[indice - 1][cle];
}

const std::string& ValeursGardees::texte(Indice indice, Cle cle) const
{
    const std::optional<std::string>& texte = garde(indice, cle);
    return texte ? *texte : rien;
}

ValeursGardees::Indice ValeursGardees::garderTel(Indice indice, Cle cle, std::optional<std::string_view> texte)
{
    if (indice == aucune || indice > textes.size()) {
        // Forgetting a text that has no row must not create one.
        if (!texte || textes.size() >= plusGrand)
            return indice;
        textes.emplace_back();
        indice = static_cast<Indice>(textes.size());
    }
    if (texte)
        textes[indice - 1][cle].emplace(*texte);
    else
        textes[indice - 1][cle].reset();
    return indice;
}

ValeursGardees::Indice ValeursGardees::garder(Indice indice, Cle cle, std::string_view texte)
{
    return garderTel(indice, cle, texte.empty() ? std::nullopt : std::optional<std::string_view>(texte));
}
