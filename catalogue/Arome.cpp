#include "catalogue/Arome.h"

#include "catalogue/Bornes.h"
#include "catalogue/StockMl.h"

#include <utility>

Arome::Arome(int numero, std::string nom, bool epuise, bool commande, std::string fabricant,
             float pourcentage, std::string image, int note)
    : Arome(numero, std::move(nom), epuise, commande, std::move(fabricant), pourcentage,
            std::make_shared<const std::string>(std::move(image)), note)
{
}

Arome::Arome(int numero, std::string nom, bool epuise, bool commande, std::string fabricant,
             float pourcentage, Image image, int note)
    : Liquid(numero, std::move(nom), epuise, commande)
    , fabricant(std::move(fabricant))
    , pourcentage(Bornes::pourcentage(pourcentage))
    , image(std::move(image))
    , note(Bornes::note(note))
{
}

Arome::~Arome() = default;

const std::string& Arome::getFabricant() const { return fabricant; }
void Arome::setFabricant(std::string valeur) { fabricant = std::move(valeur); }
float Arome::getPourcentage() const { return pourcentage; }
void Arome::setPourcentage(float valeur) { pourcentage = Bornes::pourcentage(valeur); }
const std::string& Arome::getImage() const { return *image; }
void Arome::setImage(std::string valeur) { image = std::make_shared<const std::string>(std::move(valeur)); }
int Arome::getNote() const { return note; }
void Arome::setNote(int valeur) { note = Bornes::note(valeur); }
int Arome::getMaturation() const { return maturation; }
void Arome::setMaturation(int valeur) { maturation = StockMl::borneJours(valeur); }
