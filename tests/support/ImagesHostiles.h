#ifndef IMAGESHOSTILES_H
#define IMAGESHOSTILES_H

#include <QByteArray>
#include <QSize>

// Picture files made by hand, bytes only: whole pictures of each format, and
// the hostile ones a user may come with (a few bytes announcing a picture of
// gigabytes, a file cut off half-way).
namespace ImagesHostiles {

// A whole JPEG, PNG or GIF of `taille` with coloured squares (GIF: four
// colours, its compressed data written plainly, so that it is some kilobytes).
QByteArray jpeg(const QSize& taille, bool progressif = false);
QByteArray png(const QSize& taille);
QByteArray gif(const QSize& taille);

// A few bytes that announce a picture of `largeur` x `hauteur` pixels, with
// almost no data behind.
QByteArray pngAnnoncant(quint32 largeur, quint32 hauteur);
QByteArray jpegAnnoncant(quint16 largeur, quint16 hauteur);
QByteArray gifAnnoncant(quint16 largeur, quint16 hauteur);

// The first `fraction` of `octets`.
QByteArray tronque(const QByteArray& octets, double fraction);

} // namespace ImagesHostiles

#endif
