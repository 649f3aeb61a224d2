#ifndef CHARGEURIMAGE_H
#define CHARGEURIMAGE_H

#include <QPixmap>
#include <QString>

// The one loader of flavour pictures, shared by the panel display, the label
// and the picture import. A picture that cannot be read, that is not a file,
// or whose decoded size would pass the memory limit gives a null pixmap.
namespace ChargeurImage {

// Largest decoded picture accepted, in bytes.
constexpr qint64 tailleMaximaleDecodee = 256LL * 1024 * 1024;

QPixmap charger(const QString& chemin);

// The picture scaled to fit a `cote` x `cote` box, aspect ratio kept, fast
// transformation; null when the picture cannot be loaded.
QPixmap chargerAjustee(const QString& chemin, int cote = 100);

// Scales a picture to fit a `cote` x `cote` box, aspect ratio kept, fast
// transformation.
QPixmap ajuster(const QPixmap& image, int cote = 100);

} // namespace ChargeurImage

#endif
