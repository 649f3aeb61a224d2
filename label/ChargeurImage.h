#ifndef CHARGEURIMAGE_H
#define CHARGEURIMAGE_H

#include <QPixmap>
#include <QSize>
#include <QString>

// The one loader of flavour pictures, shared by the panel display, the label
// and the picture import. A picture that cannot be read, that is not a file,
// whose data is cut off (a JPEG or GIF that stops short, which Qt would
// decode half grey), or whose decoded size would pass the memory limit gives
// a null pixmap. The size a picture announces is checked before any decoding,
// so a small file announcing a huge picture costs nothing.
//
// The decoder is the one the file name's extension names (a ".jpg" file is
// read as JPEG, a ".png" file as PNG), so a picture whose content does not
// match its extension does not load, and the repair to ".png" can put it
// right; a name without a known extension is read as its content says.
//
// Pictures are decoded once: each result is kept, with the size and
// modification time of its file, and given again as long as the file keeps
// both. A picture that fails to load is never kept. Where the format can
// decode straight at a smaller size (JPEG), a picture is decoded at the size
// it is shown at.
namespace ChargeurImage {

// Largest decoded picture accepted, in bytes.
constexpr qint64 tailleMaximaleDecodee = 256LL * 1024 * 1024;

// The picture at its own size.
QPixmap charger(const QString& chemin);

// The picture scaled to fit a `cote` x `cote` box, aspect ratio kept, fast
// transformation; null when the picture cannot be loaded.
QPixmap chargerAjustee(const QString& chemin, int cote = 100);

// The picture stretched to exactly `taille`, aspect ratio ignored, as it is
// drawn into a frame of that size; null when the picture cannot be loaded.
QPixmap chargerEtiree(const QString& chemin, const QSize& taille);

// Scales a picture to fit a `cote` x `cote` box, aspect ratio kept, fast
// transformation.
QPixmap ajuster(const QPixmap& image, int cote = 100);

// Forgets every kept picture.
void viderCache();

// Number of pictures actually decoded since the program started.
int nombreDecodages();

} // namespace ChargeurImage

#endif
