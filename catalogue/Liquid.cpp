/*
 * Keeps the numbers of an entry within bounds: the entry's number goes through Bornes::numero, at
 * construction and in its setter, and stock and threshold go through StockMl::borne in theirs.
 * Names, flags and the kept-values index are stored as given.
 */
#include "catalogue/Liquid.h"

#include "catalogue/Bornes.h"
#include "catalogue/StockMl.h"

#include <utility>

// In the initialisers the parameters hide the fields of the same name, so std::move(nom) empties
// the argument. Stock and threshold keep the -1 of their declarations.
Liquid::Liquid(int numero, std::string nom, bool epuise, bool commande)
    : nom(std::move(nom))
    , numero(Bornes::numero(numero))
    , epuise(epuise)
    , commande(commande)
{
}

int Liquid::getNumero() const { return numero; }
void Liquid::setNumero(int valeur) { numero = Bornes::numero(valeur); }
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
ValeursGardees::Indice Liquid::getGardees() const { return gardees; }
void Liquid::setGardees(ValeursGardees::Indice valeur) { gardees = valeur; }
