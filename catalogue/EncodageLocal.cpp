#include "catalogue/EncodageLocal.h"

#include <QTextCodec>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

const int mibUtf8 = 106;

// Windows-1252 from 0x80 to 0x9F; from 0xA0 on, it is Latin-1.
const char16_t windows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QTextCodec* codecLocal()
{
    return QTextCodec::codecForLocale();
}

bool estUtf8(const QTextCodec* codec)
{
    return codec->mibEnum() == mibUtf8;
}

// True when `codec` takes more than one byte for some characters.
bool multiOctet(QTextCodec* codec)
{
#ifdef Q_OS_WIN
    // The system's own codec is the ANSI code page: Windows says how many
    // bytes its characters take.
    if (codec->mibEnum() == 0 && codec->name() == "System") {
        CPINFO informations;
        return GetCPInfo(CP_ACP, &informations) && informations.MaxCharSize > 1;
    }
#endif
    // A byte that starts a character of several bytes gives nothing alone,
    // and the codec waits for the rest.
    for (int octet = 0x80; octet <= 0xFF; ++octet) {
        const char c = static_cast<char>(octet);
        QTextCodec::ConverterState etat;
        if (codec->toUnicode(&c, 1, &etat).isEmpty() || etat.remainingChars > 0)
            return true;
    }
    return false;
}

char16_t caractereWindows1252(int octet)
{
    return octet < 0xA0 ? windows1252[octet - 0x80] : char16_t(octet);
}

} // namespace

namespace EncodageLocal {

Octets octetsSeuls()
{
    QTextCodec* codec = codecLocal();
    const bool windows1252 = estUtf8(codec) || multiOctet(codec);
    Octets octets;
    for (int octet = 0x80; octet <= 0xFF; ++octet) {
        char16_t caractere = caractereWindows1252(octet);
        if (!windows1252) {
            const char c = static_cast<char>(octet);
            QTextCodec::ConverterState etat;
            const QString lu = codec->toUnicode(&c, 1, &etat);
            if (lu.size() == 1 && etat.invalidChars == 0 && lu.at(0) != QChar::ReplacementCharacter)
                caractere = lu.at(0).unicode();
        }
        octets[static_cast<std::size_t>(octet - 0x80)] = caractere;
    }
    return octets;
}

QTextCodec* codecMultiOctet()
{
    QTextCodec* codec = codecLocal();
    return !estUtf8(codec) && multiOctet(codec) ? codec : nullptr;
}

} // namespace EncodageLocal
