// Loading of the three catalogue files into their lists.
//
// While a file is read, the loader keeps one current value per field: a key
// line overwrites one of them and the end of a record appends a record made
// of all of them. They are never reset, so a record that lacks a line takes
// that field from the record before it (or the start value for the first).
// The stock, the threshold and the steeping time are the exception: they are
// written only for the entries that have them, so a record without them has
// none, whatever the record before it had. Those an entry cannot hold as
// written are kept as the file gave them (catalogue/ValeursGardees.h).

#include "app/Emplacements.h"
#include "catalogue/CheminImageCatalogue.h"
#include "catalogue/EmpreinteFichier.h"
#include "catalogue/LectureCatalogue.h"
#include "catalogue/LectureFichier.h"
#include "catalogue/ListeAlcools.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ListeBases.h"
#include "catalogue/NombreLu.h"
#include "catalogue/StockMl.h"
#include "catalogue/TauxNicotine.h"
#include "catalogue/TexteUtf8.h"
#include "catalogue/TriParNom.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace {

const char* const valeurDepart = "temp";

using LectureCatalogue::Bilan;
using LectureCatalogue::SurCleUtf8;

EtatChargement etatApres(const Bilan& bilan)
{
    return bilan.enregistrements == 0 && bilan.nonBlanc ? EtatChargement::Incompris
                                                        : EtatChargement::Charge;
}

EtatChargement etatNonLu(LectureFichier::Resultat resultat)
{
    switch (resultat) {
    case LectureFichier::Resultat::Absent: return EtatChargement::Absent;
    case LectureFichier::Resultat::PasUnFichier: return EtatChargement::PasUnFichier;
    case LectureFichier::Resultat::TropGrand: return EtatChargement::TropGrand;
    case LectureFichier::Resultat::Lu:
    case LectureFichier::Resultat::Illisible: break;
    }
    return EtatChargement::Illisible;
}

// What a loader's walk ends on: the records it appended to `liste` (of
// `avant` records before) sorted with the others, or, when it gave up, the
// list as it was.
template <typename Liste>
std::optional<EtatChargement> apresParcours(Liste& liste, std::size_t avant, const std::optional<Bilan>& bilan)
{
    if (!bilan) {
        liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(avant), liste.end());
        return std::nullopt;
    }
    if (!liste.empty())
        trierParNom(liste);
    return etatApres(*bilan);
}

// Loads the catalogue file `chemin` (UTF-8 path) into `liste`, read as it
// comes: each piece goes through the decoder, the record walk and the
// fingerprint, and none is kept. A file that cannot be read to its end
// leaves the list as it was. A file whose encoding can only be judged on all
// its bytes (LectureCatalogue::Flux) is read again, whole, the list left as
// it was first. `lue`, when given, gets the fingerprint of what was read:
// the very bytes loaded, so that no change made meanwhile slips in.
template <typename Liste>
EtatChargement chargerFichier(Liste& liste, const std::string& chemin, EmpreinteFichier* lue)
{
    const QString fichier = TexteUtf8::depuisUtf8(chemin);
    EmpreinteFichier::Calcul calcul;
    LectureFichier::Resultat resultat = LectureFichier::Resultat::Lu;
    bool enEntier = false;
    const std::optional<EtatChargement> etat = liste.lire([&](const QStringList& cles, const SurCleUtf8& surCle,
                                                              const std::function<void()>& surFin) -> std::optional<Bilan> {
        LectureCatalogue::Flux flux(cles, surCle, surFin);
        resultat = LectureFichier::parcourir(fichier, LectureCatalogue::tailleMaximale,
                                             [&](const char* octets, qsizetype taille) {
                                                 // A file to be read whole is not read on.
                                                 calcul.ajouter(octets, taille);
                                                 enEntier = !flux.ajouter(octets, taille);
                                                 return !enEntier;
                                             });
        if (resultat != LectureFichier::Resultat::Lu || enEntier)
            return std::nullopt;
        return flux.finir();
    });
    if (etat) {
        if (lue)
            *lue = calcul.resultat();
        return *etat;
    }
    if (!enEntier) {
        if (lue)
            *lue = EmpreinteFichier::nonLu(resultat);
        return etatNonLu(resultat);
    }

    QByteArray octets;
    resultat = LectureFichier::lire(fichier, LectureCatalogue::tailleMaximale, octets);
    if (lue)
        *lue = resultat == LectureFichier::Resultat::Lu ? EmpreinteFichier::deOctets(octets)
                                                        : EmpreinteFichier::nonLu(resultat);
    if (resultat != LectureFichier::Resultat::Lu)
        return etatNonLu(resultat);
    return liste.chargerDepuisOctets(octets.constData(), static_cast<std::size_t>(octets.size()));
}

// The walk over bytes in memory.
LectureCatalogue::Parcours parcoursDe(const char* octets, std::size_t taille)
{
    return [octets, taille](const QStringList& cles, const SurCleUtf8& surCle, const std::function<void()>& surFin) {
        return std::optional<Bilan>(LectureCatalogue::lireEnregistrementsUtf8(
            octets, static_cast<qsizetype>(taille), cles, surCle, surFin));
    };
}

// A value as the loader keeps it, into buffers reused from one record to the
// next: nothing is allocated for a line whose value fits in what the buffer
// already holds. The values come in valid UTF-8.

// Zero-width no-break spaces (stray byte-order marks) at the start of a
// value are dropped: the writer cannot keep them.
std::string_view sansMarquesInitiales(std::string_view valeur)
{
    while (valeur.size() >= 3 && valeur.compare(0, 3, "\xEF\xBB\xBF") == 0)
        valeur.remove_prefix(3);
    return valeur;
}

// A value as text, for the readers of numbers, in a buffer reused from one
// line to the next.
class Nombres
{
public:
    const QString& texte(std::string_view valeur)
    {
        bool ascii = true;
        for (const char c : valeur)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (!ascii) {
            tampon = QString::fromUtf8(valeur.data(), static_cast<int>(valeur.size()));
            return tampon;
        }
        tampon.resize(static_cast<int>(valeur.size()));
        QChar* sortie = tampon.data();
        for (std::size_t i = 0; i < valeur.size(); ++i)
            sortie[i] = QLatin1Char(valeur[i]);
        return tampon;
    }

    // As QString::toInt reads it; the usual value, a few digits with or
    // without a minus sign, is read here directly (nine digits cannot leave
    // an int's range).
    int entier(std::string_view valeur)
    {
        const bool negatif = !valeur.empty() && valeur[0] == '-';
        const std::string_view chiffres = valeur.substr(negatif ? 1 : 0);
        if (chiffres.empty() || chiffres.size() > 9)
            return texte(valeur).toInt(nullptr, 10);
        int resultat = 0;
        for (const char c : chiffres) {
            if (c < '0' || c > '9')
                return texte(valeur).toInt(nullptr, 10);
            resultat = resultat * 10 + (c - '0');
        }
        return negatif ? -resultat : resultat;
    }
    bool drapeau(std::string_view valeur) { return entier(valeur) != 0; }
    // As NombreLu::decimal reads it. The usual value, a few digits with a
    // decimal point or comma and a few decimals, is worked out here: an
    // integer below 2^53 divided by an exact power of ten is the correctly
    // rounded double, the very one QString::toDouble finds, and toFloat
    // makes a float of it as this does.
    float decimal(std::string_view valeur)
    {
        static const double puissances[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
        std::size_t i = 0;
        quint64 chiffres = 0;
        const auto lireChiffres = [&] {
            const std::size_t debut = i;
            for (; i < valeur.size() && valeur[i] >= '0' && valeur[i] <= '9'; ++i)
                chiffres = chiffres * 10 + static_cast<quint64>(valeur[i] - '0');
            return i - debut;
        };
        const std::size_t entiers = lireChiffres();
        bool simple = entiers >= 1 && entiers <= 9 && (entiers == 1 || valeur[0] != '0');
        std::size_t decimales = 0;
        if (i < valeur.size() && (valeur[i] == '.' || valeur[i] == ',')) {
            ++i;
            decimales = lireChiffres();
            simple = simple && decimales >= 1 && decimales <= 6;
        }
        if (!simple || i != valeur.size())
            return NombreLu::decimal(texte(valeur));
        return static_cast<float>(static_cast<double>(chiffres) / puissances[decimales]);
    }
    StockMl::Lu stock(std::string_view valeur) { return StockMl::lireQuantite(texte(valeur)); }
    StockMl::Lu jours(std::string_view valeur) { return StockMl::lireDuree(texte(valeur)); }

private:
    QString tampon;
};

// A stock, a threshold or a steeping time being read: its value, and its
// text as the file gave it when the entry cannot hold it as written
// (catalogue/ValeursGardees.h). An entry without the line has none.
class ValeurGardee
{
public:
    explicit ValeurGardee(qint64 aucune)
        : aucune(aucune)
        , valeur(aucune)
    {
    }

    void lire(StockMl::Lu lu, std::string_view texteFichier)
    {
        valeur = lu.valeur;
        if (lu.exact)
            texte.clear();
        else
            texte.assign(texteFichier);
    }

    // Gives the value to entry `i` of `liste` with `poser`, and its text,
    // then forgets both for the next entry.
    template <typename Liste, typename Poser>
    void donner(Liste& liste, int i, ValeursGardees::Cle cle, Poser poser)
    {
        poser(valeur);
        liste.garderTexte(i, cle, texte);
        valeur = aucune;
        texte.clear();
    }

private:
    qint64 aucune;
    qint64 valeur;
    std::string texte;
};

void texteLu(std::string_view valeur, std::string& sortie)
{
    sortie.assign(sansMarquesInitiales(valeur));
}

// A name read from a file starts with its upper-case letter.
void nomLu(std::string_view valeur, std::string& sortie)
{
    valeur = sansMarquesInitiales(valeur);
    sortie.assign(valeur);
    if (valeur.empty())
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(valeur.data());
    if (*p < 0x80) {
        sortie[0] = static_cast<char>(QChar::toUpper(static_cast<uint>(*p)));
        return;
    }
    char32_t point = 0;
    const int longueur = TexteUtf8::lirePoint(p, p + valeur.size(), point);
    // A character outside the Basic Multilingual Plane is kept as it is.
    if (longueur == 0 || point >= 0x10000)
        return;
    std::string debut;
    TexteUtf8::ecrirePoint(QChar::toUpper(static_cast<uint>(point)), debut);
    sortie.replace(0, static_cast<std::size_t>(longueur), debut);
}

// The picture path of a "[IMAGE]" value, kept in the list's pool of paths;
// most flavours of a catalogue share a few pictures, so the value read last
// and its path are kept and used again.
class ImageLue
{
public:
    explicit ImageLue(TextesPartages& images)
        : images(images)
    {
    }

    void lire(std::string_view valeur, Arome::Texte& sortie)
    {
        valeur = sansMarquesInitiales(valeur);
        if (!connue || valeur != valeurConnue) {
            valeurConnue.assign(valeur);
            chemin = images.indice(TexteUtf8::enUtf8(CheminImageCatalogue::cheminDepuisValeur(
                TexteUtf8::depuisUtf8(valeurConnue), Emplacements::dossierImages())));
            connue = true;
        }
        sortie = chemin;
    }

private:
    TextesPartages& images;
    bool connue = false;
    std::string valeurConnue;
    Arome::Texte chemin = 0;
};

} // namespace

EtatChargement ListeAromes::charger(std::string chemin, EmpreinteFichier* lue)
{
    return chargerFichier(*this, chemin, lue);
}

EtatChargement ListeAromes::chargerDepuisOctets(const std::string& octets)
{
    return chargerDepuisOctets(octets.data(), octets.size());
}

EtatChargement ListeAromes::chargerDepuisOctets(const char* octets, std::size_t taille)
{
    return *lire(parcoursDe(octets, taille));
}

EtatChargement ListeBases::charger(std::string chemin, EmpreinteFichier* lue)
{
    return chargerFichier(*this, chemin, lue);
}

EtatChargement ListeBases::chargerDepuisOctets(const std::string& octets)
{
    return chargerDepuisOctets(octets.data(), octets.size());
}

EtatChargement ListeBases::chargerDepuisOctets(const char* octets, std::size_t taille)
{
    return *lire(parcoursDe(octets, taille));
}

EtatChargement ListeAlcools::charger(std::string chemin, EmpreinteFichier* lue)
{
    return chargerFichier(*this, chemin, lue);
}

EtatChargement ListeAlcools::chargerDepuisOctets(const std::string& octets)
{
    return chargerDepuisOctets(octets.data(), octets.size());
}

EtatChargement ListeAlcools::chargerDepuisOctets(const char* octets, std::size_t taille)
{
    return *lire(parcoursDe(octets, taille));
}

std::optional<EtatChargement> ListeAromes::lire(const LectureCatalogue::Parcours& parcourir)
{
    enum Cle { Numero,
               Nom,
               Fabricant,
               Pourcentage,
               Image,
               Stock,
               Commande,
               Note,
               StockEnMl,
               SeuilEnMl,
               JoursMaturation };
    static const QStringList cles = {
        QStringLiteral("[NUMERO]"), QStringLiteral("[NOM]"),
        QStringLiteral("[FABRICANT]"), QStringLiteral("[POURCENTAGE]"),
        QStringLiteral("[IMAGE]"), QStringLiteral("[0STOCK]"),
        QStringLiteral("[COMMANDE]"), QStringLiteral("[NOTE]"),
        QStringLiteral("[STOCKML]"), QStringLiteral("[SEUILML]"),
        QStringLiteral("[MATURATION]")};

    int numero = 0;
    std::string nom = valeurDepart;
    std::string fabricant = valeurDepart;
    float pourcentage = 0.0f;
    Arome::Texte image = images.indice(valeurDepart);
    bool epuise = false;
    bool commande = false;
    int note = 0;
    ImageLue imageLue(images);
    ValeurGardee stock(StockMl::nonSuivi);
    ValeurGardee seuil(StockMl::nonSuivi);
    ValeurGardee maturation(StockMl::sansMaturation);

    Nombres nombres;
    const auto surCle = [&](int cle, std::string_view valeur) {
        switch (cle) {
        case Numero: numero = nombres.entier(valeur); break;
        case Nom: nomLu(valeur, nom); break;
        case Fabricant: texteLu(valeur, fabricant); break;
        case Pourcentage: pourcentage = nombres.decimal(valeur); break;
        case Image: imageLue.lire(valeur, image); break;
        case Stock: epuise = nombres.drapeau(valeur); break;
        case Commande: commande = nombres.drapeau(valeur); break;
        case Note: note = nombres.entier(valeur); break;
        case StockEnMl: stock.lire(nombres.stock(valeur), valeur); break;
        case SeuilEnMl: seuil.lire(nombres.stock(valeur), valeur); break;
        case JoursMaturation: maturation.lire(nombres.jours(valeur), valeur); break;
        }
    };
    const auto surFin = [&]() {
        Arome& arome = liste.emplace_back(numero, nom, epuise, commande, fabricants.indice(fabricant),
                                          pourcentage, image, note);
        const int dernier = taille() - 1;
        stock.donner(*this, dernier, ValeursGardees::Stock, [&](qint64 v) { arome.setStock(v); });
        seuil.donner(*this, dernier, ValeursGardees::Seuil, [&](qint64 v) { arome.setSeuil(v); });
        maturation.donner(*this, dernier, ValeursGardees::Maturation,
                          [&](qint64 v) { arome.setMaturation(static_cast<int>(v)); });
    };

    const std::size_t avant = liste.size();
    return apresParcours(liste, avant, parcourir(cles, surCle, surFin));
}

std::optional<EtatChargement> ListeBases::lire(const LectureCatalogue::Parcours& parcourir)
{
    // "[NUMERO]" is not read: a base is numbered with its position in the file.
    enum Cle { Nom,
               TauxPG,
               TauxNico,
               Stock,
               Commande,
               StockEnMl,
               SeuilEnMl };
    static const QStringList cles = {QStringLiteral("[NOM]"), QStringLiteral("[TAUXPG]"),
                                     QStringLiteral("[TAUXNICO]"), QStringLiteral("[0STOCK]"),
                                     QStringLiteral("[COMMANDE]"), QStringLiteral("[STOCKML]"),
                                     QStringLiteral("[SEUILML]")};

    std::string nom = valeurDepart;
    int tauxPG = 0;
    double tauxNico = 0;
    // The value of a nicotine that is no number, as the file gives it.
    std::optional<std::string> nicoIllisible;
    bool epuise = false;
    bool commande = false;
    ValeurGardee stock(StockMl::nonSuivi);
    ValeurGardee seuil(StockMl::nonSuivi);

    Nombres nombres;
    const auto surCle = [&](int cle, std::string_view valeur) {
        switch (cle) {
        case Nom: nomLu(valeur, nom); break;
        case TauxPG: tauxPG = nombres.entier(valeur); break;
        case TauxNico: {
            valeur = sansMarquesInitiales(valeur);
            const std::optional<double> lu = TauxNicotine::lire(nombres.texte(valeur));
            tauxNico = lu.value_or(0.0);
            if (lu)
                nicoIllisible.reset();
            else
                nicoIllisible.emplace(valeur);
            break;
        }
        case Stock: epuise = nombres.drapeau(valeur); break;
        case Commande: commande = nombres.drapeau(valeur); break;
        case StockEnMl: stock.lire(nombres.stock(valeur), valeur); break;
        case SeuilEnMl: seuil.lire(nombres.stock(valeur), valeur); break;
        }
    };
    const auto surFin = [&]() {
        ajouter(nom, epuise, commande, tauxPG, tauxNico);
        const int dernier = static_cast<int>(liste.size()) - 1;
        if (nicoIllisible)
            setNicoIllisible(dernier, *nicoIllisible);
        stock.donner(*this, dernier, ValeursGardees::Stock, [&](qint64 v) { setStock(dernier, v); });
        seuil.donner(*this, dernier, ValeursGardees::Seuil, [&](qint64 v) { setSeuil(dernier, v); });
    };

    const std::size_t avant = liste.size();
    return apresParcours(liste, avant, parcourir(cles, surCle, surFin));
}

std::optional<EtatChargement> ListeAlcools::lire(const LectureCatalogue::Parcours& parcourir)
{
    enum Cle { Nom,
               Pourcentage,
               Stock,
               Commande,
               StockEnMl,
               SeuilEnMl };
    static const QStringList cles = {QStringLiteral("[NOM]"), QStringLiteral("[POURCENTAGE]"),
                                     QStringLiteral("[0STOCK]"), QStringLiteral("[COMMANDE]"),
                                     QStringLiteral("[STOCKML]"), QStringLiteral("[SEUILML]")};

    std::string nom = valeurDepart;
    float pourcentage = 0.0f;
    bool epuise = false;
    bool commande = false;
    ValeurGardee stock(StockMl::nonSuivi);
    ValeurGardee seuil(StockMl::nonSuivi);

    Nombres nombres;
    const auto surCle = [&](int cle, std::string_view valeur) {
        switch (cle) {
        case Nom: nomLu(valeur, nom); break;
        case Pourcentage: pourcentage = nombres.decimal(valeur); break;
        case Stock: epuise = nombres.drapeau(valeur); break;
        case Commande: commande = nombres.drapeau(valeur); break;
        case StockEnMl: stock.lire(nombres.stock(valeur), valeur); break;
        case SeuilEnMl: seuil.lire(nombres.stock(valeur), valeur); break;
        }
    };
    const auto surFin = [&]() {
        ajouter(nom, pourcentage, epuise, commande);
        const int dernier = static_cast<int>(liste.size()) - 1;
        stock.donner(*this, dernier, ValeursGardees::Stock, [&](qint64 v) { setStock(dernier, v); });
        seuil.donner(*this, dernier, ValeursGardees::Seuil, [&](qint64 v) { setSeuil(dernier, v); });
    };

    const std::size_t avant = liste.size();
    return apresParcours(liste, avant, parcourir(cles, surCle, surFin));
}
