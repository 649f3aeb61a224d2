/*
 * Gives access by index to additives held in a deque, without checking the index. Setting a stock
 * or threshold also drops the file text kept for that field, so that record and kept text do not
 * disagree.
 */
#include "catalogue/ListeAlcools.h"

#include <utility>

ListeAlcools::ListeAlcools() = default;

void ListeAlcools::ajouter(std::string nom, float pourcentage, bool epuise, bool commande)
{
    liste.emplace_back(std::move(nom), pourcentage, epuise, commande);
}

// Later records move down by one: after retirer(1), the former record 2 answers to index 1. An
// index outside the list is undefined behaviour.
void ListeAlcools::retirer(int i) { liste.erase(liste.begin() + i); }
int ListeAlcools::taille() const { return static_cast<int>(liste.size()); }

const std::string& ListeAlcools::getNom(int i) const { return liste[i].getNom(); }
float ListeAlcools::getPourcentage(int i) const { return liste[i].getPourcentage(); }
bool ListeAlcools::getEpuise(int i) const { return liste[i].getEpuise(); }
bool ListeAlcools::getCommande(int i) const { return liste[i].getCommande(); }

void ListeAlcools::setNom(int i, std::string v) { liste[i].setNom(std::move(v)); }
void ListeAlcools::setPourcentage(int i, float v) { liste[i].setPourcentage(v); }
void ListeAlcools::setEpuise(int i, bool v) { liste[i].setEpuise(v); }
void ListeAlcools::setCommande(int i, bool v) { liste[i].setCommande(v); }
qint64 ListeAlcools::getStock(int i) const { return liste[i].getStock(); }
qint64 ListeAlcools::getSeuil(int i) const { return liste[i].getSeuil(); }
void ListeAlcools::setStock(int i, qint64 v)
{
    liste[i].setStock(v);
    // An empty text forgets the kept one. Code that needs both must therefore set the number first
    // and call garderTexte afterwards.
    garderTexte(i, ValeursGardees::Stock, {});
}
void ListeAlcools::setSeuil(int i, qint64 v)
{
    liste[i].setSeuil(v);
    garderTexte(i, ValeursGardees::Seuil, {});
}
const std::string& ListeAlcools::getTexteGarde(int i, ValeursGardees::Cle cle) const { return gardees.texte(liste[i], cle); }
void ListeAlcools::garderTexte(int i, ValeursGardees::Cle cle, std::string_view texte) { gardees.garder(liste[i], cle, texte); }
