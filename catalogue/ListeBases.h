#ifndef LISTEBASES_H
#define LISTEBASES_H

#include "catalogue/Base.h"
#include "catalogue/EtatChargement.h"
#include "catalogue/LectureCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

class EmpreinteFichier;

// The nicotine base catalogue. A new base is numbered with the list size at
// the moment it is appended.
class ListeBases
{
public:
    ListeBases();
    ListeBases(const ListeBases&) = delete;
    ListeBases& operator=(const ListeBases&) = delete;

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

    void ajouter(std::string nom, bool epuise, bool commande, int tauxPG, double tauxNico);
    void retirer(int i);
    int taille() const;

    int getNumero(int i) const;
    const std::string& getNom(int i) const;
    int getTauxPG(int i) const;
    int getTauxVG(int i) const;
    double getTauxNico(int i) const;
    // The file's value that could not be read as a nicotine, UTF-8, an
    // empty one included; nothing when the nicotine is a number. Written
    // back as it was until the nicotine is set.
    const std::optional<std::string>& getNicoIllisible(int i) const;
    bool getEpuise(int i) const;
    bool getCommande(int i) const;

    void setNom(int i, std::string nom);
    void setTauxPG(int i, int tauxPG);
    // Sets the nicotine, and forgets a file's value that could not be read.
    void setTauxNico(int i, double tauxNico);
    // The nicotine becomes 0, and `texte` is kept as the file's value.
    void setNicoIllisible(int i, std::string_view texte);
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
    std::deque<Base> liste;
    ValeursGardees gardees{UINT32_MAX};
};

#endif
