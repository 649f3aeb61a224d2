#include "catalogue/LectureCatalogue.h"

#include <QFile>
#include <QStringView>
#include <QTextCodec>

namespace {

const int mibUtf8 = 106;

bool estUtf8Valide(const QByteArray& octets)
{
    QTextCodec* utf8 = QTextCodec::codecForMib(mibUtf8);
    QTextCodec::ConverterState etat;
    utf8->toUnicode(octets.constData(), octets.size(), &etat);
    return etat.invalidChars == 0 && etat.remainingChars == 0;
}

bool contientNonAscii(const QByteArray& octets)
{
    for (const char octet : octets) {
        if (static_cast<unsigned char>(octet) >= 0x80)
            return true;
    }
    return false;
}

QTextCodec* codecDesOctets(const QByteArray& octets)
{
    QTextCodec* marque = QTextCodec::codecForUtfText(octets, nullptr);
    if (marque)
        return marque;

    QTextCodec* local = QTextCodec::codecForLocale();
    QTextCodec* utf8 = QTextCodec::codecForMib(mibUtf8);
    if (local->mibEnum() == mibUtf8) {
        if (estUtf8Valide(octets))
            return local;
        QTextCodec* windows1252 = QTextCodec::codecForName("windows-1252");
        return windows1252 ? windows1252 : local;
    }
    if (contientNonAscii(octets) && estUtf8Valide(octets))
        return utf8;
    return local;
}

// Calls `surLigne` with each line of `texte` as decouperLignes cuts them:
// without its end, LF or CR LF; the empty text after the last line end is
// not a line.
template <typename SurLigne>
void pourChaqueLigne(const QString& texte, SurLigne surLigne)
{
    const QStringView vue(texte);
    qsizetype debut = 0;
    while (debut < vue.size()) {
        qsizetype fin = vue.indexOf(QLatin1Char('\n'), debut);
        if (fin < 0)
            fin = vue.size();
        QStringView ligne = vue.mid(debut, fin - debut);
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        surLigne(ligne);
        debut = fin + 1;
    }
}

int cleDeVue(QStringView ligne, const QStringList& cles, QString& valeur)
{
    for (int i = 0; i < cles.size(); ++i) {
        const QString& cle = cles.at(i);
        if (ligne.size() > cle.size() && ligne.at(cle.size()) == QLatin1Char('=')
            && ligne.startsWith(cle)) {
            valeur = ligne.mid(cle.size() + 1).toString();
            return i;
        }
    }
    return -1;
}

// The record walk of parcourirEnregistrements, one line at a time.
struct Parcours {
    const QStringList& cles;
    const std::function<void(int, const QString&)>& surCle;
    const std::function<void()>& surFin;
    bool enregistrementEnCours = false;

    void ligne(QStringView texte)
    {
        QString valeur;
        const int cle = cleDeVue(texte, cles, valeur);
        if (cle >= 0) {
            surCle(cle, valeur);
            enregistrementEnCours = true;
        } else if (texte.isEmpty() && enregistrementEnCours) {
            surFin();
            enregistrementEnCours = false;
        }
    }

    void finir()
    {
        if (enregistrementEnCours)
            surFin();
    }
};

} // namespace

namespace LectureCatalogue {

QString decoderOctets(const QByteArray& octets)
{
    QString texte = codecDesOctets(octets)->toUnicode(octets);
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    return texte;
}

QStringList decouperLignes(const QString& texte)
{
    QStringList lignes;
    pourChaqueLigne(texte, [&lignes](QStringView ligne) { lignes.append(ligne.toString()); });
    return lignes;
}

int cleDeLigne(const QString& ligne, const QStringList& cles, QString& valeur)
{
    return cleDeVue(ligne, cles, valeur);
}

void parcourirEnregistrements(const QStringList& lignes, const QStringList& cles,
                              const std::function<void(int, const QString&)>& surCle,
                              const std::function<void()>& surFin)
{
    Parcours parcours{cles, surCle, surFin};
    for (const QString& ligne : lignes)
        parcours.ligne(ligne);
    parcours.finir();
}

void lireEnregistrements(const QByteArray& octets, const QStringList& cles,
                         const std::function<void(int, const QString&)>& surCle,
                         const std::function<void()>& surFin)
{
    // The lines are walked in the decoded text itself: a list of them would
    // cost several times the size of the file.
    Parcours parcours{cles, surCle, surFin};
    pourChaqueLigne(decoderOctets(octets), [&parcours](QStringView ligne) { parcours.ligne(ligne); });
    parcours.finir();
}

bool lireFichier(const QString& chemin, QByteArray& octets)
{
    octets.clear();
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    octets = fichier.readAll();
    return true;
}

} // namespace LectureCatalogue
