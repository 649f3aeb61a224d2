#ifndef TEXTEUTF8_H
#define TEXTEUTF8_H

#include <QString>

#include <string>

// The lists keep their texts and paths as UTF-8 in std::string; the rest of
// the program works in QString. These are the two ways between them, every
// byte kept (a NUL included: the size is given, not looked for).
namespace TexteUtf8 {

inline std::string enUtf8(const QString& texte)
{
    return texte.toUtf8().toStdString();
}

inline QString depuisUtf8(const std::string& texte)
{
    return QString::fromUtf8(texte.data(), static_cast<int>(texte.size()));
}

} // namespace TexteUtf8

#endif
