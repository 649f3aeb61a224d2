#ifndef COUTDECODAGE_H
#define COUTDECODAGE_H

#include <QByteArray>
#include <QSize>

// What decoding a picture file will cost, read from its bytes before any
// decoding: the memory the decoder takes at its peak and the work it does.
// The size a picture announces is not enough: a GIF is drawn on its logical
// screen, which may be far larger than the picture it announces, or its
// picture far larger than the screen; an ICO holds PNG or BMP pictures of
// any size behind the 256 x 256 its directory says; a 16-bit PNG takes 8
// bytes a pixel; a progressive JPEG keeps the coefficients of the whole
// picture whatever size it is decoded at, and walks them once per scan; a
// JPEG's comments are kept, several times over.
//
// A PNG's texts (compressed ones above all: a few kilobytes of file make
// megabytes of text, which Qt's reader keeps and joins up), colour profiles
// and suggested palettes make nothing of the picture shown, and could take
// far more memory than the picture: they are left out of the bytes handed
// to the decoder (allegee), in a PNG as in an ICO, of which only the entry
// its reader decodes, the first, is handed over.
//
// The format is the one Qt detects from the content, whatever the file is
// called. Only the formats judged here are decoded at all: PNG, JPEG, GIF,
// ICO and CUR, BMP, PBM/PGM/PPM, XBM and XPM. Any other format an image
// plugin may read (SVG, TIFF, WebP, TGA...) cannot be judged and is refused.
namespace CoutDecodage {

// Largest memory a decoding may take, in bytes.
constexpr qint64 memoireMaximale = 256LL * 1024 * 1024;

// Most pixels a decoder may walk: as many as the largest picture the
// memory limit allows at 4 bytes a pixel.
constexpr qint64 pixelsMaximum = memoireMaximale / 4;

// Most scans a JPEG may have. Cameras write one; encoders of progressive
// JPEG about ten, a few dozen at most.
constexpr int passesJpegMaximum = 100;

// Most 8 x 8 blocks a JPEG decoder may walk over all its scans: about six
// passes over the largest progressive picture whose coefficients fit in the
// memory limit, more than the ten scans of a usual progressive JPEG take.
// A 72-megapixel progressive photo of ten scans walks 9.3 million.
constexpr qint64 blocsJpegMaximum = 12LL * 1024 * 1024;

struct Description
{
    // The Qt format of the content ("png", "jpeg", "gif", "ico", "bmp",
    // "pbm", "pgm", "ppm", "xbm", "xpm"); empty when the content is none of
    // the formats judged here, or when its header is cut off or
    // inconsistent.
    QByteArray format;
    // The picture the decoder makes at its own size (for a GIF, its logical
    // screen).
    QSize taille;
    // Bytes a pixel of that picture takes at most, the conversions the
    // decoder makes on the way included.
    int octetsParPixel = 4;
    // Bytes taken besides the picture: the data of an ICO entry, which the
    // reader copies; the comments, EXIF data and colour profile a JPEG
    // reader keeps; the bytes handed to the decoder when some had to be
    // left out.
    qint64 octetsCopies = 0;
    // Whether the bytes handed to the decoder leave some out (allegee).
    bool aAlleger = false;
    // Pixels the decoder walks: those of the picture it makes, or more
    // (a GIF picture larger than its screen is decoded whole). Not counted
    // for a JPEG, whose work is counted in blocks.
    qint64 pixelsParcourus = 0;

    // JPEG only: the number of scans; the 8 x 8 blocks walked over all of
    // them; the coefficients kept for the whole picture when there are
    // several scans (progressive or not), in bytes.
    int passes = 0;
    qint64 blocs = 0;
    qint64 octetsCoefficients = 0;
};

// The description of the picture held in `octets`.
Description decrire(const QByteArray& octets);

// The bytes to hand to the decoder for `octets`, which `description`
// describes: the same bytes, or, when description.aAlleger, a copy without
// the PNG chunks that make nothing of the picture (texts, colour profiles,
// suggested palettes): the PNG, or an icon of the ICO's first entry alone.
QByteArray allegee(const QByteArray& octets, const Description& description);

// Whether the decoder can make the picture straight at a smaller size
// (JPEG).
bool reductible(const Description& description);

// Peak memory of decoding the picture, in bytes: at its own size when
// `demandee` is not valid, or asked for at `demandee` (which only a
// reducible format honours while decoding; the others make the picture at
// its own size).
qint64 memoire(const Description& description, const QSize& demandee = QSize());

// Whether the picture may be decoded, at `demandee` as above: a judged
// format, within the memory limit, the pixels, and for a JPEG the scans and
// blocks, allowed.
bool acceptable(const Description& description, const QSize& demandee = QSize());

} // namespace CoutDecodage

#endif
