#ifndef ENCODAGELOCAL_H
#define ENCODAGELOCAL_H

#include <array>

class QTextCodec;

// The 8-bit encoding that this computer's programs, this one's older
// versions among them, wrote text files in: the locale's encoding, which on
// Windows is the ANSI code page (Windows-1252 on a French or English
// Windows). Where the locale is UTF-8 (Linux), what was written in 8 bits
// came from Windows: Windows-1252.
namespace EncodageLocal {

// The characters of the bytes 0x80 to 0xFF (index 0 for 0x80), each read
// alone in that 8-bit encoding; Windows-1252's where the locale's encoding
// is UTF-8, or one that takes several bytes for some characters (such a
// file is read whole in it: see codecMultiOctet). A byte the encoding leaves
// undefined reads as in Windows-1252, and the five bytes Windows-1252 leaves
// undefined keep their C1 control code, as web browsers read them.
using Octets = std::array<char16_t, 128>;
Octets octetsSeuls();

// The locale's encoding when it takes several bytes for some characters and
// is not UTF-8 (Windows' code pages 932, 936, 949, 950, or a Linux locale
// in EUC-JP); null otherwise.
QTextCodec* codecMultiOctet();

} // namespace EncodageLocal

#endif
