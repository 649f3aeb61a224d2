/*
 * Shared support for the fuzz targets: starts Qt once, wraps input as bytes and turns a non-empty
 * error into an abort.
 */
#include "CibleFuzz.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace CibleFuzz {

void demarrer(const char* programme)
{
    qputenv("LC_ALL", "C.UTF-8");
    // Static because QCoreApplication keeps referring to argc and argv for its whole life.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programme), nullptr};
    static QCoreApplication application(argc, argv);
}

QByteArray octets(const uint8_t* donnees, size_t taille)
{
    return QByteArray(reinterpret_cast<const char*>(donnees), static_cast<int>(taille));
}

void exiger(const QString& erreur)
{
    if (erreur.isEmpty())
        return;
    std::fprintf(stderr, "Property broken: %s\n", erreur.toUtf8().constData());
    std::abort();
}

} // namespace CibleFuzz
