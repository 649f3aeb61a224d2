// Writes a generated flavour catalogue, for the start-up benchmark.
// Usage: generer_aromes <aromes.txt> [number of flavours]
#include "CatalogueGenere.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage : generer_aromes <aromes.txt> [nombre d'arômes]\n");
        return 2;
    }
    ecrireCatalogueAromes(QString::fromLocal8Bit(argv[1]), argc > 2 ? std::atoi(argv[2]) : 10000);
    return 0;
}
