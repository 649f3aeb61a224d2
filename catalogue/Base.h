#ifndef BASE_H
#define BASE_H

#include "catalogue/Liquid.h"

#include <string>

// A nicotine base. Its VG share always follows from its PG share.
//
// Its nicotine is a decimal number of mg/ml (catalogue/TauxNicotine.h). A
// file's value that is no nicotine ("6mg", "-1") leaves the base at 0 mg/ml,
// and its list keeps it as the file wrote it (ListeBases::getNicoIllisible).
class Base : public Liquid
{
public:
    Base(int numero, std::string nom, bool epuise, bool commande, int tauxPG, double tauxNico);

    int getTauxPG() const;
    void setTauxPG(int tauxPG);
    int getTauxVG() const;
    double getTauxNico() const;
    // Sets the nicotine, clamped by Bornes::tauxNico.
    void setTauxNico(double tauxNico);

private:
    int tauxPG;
    int tauxVG;
    double tauxNico;
};

#endif
