#ifndef LIQUID_H
#define LIQUID_H

#include <string>

// What a flavour and a base have in common: a number, a name and the two
// stock flags. Texts are UTF-8.
class Liquid
{
public:
    Liquid(int numero, std::string nom, bool epuise, bool commande);
    virtual ~Liquid();

    int getNumero() const;
    void setNumero(int numero);
    const std::string& getNom() const;
    void setNom(std::string nom);
    bool getEpuise() const;
    void setEpuise(bool epuise);
    bool getCommande() const;
    void setCommande(bool commande);

private:
    int numero;
    std::string nom;
    bool epuise;
    bool commande;
};

#endif
