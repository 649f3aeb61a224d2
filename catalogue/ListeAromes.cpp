/*
 * Gives access by index to flavours whose maker and picture path are stored as indices into two
 * pools. Writing turns a text into its index through indice(), and reading turns the index back
 * through texte(), so callers only handle strings. Setting a stock, threshold or maturation also
 * forgets the file text kept for that field. Indices are not checked.
 */
#include "catalogue/ListeAromes.h"

#include <utility>

ListeAromes::ListeAromes() = default;

void ListeAromes::ajouter(int numero, std::string nom, bool epuise, bool commande,
                          std::string fabricant, float pourcentage, std::string image, int note)
{
    // The record goes at the end; the list is not sorted again here. Maker and picture become pool
    // indices before the record is built.
    liste.emplace_back(numero, std::move(nom), epuise, commande, fabricants.indice(fabricant),
                       pourcentage, images.indice(image), note);
}

// Only the record goes; the pools are left alone, so references to makers and pictures stay valid
// while later records move down by one index.
void ListeAromes::retirer(int i) { liste.erase(liste.begin() + i); }
int ListeAromes::taille() const { return static_cast<int>(liste.size()); }

int ListeAromes::getNumero(int i) const { return liste[i].getNumero(); }
const std::string& ListeAromes::getNom(int i) const { return liste[i].getNom(); }
const std::string& ListeAromes::getFabricant(int i) const { return fabricants.texte(liste[i].getFabricant()); }
float ListeAromes::getPourcentage(int i) const { return liste[i].getPourcentage(); }
const std::string& ListeAromes::getImage(int i) const { return images.texte(liste[i].getImage()); }
bool ListeAromes::getEpuise(int i) const { return liste[i].getEpuise(); }
bool ListeAromes::getCommande(int i) const { return liste[i].getCommande(); }
int ListeAromes::getNote(int i) const { return liste[i].getNote(); }

void ListeAromes::setNumero(int i, int v) { liste[i].setNumero(v); }
void ListeAromes::setNom(int i, std::string v) { liste[i].setNom(std::move(v)); }
// Points this record alone at another pool text; other flavours of the former maker keep theirs.
void ListeAromes::setFabricant(int i, std::string v) { liste[i].setFabricant(fabricants.indice(v)); }
void ListeAromes::setPourcentage(int i, float v) { liste[i].setPourcentage(v); }
void ListeAromes::setImage(int i, std::string v) { liste[i].setImage(images.indice(v)); }
void ListeAromes::setEpuise(int i, bool v) { liste[i].setEpuise(v); }
void ListeAromes::setCommande(int i, bool v) { liste[i].setCommande(v); }
void ListeAromes::setNote(int i, int v) { liste[i].setNote(v); }
qint64 ListeAromes::getStock(int i) const { return liste[i].getStock(); }
qint64 ListeAromes::getSeuil(int i) const { return liste[i].getSeuil(); }
void ListeAromes::setStock(int i, qint64 v)
{
    liste[i].setStock(v);
    garderTexte(i, ValeursGardees::Stock, {});
}
void ListeAromes::setSeuil(int i, qint64 v)
{
    liste[i].setSeuil(v);
    garderTexte(i, ValeursGardees::Seuil, {});
}
int ListeAromes::getMaturation(int i) const { return liste[i].getMaturation(); }
void ListeAromes::setMaturation(int i, int v)
{
    liste[i].setMaturation(v);
    // As for stock and threshold, the empty text forgets what the file wrote, so a text to be kept
    // must be given after the value is set.
    garderTexte(i, ValeursGardees::Maturation, {});
}
const std::string& ListeAromes::getTexteGarde(int i, ValeursGardees::Cle cle) const { return gardees.texte(liste[i], cle); }
void ListeAromes::garderTexte(int i, ValeursGardees::Cle cle, std::string_view texte) { gardees.garder(liste[i], cle, texte); }
