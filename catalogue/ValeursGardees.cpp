#include "catalogue/ValeursGardees.h"

namespace {
const std::string rien;
} // namespace

ValeursGardees::ValeursGardees(Indice plusGrand)
    : plusGrand(plusGrand)
{
}

const std::string& ValeursGardees::texte(Indice indice, Cle cle) const
{
    if (indice == aucune || indice > textes.size())
        return rien;
    return textes[indice - 1][cle];
}

ValeursGardees::Indice ValeursGardees::garder(Indice indice, Cle cle, std::string_view texte)
{
    if (indice == aucune || indice > textes.size()) {
        if (texte.empty() || textes.size() >= plusGrand)
            return indice;
        textes.emplace_back();
        indice = static_cast<Indice>(textes.size());
    }
    textes[indice - 1][cle].assign(texte);
    return indice;
}
