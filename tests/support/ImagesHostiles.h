#ifndef IMAGESHOSTILES_H
#define IMAGESHOSTILES_H

#include <QByteArray>
#include <QSize>

// Picture files made by hand, bytes only: whole pictures of each format, and
// the hostile ones a user may come with (a few bytes announcing a picture of
// gigabytes, a file cut off half-way).
namespace ImagesHostiles {

// A whole JPEG, PNG, GIF or BMP of `taille` with coloured squares (GIF:
// four colours, its compressed data written plainly, so that it is some
// kilobytes).
QByteArray jpeg(const QSize& taille, bool progressif = false);
QByteArray png(const QSize& taille);
QByteArray gif(const QSize& taille);
QByteArray bmp(const QSize& taille);

// A whole JPEG of one flat grey, 4:2:0 like a photo, written by hand so that
// it takes some bits a block whatever its size (a 9000 x 8000 one, 420 KB).
// With one pass it is sequential; with more, progressive: the DC values of
// every component, the AC values of the luminance, then `passes` - 2
// refinements of them (the second and later ones repeat the first, which
// the decoder walks all the same).
QByteArray jpegUni(const QSize& taille, int passes = 1);

// A whole PNG of `taille` carrying `textes` compressed texts (zTXt chunks),
// each of `octetsParTexte` bytes once decompressed, for a few kilobytes each
// in the file.
QByteArray pngAvecTextes(const QSize& taille, int textes, int octetsParTexte);

// A few bytes that announce a picture of `largeur` x `hauteur` pixels, with
// almost no data behind (PNG: RGBA of `profondeur` bits a channel; BMP: one
// bit a pixel, its rows from the top when `hauteur` is negative).
QByteArray pngAnnoncant(quint32 largeur, quint32 hauteur, int profondeur = 8);
QByteArray jpegAnnoncant(quint16 largeur, quint16 hauteur);
QByteArray gifAnnoncant(quint16 largeur, quint16 hauteur);
QByteArray bmpAnnoncant(qint32 largeur, qint32 hauteur);

// A GIF whose logical screen is `ecran` and whose first picture is `image`,
// two pixels of it coded.
QByteArray gifSurEcran(const QSize& ecran, const QSize& image);

// An icon file (ICO) of one entry holding `image`, a PNG or a BMP picture
// header with its data; its directory says 256 x 256, whatever it holds.
QByteArray ico(const QByteArray& image);

// The first `fraction` of `octets`.
QByteArray tronque(const QByteArray& octets, double fraction);

} // namespace ImagesHostiles

#endif
