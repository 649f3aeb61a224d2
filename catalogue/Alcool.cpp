/*
 * Holds an additive's values and bounds the numeric ones as they enter, so the getters can return
 * the members without checking them. The dose goes through Bornes in both the constructor and its
 * setter; stock and threshold go through StockMl::borne in their setters.
 */
#include "catalogue/Alcool.h"

#include "catalogue/Bornes.h"

#include "catalogue/StockMl.h"

#include <utility>

// Stock, threshold and kept-values index are not parameters: they start at the header's "none"
// values until their setters are called.
Alcool::Alcool(std::string nom, float pourcentage, bool epuise, bool commande)
    : nom(std::move(nom))
    , pourcentage(Bornes::pourcentage(pourcentage))
    , epuise(epuise)
    , commande(commande)
{
}

const std::string& Alcool::getNom() const { return nom; }
void Alcool::setNom(std::string valeur) { nom = std::move(valeur); }
float Alcool::getPourcentage() const { return pourcentage; }
void Alcool::setPourcentage(float valeur) { pourcentage = Bornes::pourcentage(valeur); }
bool Alcool::getEpuise() const { return epuise; }
void Alcool::setEpuise(bool valeur) { epuise = valeur; }
bool Alcool::getCommande() const { return commande; }
void Alcool::setCommande(bool valeur) { commande = valeur; }
qint64 Alcool::getStock() const { return stock; }
void Alcool::setStock(qint64 valeur) { stock = StockMl::borne(valeur); }
qint64 Alcool::getSeuil() const { return seuil; }
void Alcool::setSeuil(qint64 valeur) { seuil = StockMl::borne(valeur); }
ValeursGardees::Indice Alcool::getGardees() const { return gardees; }
void Alcool::setGardees(ValeursGardees::Indice valeur) { gardees = valeur; }
