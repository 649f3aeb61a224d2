#include "catalogue/LectureCatalogue.h"

#include <QFile>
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
    QStringList lignes = texte.split(QLatin1Char('\n'));
    // What follows the last line end is a line only when it holds something.
    if (lignes.last().isEmpty())
        lignes.removeLast();
    for (QString& ligne : lignes) {
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
    }
    return lignes;
}

int cleDeLigne(const QString& ligne, const QStringList& cles, QString& valeur)
{
    for (int i = 0; i < cles.size(); ++i) {
        const QString& cle = cles.at(i);
        if (ligne.size() > cle.size() && ligne.at(cle.size()) == QLatin1Char('=')
            && ligne.startsWith(cle)) {
            valeur = ligne.mid(cle.size() + 1);
            return i;
        }
    }
    return -1;
}

void parcourirEnregistrements(const QStringList& lignes, const QStringList& cles,
                              const std::function<void(int, const QString&)>& surCle,
                              const std::function<void()>& surFin)
{
    bool enregistrementEnCours = false;
    for (const QString& ligne : lignes) {
        QString valeur;
        const int cle = cleDeLigne(ligne, cles, valeur);
        if (cle >= 0) {
            surCle(cle, valeur);
            enregistrementEnCours = true;
        } else if (ligne.isEmpty() && enregistrementEnCours) {
            surFin();
            enregistrementEnCours = false;
        }
    }
    if (enregistrementEnCours)
        surFin();
}

void lireEnregistrements(const QByteArray& octets, const QStringList& cles,
                         const std::function<void(int, const QString&)>& surCle,
                         const std::function<void()>& surFin)
{
    parcourirEnregistrements(decouperLignes(decoderOctets(octets)), cles, surCle, surFin);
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
