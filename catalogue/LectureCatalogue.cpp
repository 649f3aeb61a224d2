#include "catalogue/LectureCatalogue.h"

#include "catalogue/EncodageLocal.h"
#include "catalogue/TexteUtf8.h"

#include <QStringView>
#include <QTextCodec>
#include <QTextDecoder>

#include <algorithm>
#include <cstring>

namespace {

// True when every byte of the text is part of a valid UTF-8 sequence.
bool toutUtf8(const unsigned char* p, const unsigned char* fin)
{
    char32_t point;
    while (p < fin) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int longueur = TexteUtf8::lirePoint(p, fin, point);
        if (longueur == 0)
            return false;
        p += longueur;
    }
    return true;
}

// UTF-16 without a byte-order mark: more than half of the byte pairs have a
// NUL byte on one side only, always the same one.
QTextCodec* codecUtf16SansMarque(const unsigned char* p, qsizetype taille)
{
    if (taille < 2 || !std::memchr(p, 0, static_cast<size_t>(taille)))
        return nullptr;
    const qsizetype paires = taille / 2;
    qsizetype petitBoutiste = 0;
    qsizetype grandBoutiste = 0;
    for (qsizetype i = 0; i < paires; ++i) {
        const bool premierNul = p[2 * i] == 0;
        const bool secondNul = p[2 * i + 1] == 0;
        if (secondNul && !premierNul)
            ++petitBoutiste;
        else if (premierNul && !secondNul)
            ++grandBoutiste;
    }
    if (petitBoutiste * 2 > paires)
        return QTextCodec::codecForName("UTF-16LE");
    if (grandBoutiste * 2 > paires)
        return QTextCodec::codecForName("UTF-16BE");
    return nullptr;
}

// How the bytes of a file are turned into text.
struct Encodage
{
    enum Genre { Utf8, Codec } genre = Utf8;
    QTextCodec* codec = nullptr; // for Codec
    qsizetype marque = 0;        // bytes of the byte-order mark, skipped
};

bool commencePar(const unsigned char* p, qsizetype taille, const char* debut, qsizetype longueur)
{
    return taille >= longueur && std::memcmp(p, debut, static_cast<size_t>(longueur)) == 0;
}

Encodage encodageDe(const unsigned char* p, qsizetype taille)
{
    Encodage encodage;
    const auto codecMarque = [&](const char* nom, qsizetype marque) {
        encodage.genre = Encodage::Codec;
        encodage.codec = QTextCodec::codecForName(nom);
        encodage.marque = marque;
        return encodage;
    };
    if (commencePar(p, taille, "\xEF\xBB\xBF", 3)) {
        encodage.marque = 3;
        return encodage;
    }
    if (commencePar(p, taille, "\xFF\xFE\0\0", 4))
        return codecMarque("UTF-32LE", 4);
    if (commencePar(p, taille, "\0\0\xFE\xFF", 4))
        return codecMarque("UTF-32BE", 4);
    if (commencePar(p, taille, "\xFF\xFE", 2))
        return codecMarque("UTF-16LE", 2);
    if (commencePar(p, taille, "\xFE\xFF", 2))
        return codecMarque("UTF-16BE", 2);

    if (QTextCodec* utf16 = codecUtf16SansMarque(p, taille)) {
        encodage.genre = Encodage::Codec;
        encodage.codec = utf16;
        return encodage;
    }

    // A locale whose encoding takes several bytes a character (a Chinese,
    // Japanese or Korean Windows) wrote its files in it, and such a file
    // cannot be read byte by byte: one that is not UTF-8 and that this
    // encoding reads without a fault is read in it, whole.
    if (QTextCodec* multiOctet = EncodageLocal::codecMultiOctet()) {
        if (!toutUtf8(p, p + taille)) {
            QTextCodec::ConverterState etat;
            const QString texte =
                multiOctet->toUnicode(reinterpret_cast<const char*>(p), static_cast<int>(taille), &etat);
            if (etat.invalidChars == 0 && etat.remainingChars == 0 && !texte.contains(QChar::ReplacementCharacter)) {
                encodage.genre = Encodage::Codec;
                encodage.codec = multiOctet;
            }
        }
    }
    return encodage;
}

// Gathers decoded characters and hands them on in pieces of bounded size.
template <typename SurMorceau>
class Tampon
{
public:
    explicit Tampon(SurMorceau& suite)
        : suite(suite)
    {
        texte.resize(capacite + 2);
        donnees = reinterpret_cast<char16_t*>(texte.data());
    }

    bool plein() const { return taille >= capacite; }

    void ajouter(char16_t caractere)
    {
        if (plein())
            vider();
        donnees[taille++] = caractere;
    }

    void ajouterPoint(char32_t point)
    {
        if (plein())
            vider();
        if (point < 0x10000) {
            donnees[taille++] = static_cast<char16_t>(point);
        } else {
            point -= 0x10000;
            donnees[taille++] = static_cast<char16_t>(0xD800 + (point >> 10));
            donnees[taille++] = static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        }
    }

    void vider()
    {
        if (taille > 0)
            suite(QStringView(donnees, taille));
        taille = 0;
    }

private:
    static const qsizetype capacite = 1 << 15;
    SurMorceau& suite;
    QString texte;
    char16_t* donnees = nullptr;
    qsizetype taille = 0;
};

// Decodes the bytes as encodageDe chooses, and hands the text on to
// `surMorceau(QStringView)` in pieces, byte-order marks at the start left out.
template <typename SurMorceau>
void decoder(const char* octets, qsizetype taille, SurMorceau surMorceau)
{
    bool debut = true;
    auto sansMarques = [&](QStringView morceau) {
        if (debut) {
            qsizetype i = 0;
            while (i < morceau.size() && morceau.at(i) == QChar(0xFEFF))
                ++i;
            if (i == morceau.size())
                return;
            debut = false;
            morceau = morceau.mid(i);
        }
        surMorceau(morceau);
    };

    const auto* p = reinterpret_cast<const unsigned char*>(octets);
    const Encodage encodage = encodageDe(p, taille);
    const unsigned char* fin = p + taille;
    p += encodage.marque;

    if (encodage.genre == Encodage::Codec) {
        QTextDecoder decodeur(encodage.codec);
        const qsizetype pas = 1 << 16;
        while (p < fin) {
            const int n = static_cast<int>(std::min<qsizetype>(pas, fin - p));
            sansMarques(decodeur.toUnicode(reinterpret_cast<const char*>(p), n));
            p += n;
        }
        return;
    }

    // Each valid UTF-8 sequence is read as UTF-8, each byte that is no part
    // of one as its character in the locale's 8-bit encoding, whatever the
    // number of either: a UTF-8 catalogue into which an old Windows line was
    // pasted keeps every accent of both.
    const EncodageLocal::Octets egares = EncodageLocal::octetsSeuls();
    Tampon<decltype(sansMarques)> tampon(sansMarques);
    char32_t point;
    while (p < fin) {
        if (*p < 0x80) {
            tampon.ajouter(*p++);
            continue;
        }
        const int longueur = TexteUtf8::lirePoint(p, fin, point);
        if (longueur > 0) {
            tampon.ajouterPoint(point);
            p += longueur;
        } else {
            tampon.ajouter(egares[static_cast<std::size_t>(*p++ - 0x80)]);
        }
    }
    tampon.vider();
}

// Cuts a text handed in pieces into lines, as lireLignes says, and calls
// `surLigne(QStringView)` with each line, without its end.
template <typename SurLigne>
class Decoupeur
{
public:
    explicit Decoupeur(SurLigne& surLigne)
        : surLigne(surLigne)
    {
    }

    void morceau(QStringView texte)
    {
        qsizetype i = 0;
        const qsizetype n = texte.size();
        while (i < n) {
            const QChar c = texte.at(i);
            if (retours > 0) {
                // CRs ended the last line: with an LF after them, they are
                // one line end; otherwise each of them is one.
                if (c == QLatin1Char('\r')) {
                    ++retours;
                    ++i;
                    continue;
                }
                if (c == QLatin1Char('\n')) {
                    retours = 0;
                    ++i;
                    continue;
                }
                lignesVides(retours - 1);
                retours = 0;
            } else if (apresLF) {
                apresLF = false;
                if (c == QLatin1Char('\r')) {
                    ++i;
                    continue;
                }
            }

            qsizetype j = i;
            while (j < n && texte.at(j) != QLatin1Char('\n') && texte.at(j) != QLatin1Char('\r'))
                ++j;
            if (j == n) {
                debutDeLigne.append(texte.mid(i));
                return;
            }
            finDeLigne(texte.mid(i, j - i));
            if (texte.at(j) == QLatin1Char('\n'))
                apresLF = true;
            else
                retours = 1;
            i = j + 1;
        }
    }

    void finir()
    {
        if (retours > 0)
            lignesVides(retours - 1);
        else if (!debutDeLigne.isEmpty())
            finDeLigne(QStringView());
        retours = 0;
        apresLF = false;
    }

private:
    void finDeLigne(QStringView fin)
    {
        if (debutDeLigne.isEmpty()) {
            surLigne(fin);
            return;
        }
        debutDeLigne.append(fin);
        surLigne(QStringView(debutDeLigne));
        debutDeLigne.clear();
    }

    void lignesVides(int nombre)
    {
        for (int k = 0; k < nombre; ++k)
            surLigne(QStringView());
    }

    SurLigne& surLigne;
    QString debutDeLigne; // the current line's start, from earlier pieces
    int retours = 0;      // CRs right after the last line, not followed by LF yet
    bool apresLF = false; // the last line ended with a lone LF: a CR now belongs to it
};

int cleDeVue(QStringView ligne, const QStringList& cles, QStringView& valeur)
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

// A line of blanks only (spaces, tabs, no-break spaces, as editors leave
// them), or an empty one.
bool estBlanche(QStringView ligne)
{
    for (const QChar c : ligne) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// The record walk of lireEnregistrements, one line at a time.
struct Parcours {
    const QStringList& cles;
    const std::function<void(int, QStringView)>& surCle;
    const std::function<void()>& surFin;
    bool enregistrementEnCours = false;
    LectureCatalogue::Bilan bilan;

    void ligne(QStringView texte)
    {
        const bool blanche = estBlanche(texte);
        if (!blanche)
            bilan.nonBlanc = true;
        QStringView valeur;
        const int cle = blanche ? -1 : cleDeVue(texte, cles, valeur);
        if (cle >= 0) {
            surCle(cle, valeur);
            enregistrementEnCours = true;
        } else if (blanche && enregistrementEnCours) {
            finir();
        }
    }

    void finir()
    {
        if (enregistrementEnCours) {
            surFin();
            ++bilan.enregistrements;
        }
        enregistrementEnCours = false;
    }
};

} // namespace

namespace LectureCatalogue {

QString decoderOctets(const QByteArray& octets)
{
    QString texte;
    decoder(octets.constData(), octets.size(), [&texte](QStringView morceau) { texte.append(morceau); });
    return texte;
}

void lireLignes(const char* octets, qsizetype taille, const std::function<void(QStringView)>& surLigne)
{
    Decoupeur<const std::function<void(QStringView)>> decoupeur(surLigne);
    decoder(octets, taille, [&decoupeur](QStringView morceau) { decoupeur.morceau(morceau); });
    decoupeur.finir();
}

Bilan lireEnregistrements(const char* octets, qsizetype taille, const QStringList& cles,
                          const std::function<void(int, const QString&)>& surCle,
                          const std::function<void()>& surFin)
{
    return lireEnregistrementsVues(
        octets, taille, cles, [&surCle](int cle, QStringView valeur) { surCle(cle, valeur.toString()); }, surFin);
}

Bilan lireEnregistrementsVues(const char* octets, qsizetype taille, const QStringList& cles,
                              const std::function<void(int, QStringView)>& surCle,
                              const std::function<void()>& surFin)
{
    Parcours parcours{cles, surCle, surFin, false, {}};
    lireLignes(octets, taille, [&parcours](QStringView ligne) { parcours.ligne(ligne); });
    parcours.finir();
    return parcours.bilan;
}

} // namespace LectureCatalogue
