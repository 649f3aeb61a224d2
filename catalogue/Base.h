#ifndef BASE_H
#define BASE_H

#include "catalogue/Liquid.h"

#include <optional>
#include <string>

// A nicotine base. Its VG share always follows from its PG share.
//
// Its nicotine is a decimal number of mg/ml (catalogue/TauxNicotine.h). A
// file's value that is no nicotine ("6mg", "-1") leaves the base at 0 mg/ml
// and is kept as the file wrote it, so that a save writes it back as it was
// until the nicotine is set again.
class Base : public Liquid
{
public:
    Base(int numero, std::string nom, bool epuise, bool commande, int tauxPG, double tauxNico);

    int getTauxPG() const;
    void setTauxPG(int tauxPG);
    int getTauxVG() const;
    double getTauxNico() const;
    // Sets the nicotine (clamped by Bornes::tauxNico), and forgets a file's
    // value that could not be read.
    void setTauxNico(double tauxNico);
    // The file's value that could not be read as a nicotine, UTF-8; nothing
    // when the nicotine is a number.
    const std::optional<std::string>& getNicoIllisible() const;
    // The nicotine becomes 0, and `texte` is kept as the file's value.
    void setNicoIllisible(std::string texte);

private:
    int tauxPG;
    int tauxVG;
    double tauxNico;
    std::optional<std::string> nicoIllisible;
};

#endif
