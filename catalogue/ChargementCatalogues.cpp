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

// Zero-width no-break spaces (stray byte-order marks) at the start of a
// value are dropped: the writer cannot keep them.
QString sansMarquesInitiales(const QString& valeur)
{
    int debut = 0;
    while (debut < valeur.size() && valeur.at(debut) == QChar(0xFEFF))
        ++debut;
    return debut == 0 ? valeur : valeur.mid(debut);
}

// A name read from a file starts with its upper-case letter.
QString nomLu(const QString& valeur)
{
    QString nom = sansMarquesInitiales(valeur);
    if (!nom.isEmpty())
        nom[0] = nom.at(0).toUpper();
    return nom;
}

bool drapeauLu(const QString& valeur)
{
    return valeur.toInt(nullptr, 10) != 0;
}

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
    QString nom = QString::fromLatin1(valeurDepart);
    QString fabricant = QString::fromLatin1(valeurDepart);
    float pourcentage = 0.0f;
    QString image = QString::fromLatin1(valeurDepart);
    bool epuise = false;
    bool commande = false;
    int note = 0;
    qint64 stock = StockMl::nonSuivi;
    qint64 seuil = StockMl::nonSuivi;
    int maturation = StockMl::sansMaturation;

    const auto surCle = [&](int cle, const QString& valeur) {
        switch (cle) {
        case Numero: numero = valeur.toInt(nullptr, 10); break;
        case Nom: nom = nomLu(valeur); break;
        case Fabricant: fabricant = sansMarquesInitiales(valeur); break;
        case Pourcentage: pourcentage = NombreLu::avecPoint(valeur).toFloat(); break;
        case Image:
            image = CheminImageCatalogue::cheminDepuisValeur(sansMarquesInitiales(valeur), Emplacements::dossierImages());
            break;
        case Stock: epuise = drapeauLu(valeur); break;
        case Commande: commande = drapeauLu(valeur); break;
        case Note: note = valeur.toInt(nullptr, 10); break;
        case StockEnMl: stock = StockMl::lire(valeur); break;
        case SeuilEnMl: seuil = StockMl::lire(valeur); break;
        case JoursMaturation: maturation = StockMl::lireJours(valeur); break;
        }
    };
    const auto surFin = [&]() {
        ajouter(numero, TexteUtf8::enUtf8(nom), epuise, commande, TexteUtf8::enUtf8(fabricant), pourcentage,
                TexteUtf8::enUtf8(image), note);
        const int dernier = static_cast<int>(liste.size()) - 1;
        setStock(dernier, stock);
        setSeuil(dernier, seuil);
        setMaturation(dernier, maturation);
        stock = seuil = StockMl::nonSuivi;
        maturation = StockMl::sansMaturation;
    };

    const LectureCatalogue::Bilan bilan = LectureCatalogue::lireEnregistrements(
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

    QString nom = QString::fromLatin1(valeurDepart);
    int tauxPG = 0;
    int tauxNico = 0;
    bool epuise = false;
    bool commande = false;
    qint64 stock = StockMl::nonSuivi;
    qint64 seuil = StockMl::nonSuivi;

    const auto surCle = [&](int cle, const QString& valeur) {
        switch (cle) {
        case Nom: nom = nomLu(valeur); break;
        case TauxPG: tauxPG = valeur.toInt(nullptr, 10); break;
        case TauxNico: tauxNico = valeur.toInt(nullptr, 10); break;
        case Stock: epuise = drapeauLu(valeur); break;
        case Commande: commande = drapeauLu(valeur); break;
        case StockEnMl: stock = StockMl::lire(valeur); break;
        case SeuilEnMl: seuil = StockMl::lire(valeur); break;
        }
    };
    const auto surFin = [&]() {
        ajouter(TexteUtf8::enUtf8(nom), epuise, commande, tauxPG, tauxNico);
        const int dernier = static_cast<int>(liste.size()) - 1;
        setStock(dernier, stock);
        setSeuil(dernier, seuil);
        stock = seuil = StockMl::nonSuivi;
    };

    const LectureCatalogue::Bilan bilan = LectureCatalogue::lireEnregistrements(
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

    QString nom = QString::fromLatin1(valeurDepart);
    float pourcentage = 0.0f;
    bool epuise = false;
    bool commande = false;
    qint64 stock = StockMl::nonSuivi;
    qint64 seuil = StockMl::nonSuivi;

    const auto surCle = [&](int cle, const QString& valeur) {
        switch (cle) {
        case Nom: nom = nomLu(valeur); break;
        case Pourcentage: pourcentage = NombreLu::avecPoint(valeur).toFloat(); break;
        case Stock: epuise = drapeauLu(valeur); break;
        case Commande: commande = drapeauLu(valeur); break;
        case StockEnMl: stock = StockMl::lire(valeur); break;
        case SeuilEnMl: seuil = StockMl::lire(valeur); break;
        }
    };
    const auto surFin = [&]() {
        ajouter(TexteUtf8::enUtf8(nom), pourcentage, epuise, commande);
        const int dernier = static_cast<int>(liste.size()) - 1;
        setStock(dernier, stock);
        setSeuil(dernier, seuil);
        stock = seuil = StockMl::nonSuivi;
    };

    const LectureCatalogue::Bilan bilan = LectureCatalogue::lireEnregistrements(
        octets, static_cast<qsizetype>(taille), cles, surCle, surFin);
    if (!liste.empty())
        trierParNom(liste);
    return etatApres(bilan);
}
