#ifndef AROME_H
#define AROME_H

#include "catalogue/Liquid.h"

#include <memory>
#include <string>

// A flavour concentrate. `image` is the full path of its picture file, one
// copy shared by the flavours loaded with the same picture (most flavours of
// a catalogue share a few pictures).
class Arome : public Liquid
{
public:
    using Image = std::shared_ptr<const std::string>;

    Arome(int numero, std::string nom, bool epuise, bool commande, std::string fabricant,
          float pourcentage, std::string image, int note);
    Arome(int numero, std::string nom, bool epuise, bool commande, std::string fabricant,
          float pourcentage, Image image, int note);
    ~Arome() override;

    const std::string& getFabricant() const;
    void setFabricant(std::string fabricant);
    float getPourcentage() const;
    void setPourcentage(float pourcentage);
    const std::string& getImage() const;
    void setImage(std::string image);
    int getNote() const;
    void setNote(int note);
    // Steeping time in days, or StockMl::sansMaturation.
    int getMaturation() const;
    void setMaturation(int jours);

private:
    std::string fabricant;
    float pourcentage;
    Image image;
    int note;
    int maturation = -1;
};

#endif
