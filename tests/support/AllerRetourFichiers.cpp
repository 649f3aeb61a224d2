#include "support/AllerRetourFichiers.h"

#include "app/Emplacements.h"
#include "app/Parametres.h"
#include "catalogue/EcritureCatalogue.h"
#include "catalogue/ListeAlcools.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ListeBases.h"
#include "catalogue/TexteUtf8.h"

#include <QBuffer>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// A record as the texts of its fields, in the order of its file's lines.
using Enregistrement = QStringList;
using Enregistrements = QVector<Enregistrement>;

// Where the fields that the file format transforms sit in a record.
struct Format
{
    int nom = -1;
    QVector<int> textes;  // texts whose line breaks are written as blanks
    int pourcentage = -1; // kept to 6 significant digits
    int image = -1;       // a path in the picture folder once read
    int position = -1;    // a number that is the position in the file
};


// Exact: 9 significant digits tell any two floats apart.
QString nombre(float valeur)
{
    return QString::number(static_cast<double>(valeur), 'g', 9);
}

// A base's nicotine, exactly: 17 significant digits tell any two doubles
// apart; or the file's value that could not be read, as it is kept.
QString nicotine(const ListeBases& liste, int i)
{
    if (const std::optional<std::string>& illisible = liste.getNicoIllisible(i))
        return QStringLiteral("illisible: ") + TexteUtf8::depuisUtf8(*illisible);
    return QString::number(liste.getTauxNico(i), 'g', 17);
}

QString drapeau(bool valeur)
{
    return valeur ? QStringLiteral("1") : QStringLiteral("0");
}

std::string octetsStd(const QByteArray& octets)
{
    return std::string(octets.constData(), static_cast<size_t>(octets.size()));
}

// A text that shows every character, control characters escaped.
QString montrer(const QString& texte)
{
    QString resultat;
    for (const QChar c : texte) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('\\'))
            resultat += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            resultat += c;
    }
    return resultat;
}

QString montrer(const Enregistrement& enregistrement)
{
    QStringList champs;
    for (const QString& champ : enregistrement)
        champs << QLatin1Char('"') + montrer(champ) + QLatin1Char('"');
    return QLatin1Char('{') + champs.join(QStringLiteral(", ")) + QLatin1Char('}');
}

// The text of `cle` that entry `i` keeps as its file wrote it: part of the
// record, since it is written back in place of the value.
template <typename Liste>
QString gardee(const Liste& liste, int i, ValeursGardees::Cle cle)
{
    return TexteUtf8::depuisUtf8(liste.getTexteGarde(i, cle));
}

Enregistrements enregistrements(const ListeAromes& liste)
{
    Enregistrements resultat;
    for (int i = 0; i < liste.taille(); ++i) {
        resultat.append({QString::number(liste.getNumero(i)), TexteUtf8::depuisUtf8(liste.getNom(i)),
                         TexteUtf8::depuisUtf8(liste.getFabricant(i)), nombre(liste.getPourcentage(i)),
                         TexteUtf8::depuisUtf8(liste.getImage(i)), drapeau(liste.getEpuise(i)),
                         drapeau(liste.getCommande(i)), QString::number(liste.getNote(i)),
                         QString::number(liste.getStock(i)), QString::number(liste.getSeuil(i)),
                         QString::number(liste.getMaturation(i)), gardee(liste, i, ValeursGardees::Stock),
                         gardee(liste, i, ValeursGardees::Seuil), gardee(liste, i, ValeursGardees::Maturation)});
    }
    return resultat;
}

Enregistrements enregistrements(const ListeBases& liste)
{
    Enregistrements resultat;
    for (int i = 0; i < liste.taille(); ++i) {
        resultat.append({QString::number(liste.getNumero(i)), TexteUtf8::depuisUtf8(liste.getNom(i)),
                         QString::number(liste.getTauxPG(i)), QString::number(liste.getTauxVG(i)),
                         nicotine(liste, i), drapeau(liste.getEpuise(i)),
                         drapeau(liste.getCommande(i)), QString::number(liste.getStock(i)),
                         QString::number(liste.getSeuil(i)), gardee(liste, i, ValeursGardees::Stock),
                         gardee(liste, i, ValeursGardees::Seuil)});
    }
    return resultat;
}

Enregistrements enregistrements(const ListeAlcools& liste)
{
    Enregistrements resultat;
    for (int i = 0; i < liste.taille(); ++i) {
        resultat.append({TexteUtf8::depuisUtf8(liste.getNom(i)), nombre(liste.getPourcentage(i)),
                         drapeau(liste.getEpuise(i)), drapeau(liste.getCommande(i)),
                         QString::number(liste.getStock(i)), QString::number(liste.getSeuil(i)),
                         gardee(liste, i, ValeursGardees::Stock), gardee(liste, i, ValeursGardees::Seuil)});
    }
    return resultat;
}

QString texteEcrit(const ListeAromes& liste)
{
    return texteAromes(liste, Emplacements::dossierImages());
}

QString texteEcrit(const ListeBases& liste)
{
    return texteBases(liste);
}

QString texteEcrit(const ListeAlcools& liste)
{
    return texteAlcools(liste);
}

// The number that is a position says nothing about the record: it is left out.
Enregistrements sansPosition(Enregistrements liste, const Format& format)
{
    if (format.position >= 0) {
        for (Enregistrement& enregistrement : liste)
            enregistrement[format.position].clear();
    }
    return liste;
}

// A record of a list as it reads back once written: line breaks in texts
// become blanks, a name starts with its upper-case letter and a picture is a
// path in the picture folder.
Enregistrement commeRelu(Enregistrement enregistrement, const Format& format)
{
    for (const int i : format.textes) {
        enregistrement[i].replace(QLatin1Char('\r'), QLatin1Char(' '));
        enregistrement[i].replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    QString& nom = enregistrement[format.nom];
    if (!nom.isEmpty())
        nom[0] = nom.at(0).toUpper();
    if (format.image >= 0) {
        // Only the start value "temp" is not a path in the picture folder.
        QString& image = enregistrement[format.image];
        const QString dossier = Emplacements::dossierImages();
        if (!image.startsWith(dossier))
            image = dossier + image.mid(image.lastIndexOf(QLatin1Char('/')) + 1);
    }
    return enregistrement;
}

// The record with its percentage to 6 significant digits: what a file keeps
// of a percentage at least (it may keep more).
Enregistrement aSixChiffres(Enregistrement enregistrement, const Format& format)
{
    if (format.pourcentage >= 0) {
        QString& pourcentage = enregistrement[format.pourcentage];
        const float exact = pourcentage.toFloat();
        pourcentage = nombre(QString::number(static_cast<double>(exact), 'g', 6).toFloat());
    }
    return enregistrement;
}

bool avant(const Enregistrement& a, const Enregistrement& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

// First difference between two lists of records, in order; empty when none.
QString difference(const Enregistrements& attendus, const Enregistrements& obtenus,
                   const QString& etape)
{
    if (attendus.size() != obtenus.size()) {
        return QStringLiteral("%1: %2 records instead of %3")
            .arg(etape)
            .arg(obtenus.size())
            .arg(attendus.size());
    }
    for (int i = 0; i < attendus.size(); ++i) {
        if (attendus.at(i) != obtenus.at(i)) {
            return QStringLiteral("%1: record %2 is %3 instead of %4")
                .arg(etape)
                .arg(i)
                .arg(montrer(obtenus.at(i)), montrer(attendus.at(i)));
        }
    }
    return QString();
}

QString differenceOctets(const QByteArray& attendus, const QByteArray& obtenus,
                         const QString& etape)
{
    if (attendus == obtenus)
        return QString();
    int i = 0;
    while (i < attendus.size() && i < obtenus.size() && attendus.at(i) == obtenus.at(i))
        ++i;
    return QStringLiteral("%1: %2 bytes instead of %3, first difference at byte %4: \"%5\" instead of \"%6\"")
        .arg(etape)
        .arg(obtenus.size())
        .arg(attendus.size())
        .arg(i)
        .arg(montrer(QString::fromUtf8(obtenus.mid(i, 40))),
             montrer(QString::fromUtf8(attendus.mid(i, 40))));
}

// One load of `octets` into a new list: its records and the bytes its save writes.
template <typename Liste>
void chargerEtEcrire(const QByteArray& octets, Enregistrements& lus, QByteArray& ecrits)
{
    Liste liste;
    liste.chargerDepuisOctets(octetsStd(octets));
    lus = enregistrements(liste);
    ecrits = AllerRetourFichiers::octetsEcrits(texteEcrit(liste));
}

template <typename Liste>
QString verifier(const QByteArray& fichier, const Format& format)
{
    Enregistrements l1, l2, l3, l4;
    QByteArray t1, t2, t3, t4;
    chargerEtEcrire<Liste>(fichier, l1, t1);

    // Any CR or LF ends a line: none reaches a text read from a file.
    for (int r = 0; r < l1.size(); ++r) {
        for (const int i : format.textes) {
            if (l1.at(r).at(i).contains(QLatin1Char('\r')) || l1.at(r).at(i).contains(QLatin1Char('\n')))
                return QStringLiteral("read: record %1 holds a line break: %2").arg(r).arg(montrer(l1.at(r)));
        }
    }

    chargerEtEcrire<Liste>(t1, l2, t2);
    chargerEtEcrire<Liste>(t2, l3, t3);

    // A file the program wrote gives back its records, in whatever order
    // the sort by name puts them (a name that gained its capital moves).
    Enregistrements attendus;
    for (const Enregistrement& enregistrement : sansPosition(l1, format))
        attendus.append(aSixChiffres(commeRelu(enregistrement, format), format));
    Enregistrements relus;
    for (const Enregistrement& enregistrement : sansPosition(l2, format))
        relus.append(aSixChiffres(enregistrement, format));
    std::sort(attendus.begin(), attendus.end(), avant);
    std::sort(relus.begin(), relus.end(), avant);
    QString erreur = difference(attendus, relus, QStringLiteral("written then read"));
    if (!erreur.isEmpty())
        return erreur;

    // Reading again what a save wrote is stable, order included.
    erreur = difference(sansPosition(l2, format), sansPosition(l3, format),
                        QStringLiteral("read a second time"));
    if (!erreur.isEmpty())
        return erreur;
    if (format.position < 0)
        return differenceOctets(t2, t3, QStringLiteral("saved a third time"));
    chargerEtEcrire<Liste>(t3, l4, t4);
    erreur = difference(l3, l4, QStringLiteral("read a fourth time"));
    if (!erreur.isEmpty())
        return erreur;
    return differenceOctets(t3, t4, QStringLiteral("saved a fourth time"));
}

QString texteEcrit(const Parametres& parametres)
{
    return texteParametres(parametres.quantiteDefaut, static_cast<double>(parametres.volumeGoutte),
                           parametres.affichageArome);
}

bool volumeGarde(float lu, float relu)
{
    if (std::isnan(lu) || std::isnan(relu))
        return std::isnan(lu) && std::isnan(relu);
    if (lu == relu)
        return true;
    // 6 significant digits: half a unit of the 6th digit, and a float's rounding.
    return std::fabs(relu - lu) <= 6e-6f * std::fabs(lu);
}

} // namespace

namespace AllerRetourFichiers {

QByteArray octetsEcrits(const QString& texte)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream flux(&tampon);
    flux << texte;
    flux.flush();
    return octets;
}

QString verifierAromes(const QByteArray& fichier)
{
    Format format;
    format.nom = 1;
    format.textes = {1, 2, 4};
    format.pourcentage = 3;
    format.image = 4;
    return verifier<ListeAromes>(fichier, format);
}

QString verifierBases(const QByteArray& fichier)
{
    Format format;
    format.nom = 1;
    format.textes = {1};
    format.position = 0;
    return verifier<ListeBases>(fichier, format);
}

QString verifierAlcools(const QByteArray& fichier)
{
    Format format;
    format.nom = 0;
    format.textes = {0};
    format.pourcentage = 1;
    return verifier<ListeAlcools>(fichier, format);
}

QString verifierParametres(const QByteArray& fichier)
{
    const Parametres lus = lireParametresOctets(fichier);
    const QByteArray t1 = octetsEcrits(texteEcrit(lus));
    const Parametres relus = lireParametresOctets(t1);
    if (relus.quantiteDefaut != lus.quantiteDefaut || relus.affichageArome != lus.affichageArome
        || !volumeGarde(lus.volumeGoutte, relus.volumeGoutte)) {
        return QStringLiteral("written then read: %1, %2, %3 instead of %4, %5, %6")
            .arg(relus.quantiteDefaut)
            .arg(static_cast<double>(relus.volumeGoutte), 0, 'g', 9)
            .arg(relus.affichageArome)
            .arg(lus.quantiteDefaut)
            .arg(static_cast<double>(lus.volumeGoutte), 0, 'g', 9)
            .arg(lus.affichageArome);
    }
    return differenceOctets(t1, octetsEcrits(texteEcrit(relus)), QStringLiteral("saved a second time"));
}

} // namespace AllerRetourFichiers
