#include "catalogue/EcritureCatalogue.h"

#include "catalogue/Bornes.h"
#include "catalogue/CheminImageCatalogue.h"
#include "catalogue/EcritureFichier.h"
#include "catalogue/EmpreinteFichier.h"
#include "catalogue/ListeAlcools.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ListeBases.h"
#include "catalogue/StockMl.h"
#include "catalogue/TauxNicotine.h"
#include "catalogue/TexteUtf8.h"

#include <QTextStream>

namespace {

// A text value takes exactly one line: a line break pasted into a name would
// otherwise start a line of its own, read back as a key or as a record end.
QString surUneLigne(QString texte)
{
    texte.replace(QLatin1Char('\r'), QLatin1Char(' '));
    texte.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texte;
}

// A zero-width no-break space (a stray byte-order mark) at the start of a
// text is dropped, as the reader drops it: QString::fromUtf8 would drop only
// the first one, and the text would change at every save.
QString texteSansMarques(const std::string& texte)
{
    static const std::string marque = "\xEF\xBB\xBF";
    std::size_t debut = 0;
    while (texte.compare(debut, marque.size(), marque) == 0)
        debut += marque.size();
    return TexteUtf8::depuisUtf8(texte.substr(debut));
}

QString valeurTexte(const std::string& texte)
{
    return surUneLigne(texteSansMarques(texte));
}

int drapeau(bool valeur)
{
    return valeur ? 1 : 0;
}

// The line of `cle` with the text the file gave, kept because the entry
// cannot hold it as written: true when there is one, and it is written.
bool ligneGardee(QTextStream& flux, const char* cle, const std::string& gardee)
{
    if (gardee.empty())
        return false;
    flux << "\n"
         << cle << TexteUtf8::depuisUtf8(gardee);
    return true;
}

// The line of a quantity: as the file gave it, or as the entry holds it, or
// none for an untracked one.
void ligneQuantite(QTextStream& flux, const char* cle, const std::string& gardee, qint64 centiemes)
{
    if (!ligneGardee(flux, cle, gardee) && centiemes != StockMl::nonSuivi)
        flux << "\n"
             << cle << StockMl::texteFichier(centiemes);
}

// The stock lines of entry `i`, after its other lines: only those it has, so
// that a catalogue that tracks no stock is written as it always was. None of
// the keys of the catalogues occurs in them, so older copies of the program,
// which look for their keys anywhere in a line, skip them.
template <typename Liste>
void lignesStock(QTextStream& flux, const Liste& liste, int i)
{
    ligneQuantite(flux, "[STOCKML]=", liste.getTexteGarde(i, ValeursGardees::Stock), liste.getStock(i));
    ligneQuantite(flux, "[SEUILML]=", liste.getTexteGarde(i, ValeursGardees::Seuil), liste.getSeuil(i));
}

// A base's nicotine as the file gave it when it could not be read, else
// its number (catalogue/TauxNicotine.h).
QString texteNicotine(const ListeBases& liste, int i)
{
    const std::optional<std::string>& illisible = liste.getNicoIllisible(i);
    return illisible ? valeurTexte(*illisible) : TauxNicotine::texteFichier(liste.getTauxNico(i));
}

} // namespace

QString textePourcentage(float pourcentage)
{
    QString texte;
    QTextStream(&texte) << pourcentage;
    const float relu = texte.toFloat();
    // Rounded up to 100, it would read back as 0 (out of range).
    if (relu != Bornes::pourcentage(relu))
        return QString::number(static_cast<double>(pourcentage), 'g', 9);
    return texte;
}

QString texteAromes(const ListeAromes& liste, const QString& dossierImages)
{
    QString texte;
    QTextStream flux(&texte);
    for (int i = 0; i < liste.taille(); ++i) {
        const QString image = surUneLigne(
            CheminImageCatalogue::valeurDepuisChemin(texteSansMarques(liste.getImage(i)), dossierImages));
        flux << "[NUMERO]=" << liste.getNumero(i)
             << "\n[NOM]=" << valeurTexte(liste.getNom(i))
             << "\n[FABRICANT]=" << valeurTexte(liste.getFabricant(i))
             << "\n[POURCENTAGE]=" << textePourcentage(liste.getPourcentage(i))
             << "\n[IMAGE]=" << image
             << "\n[0STOCK]=" << drapeau(liste.getEpuise(i))
             << "\n[COMMANDE]=" << drapeau(liste.getCommande(i))
             << "\n[NOTE]=" << liste.getNote(i);
        lignesStock(flux, liste, i);
        if (!ligneGardee(flux, "[MATURATION]=", liste.getTexteGarde(i, ValeursGardees::Maturation))
            && liste.getMaturation(i) != StockMl::sansMaturation)
            flux << "\n[MATURATION]=" << liste.getMaturation(i);
        flux << "\n\n";
    }
    flux.flush();
    return texte;
}

QString texteBases(const ListeBases& liste)
{
    QString texte;
    QTextStream flux(&texte);
    for (int i = 0; i < liste.taille(); ++i) {
        flux << "[NUMERO]=" << liste.getNumero(i)
             << "\n[NOM]=" << valeurTexte(liste.getNom(i))
             << "\n[TAUXPG]=" << liste.getTauxPG(i)
             << "\n[TAUXNICO]=" << texteNicotine(liste, i)
             << "\n[0STOCK]=" << drapeau(liste.getEpuise(i))
             << "\n[COMMANDE]=" << drapeau(liste.getCommande(i));
        lignesStock(flux, liste, i);
        flux << "\n\n";
    }
    flux.flush();
    return texte;
}

QString texteAlcools(const ListeAlcools& liste)
{
    QString texte;
    QTextStream flux(&texte);
    for (int i = 0; i < liste.taille(); ++i) {
        flux << "[NOM]=" << valeurTexte(liste.getNom(i))
             << "\n[POURCENTAGE]=" << textePourcentage(liste.getPourcentage(i))
             << "\n[0STOCK]=" << drapeau(liste.getEpuise(i))
             << "\n[COMMANDE]=" << drapeau(liste.getCommande(i));
        lignesStock(flux, liste, i);
        flux << "\n\n";
    }
    flux.flush();
    return texte;
}

bool ecrireFichierCatalogue(const QString& chemin, const QString& texte, EmpreinteFichier* ecrite)
{
    // The bytes are made first, so that the fingerprint is that of exactly
    // what is written.
    const QByteArray octets = EcritureFichier::octetsTexte(texte);
    if (!EcritureFichier::remplacer(chemin, octets))
        return false;
    if (ecrite)
        *ecrite = EmpreinteFichier::deOctets(octets);
    return true;
}
