/*
 * Packs a flavour's small numbers into bit-fields and translates them on each access. Setters
 * bound a value before storing it; stock, threshold and steeping time are also shifted by one on
 * the way in and back on the way out, so callers only see the unshifted values.
 */
#include "catalogue/Arome.h"

#include "catalogue/Bornes.h"
#include "catalogue/StockMl.h"

#include <utility>

// The checks add one because the fields store the value plus one.
static_assert(StockMl::maximum + 1 < (qint64(1) << 40), "a stock fits in Arome's 40 bits");
static_assert(StockMl::maturationMaximale + 1 < (1 << 16), "a steeping time fits in Arome's 16 bits");
// Four 4-byte members take 16 bytes and the bit-fields two 8-byte words: 61 bits used in the
// first, all 64 in the second.
static_assert(sizeof(Arome) <= sizeof(std::string) + 32, "a flavour's fields fit in 32 bytes beside its name");

namespace {
// Expects a value of -1 or more, hence the bounding in the setters: -1 becomes 0 and 250 becomes
// 251, while -2 would wrap to a huge unsigned number.
quint64 plusUn(qint64 valeur)
{
    return static_cast<quint64>(valeur + 1);
}
} // namespace

Arome::Arome(int numero, std::string nom, bool epuise, bool commande, Texte fabricant, float pourcentage,
             Texte image, int note)
    : nom(std::move(nom))
    , numero(Bornes::numero(numero))
    , pourcentage(Bornes::pourcentage(pourcentage))
    , fabricant(fabricant)
    , image(image)
    , stockPlusUn(plusUn(StockMl::nonSuivi))
    , maturationPlusUn(plusUn(StockMl::sansMaturation))
    , note(static_cast<quint64>(Bornes::note(note)))
    , epuise(epuise)
    , commande(commande)
    , seuilPlusUn(plusUn(StockMl::nonSuivi))
    , gardees(ValeursGardees::aucune)
{
}

int Arome::getNumero() const { return numero; }
void Arome::setNumero(int valeur) { numero = Bornes::numero(valeur); }
const std::string& Arome::getNom() const { return nom; }
void Arome::setNom(std::string valeur) { nom = std::move(valeur); }
bool Arome::getEpuise() const { return epuise != 0; }
void Arome::setEpuise(bool valeur) { epuise = valeur; }
bool Arome::getCommande() const { return commande != 0; }
void Arome::setCommande(bool valeur) { commande = valeur; }
Arome::Texte Arome::getFabricant() const { return fabricant; }
void Arome::setFabricant(Texte valeur) { fabricant = valeur; }
float Arome::getPourcentage() const { return pourcentage; }
void Arome::setPourcentage(float valeur) { pourcentage = Bornes::pourcentage(valeur); }
Arome::Texte Arome::getImage() const { return image; }
void Arome::setImage(Texte valeur) { image = valeur; }
int Arome::getNote() const { return static_cast<int>(note); }
// Three bits could hold up to 7, but a rating of 6 or 7 is stored as 0.
void Arome::setNote(int valeur) { note = static_cast<quint64>(Bornes::note(valeur)); }
// The cast to signed comes before the subtraction, so a stored 0 gives -1 instead of wrapping.
qint64 Arome::getStock() const { return static_cast<qint64>(stockPlusUn) - 1; }
void Arome::setStock(qint64 valeur) { stockPlusUn = plusUn(StockMl::borne(valeur)); }
qint64 Arome::getSeuil() const { return static_cast<qint64>(seuilPlusUn) - 1; }
void Arome::setSeuil(qint64 valeur) { seuilPlusUn = plusUn(StockMl::borne(valeur)); }
int Arome::getMaturation() const { return static_cast<int>(maturationPlusUn) - 1; }
void Arome::setMaturation(int valeur) { maturationPlusUn = plusUn(StockMl::borneJours(valeur)); }
ValeursGardees::Indice Arome::getGardees() const { return static_cast<ValeursGardees::Indice>(gardees); }
// The mask keeps the low 24 bits, all the field can hold.
void Arome::setGardees(ValeursGardees::Indice valeur) { gardees = valeur & gardeesMaximum; }
