#ifndef LISTEAROMES_H
#define LISTEAROMES_H

#include "catalogue/Arome.h"
#include "catalogue/EtatChargement.h"
#include "catalogue/LectureCatalogue.h"

#include "catalogue/TextesPartages.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

class EmpreinteFichier;

// The flavour catalogue. A record's index is its identity for the rest of the
// program; the index passed to the accessors must lie in 0 <= i < taille().
//
// The records lie end to end, by value (a std::deque, which never copies
// them to grow), and the makers and picture paths are kept once each in the
// list's pools. A reference to a name holds until the list next loads or
// removes a record, and changes with setNom; a reference to a maker or a
// picture path holds as long as the list.
class ListeAromes
{
public:
    ListeAromes();
    ListeAromes(const ListeAromes&) = delete;
    ListeAromes& operator=(const ListeAromes&) = delete;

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

    void ajouter(int numero, std::string nom, bool epuise, bool commande, std::string fabricant,
                 float pourcentage, std::string image, int note);
    void retirer(int i);
    int taille() const;

    int getNumero(int i) const;
    const std::string& getNom(int i) const;
    const std::string& getFabricant(int i) const;
    float getPourcentage(int i) const;
    const std::string& getImage(int i) const;
    bool getEpuise(int i) const;
    bool getCommande(int i) const;
    int getNote(int i) const;

    void setNumero(int i, int numero);
    void setNom(int i, std::string nom);
    void setFabricant(int i, std::string fabricant);
    void setPourcentage(int i, float pourcentage);
    void setImage(int i, std::string image);
    void setEpuise(int i, bool epuise);
    void setCommande(int i, bool commande);
    void setNote(int i, int note);

    qint64 getStock(int i) const;
    qint64 getSeuil(int i) const;
    void setStock(int i, qint64 centiemes);
    void setSeuil(int i, qint64 centiemes);
    int getMaturation(int i) const;
    void setMaturation(int i, int jours);

    // The text of `cle` as the file wrote it, kept because the entry cannot
    // hold it as written (catalogue/ValeursGardees.h), and written back in
    // its place; empty when the entry holds the file's value. Setting the
    // field (setStock...) forgets it.
    const std::string& getTexteGarde(int i, ValeursGardees::Cle cle) const;
    void garderTexte(int i, ValeursGardees::Cle cle, std::string_view texte);

private:
    std::deque<Arome> liste;
    ValeursGardees gardees{Arome::gardeesMaximum};
    TextesPartages fabricants;
    TextesPartages images;
};

#endif
