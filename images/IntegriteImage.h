#ifndef INTEGRITEIMAGE_H
#define INTEGRITEIMAGE_H

#include <QByteArray>

#include <functional>

// Whether the data of a picture runs to its end. Qt's JPEG and GIF readers
// turn a cut-off file into a picture whose missing part is grey or empty,
// without any error: such a file is taken as unreadable instead, like any
// other damaged picture. The PNG reader refuses a cut-off file by itself.
namespace IntegriteImage {

// JPEG data that starts with its start marker and reaches its end marker
// (FFD9), walking the segments by their lengths and the compressed data up
// to each marker, so that the end marker of a thumbnail kept in a header
// segment does not count. Bytes after the end marker are allowed.
bool jpegComplet(const QByteArray& octets);

// The same walk, calling `surSegment` for each marker segment that has a
// length (frame and scan headers, tables...), with its marker and the bytes
// after its length field, in file order, and last for the end marker, with
// no bytes (`donnees` just past it). Returns whether the end marker was
// reached; segments read before a cut have been handed over already.
bool parcourirJpeg(const QByteArray& octets,
                   const std::function<void(uchar marqueur, const uchar* donnees, int longueur)>& surSegment);

// GIF data whose header is whole and whose every block, picture data
// included, is whole up to its terminator; at least one picture. The final
// trailer byte may be missing after a whole block, as some encoders leave it
// out.
bool gifComplet(const QByteArray& octets);

// For picture data `octets` of the Qt format `format` ("jpeg", "jpg",
// "gif"), as detected from the content: whether it is complete. Other
// formats, whose readers find a cut-off file by themselves, are not
// examined: true.
bool complet(const QByteArray& octets, const QByteArray& format);

} // namespace IntegriteImage

#endif
