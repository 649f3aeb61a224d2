/*
 * Gives access by index to bases, and keeps the nicotine number in step with the file's unreadable
 * text, if any. A base has either a usable nicotine or a 0 accompanied by that text, and both
 * nicotine setters update the two together.
 */
#include "catalogue/ListeBases.h"

#include <utility>

ListeBases::ListeBases() = default;

void ListeBases::ajouter(std::string nom, bool epuise, bool commande, int tauxPG, double tauxNico)
{
    // taille() is read before the record is added: with three bases present, the new one is given
    // 3. Removing a base does not renumber the others, so number and index can differ.
    liste.emplace_back(taille(), std::move(nom), epuise, commande, tauxPG, tauxNico);
}

void ListeBases::retirer(int i) { liste.erase(liste.begin() + i); }
int ListeBases::taille() const { return static_cast<int>(liste.size()); }

int ListeBases::getNumero(int i) const { return liste[i].getNumero(); }
const std::string& ListeBases::getNom(int i) const { return liste[i].getNom(); }
int ListeBases::getTauxPG(int i) const { return liste[i].getTauxPG(); }
int ListeBases::getTauxVG(int i) const { return liste[i].getTauxVG(); }
double ListeBases::getTauxNico(int i) const { return liste[i].getTauxNico(); }
const std::optional<std::string>& ListeBases::getNicoIllisible(int i) const
{
    return gardees.garde(liste[i], ValeursGardees::Nicotine);
}
bool ListeBases::getEpuise(int i) const { return liste[i].getEpuise(); }
bool ListeBases::getCommande(int i) const { return liste[i].getCommande(); }

void ListeBases::setNom(int i, std::string v) { liste[i].setNom(std::move(v)); }
void ListeBases::setTauxPG(int i, int v) { liste[i].setTauxPG(v); }
void ListeBases::setTauxNico(int i, double v)
{
    liste[i].setTauxNico(v);
    // Passes std::nullopt rather than an empty text, because an empty text counts as an unreadable
    // value here.
    gardees.garderTel(liste[i], ValeursGardees::Nicotine, std::nullopt);
}
void ListeBases::setNicoIllisible(int i, std::string_view texte)
{
    // Calls the record's own setter; the 0 stands in for the number while the text tells it from a
    // real 0.
    liste[i].setTauxNico(0);
    gardees.garderTel(liste[i], ValeursGardees::Nicotine, texte);
}
void ListeBases::setEpuise(int i, bool v) { liste[i].setEpuise(v); }
void ListeBases::setCommande(int i, bool v) { liste[i].setCommande(v); }
qint64 ListeBases::getStock(int i) const { return liste[i].getStock(); }
qint64 ListeBases::getSeuil(int i) const { return liste[i].getSeuil(); }
void ListeBases::setStock(int i, qint64 v)
{
    liste[i].setStock(v);
    garderTexte(i, ValeursGardees::Stock, {});
}
void ListeBases::setSeuil(int i, qint64 v)
{
    liste[i].setSeuil(v);
    garderTexte(i, ValeursGardees::Seuil, {});
}
const std::string& ListeBases::getTexteGarde(int i, ValeursGardees::Cle cle) const { return gardees.texte(liste[i], cle); }
void ListeBases::garderTexte(int i, ValeursGardees::Cle cle, std::string_view texte) { gardees.garder(liste[i], cle, texte); }
