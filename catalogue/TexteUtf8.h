#ifndef TEXTEUTF8_H
#define TEXTEUTF8_H

#include <QString>

#include <string>

// The lists keep their texts and paths as UTF-8 in std::string; the rest of
// the program works in QString. These are the two ways between them, every
// byte kept (a NUL included: the size is given, not looked for), and the
// reading and writing of one code point, for the code that walks the bytes
// itself.
namespace TexteUtf8 {

inline std::string enUtf8(const QString& texte)
{
    return texte.toUtf8().toStdString();
}

inline QString depuisUtf8(const std::string& texte)
{
    return QString::fromUtf8(texte.data(), static_cast<int>(texte.size()));
}

// Length of the valid UTF-8 sequence of two bytes or more that starts at `p`
// (before `fin`), with its code point in `point`; 0 when there is none there.
// Overlong forms, surrogates and code points past U+10FFFF are not valid.
inline int lirePoint(const unsigned char* p, const unsigned char* fin, char32_t& point)
{
    const unsigned char tete = p[0];
    int longueur;
    unsigned char min = 0x80;
    unsigned char max = 0xBF;
    if (tete >= 0xC2 && tete <= 0xDF) {
        longueur = 2;
    } else if (tete >= 0xE0 && tete <= 0xEF) {
        longueur = 3;
        if (tete == 0xE0)
            min = 0xA0;
        else if (tete == 0xED)
            max = 0x9F;
    } else if (tete >= 0xF0 && tete <= 0xF4) {
        longueur = 4;
        if (tete == 0xF0)
            min = 0x90;
        else if (tete == 0xF4)
            max = 0x8F;
    } else {
        return 0;
    }
    if (fin - p < longueur || p[1] < min || p[1] > max)
        return 0;
    char32_t code = tete & (0x7F >> longueur);
    for (int i = 1; i < longueur; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    point = code;
    return longueur;
}

// Appends the code point `point` to `sortie`, in UTF-8.
inline void ecrirePoint(char32_t point, std::string& sortie)
{
    if (point < 0x80) {
        sortie.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        sortie.push_back(static_cast<char>(0xC0 | (point >> 6)));
        sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        sortie.push_back(static_cast<char>(0xE0 | (point >> 12)));
        sortie.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        sortie.push_back(static_cast<char>(0xF0 | (point >> 18)));
        sortie.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

} // namespace TexteUtf8

#endif
