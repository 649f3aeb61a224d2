// Loads a generated flavour catalogue the way start-up does (read, decode,
// parse, sort by name) and prints the time and the peak memory.
// Usage: bench_chargement [number of flavours] [repetitions]
#include "CatalogueGenere.h"
#include "MesureMemoire.h"

#include "catalogue/ListeAromes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

// Writes the catalogue once to a temporary folder, then times repeated loadings of that same file.
// The exit status is 0 only when the last loading yields as many flavours as were asked for.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int nombre = argc > 1 ? std::atoi(argv[1]) : 100000;
    // At least one run, since the median and the best are read from the list of times: "0" or text
    // that is not a number gives 1.
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("aromes.txt"));
    ecrireCatalogueAromes(chemin, nombre);
    const qint64 octets = QFile(chemin).size();
    // Read after the catalogue is written, so generating it counts in the "before" figure.
    const long memoireAvant = memoireCreteKio();

    std::vector<double> durees;
    int charges = 0;
    for (int r = 0; r < repetitions; ++r) {
        // A new list each round; its destruction falls after the clock is read.
        ListeAromes liste;
        QElapsedTimer chrono;
        chrono.start();
        liste.charger(chemin.toUtf8().toStdString());
        durees.push_back(chrono.nsecsElapsed() / 1e6);
        charges = liste.taille();
    }
    // Sorted, the best time comes first and the median sits at size / 2: index 2 of 5 runs, the
    // upper middle one of an even count.
    std::sort(durees.begin(), durees.end());

    std::printf("catalogue : %d arômes, %.1f Mo\n", charges, octets / 1e6);
    std::printf("chargement et tri : médiane %.0f ms, meilleur %.0f ms (%d répétitions)\n",
                durees[durees.size() / 2], durees.front(), repetitions);
    std::printf("mémoire crête du processus : %.1f Mo (avant chargement : %.1f Mo)\n",
                memoireCreteKio() / 1024.0, memoireAvant / 1024.0);
    return charges == nombre ? 0 : 1;
}
