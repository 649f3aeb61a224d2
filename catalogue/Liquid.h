#ifndef LIQUID_H
#define LIQUID_H

#include "catalogue/ValeursGardees.h"

#include <QtGlobal>

#include <string>

// What a base holds besides its rates: a number, a name and the two stock
// flags, with the stock in millilitres when it is tracked. Texts are UTF-8.
// Nothing is deleted through a Liquid: it has no virtual destructor, and
// its fields are laid out without padding between them.
class Liquid
{
public:
    Liquid(int numero, std::string nom, bool epuise, bool commande);

    int getNumero() const;
    void setNumero(int numero);
    const std::string& getNom() const;
    void setNom(std::string nom);
    bool getEpuise() const;
    void setEpuise(bool epuise);
    bool getCommande() const;
    void setCommande(bool commande);
    // Stock and alert threshold in hundredths of a millilitre, or
    // StockMl::nonSuivi (catalogue/StockMl.h).
    qint64 getStock() const;
    void setStock(qint64 centiemes);
    qint64 getSeuil() const;
    void setSeuil(qint64 centiemes);
    // The number of the values its list keeps as the file wrote them
    // (catalogue/ValeursGardees.h), or ValeursGardees::aucune.
    ValeursGardees::Indice getGardees() const;
    void setGardees(ValeursGardees::Indice indice);

private:
    std::string nom;
    qint64 stock = -1;
    qint64 seuil = -1;
    int numero;
    ValeursGardees::Indice gardees = ValeursGardees::aucune;
    bool epuise;
    bool commande;
};

#endif
