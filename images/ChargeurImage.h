#ifndef CHARGEURIMAGE_H
#define CHARGEURIMAGE_H

#include "images/CoutDecodage.h"

#include <QPixmap>
#include <QSize>
#include <QString>

// The one loader of flavour pictures, shared by the panel display, the label
// and the picture import. A picture that cannot be read, that is not a file,
// whose data is cut off (a JPEG or GIF that stops short, which Qt would
// decode half grey), or whose decoding would take too much memory or time
// gives a null pixmap. What decoding takes is judged from the file's bytes
// before any decoding (images/CoutDecodage.h), so a small file announcing a
// huge picture costs nothing.
//
// The format is recognised by the content, never by the file name: JPEG data
// under a ".png" name, or a PNG without any extension, loads as what it is.
// The bytes judged are the bytes decoded.
//
// Pictures are decoded once: each result is kept, with the size and
// modification time of its file, and given again as long as the file keeps
// both. A picture that fails to load is never kept. Where the format can
// decode straight at a smaller size (JPEG), a picture is decoded at the size
// it is shown at; any other picture is scaled to that size before it becomes
// a pixmap.
namespace ChargeurImage {

// Largest memory a decoding may take, in bytes.
constexpr qint64 tailleMaximaleDecodee = CoutDecodage::memoireMaximale;

// The picture at its own size.
QPixmap charger(const QString& chemin);

// The picture scaled to fit a `cote` x `cote` box, aspect ratio kept, fast
// transformation; null when the picture cannot be loaded.
QPixmap chargerAjustee(const QString& chemin, int cote = 100);

// The picture stretched to exactly `taille`, aspect ratio ignored, as it is
// drawn into a frame of that size; null when the picture cannot be loaded.
QPixmap chargerEtiree(const QString& chemin, const QSize& taille);

// The same, smoothly scaled: for a frame drawn at more pixels than the
// screen label's (a high-density screen, a printer).
QPixmap chargerEtireeLisse(const QString& chemin, const QSize& taille);

// Forgets every kept picture.
void viderCache();

// Number of pictures actually decoded since the program started.
int nombreDecodages();

} // namespace ChargeurImage

#endif
