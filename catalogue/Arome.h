#ifndef AROME_H
#define AROME_H

#include "catalogue/TextesPartages.h"
#include "catalogue/ValeursGardees.h"

#include <QtGlobal>

#include <string>

// A flavour concentrate as its list (ListeAromes) holds it, in 64 bytes: the
// list keeps its maker and its picture's full path once for all the flavours
// that share them (TextesPartages), and the flavour holds their numbers; the
// small numbers share two words. Texts are UTF-8.
class Arome
{
public:
    // A maker or a picture path: its number in its list's pool.
    using Texte = TextesPartages::Indice;

    Arome(int numero, std::string nom, bool epuise, bool commande, Texte fabricant, float pourcentage,
          Texte image, int note);

    int getNumero() const;
    void setNumero(int numero);
    const std::string& getNom() const;
    void setNom(std::string nom);
    bool getEpuise() const;
    void setEpuise(bool epuise);
    bool getCommande() const;
    void setCommande(bool commande);
    Texte getFabricant() const;
    void setFabricant(Texte fabricant);
    float getPourcentage() const;
    void setPourcentage(float pourcentage);
    Texte getImage() const;
    void setImage(Texte image);
    int getNote() const;
    void setNote(int note);
    // Stock and alert threshold in hundredths of a millilitre, or
    // StockMl::nonSuivi (catalogue/StockMl.h).
    qint64 getStock() const;
    void setStock(qint64 centiemes);
    qint64 getSeuil() const;
    void setSeuil(qint64 centiemes);
    // Steeping time in days, or StockMl::sansMaturation.
    int getMaturation() const;
    void setMaturation(int jours);
    // The number of the values its list keeps as the file wrote them
    // (catalogue/ValeursGardees.h), or ValeursGardees::aucune; at most
    // gardeesMaximum.
    ValeursGardees::Indice getGardees() const;
    void setGardees(ValeursGardees::Indice indice);
    static constexpr ValeursGardees::Indice gardeesMaximum = (1u << 24) - 1;

private:
    std::string nom;
    int numero;
    float pourcentage;
    Texte fabricant;
    Texte image;
    // A stock or a threshold (nonSuivi, or at most StockMl::maximum, below
    // 2^37) and a steeping time (sansMaturation, or at most 36,500 days) are
    // held plus one, so that "none" is 0. One type for all the fields, so
    // that every compiler packs them alike.
    quint64 stockPlusUn : 40;
    quint64 maturationPlusUn : 16;
    quint64 note : 3;
    quint64 epuise : 1;
    quint64 commande : 1;
    quint64 seuilPlusUn : 40;
    quint64 gardees : 24;
};

#endif
