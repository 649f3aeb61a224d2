#include "images/CoutDecodage.h"

#include "images/IntegriteImage.h"

#include <QBuffer>
#include <QImageReader>
#include <QVector>

#include <climits>
#include <cmath>
#include <cstring>

namespace CoutDecodage {

namespace {

// Little-endian and big-endian unsigned reads at `i`; the caller checks the
// bounds.
quint32 lePetit16(const uchar* p, qint64 i)
{
    return quint32(p[i]) | (quint32(p[i + 1]) << 8);
}

quint32 lePetit32(const uchar* p, qint64 i)
{
    return lePetit16(p, i) | (lePetit16(p, i + 2) << 16);
}

quint32 leGrand32(const uchar* p, qint64 i)
{
    return (quint32(p[i]) << 24) | (quint32(p[i + 1]) << 16) | (quint32(p[i + 2]) << 8) | quint32(p[i + 3]);
}

// Longest side judged: beyond it a picture is refused, and products of
// sides stay far from overflowing.
constexpr qint64 coteMaximum = qint64(1) << 24;

qint64 borne(qint64 cote)
{
    return qMin(cote, coteMaximum);
}

qint64 aire(const QSize& taille)
{
    return borne(taille.width()) * borne(taille.height());
}

qint64 arrondiHaut(qint64 valeur, qint64 pas)
{
    return (valeur + pas - 1) / pas;
}

// A picture the decoder makes: its size and the bytes of each pixel.
struct Image
{
    qint64 largeur = 0;
    qint64 hauteur = 0;
    int octetsParPixel = 4;
    qint64 octets() const { return borne(largeur) * borne(hauteur) * octetsParPixel; }
};

// Qt's PNG reader makes a 16-bit PNG into 8 bytes a pixel, anything else
// into at most 4. `i` is where the PNG starts.
bool estPng(const uchar* p, qint64 n, qint64 i);

bool imagePng(const uchar* p, qint64 n, qint64 i, Image& image)
{
    if (n - i < 26 || !estPng(p, n, i) || std::memcmp(p + i + 12, "IHDR", 4) != 0)
        return false;
    image.largeur = leGrand32(p, i + 16);
    image.hauteur = leGrand32(p, i + 20);
    image.octetsParPixel = p[i + 24] == 16 ? 8 : 4;
    return true;
}

// Chunks of a PNG that make nothing of the picture shown and whose reading
// could take far more memory than the file: texts, colour profile,
// suggested palettes.
bool morceauSansImage(const uchar* type)
{
    static const char* const types[] = {"tEXt", "zTXt", "iTXt", "iCCP", "sPLT"};
    for (const char* t : types)
        if (std::memcmp(type, t, 4) == 0)
            return true;
    return false;
}

// Walks the chunks of the PNG in [debut, fin), up to IEND, calling
// `surMorceau(debutMorceau, finMorceau, garde)`; what follows the last whole
// chunk (a cut-off one, or bytes after IEND) is handed over as one piece to
// keep, unless it follows IEND.
template <typename SurMorceau>
void parcourirPng(const uchar* p, qint64 debut, qint64 fin, SurMorceau surMorceau)
{
    qint64 i = debut + 8;
    surMorceau(debut, i, true);
    while (i + 12 <= fin) {
        const qint64 longueur = leGrand32(p, i);
        const qint64 suivant = i + 12 + longueur;
        if (longueur > 0x7FFFFFFF || suivant > fin)
            break;
        const bool iend = std::memcmp(p + i + 4, "IEND", 4) == 0;
        surMorceau(i, suivant, !morceauSansImage(p + i + 4));
        i = suivant;
        if (iend)
            return;
    }
    if (i < fin)
        surMorceau(i, fin, true);
}

bool pngAAlleger(const uchar* p, qint64 debut, qint64 fin)
{
    bool aAlleger = false;
    parcourirPng(p, debut, fin, [&aAlleger](qint64, qint64, bool garde) { aAlleger = aAlleger || !garde; });
    return aAlleger;
}

QByteArray pngAllege(const QByteArray& octets, qint64 debut, qint64 fin)
{
    const auto* p = reinterpret_cast<const uchar*>(octets.constData());
    QByteArray allege;
    parcourirPng(p, debut, fin, [&](qint64 d, qint64 f, bool garde) {
        if (garde)
            allege.append(octets.constData() + d, int(f - d));
    });
    return allege;
}

bool estPng(const uchar* p, qint64 n, qint64 i)
{
    static const uchar signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return i >= 0 && n - i >= 8 && std::memcmp(p + i, signature, 8) == 0;
}

// The BMP picture header of an ICO entry: the OS/2 one of 12 bytes with
// 16-bit sizes, or a Windows one with signed 32-bit sizes, a negative height
// meaning rows from the top.
bool imageDib(const uchar* p, qint64 n, qint64 i, Image& image)
{
    if (n - i < 12)
        return false;
    const quint32 tailleEntete = lePetit32(p, i);
    if (tailleEntete == 12) {
        image.largeur = lePetit16(p, i + 4);
        image.hauteur = lePetit16(p, i + 6);
        return true;
    }
    if (tailleEntete < 16 || n - i < 16)
        return false;
    image.largeur = qAbs(qint64(qint32(lePetit32(p, i + 4))));
    image.hauteur = qAbs(qint64(qint32(lePetit32(p, i + 8))));
    return true;
}

// Where the data of an ICO's first entry lies, clipped to the file: [debut,
// fin), empty when it lies beyond.
void entreeIco(const uchar* p, qint64 n, qint64& debut, qint64& fin)
{
    debut = lePetit32(p, 6 + 12);
    fin = debut < n ? debut + qMin<qint64>(lePetit32(p, 6 + 8), n - debut) : debut;
}

// An ICO or CUR. Its reader decodes the first entry, PNG or BMP, whatever
// the directory says of its size, after copying its data; only that entry
// is handed to the decoder (an icon of that entry alone when the file has
// others). An entry's BMP is twice as high as the picture (its mask below
// it), and is made into a picture and a mask and converted: counted at 8
// bytes a pixel.
bool decrireIco(const uchar* p, qint64 n, Description& description)
{
    if (n < 6 + 16)
        return false;
    const qint64 entrees = lePetit16(p, 4);
    if (entrees == 0)
        return false;
    Image image;
    image.largeur = p[6] ? p[6] : 256;
    image.hauteur = p[7] ? p[7] : 256;
    qint64 debut = 0;
    qint64 fin = 0;
    entreeIco(p, n, debut, fin);
    Image contenu;
    if (imagePng(p, n, debut, contenu)) {
        image = contenu;
        description.aAlleger = pngAAlleger(p, debut, fin);
    } else if (imageDib(p, n, debut, contenu)) {
        image.largeur = qMax(image.largeur, contenu.largeur);
        image.hauteur = qMax(image.hauteur, contenu.hauteur / 2);
        image.octetsParPixel = 8;
    }
    description.aAlleger = description.aAlleger || entrees > 1;
    description.taille = QSize(int(qMin<qint64>(image.largeur, INT_MAX)), int(qMin<qint64>(image.hauteur, INT_MAX)));
    description.octetsParPixel = image.octetsParPixel;
    // The reader's copy of the entry, and the icon of that entry alone.
    description.octetsCopies = (fin - debut) * (description.aAlleger ? 2 : 1);
    description.pixelsParcourus = borne(image.largeur) * borne(image.hauteur);
    return true;
}

// A GIF is drawn on its logical screen (each side of it that is zero takes
// the first picture's), and its first picture is decoded whole even where
// it lies off the screen.
bool decrireGif(const uchar* p, qint64 n, Description& description)
{
    if (n < 13 || std::memcmp(p, "GIF", 3) != 0)
        return false;
    const auto tailleTableCouleurs = [](uchar drapeaux) -> qint64 {
        return (drapeaux & 0x80) ? 3 * (qint64(1) << ((drapeaux & 0x07) + 1)) : 0;
    };
    qint64 i = 13 + tailleTableCouleurs(p[10]);
    // Extensions up to the first picture.
    while (i < n && p[i] == 0x21) {
        i += 2;
        while (i < n && p[i] != 0)
            i += 1 + p[i];
        ++i;
    }
    if (i + 10 > n || p[i] != 0x2C)
        return false;
    const qint64 ecranLargeur = lePetit16(p, 6);
    const qint64 ecranHauteur = lePetit16(p, 8);
    const qint64 largeur = lePetit16(p, i + 5);
    const qint64 hauteur = lePetit16(p, i + 7);
    description.taille = QSize(int(ecranLargeur ? ecranLargeur : largeur), int(ecranHauteur ? ecranHauteur : hauteur));
    description.pixelsParcourus = qMax(aire(description.taille), largeur * hauteur);
    return true;
}

struct Composante
{
    int identifiant = 0;
    int h = 1;
    int v = 1;
};

// A JPEG: its frame header, then every scan. A scan of one component walks
// that component's blocks; an interleaved scan walks whole MCUs. With more
// than one scan the decoder keeps every coefficient of every component, in
// blocks of 64 two-byte values, rounded up to whole MCUs.
//
// Qt's JPEG reader keeps the comments, the EXIF data and the colour profile
// of the file, and joins the comments into one description: about five
// bytes of memory a byte of comment, as measured; counted at six for all.
//
// With Huffman coding every block of a sequential scan takes at least two
// bits (its DC value and the end of its AC values), and every block of a
// progressive DC scan at least one. A scan whose data is shorter than that
// stops before its end, as when a small file announces a huge frame: the
// decoder would make up the rest in grey without any error, so such a JPEG
// is taken as cut off.
bool decrireJpeg(const QByteArray& octets, Description& description)
{
    qint64 largeur = 0;
    qint64 hauteur = 0;
    bool progressif = false;
    bool huffman = false;
    bool trame = false;
    bool incoherent = false;
    QVector<Composante> composantes;
    int hMax = 1;
    int vMax = 1;
    // The scan whose data is being walked: where its data starts and the
    // bits it needs at least.
    const uchar* debutDonnees = nullptr;
    qint64 bitsMinimum = 0;

    const auto blocsComposante = [&](const Composante& c, bool arrondiMcu) {
        qint64 l = arrondiHaut(arrondiHaut(largeur * c.h, hMax), 8);
        qint64 h = arrondiHaut(arrondiHaut(hauteur * c.v, vMax), 8);
        if (arrondiMcu) {
            l = arrondiHaut(l, c.h) * c.h;
            h = arrondiHaut(h, c.v) * c.v;
        }
        return l * h;
    };

    qint64 octetsGardes = 0;
    const bool complet = IntegriteImage::parcourirJpeg(octets, [&](uchar marqueur, const uchar* d, int longueur) {
        if (marqueur == 0xFE || marqueur == 0xE1 || marqueur == 0xE2)
            octetsGardes += longueur;
        // The data of the previous scan runs up to this marker (and its
        // length field).
        if (debutDonnees) {
            const qint64 octetsDonnees = (d - (marqueur == 0xD9 ? 2 : 4)) - debutDonnees;
            if (octetsDonnees * 8 < bitsMinimum)
                incoherent = true;
            debutDonnees = nullptr;
        }
        const bool debutTrame = marqueur >= 0xC0 && marqueur <= 0xCF && marqueur != 0xC4
                                && marqueur != 0xC8 && marqueur != 0xCC;
        if (debutTrame) {
            if (trame || longueur < 6) {
                incoherent = true;
                return;
            }
            trame = true;
            progressif = marqueur == 0xC2 || marqueur == 0xC6 || marqueur == 0xCA || marqueur == 0xCE;
            huffman = marqueur < 0xC8;
            hauteur = (d[1] << 8) | d[2];
            largeur = (d[3] << 8) | d[4];
            const int nombre = d[5];
            if (nombre < 1 || longueur < 6 + 3 * nombre) {
                incoherent = true;
                return;
            }
            for (int k = 0; k < nombre; ++k) {
                Composante c;
                c.identifiant = d[6 + 3 * k];
                c.h = qMax(1, d[7 + 3 * k] >> 4);
                c.v = qMax(1, d[7 + 3 * k] & 0x0F);
                hMax = qMax(hMax, c.h);
                vMax = qMax(vMax, c.v);
                composantes.append(c);
            }
        } else if (marqueur == 0xDA) {
            const int nombre = longueur >= 1 ? d[0] : 0;
            if (!trame || nombre < 1 || longueur < 4 + 2 * nombre) {
                incoherent = true;
                return;
            }
            ++description.passes;
            qint64 blocs = 0;
            if (nombre == 1) {
                for (const Composante& c : composantes)
                    if (c.identifiant == d[1])
                        blocs += blocsComposante(c, false);
            } else {
                const qint64 mcus = arrondiHaut(largeur, 8 * hMax) * arrondiHaut(hauteur, 8 * vMax);
                for (int k = 0; k < nombre; ++k)
                    for (const Composante& c : composantes)
                        if (c.identifiant == d[1 + 2 * k])
                            blocs += mcus * c.h * c.v;
            }
            description.blocs += blocs;

            const int debutSpectre = d[1 + 2 * nombre];
            if (huffman)
                bitsMinimum = !progressif ? 2 * blocs : (debutSpectre == 0 ? blocs : 0);
            debutDonnees = d + longueur;
        }
    });

    // A height of zero is given later in the data (DNL), which the decoder
    // does not read.
    if (!complet || !trame || incoherent || largeur == 0 || hauteur == 0 || description.passes == 0)
        return false;
    description.taille = QSize(int(largeur), int(hauteur));
    description.octetsCopies = 6 * octetsGardes;
    if (progressif || description.passes > 1)
        for (const Composante& c : composantes)
            description.octetsCoefficients += blocsComposante(c, true) * 64 * 2;
    return true;
}

// Formats whose reader makes exactly the picture it announces: their own
// reader's announced size (a BMP's height is negative when its rows run
// from the top).
bool decrireParLeLecteur(const QSize& annoncee, Description& description)
{
    if (annoncee == QSize())
        return false;
    description.taille = QSize(qAbs(annoncee.width()), qAbs(annoncee.height()));
    description.pixelsParcourus = aire(description.taille);
    return true;
}

} // namespace

Description decrire(const QByteArray& octets)
{
    QByteArray donnees = octets;
    QBuffer tampon(&donnees);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    lecteur.setDecideFormatFromContent(true);
    const QByteArray format = lecteur.format();

    const auto* p = reinterpret_cast<const uchar*>(octets.constData());
    const qint64 n = octets.size();
    Description description;
    bool decrite = false;
    if (format == "png") {
        Image image;
        decrite = imagePng(p, n, 0, image);
        description.taille = QSize(int(qMin<qint64>(image.largeur, INT_MAX)), int(qMin<qint64>(image.hauteur, INT_MAX)));
        description.octetsParPixel = image.octetsParPixel;
        description.pixelsParcourus = borne(image.largeur) * borne(image.hauteur);
    } else if (format == "jpeg" || format == "jpg") {
        decrite = decrireJpeg(octets, description);
    } else if (format == "gif") {
        decrite = decrireGif(p, n, description);
    } else if (format == "ico" || format == "cur") {
        decrite = decrireIco(p, n, description);
    } else if (format == "bmp" || format == "pbm" || format == "pgm" || format == "ppm" || format == "xbm"
               || format == "xpm") {
        decrite = decrireParLeLecteur(lecteur.size(), description);
    }
    if (!decrite || description.taille.isEmpty() || description.taille.width() > coteMaximum
        || description.taille.height() > coteMaximum)
        return Description();
    if (format == "png" && pngAAlleger(p, 0, n)) {
        description.aAlleger = true;
        description.octetsCopies = n;
    }
    description.format = format;
    return description;
}

QByteArray allegee(const QByteArray& octets, const Description& description)
{
    if (!description.aAlleger)
        return octets;
    const auto* p = reinterpret_cast<const uchar*>(octets.constData());
    const qint64 n = octets.size();
    if (description.format == "png")
        return pngAllege(octets, 0, n);

    // An ICO: an icon of its first entry alone, lightened if it is a PNG.
    qint64 debut = 0;
    qint64 fin = 0;
    entreeIco(p, n, debut, fin);
    QByteArray contenu;
    if (debut < n)
        contenu = estPng(p, n, debut) ? pngAllege(octets, debut, fin) : octets.mid(int(debut), int(fin - debut));
    QByteArray icone = octets.left(6 + 16);
    icone[4] = char(1);
    icone[5] = char(0);
    const quint32 taille = quint32(contenu.size());
    const quint32 place = 6 + 16;
    for (int k = 0; k < 4; ++k) {
        icone[6 + 8 + k] = char((taille >> (8 * k)) & 0xFF);
        icone[6 + 12 + k] = char((place >> (8 * k)) & 0xFF);
    }
    return icone + contenu;
}

bool reductible(const Description& description)
{
    return description.format == "jpeg" || description.format == "jpg";
}

qint64 memoire(const Description& description, const QSize& demandee)
{
    const qint64 largeur = borne(description.taille.width());
    const qint64 hauteur = borne(description.taille.height());
    if (!reductible(description) || !demandee.isValid() || demandee.isEmpty())
        return largeur * hauteur * description.octetsParPixel + description.octetsCoefficients
               + description.octetsCopies;

    // The JPEG reader decodes at the smallest of 1/8, 2/8... 8/8 of the
    // picture that is not smaller than asked, then scales that to the size
    // asked: both pictures are there at once.
    const double facteur = qMin(double(largeur) / demandee.width(), double(hauteur) / demandee.height());
    const qint64 huitiemes = qBound<qint64>(1, qint64(std::ceil(8.0 / facteur)), 8);
    const qint64 intermediaire = arrondiHaut(largeur * huitiemes, 8) * arrondiHaut(hauteur * huitiemes, 8) * 4;
    return intermediaire + aire(demandee) * 4 + description.octetsCoefficients + description.octetsCopies;
}

bool acceptable(const Description& description, const QSize& demandee)
{
    if (description.format.isEmpty() || memoire(description, demandee) > memoireMaximale)
        return false;
    // A JPEG decoder's work is in blocks, whatever the size it decodes at.
    if (reductible(description))
        return description.passes <= passesJpegMaximum && description.blocs <= blocsJpegMaximum;
    return description.pixelsParcourus <= pixelsMaximum;
}

} // namespace CoutDecodage
