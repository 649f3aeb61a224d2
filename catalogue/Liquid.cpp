#include "catalogue/Liquid.h"

#include "catalogue/StockMl.h"

#include <utility>

namespace {
int borneNumero(int numero)
{
    return numero > 0 ? numero : 0;
}
} // namespace

Liquid::Liquid(int numero, std::string nom, bool epuise, bool commande)
    : numero(borneNumero(numero))
    , nom(std::move(nom))
    , epuise(epuise)
    , commande(commande)
{
}

Liquid::~Liquid() = default;

int Liquid::getNumero() const { return numero; }
void Liquid::setNumero(int valeur) { numero = borneNumero(valeur); }
const std::string& Liquid::getNom() const { return nom; }
void Liquid::setNom(std::string valeur) { nom = std::move(valeur); }
bool Liquid::getEpuise() const { return epuise; }
void Liquid::setEpuise(bool valeur) { epuise = valeur; }
bool Liquid::getCommande() const { return commande; }
void Liquid::setCommande(bool valeur) { commande = valeur; }
qint64 Liquid::getStock() const { return stock; }
void Liquid::setStock(qint64 valeur) { stock = StockMl::borne(valeur); }
qint64 Liquid::getSeuil() const { return seuil; }
void Liquid::setSeuil(qint64 valeur) { seuil = StockMl::borne(valeur); }
