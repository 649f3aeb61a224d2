/*
 * Sends construction and later edits through the same setters, so the PG and VG shares always
 * total 100 and the nicotine stays within its bounds.
 */
#include "catalogue/Base.h"

#include "catalogue/Bornes.h"

#include <utility>

Base::Base(int numero, std::string nom, bool epuise, bool commande, int pg, double nico)
    : Liquid(numero, std::move(nom), epuise, commande)
    , tauxPG(0)
    , tauxVG(100)
    , tauxNico(0)
{
    setTauxPG(pg);
    setTauxNico(nico);
}

int Base::getTauxPG() const { return tauxPG; }

void Base::setTauxPG(int valeur)
{
    // A share of 120 becomes 100, which leaves VG at 0.
    tauxPG = Bornes::tauxPG(valeur);
    tauxVG = 100 - tauxPG;
}

int Base::getTauxVG() const { return tauxVG; }
double Base::getTauxNico() const { return tauxNico; }

void Base::setTauxNico(double valeur) { tauxNico = Bornes::tauxNico(valeur); }
