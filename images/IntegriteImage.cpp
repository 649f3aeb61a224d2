#include "images/IntegriteImage.h"

#include <cstring>

namespace IntegriteImage {

namespace {

bool estJpeg(const QByteArray& format)
{
    return format == "jpeg" || format == "jpg";
}

} // namespace

bool jpegComplet(const QByteArray& octets)
{
    return parcourirJpeg(octets, {});
}

bool parcourirJpeg(const QByteArray& octets,
                   const std::function<void(uchar marqueur, const uchar* donnees, int longueur)>& surSegment)
{
    const auto* p = reinterpret_cast<const uchar*>(octets.constData());
    const qint64 n = octets.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;

    qint64 i = 2;
    for (;;) {
        // The next marker: stray bytes before it are skipped, as the decoder
        // does, and so is the compressed data of a scan, in which a 0xFF is
        // followed by 0x00 or by a restart marker.
        const void* ff = std::memchr(p + i, 0xFF, size_t(n - i));
        if (!ff)
            return false;
        i = static_cast<const uchar*>(ff) - p + 1;
        while (i < n && p[i] == 0xFF)
            ++i;
        if (i >= n)
            return false;
        const uchar marqueur = p[i++];

        if (marqueur == 0xD9) {
            if (surSegment)
                surSegment(marqueur, p + i, 0);
            return true;
        }
        // No length follows these: a stuffed byte, a restart, TEM, SOI.
        if (marqueur == 0x00 || (marqueur >= 0xD0 && marqueur <= 0xD7) || marqueur == 0x01
            || marqueur == 0xD8)
            continue;
        // A segment: its length counts its own two bytes.
        if (i + 2 > n)
            return false;
        const int longueur = (p[i] << 8) | p[i + 1];
        if (longueur < 2)
            return false;
        if (i + longueur > n)
            return false;
        if (surSegment)
            surSegment(marqueur, p + i + 2, longueur - 2);
        i += longueur;
    }
}

bool gifComplet(const QByteArray& octets)
{
    const auto* p = reinterpret_cast<const uchar*>(octets.constData());
    const qint64 n = octets.size();
    if (n < 13 || std::memcmp(p, "GIF", 3) != 0)
        return false;

    const auto tailleTableCouleurs = [](uchar drapeaux) -> qint64 {
        return (drapeaux & 0x80) ? 3 * (qint64(1) << ((drapeaux & 0x07) + 1)) : 0;
    };
    qint64 i = 13 + tailleTableCouleurs(p[10]);

    // Data sub-blocks: a size byte, that many bytes, until a size of 0.
    const auto sauterSousBlocs = [&]() {
        for (;;) {
            if (i >= n)
                return false;
            const uchar taille = p[i++];
            if (taille == 0)
                return true;
            i += taille;
        }
    };

    bool uneImage = false;
    for (;;) {
        if (i >= n)
            return uneImage;
        const uchar bloc = p[i++];
        if (bloc == 0x3B) // trailer
            return uneImage;
        if (bloc == 0x21) { // extension: its label, then sub-blocks
            ++i;
            if (!sauterSousBlocs())
                return false;
        } else if (bloc == 0x2C) { // picture: descriptor, colour table, code size, data
            if (i + 9 > n)
                return false;
            i += 9 + tailleTableCouleurs(p[i + 8]) + 1;
            if (!sauterSousBlocs())
                return false;
            uneImage = true;
        } else {
            // Anything else ends the pictures for the decoder too.
            return uneImage;
        }
    }
}

bool complet(const QByteArray& octets, const QByteArray& format)
{
    const QByteArray nom = format.toLower();
    if (estJpeg(nom))
        return jpegComplet(octets);
    if (nom == "gif")
        return gifComplet(octets);
    return true;
}

} // namespace IntegriteImage
