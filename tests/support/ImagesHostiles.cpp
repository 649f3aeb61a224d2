#include "support/ImagesHostiles.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

namespace ImagesHostiles {

namespace {

QImage carreaux(const QSize& taille)
{
    QImage image(taille, QImage::Format_RGB32);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x)
            image.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
    return image;
}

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

// A GIF of four colours, `largeur` x `hauteur`: the data after the logical
// screen and the picture descriptor, whose sizes are given apart so that a
// file may announce more than it holds. `pixels` pixels are coded.
QByteArray gifDe(int ecranLargeur, int ecranHauteur, int largeur, int hauteur, int pixels)
{
    QByteArray octets("GIF89a");
    mot(octets, ecranLargeur);
    mot(octets, ecranHauteur);
    octets.append(char(0x81));  // global colour table of 4 entries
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
    octets.append(char(2));  // LZW minimum code size: clear 4, end 5

    // A clear code before every second pixel keeps the codes 3 bits wide.
    QByteArray donnees;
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
        if (i % 2 == 0)
            code(4);
        const int x = i % largeur;
        const int y = i / largeur;
        code((x / 8 + y / 8) % 2);
    }
    code(5);
    if (bits > 0)
        donnees.append(char(tampon & 0xFF));

    for (int i = 0; i < donnees.size(); i += 255) {
        const int taille = qMin(255, donnees.size() - i);
        octets.append(char(taille));
        octets.append(donnees.mid(i, taille));
    }
    octets.append(char(0));
    octets.append(char(0x3B));
    return octets;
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

QByteArray pngAnnoncant(quint32 largeur, quint32 hauteur)
{
    const QByteArray entete =
        grosBoutiste(largeur) + grosBoutiste(hauteur) + QByteArray("\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + morceauPng("IHDR", entete)
           + morceauPng("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8))
           + morceauPng("IEND", QByteArray());
}

QByteArray jpegAnnoncant(quint16 largeur, quint16 hauteur)
{
    // A small whole JPEG whose frame header is made to announce more.
    QByteArray octets = jpeg(QSize(16, 16));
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

QByteArray tronque(const QByteArray& octets, double fraction)
{
    return octets.left(int(octets.size() * fraction));
}

} // namespace ImagesHostiles
