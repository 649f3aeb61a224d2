#ifndef ALCOOL_H
#define ALCOOL_H

#include "catalogue/ValeursGardees.h"

#include <QtGlobal>

#include <string>

// An additive ("Additif" on screen): a name, a dose and the two stock flags.
class Alcool
{
public:
    Alcool(std::string nom, float pourcentage, bool epuise, bool commande);

    const std::string& getNom() const;
    void setNom(std::string nom);
    float getPourcentage() const;
    void setPourcentage(float pourcentage);
    bool getEpuise() const;
    void setEpuise(bool epuise);
    bool getCommande() const;
    void setCommande(bool commande);
    // As Liquid's (catalogue/StockMl.h).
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
    float pourcentage;
    ValeursGardees::Indice gardees = ValeursGardees::aucune;
    bool epuise;
    bool commande;
    qint64 stock = -1;
    qint64 seuil = -1;
};

#endif
