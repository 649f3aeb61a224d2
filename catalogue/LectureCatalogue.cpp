#include "catalogue/LectureCatalogue.h"

#include "catalogue/EncodageLocal.h"
#include "catalogue/TexteUtf8.h"

#include <QStringView>
#include <QTextCodec>
#include <QTextDecoder>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    enum Genre { Utf8,
                 Codec } genre
        = Utf8;
    QTextCodec* codec = nullptr; // for Codec
    qsizetype marque = 0;        // bytes of the byte-order mark, skipped
};

bool commencePar(const unsigned char* p, qsizetype taille, const char* debut, qsizetype longueur)
{
    return taille >= longueur && std::memcmp(p, debut, static_cast<size_t>(longueur)) == 0;
}

// The encoding a byte-order mark at the start of the bytes says; UTF-8
// (mixed with the 8-bit encoding) without one.
Encodage encodageMarque(const unsigned char* p, qsizetype taille)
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
    return encodage;
}

// The encoding of a file, judged on all its bytes.
Encodage encodageDe(const unsigned char* p, qsizetype taille)
{
    Encodage encodage = encodageMarque(p, taille);
    if (encodage.genre == Encodage::Codec || encodage.marque > 0)
        return encodage;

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
            const QString texte = multiOctet->toUnicode(reinterpret_cast<const char*>(p), static_cast<int>(taille), &etat);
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

// A line of blanks only (spaces, tabs, no-break spaces, as editors leave
// them), or an empty one, in valid UTF-8: what QChar::isSpace says of each
// of its characters.
bool estBlanche(std::string_view ligne)
{
    const auto* p = reinterpret_cast<const unsigned char*>(ligne.data());
    const unsigned char* fin = p + ligne.size();
    while (p < fin) {
        if (*p < 0x80) {
            if (!QChar::isSpace(*p))
                return false;
            ++p;
            continue;
        }
        char32_t point = 0;
        const int longueur = TexteUtf8::lirePoint(p, fin, point);
        if (longueur == 0 || !QChar::isSpace(point))
            return false;
        p += longueur;
    }
    return true;
}

const std::string_view marqueUtf8("\xEF\xBB\xBF", 3);

} // namespace

// Outside the anonymous namespace: the record walk of Flux holds one.
namespace LectureCatalogue {

// The pieces of a text the line cutter below works on, UTF-16 or bytes.
inline bool estCaractere(QChar c, char ascii)
{
    return c == QLatin1Char(ascii);
}
inline bool estCaractere(char c, char ascii)
{
    return c == ascii;
}
inline QStringView partie(QStringView texte, qsizetype debut, qsizetype longueur)
{
    return texte.mid(debut, longueur);
}
inline std::string_view partie(std::string_view texte, qsizetype debut, qsizetype longueur)
{
    return texte.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(longueur));
}

// Cuts a text handed in pieces into lines, as lireLignes says, and calls
// `surLigne(Vue)` with each line, without its end. The text is UTF-16
// (Vue QStringView, Chaine QString) or bytes in which CR and LF are only
// ever line ends, as in UTF-8 (std::string_view, std::string).
template <typename SurLigne, typename Vue = QStringView, typename Chaine = QString>
class Decoupeur
{
public:
    explicit Decoupeur(SurLigne& surLigne)
        : surLigne(surLigne)
    {
    }

    void morceau(Vue texte)
    {
        const auto estCR = [&texte](qsizetype k) { return estCaractere(texte[k], '\r'); };
        const auto estLF = [&texte](qsizetype k) { return estCaractere(texte[k], '\n'); };
        qsizetype i = 0;
        const auto n = static_cast<qsizetype>(texte.size());
        while (i < n) {
            if (retours > 0) {
                // CRs ended the last line: with an LF after them, they are
                // one line end; otherwise each of them is one.
                if (estCR(i)) {
                    ++retours;
                    ++i;
                    continue;
                }
                if (estLF(i)) {
                    retours = 0;
                    ++i;
                    continue;
                }
                lignesVides(retours - 1);
                retours = 0;
            } else if (apresLF) {
                apresLF = false;
                if (estCR(i)) {
                    ++i;
                    continue;
                }
            }

            qsizetype j = i;
            while (j < n && !estLF(j) && !estCR(j))
                ++j;
            if (j == n) {
                debutDeLigne.append(partie(texte, i, n - i));
                return;
            }
            finDeLigne(partie(texte, i, j - i));
            if (estLF(j))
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
        else if (debutDeLigne.size() > 0)
            finDeLigne(Vue());
        retours = 0;
        apresLF = false;
    }

private:
    void finDeLigne(Vue fin)
    {
        if (debutDeLigne.size() == 0) {
            surLigne(fin);
            return;
        }
        debutDeLigne.append(fin);
        surLigne(Vue(debutDeLigne));
        debutDeLigne.clear();
    }

    void lignesVides(int nombre)
    {
        for (int k = 0; k < nombre; ++k)
            surLigne(Vue());
    }

    SurLigne& surLigne;
    Chaine debutDeLigne;  // the current line's start, from earlier pieces
    int retours = 0;      // CRs right after the last line, not followed by LF yet
    bool apresLF = false; // the last line ended with a lone LF: a CR now belongs to it
};

} // namespace LectureCatalogue

// The record walk, one line at a time, each line in valid UTF-8 and without
// its end; the lines come from bytes cut by the line ends of lireLignes, or
// from text decoded by a codec.
struct LectureCatalogue::Flux::Etat
{
    enum class Mode { Debut,
                      Utf8,
                      Codec,
                      Abandon };

    Etat(const QStringList& listeCles, SurCleUtf8 surCle, std::function<void()> surFin)
        : surCle(std::move(surCle))
        , surFin(std::move(surFin))
    {
        for (const QString& cle : listeCles)
            cles.push_back(cle.toStdString());
    }

    // ---- records

    void ligne(std::string_view texte)
    {
        // Byte-order marks at the very start of the text are dropped.
        if (premiereLigne) {
            premiereLigne = false;
            while (texte.substr(0, 3) == marqueUtf8)
                texte.remove_prefix(3);
        }
        const bool blanche = estBlanche(texte);
        if (!blanche)
            bilan.nonBlanc = true;
        const int cle = blanche ? -1 : cleDe(texte);
        if (cle >= 0) {
            surCle(cle, texte.substr(cles[static_cast<std::size_t>(cle)].size() + 1));
            enregistrementEnCours = true;
        } else if (blanche && enregistrementEnCours) {
            finirEnregistrement();
        }
    }

    int cleDe(std::string_view texte) const
    {
        for (std::size_t i = 0; i < cles.size(); ++i) {
            const std::string& cle = cles[i];
            if (texte.size() > cle.size() && texte[cle.size()] == '=' && texte.compare(0, cle.size(), cle) == 0)
                return static_cast<int>(i);
        }
        return -1;
    }

    void finirEnregistrement()
    {
        if (enregistrementEnCours) {
            surFin();
            ++bilan.enregistrements;
        }
        enregistrementEnCours = false;
    }

    // ---- the encoding

    // Chooses how to read the bytes from their start, `debut` (at least 4
    // bytes, or the whole file): a byte-order mark says it; without one, the
    // file is read as UTF-8 mixed with the 8-bit encoding, unless the
    // locale's encoding takes several bytes a character.
    void choisir(const unsigned char* debut, qsizetype taille, qsizetype& marque)
    {
        const Encodage encodage = encodageMarque(debut, taille);
        marque = encodage.marque;
        if (encodage.genre == Encodage::Codec)
            commencerCodec(encodage.codec);
        else if (encodage.marque == 0 && EncodageLocal::codecMultiOctet())
            mode = Mode::Abandon;
        else
            commencerUtf8(true);
    }

    void commencerUtf8(bool sansNul)
    {
        mode = Mode::Utf8;
        nulRefuse = sansNul;
        egares = EncodageLocal::octetsSeuls();
    }

    void commencerCodec(QTextCodec* codec)
    {
        mode = Mode::Codec;
        decodeur.reset(new QTextDecoder(codec));
        surLigneUtf16 = [this](QStringView texte) {
            enUtf8(texte, ligneConvertie);
            ligne(ligneConvertie);
        };
        decoupeur.reset(new Decoupeur<std::function<void(QStringView)>>(surLigneUtf16));
    }

    // ---- the bytes

    // Hands on bytes once the encoding is chosen; false to abandon.
    bool octets(const char* debut, qsizetype taille)
    {
        if (taille <= 0)
            return mode != Mode::Abandon;
        switch (mode) {
        case Mode::Utf8:
            if (nulRefuse && std::memchr(debut, 0, static_cast<std::size_t>(taille))) {
                mode = Mode::Abandon;
                return false;
            }
            decoupeurOctets.morceau(std::string_view(debut, static_cast<std::size_t>(taille)));
            return true;
        case Mode::Codec:
            for (qsizetype fait = 0; fait < taille;) {
                const int n = static_cast<int>(std::min<qsizetype>(taille - fait, 1 << 16));
                const QString texte = decodeur->toUnicode(debut + fait, n);
                decoupeur->morceau(texte);
                fait += n;
            }
            return true;
        case Mode::Debut:
        case Mode::Abandon: break;
        }
        return false;
    }

    // A line of the file's bytes: each valid UTF-8 sequence is read as
    // UTF-8, each byte that is no part of one as its character in the
    // locale's 8-bit encoding.
    void ligneLue(std::string_view octets)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
        const unsigned char* fin = p + octets.size();
        const unsigned char* premierHaut = p;
        while (premierHaut < fin && *premierHaut < 0x80)
            ++premierHaut;
        if (premierHaut == fin || toutUtf8(premierHaut, fin)) {
            ligne(octets);
            return;
        }
        ligneConvertie.assign(octets.data(), static_cast<std::size_t>(premierHaut - p));
        char32_t point = 0;
        for (p = premierHaut; p < fin;) {
            if (*p < 0x80) {
                ligneConvertie.push_back(static_cast<char>(*p++));
                continue;
            }
            const int longueur = TexteUtf8::lirePoint(p, fin, point);
            if (longueur > 0) {
                ligneConvertie.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(longueur));
                p += longueur;
            } else {
                TexteUtf8::ecrirePoint(egares[static_cast<std::size_t>(*p++ - 0x80)], ligneConvertie);
            }
        }
        ligne(ligneConvertie);
    }

    LectureCatalogue::Bilan finir()
    {
        if (mode == Mode::Utf8)
            decoupeurOctets.finir();
        else if (mode == Mode::Codec) {
            decoupeur->finir();
        }
        finirEnregistrement();
        return bilan;
    }

    Mode mode = Mode::Debut;
    std::vector<std::string> cles;
    SurCleUtf8 surCle;
    std::function<void()> surFin;
    bool enregistrementEnCours = false;
    bool premiereLigne = true;
    LectureCatalogue::Bilan bilan;

    std::string entete;     // the first bytes, until the encoding is chosen
    bool nulRefuse = false; // a NUL byte means the file must be read whole
    EncodageLocal::Octets egares{};
    // The lines of UTF-8 mixed with the 8-bit encoding: CR and LF are never
    // part of a character there.
    struct SurLigneOctets
    {
        Etat& etat;
        void operator()(std::string_view ligne) const { etat.ligneLue(ligne); }
    } surLigneOctets{*this};
    LectureCatalogue::Decoupeur<SurLigneOctets, std::string_view, std::string> decoupeurOctets{surLigneOctets};
    std::string ligneConvertie; // a line made valid UTF-8

    std::unique_ptr<QTextDecoder> decodeur;
    std::function<void(QStringView)> surLigneUtf16;
    std::unique_ptr<Decoupeur<std::function<void(QStringView)>>> decoupeur;
};

namespace LectureCatalogue {

bool octetParOctet(const char* octets, qsizetype taille)
{
    const Encodage encodage = encodageDe(reinterpret_cast<const unsigned char*>(octets), taille);
    return encodage.genre == Encodage::Utf8;
}

QVector<LigneOctets> lignesOctets(const QByteArray& octets, qsizetype debut, qsizetype fin)
{
    QVector<LigneOctets> lignes;
    const char* p = octets.constData();
    qsizetype i = debut;
    while (i < fin) {
        LigneOctets ligne;
        ligne.debut = i;
        qsizetype j = i;
        while (j < fin && p[j] != '\n' && p[j] != '\r')
            ++j;
        ligne.finTexte = j;
        if (j == fin) {
            ligne.fin = fin;
        } else if (p[j] == '\n') {
            // An LF, and one CR after it.
            ligne.fin = j + 1;
            if (ligne.fin < fin && p[ligne.fin] == '\r')
                ++ligne.fin;
        } else {
            // A run of CRs followed by an LF; otherwise the first CR alone.
            qsizetype k = j;
            while (k < fin && p[k] == '\r')
                ++k;
            ligne.fin = k < fin && p[k] == '\n' ? k + 1 : j + 1;
        }
        lignes << ligne;
        i = ligne.fin;
    }
    return lignes;
}

QVector<LigneOctets> lignesOctets(const QByteArray& octets)
{
    return lignesOctets(octets, 0, octets.size());
}

QString decoderLigne(const char* octets, qsizetype taille)
{
    const auto* p = reinterpret_cast<const unsigned char*>(octets);
    const unsigned char* fin = p + taille;
    // The 8-bit encoding's characters are made only for a line that needs them.
    std::optional<EncodageLocal::Octets> egares;
    QString texte;
    texte.reserve(static_cast<int>(taille));
    char32_t point = 0;
    while (p < fin) {
        if (*p < 0x80) {
            texte += QChar(*p++);
            continue;
        }
        const int longueur = TexteUtf8::lirePoint(p, fin, point);
        if (longueur > 0) {
            if (QChar::requiresSurrogates(point)) {
                texte += QChar(QChar::highSurrogate(point));
                texte += QChar(QChar::lowSurrogate(point));
            } else {
                texte += QChar(static_cast<char16_t>(point));
            }
            p += longueur;
            continue;
        }
        if (!egares)
            egares = EncodageLocal::octetsSeuls();
        texte += QChar((*egares)[static_cast<std::size_t>(*p++ - 0x80)]);
    }
    return texte;
}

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
    return lireEnregistrementsUtf8(
        octets, taille, cles,
        [&surCle](int cle, std::string_view valeur) {
            surCle(cle, QString::fromUtf8(valeur.data(), static_cast<int>(valeur.size())));
        },
        surFin);
}

Bilan lireEnregistrementsUtf8(const char* octets, qsizetype taille, const QStringList& cles,
                              const SurCleUtf8& surCle, const std::function<void()>& surFin)
{
    // All the bytes are there: the encoding is chosen on all of them.
    Flux::Etat etat(cles, surCle, surFin);
    const auto* p = reinterpret_cast<const unsigned char*>(octets);
    const Encodage encodage = encodageDe(p, taille);
    if (encodage.genre == Encodage::Codec)
        etat.commencerCodec(encodage.codec);
    else
        etat.commencerUtf8(false);
    etat.octets(octets + encodage.marque, taille - encodage.marque);
    return etat.finir();
}

Flux::Flux(const QStringList& cles, SurCleUtf8 surCle, std::function<void()> surFin)
    : etat(new Etat(cles, std::move(surCle), std::move(surFin)))
{
}

Flux::~Flux() = default;

bool Flux::ajouter(const char* octets, qsizetype taille)
{
    if (etat->mode != Etat::Mode::Debut)
        return etat->octets(octets, taille);
    // The encoding is chosen on the first 4 bytes (a byte-order mark).
    const qsizetype pris = std::min<qsizetype>(taille, 4 - static_cast<qsizetype>(etat->entete.size()));
    etat->entete.append(octets, static_cast<std::size_t>(pris));
    if (etat->entete.size() < 4)
        return true;
    qsizetype marque = 0;
    etat->choisir(reinterpret_cast<const unsigned char*>(etat->entete.data()), 4, marque);
    return etat->octets(etat->entete.data() + marque, 4 - marque) && etat->octets(octets + pris, taille - pris);
}

Bilan Flux::finir()
{
    if (etat->mode == Etat::Mode::Debut) {
        qsizetype marque = 0;
        const auto taille = static_cast<qsizetype>(etat->entete.size());
        etat->choisir(reinterpret_cast<const unsigned char*>(etat->entete.data()), taille, marque);
        etat->octets(etat->entete.data() + marque, taille - marque);
    }
    return etat->finir();
}

} // namespace LectureCatalogue
