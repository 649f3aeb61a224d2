#ifndef LISTEALCOOLS_H
#define LISTEALCOOLS_H

#include "catalogue/Alcool.h"

#include <memory>
#include <string>
#include <vector>

// The additive catalogue.
class ListeAlcools
{
public:
    ListeAlcools();
    ListeAlcools(const ListeAlcools&) = delete;
    ListeAlcools& operator=(const ListeAlcools&) = delete;

    void charger(std::string chemin);
    // Same as charger, from the bytes of a catalogue file.
    void chargerDepuisOctets(const std::string& octets);

    void ajouter(std::string nom, float pourcentage, bool epuise, bool commande);
    void retirer(int i);
    int taille() const;

    std::string getNom(int i) const;
    float getPourcentage(int i) const;
    bool getEpuise(int i) const;
    bool getCommande(int i) const;

    void setNom(int i, std::string nom);
    void setPourcentage(int i, float pourcentage);
    void setEpuise(int i, bool epuise);
    void setCommande(int i, bool commande);

private:
    std::vector<std::unique_ptr<Alcool>> liste;
};

#endif
