#ifndef LISTEALCOOLS_H
#define LISTEALCOOLS_H

#include "catalogue/Alcool.h"
#include "catalogue/EtatChargement.h"
#include "catalogue/LectureCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

class EmpreinteFichier;

// The additive catalogue.
class ListeAlcools
{
public:
    ListeAlcools();
    ListeAlcools(const ListeAlcools&) = delete;
    ListeAlcools& operator=(const ListeAlcools&) = delete;

    // Appends the records of the file `chemin` (UTF-8) and sorts the list by
    // name. Says what became of the file: a file that could not be read (see
    // EtatChargement) leaves the list as it was. `lue`, when given, receives
    // the fingerprint of the file as it was read.
    EtatChargement charger(std::string chemin, EmpreinteFichier* lue = nullptr);
    // Same as charger, from the bytes of a catalogue file: Charge, or
    // Incompris for bytes that are not blank but hold no record.
    EtatChargement chargerDepuisOctets(const std::string& octets);
    EtatChargement chargerDepuisOctets(const char* octets, std::size_t taille);
    // Appends the records that the walk `parcourir` finds and sorts the list
    // by name: Charge, or Incompris when the walk met lines that are not
    // blank but no record. A walk that gives up (a file that could not be
    // read to its end) leaves the list as it was, and gives nothing.
    std::optional<EtatChargement> lire(const LectureCatalogue::Parcours& parcourir);

    void ajouter(std::string nom, float pourcentage, bool epuise, bool commande);
    void retirer(int i);
    int taille() const;

    const std::string& getNom(int i) const;
    float getPourcentage(int i) const;
    bool getEpuise(int i) const;
    bool getCommande(int i) const;

    void setNom(int i, std::string nom);
    void setPourcentage(int i, float pourcentage);
    void setEpuise(int i, bool epuise);
    void setCommande(int i, bool commande);

    qint64 getStock(int i) const;
    qint64 getSeuil(int i) const;
    void setStock(int i, qint64 centiemes);
    void setSeuil(int i, qint64 centiemes);

    // The text of `cle` as the file wrote it, kept because the entry cannot
    // hold it as written (catalogue/ValeursGardees.h), and written back in
    // its place; empty when the entry holds the file's value. Setting the
    // field (setStock...) forgets it.
    const std::string& getTexteGarde(int i, ValeursGardees::Cle cle) const;
    void garderTexte(int i, ValeursGardees::Cle cle, std::string_view texte);

private:
    std::deque<Alcool> liste;
    ValeursGardees gardees{UINT32_MAX};
};

#endif
