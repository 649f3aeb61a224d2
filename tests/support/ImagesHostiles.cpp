/*
 * Builds picture files in memory, some drawn by Qt's own writers and the rest put together byte by
 * byte, so that their sizes, chunks and scans can be chosen freely. Small helpers write integers
 * in the byte order a format wants (big-endian for PNG, little-endian for GIF, BMP and ICO) and
 * wrap data in chunks or segments with their lengths. The public functions lay these pieces end to
 * end, and the announcing ones pair a declared size with next to no pixel data. Nothing is kept
 * between calls.
 */
#include "support/ImagesHostiles.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

namespace ImagesHostiles {

namespace {

// Squares of 8 pixels, red where x / 8 + y / 8 is even: pixel (8, 0) gives 1, blue, and (8, 8)
// gives 2, red.
QImage carreaux(const QSize& taille)
{
    QImage image(taille, QImage::Format_RGB32);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x)
            image.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
    return image;
}

// CRC-32 bit by bit, low bit first, as PNG chunks need it. 0 - (crc & 1) is all ones or zero, so
// the polynomial is applied just when the bit shifted out is 1.
quint32 crc32(const QByteArray& octets)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : octets) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray grosBoutiste(quint32 valeur)
{
    char octets[4];
    qToBigEndian(valeur, octets);
    return QByteArray(octets, 4);
}

// The length counts the data alone, while the checksum covers the type and the data. Empty data
// gives a 12-byte chunk of length 0, as for IEND.
QByteArray morceauPng(const QByteArray& type, const QByteArray& donnees)
{
    const QByteArray corps = type + donnees;
    return grosBoutiste(quint32(donnees.size())) + corps + grosBoutiste(crc32(corps));
}

void mot(QByteArray& octets, int valeur)
{
    octets.append(char(valeur & 0xFF));
    octets.append(char((valeur >> 8) & 0xFF));
}

void ajouter32(QByteArray& octets, quint32 valeur)
{
    mot(octets, int(valeur & 0xFFFF));
    mot(octets, int(valeur >> 16));
}

// A GIF of four colours, `largeur` x `hauteur`: the data after the logical
// screen and the picture descriptor, whose sizes are given apart so that a
// file may announce more than it holds. `pixels` pixels are coded.
QByteArray gifDe(int ecranLargeur, int ecranHauteur, int largeur, int hauteur, int pixels)
{
    QByteArray octets("GIF89a");
    mot(octets, ecranLargeur);
    mot(octets, ecranHauteur);
    octets.append(char(0x81)); // global colour table of 4 entries
    octets.append(char(0));
    octets.append(char(0));
    const uchar couleurs[12] = {255, 0, 0, 0, 0, 255, 0, 255, 0, 255, 255, 255};
    octets.append(reinterpret_cast<const char*>(couleurs), 12);

    octets.append(char(0x2C));
    mot(octets, 0);
    mot(octets, 0);
    mot(octets, largeur);
    mot(octets, hauteur);
    octets.append(char(0));
    octets.append(char(2)); // LZW minimum code size: clear 4, end 5

    // A clear code before every second pixel keeps the codes 3 bits wide.
    QByteArray donnees;
    // Codes fill `tampon` from its low bit up. With two pixels of colour 0 the codes 4, 0, 0, 5
    // make 12 bits, stored as 04 0A.
    quint32 tampon = 0;
    int bits = 0;
    const auto code = [&](int valeur) {
        tampon |= quint32(valeur) << bits;
        bits += 3;
        while (bits >= 8) {
            donnees.append(char(tampon & 0xFF));
            tampon >>= 8;
            bits -= 8;
        }
    };
    for (int i = 0; i < pixels; ++i) {
        // The first code after a clear adds no table entry and the second adds entry 6. One more
        // would add entry 7, the last that 3 bits can name, and the decoder would go on to 4-bit
        // codes.
        if (i % 2 == 0)
            code(4);
        const int x = i % largeur;
        const int y = i / largeur;
        code((x / 8 + y / 8) % 2);
    }
    code(5);
    if (bits > 0)
        donnees.append(char(tampon & 0xFF));

    // GIF data goes in sub-blocks of at most 255 bytes, each after its length, and a length of 0
    // ends them: 600 bytes make 255, 255 and 90.
    for (int i = 0; i < donnees.size(); i += 255) {
        const int taille = qMin(255, donnees.size() - i);
        octets.append(char(taille));
        octets.append(donnees.mid(i, taille));
    }
    octets.append(char(0));
    octets.append(char(0x3B));
    return octets;
}

// Bits written most significant first, a 0x00 put after every 0xFF byte as
// the JPEG scan data wants; the last byte is filled with ones.
class EcritureBits
{
public:
    void ecrire(quint32 valeur, int nombre)
    {
        for (int i = nombre - 1; i >= 0; --i) {
            octet = (octet << 1) | ((valeur >> i) & 1u);
            if (++bits == 8)
                vider();
        }
    }
    QByteArray finir()
    {
        // Padding goes through `ecrire`, so a last byte that becomes 0xFF gets its 0x00 too; when
        // the bits already end on a byte, nothing is added. Six zero bits become 03.
        while (bits != 0)
            ecrire(1, 1);
        return donnees;
    }

private:
    void vider()
    {
        donnees.append(char(octet));
        if (octet == 0xFF)
            donnees.append(char(0));
        octet = 0;
        bits = 0;
    }
    QByteArray donnees;
    quint32 octet = 0;
    int bits = 0;
};

// The length counts its own two bytes but not the marker, so `corps` can hold at most 65533 bytes.
// A body of 65 gives 00 43.
QByteArray segmentJpeg(uchar marqueur, const QByteArray& corps)
{
    QByteArray segment;
    segment.append(char(0xFF));
    segment.append(char(marqueur));
    segment.append(char((corps.size() + 2) >> 8));
    segment.append(char((corps.size() + 2) & 0xFF));
    return segment + corps;
}

// A run of `blocs` blocks without any AC value: end-of-band runs of up to
// 32767 blocks, each the code of EOBn (n from 0 to 14, 4-bit codes 0 to 14)
// and n more bits.
void finsDeBande(EcritureBits& bits, qint64 blocs)
{
    while (blocs > 0) {
        const int serie = int(qMin<qint64>(blocs, 32767));
        int n = 0;
        // n ends as the largest with 2^n <= serie, and the n bits after the code hold the rest.
        // For 5 blocks n is 2: code 0010, then 5 - 4 = 1 as 01. With n = 14 the runs go from 16384
        // to 32767, hence the cap above.
        while ((2 << n) <= serie)
            ++n;
        bits.ecrire(quint32(n), 4);
        bits.ecrire(quint32(serie - (1 << n)), n);
        blocs -= serie;
    }
}

} // namespace

QByteArray jpeg(const QSize& taille, bool progressif)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    ecrivain.setProgressiveScanWrite(progressif);
    ecrivain.write(carreaux(taille));
    return octets;
}

QByteArray png(const QSize& taille)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    carreaux(taille).save(&tampon, "PNG");
    return octets;
}

QByteArray gif(const QSize& taille)
{
    return gifDe(taille.width(), taille.height(), taille.width(), taille.height(),
                 taille.width() * taille.height());
}

QByteArray pngAvecTextes(const QSize& taille, int textes, int octetsParTexte)
{
    const QByteArray image = png(taille);
    // qCompress puts the size in 4 bytes before the zlib stream.
    const QByteArray texte = QByteArray("Comment\0\0", 9) + qCompress(QByteArray(octetsParTexte, 'a'), 9).mid(4);
    const QByteArray morceau = morceauPng("zTXt", texte);
    // After the signature and IHDR.
    const int apresEntete = 8 + 25;
    QByteArray octets = image.left(apresEntete);
    for (int i = 0; i < textes; ++i)
        octets += morceau;
    return octets + image.mid(apresEntete);
}

QByteArray bmp(const QSize& taille)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    carreaux(taille).save(&tampon, "BMP");
    return octets;
}

QByteArray jpegUni(const QSize& taille, int passes)
{
    const int largeur = taille.width();
    const int hauteur = taille.height();
    const bool progressif = passes > 1;

    QByteArray octets("\xFF\xD8", 2);
    octets += segmentJpeg(0xDB, QByteArray(1, char(0)) + QByteArray(64, char(1)));
    QByteArray trame;
    trame.append(char(8));
    trame.append(char(hauteur >> 8));
    trame.append(char(hauteur & 0xFF));
    trame.append(char(largeur >> 8));
    trame.append(char(largeur & 0xFF));
    // Component 1 is sampled 2 x 2 and the other two 1 x 1, hence 4 + 1 + 1 = 6 blocks in an MCU
    // of 16 x 16 pixels.
    trame.append(QByteArray("\x03\x01\x22\x00\x02\x11\x00\x03\x11\x00", 10));
    octets += segmentJpeg(progressif ? 0xC2 : 0xC0, trame);
    // DC table 0: the difference 0 alone, coded "0". AC table 0: the end
    // of block alone, coded "0". AC table 1: EOB0 to EOB14, 4 bits each.
    QByteArray tables;
    tables += QByteArray("\x00\x01", 2) + QByteArray(15, char(0)) + QByteArray(1, char(0));
    tables += QByteArray("\x10\x01", 2) + QByteArray(15, char(0)) + QByteArray(1, char(0));
    tables += QByteArray("\x11\x00\x00\x00\x0F", 5) + QByteArray(12, char(0));
    for (int n = 0; n <= 14; ++n)
        tables.append(char(n << 4));
    octets += segmentJpeg(0xC4, tables);

    // A scan of the three components counts whole MCUs, while a scan of the luminance alone counts
    // the blocks the picture really covers. For 20 x 20 pixels that is 4 MCUs, with 16 luminance
    // blocks, against 3 x 3 = 9.
    const qint64 mcus = qint64((largeur + 15) / 16) * ((hauteur + 15) / 16);
    const qint64 blocsLuminance = qint64((largeur + 7) / 8) * ((hauteur + 7) / 8);
    if (!progressif) {
        octets += segmentJpeg(0xDA, QByteArray("\x03\x01\x00\x02\x00\x03\x00\x00\x3F\x00", 10));
        EcritureBits bits;
        // One 0 for the DC difference and one for the end of block: 12 bits an MCU. At 9000 x 8000
        // this is 563 x 500 MCUs, 422250 bytes.
        for (qint64 i = 0; i < mcus * 6; ++i)
            bits.ecrire(0, 2);
        octets += bits.finir();
    } else {
        octets += segmentJpeg(0xDA, QByteArray("\x03\x01\x00\x02\x00\x03\x00\x00\x00\x00", 10));
        EcritureBits bits;
        for (qint64 i = 0; i < mcus * 6; ++i)
            bits.ecrire(0, 1);
        octets += bits.finir();
        for (int passe = 1; passe < passes; ++passe) {
            // The first AC pass leaves the last bit to a refinement.
            octets += segmentJpeg(0xDA, QByteArray("\x01\x01\x01\x01\x3F", 5)
                                            + QByteArray(1, char(passe == 1 ? 0x01 : 0x10)));
            // No coefficient is non-zero, so a refinement has no correction bits to add and the
            // same end-of-band runs serve all these scans.
            EcritureBits ac;
            finsDeBande(ac, blocsLuminance);
            octets += ac.finir();
        }
    }
    return octets + QByteArray("\xFF\xD9", 2);
}

QByteArray pngAnnoncant(quint32 largeur, quint32 hauteur, int profondeur)
{
    const QByteArray entete = grosBoutiste(largeur) + grosBoutiste(hauteur) + QByteArray(1, char(profondeur))
                              + QByteArray("\x06\x00\x00\x00", 4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + morceauPng("IHDR", entete)
           + morceauPng("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8))
           + morceauPng("IEND", QByteArray());
}

QByteArray jpegAnnoncant(quint16 largeur, quint16 hauteur)
{
    // A small whole JPEG whose frame header is made to announce more.
    QByteArray octets = jpeg(QSize(16, 16));
    // C0 marks a baseline frame, which is why the picture is made without progressive scans. From
    // its FF come the marker (2 bytes), the length (2) and the precision (1), so the height is at
    // 5 and the width at 7.
    const int debutTrame = octets.indexOf(QByteArray("\xFF\xC0", 2));
    if (debutTrame < 0)
        return QByteArray();
    qToBigEndian(hauteur, octets.data() + debutTrame + 5);
    qToBigEndian(largeur, octets.data() + debutTrame + 7);
    return octets;
}

QByteArray gifAnnoncant(quint16 largeur, quint16 hauteur)
{
    return gifDe(largeur, hauteur, largeur, hauteur, 2);
}

QByteArray bmpAnnoncant(qint32 largeur, qint32 hauteur)
{
    QByteArray entete;
    ajouter32(entete, 40);
    ajouter32(entete, quint32(largeur));
    ajouter32(entete, quint32(hauteur));
    mot(entete, 1);
    mot(entete, 1);
    entete.append(QByteArray(24, char(0)));
    const QByteArray couleurs("\x00\x00\x00\x00\xFF\xFF\xFF\x00", 8);
    QByteArray fichier("BM", 2);
    // File size and pixel offset are both 62, as no row follows the two colours.
    ajouter32(fichier, 14 + 40 + 8);
    ajouter32(fichier, 0);
    ajouter32(fichier, 14 + 40 + 8);
    return fichier + entete + couleurs;
}

QByteArray gifSurEcran(const QSize& ecran, const QSize& image)
{
    return gifDe(ecran.width(), ecran.height(), image.width(), image.height(), 2);
}

QByteArray ico(const QByteArray& image)
{
    QByteArray octets;
    mot(octets, 0);
    mot(octets, 1);
    mot(octets, 1);
    // Width and height 0 stand for 256.
    octets.append(QByteArray(4, char(0)));
    mot(octets, 1);
    mot(octets, 32);
    ajouter32(octets, quint32(image.size()));
    // The picture begins right after the directory header of 6 bytes and its one entry of 16, at
    // offset 22.
    ajouter32(octets, 6 + 16);
    return octets + image;
}

QByteArray tronque(const QByteArray& octets, double fraction)
{
    return octets.left(int(octets.size() * fraction));
}

} // namespace ImagesHostiles
