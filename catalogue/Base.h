#ifndef BASE_H
#define BASE_H

#include "catalogue/Liquid.h"

#include <string>

// A nicotine base. Its VG share always follows from its PG share.
class Base : public Liquid
{
public:
    Base(int numero, std::string nom, bool epuise, bool commande, int tauxPG, int tauxNico);

    int getTauxPG() const;
    void setTauxPG(int tauxPG);
    int getTauxVG() const;
    int getTauxNico() const;
    void setTauxNico(int tauxNico);

private:
    int tauxPG;
    int tauxVG;
    int tauxNico;
};

#endif
