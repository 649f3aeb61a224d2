// Loading of the three catalogue files into their lists.
//
// While a file is read, the loader keeps one current value per field: a key
// line overwrites one of them and the end of a record appends a record made
// of all of them. They are never reset, so a record that lacks a line takes
// that field from the record before it (or the start value for the first).
// The stock, the threshold and the steeping time are the exception: they are
// written only for the entries that have them, so a record without them has
// none, whatever the record before it had.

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
#include "catalogue/TexteUtf8.h"
#include "catalogue/TriParNom.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace {

const char* const valeurDepart = "temp";

// Reads the catalogue file `chemin` (UTF-8 path) and, when it could be read
// whole, loads its bytes with `charger`. The bytes are held once, and only
// while they are walked. `lue`, when given, gets the fingerprint of what was
// read: the very bytes loaded, so that no change made meanwhile slips in.
template <typename Charger>
EtatChargement chargerFichier(const std::string& chemin, EmpreinteFichier* lue, Charger charger)
{
    QByteArray octets;
    const LectureFichier::Resultat resultat =
        LectureFichier::lire(TexteUtf8::depuisUtf8(chemin), LectureCatalogue::tailleMaximale, octets);
    if (lue)
        *lue = resultat == LectureFichier::Resultat::Lu ? EmpreinteFichier::deOctets(octets)
                                                        : EmpreinteFichier::nonLu(resultat);
    switch (resultat) {
    case LectureFichier::Resultat::Lu: break;
    case LectureFichier::Resultat::Absent: return EtatChargement::Absent;
    case LectureFichier::Resultat::PasUnFichier: return EtatChargement::PasUnFichier;
    case LectureFichier::Resultat::Illisible: return EtatChargement::Illisible;
    case LectureFichier::Resultat::TropGrand: return EtatChargement::TropGrand;
    }
    return charger(octets.constData(), static_cast<std::size_t>(octets.size()));
}

EtatChargement etatApres(const LectureCatalogue::Bilan& bilan)
{
    return bilan.enregistrements == 0 && bilan.nonBlanc ? EtatChargement::Incompris
                                                        : EtatChargement::Charge;
}

// A value as the loader keeps it, into buffers reused from one record to the
// next: nothing is allocated for a line whose value fits in what the buffer
// already holds.

// Zero-width no-break spaces (stray byte-order marks) at the start of a
// value are dropped: the writer cannot keep them.
QStringView sansMarquesInitiales(QStringView valeur)
{
    qsizetype debut = 0;
    while (debut < valeur.size() && valeur.at(debut) == QChar(0xFEFF))
        ++debut;
    return valeur.mid(debut);
}

// `texte` in UTF-8 into `sortie`, byte for byte as QString::toUtf8 makes it.
void enUtf8(QStringView texte, std::string& sortie)
{
    sortie.clear();
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte.at(i).unicode();
        if (!QChar::isSurrogate(c)) {
            TexteUtf8::ecrirePoint(c, sortie);
        } else if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()) {
            TexteUtf8::ecrirePoint(QChar::surrogateToUcs4(c, texte.at(i + 1).unicode()), sortie);
            ++i;
        } else {
            // A lone surrogate: Qt's own conversion says what it becomes.
            const QByteArray octets = texte.toString().toUtf8();
            sortie.assign(octets.constData(), static_cast<std::size_t>(octets.size()));
            return;
        }
    }
}

void texteLu(QStringView valeur, std::string& sortie)
{
    enUtf8(sansMarquesInitiales(valeur), sortie);
}

// A name read from a file starts with its upper-case letter.
void nomLu(QStringView valeur, std::string& sortie)
{
    valeur = sansMarquesInitiales(valeur);
    const QChar premier = valeur.isEmpty() ? QChar() : valeur.at(0).toUpper();
    if (valeur.isEmpty() || premier.isSurrogate()) {
        enUtf8(valeur, sortie);
        return;
    }
    enUtf8(valeur.mid(1), sortie);
    std::string debut;
    enUtf8(QStringView(&premier, 1), debut);
    sortie.insert(0, debut);
}

bool drapeauLu(QStringView valeur)
{
    return valeur.toInt(nullptr, 10) != 0;
}

// The picture path of a "[IMAGE]" value; most flavours of a catalogue share
// a few pictures, so the path of the last value read is kept and used again.
class ImageLue
{
public:
    void lire(QStringView valeur, std::string& sortie)
    {
        valeur = sansMarquesInitiales(valeur);
        if (!connue || valeur != QStringView(valeurConnue)) {
            valeurConnue = valeur.toString();
            enUtf8(CheminImageCatalogue::cheminDepuisValeur(valeurConnue, Emplacements::dossierImages()),
                   chemin);
            connue = true;
        }
        sortie = chemin;
    }

private:
    bool connue = false;
    QString valeurConnue;
    std::string chemin;
};

} // namespace

EtatChargement ListeAromes::charger(std::string chemin, EmpreinteFichier* lue)
{
    return chargerFichier(chemin, lue, [this](const char* octets, std::size_t taille) {
        return chargerDepuisOctets(octets, taille);
    });
}

EtatChargement ListeAromes::chargerDepuisOctets(const std::string& octets)
{
    return chargerDepuisOctets(octets.data(), octets.size());
}

EtatChargement ListeBases::charger(std::string chemin, EmpreinteFichier* lue)
{
    return chargerFichier(chemin, lue, [this](const char* octets, std::size_t taille) {
        return chargerDepuisOctets(octets, taille);
    });
}

EtatChargement ListeBases::chargerDepuisOctets(const std::string& octets)
{
    return chargerDepuisOctets(octets.data(), octets.size());
}

EtatChargement ListeAlcools::charger(std::string chemin, EmpreinteFichier* lue)
{
    return chargerFichier(chemin, lue, [this](const char* octets, std::size_t taille) {
        return chargerDepuisOctets(octets, taille);
    });
}

EtatChargement ListeAlcools::chargerDepuisOctets(const std::string& octets)
{
    return chargerDepuisOctets(octets.data(), octets.size());
}

EtatChargement ListeAromes::chargerDepuisOctets(const char* octets, std::size_t taille)
{
    enum Cle { Numero, Nom, Fabricant, Pourcentage, Image, Stock, Commande, Note, StockEnMl, SeuilEnMl, JoursMaturation };
    static const QStringList cles = {
        QStringLiteral("[NUMERO]"),      QStringLiteral("[NOM]"),
        QStringLiteral("[FABRICANT]"),   QStringLiteral("[POURCENTAGE]"),
        QStringLiteral("[IMAGE]"),       QStringLiteral("[0STOCK]"),
        QStringLiteral("[COMMANDE]"),    QStringLiteral("[NOTE]"),
        QStringLiteral("[STOCKML]"),     QStringLiteral("[SEUILML]"),
        QStringLiteral("[MATURATION]")};

    int numero = 0;
    std::string nom = valeurDepart;
    std::string fabricant = valeurDepart;
    float pourcentage = 0.0f;
    std::string image = valeurDepart;
    bool epuise = false;
    bool commande = false;
    int note = 0;
    ImageLue imageLue;
    qint64 stock = StockMl::nonSuivi;
    qint64 seuil = StockMl::nonSuivi;
    int maturation = StockMl::sansMaturation;

    const auto surCle = [&](int cle, QStringView valeur) {
        switch (cle) {
        case Numero: numero = valeur.toInt(nullptr, 10); break;
        case Nom: nomLu(valeur, nom); break;
        case Fabricant: texteLu(valeur, fabricant); break;
        case Pourcentage: pourcentage = NombreLu::decimal(valeur); break;
        case Image: imageLue.lire(valeur, image); break;
        case Stock: epuise = drapeauLu(valeur); break;
        case Commande: commande = drapeauLu(valeur); break;
        case Note: note = valeur.toInt(nullptr, 10); break;
        case StockEnMl: stock = StockMl::lire(valeur.toString()); break;
        case SeuilEnMl: seuil = StockMl::lire(valeur.toString()); break;
        case JoursMaturation: maturation = StockMl::lireJours(valeur.toString()); break;
        }
    };
    const auto surFin = [&]() {
        ajouter(numero, nom, epuise, commande, fabricant, pourcentage,
                image, note);
        const int dernier = static_cast<int>(liste.size()) - 1;
        setStock(dernier, stock);
        setSeuil(dernier, seuil);
        setMaturation(dernier, maturation);
        stock = seuil = StockMl::nonSuivi;
        maturation = StockMl::sansMaturation;
    };

    const LectureCatalogue::Bilan bilan = LectureCatalogue::lireEnregistrementsVues(
        octets, static_cast<qsizetype>(taille), cles, surCle, surFin);
    if (!liste.empty())
        trierParNom(liste);
    return etatApres(bilan);
}

EtatChargement ListeBases::chargerDepuisOctets(const char* octets, std::size_t taille)
{
    // "[NUMERO]" is not read: a base is numbered with its position in the file.
    enum Cle { Nom, TauxPG, TauxNico, Stock, Commande, StockEnMl, SeuilEnMl };
    static const QStringList cles = {QStringLiteral("[NOM]"),      QStringLiteral("[TAUXPG]"),
                                     QStringLiteral("[TAUXNICO]"), QStringLiteral("[0STOCK]"),
                                     QStringLiteral("[COMMANDE]"), QStringLiteral("[STOCKML]"),
                                     QStringLiteral("[SEUILML]")};

    std::string nom = valeurDepart;
    int tauxPG = 0;
    int tauxNico = 0;
    bool epuise = false;
    bool commande = false;
    qint64 stock = StockMl::nonSuivi;
    qint64 seuil = StockMl::nonSuivi;

    const auto surCle = [&](int cle, QStringView valeur) {
        switch (cle) {
        case Nom: nomLu(valeur, nom); break;
        case TauxPG: tauxPG = valeur.toInt(nullptr, 10); break;
        case TauxNico: tauxNico = valeur.toInt(nullptr, 10); break;
        case Stock: epuise = drapeauLu(valeur); break;
        case Commande: commande = drapeauLu(valeur); break;
        case StockEnMl: stock = StockMl::lire(valeur.toString()); break;
        case SeuilEnMl: seuil = StockMl::lire(valeur.toString()); break;
        }
    };
    const auto surFin = [&]() {
        ajouter(nom, epuise, commande, tauxPG, tauxNico);
        const int dernier = static_cast<int>(liste.size()) - 1;
        setStock(dernier, stock);
        setSeuil(dernier, seuil);
        stock = seuil = StockMl::nonSuivi;
    };

    const LectureCatalogue::Bilan bilan = LectureCatalogue::lireEnregistrementsVues(
        octets, static_cast<qsizetype>(taille), cles, surCle, surFin);
    if (!liste.empty())
        trierParNom(liste);
    return etatApres(bilan);
}

EtatChargement ListeAlcools::chargerDepuisOctets(const char* octets, std::size_t taille)
{
    enum Cle { Nom, Pourcentage, Stock, Commande, StockEnMl, SeuilEnMl };
    static const QStringList cles = {QStringLiteral("[NOM]"),     QStringLiteral("[POURCENTAGE]"),
                                     QStringLiteral("[0STOCK]"),  QStringLiteral("[COMMANDE]"),
                                     QStringLiteral("[STOCKML]"), QStringLiteral("[SEUILML]")};

    std::string nom = valeurDepart;
    float pourcentage = 0.0f;
    bool epuise = false;
    bool commande = false;
    qint64 stock = StockMl::nonSuivi;
    qint64 seuil = StockMl::nonSuivi;

    const auto surCle = [&](int cle, QStringView valeur) {
        switch (cle) {
        case Nom: nomLu(valeur, nom); break;
        case Pourcentage: pourcentage = NombreLu::decimal(valeur); break;
        case Stock: epuise = drapeauLu(valeur); break;
        case Commande: commande = drapeauLu(valeur); break;
        case StockEnMl: stock = StockMl::lire(valeur.toString()); break;
        case SeuilEnMl: seuil = StockMl::lire(valeur.toString()); break;
        }
    };
    const auto surFin = [&]() {
        ajouter(nom, pourcentage, epuise, commande);
        const int dernier = static_cast<int>(liste.size()) - 1;
        setStock(dernier, stock);
        setSeuil(dernier, seuil);
        stock = seuil = StockMl::nonSuivi;
    };

    const LectureCatalogue::Bilan bilan = LectureCatalogue::lireEnregistrementsVues(
        octets, static_cast<qsizetype>(taille), cles, surCle, surFin);
    if (!liste.empty())
        trierParNom(liste);
    return etatApres(bilan);
}
