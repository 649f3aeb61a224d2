// The mixing journal at its largest: a journal of 10,000 bottles (years of
// weekly mixing and more) is read, its window opened and painted, and a
// search typed letter by letter, each letter filtering the table and
// painting it again. Prints the time of each step; the goal is no visible
// pause: the window open within 500 ms, each letter within 100 ms.
// Usage: bench_carnet [bottles]
#include "journal/Carnet.h"
#include "journal/FenCarnet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const char* const aromes[] = {"Fraise des bois", "Crème brûlée", "Menthe glaciale", "Tabac blond", "Pêche de vigne",
                              "Vanille bourbon", "Pomme verte", "Café serré", "Noisette grillée", "Citron yuzu"};
const char* const marques[] = {"Maison Lune", "Verger d'Odile", "Alchimiste", "Nord"};
const char* const notes[] = {"", "un peu fort", "parfait", "à refaire avec moins de sucralose", "trop sucrée"};

QVector<EntreeCarnet> carnetGenere(int nombre)
{
    QVector<EntreeCarnet> entrees;
    entrees.reserve(nombre);
    const QDateTime debut(QDate(2016, 1, 1), QTime(18, 0));
    for (int i = 0; i < nombre; ++i) {
        EntreeCarnet e;
        e.date = debut.addSecs(qint64(i) * 3600 * 8);
        e.lot = e.date.date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("-%1").arg(i % 3 + 1);
        e.nomArome = QString::fromUtf8(aromes[i % 10]) + QStringLiteral(" %1").arg(i % 97);
        e.marqueArome = QString::fromUtf8(marques[i % 4]);
        e.numeroArome = i % 300;
        e.nomBase = QStringLiteral("Base 50/50 %1 mg").arg(i % 4 * 3);
        e.quantiteCentiemes = (10 + i % 5 * 10) * 100;
        e.pourcentageArome = QStringLiteral("12.5");
        e.ratio = QStringLiteral("56/44");
        e.nicotine = QStringLiteral("5.3");
        e.ingredients = {{QStringLiteral("Arôme : ") + e.nomArome, 375}, {QStringLiteral("Base : ") + e.nomBase, 2625}};
        e.note = QString::fromUtf8(notes[i % 5]);
        e.pretLe = e.date.date().addDays(14);
        entrees << e;
    }
    return entrees;
}

double ms(qint64 ns)
{
    return ns / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int nombre = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("carnet.txt"));
    if (!Carnet::ecrire(chemin, carnetGenere(nombre)))
        qFatal("impossible d'écrire %s", qPrintable(chemin));
    const qint64 taille = QFileInfo(chemin).size();

    QElapsedTimer chrono;
    chrono.start();
    TexteCarnet carnet;
    if (Carnet::lire(chemin, carnet) != EtatChargement::Charge || carnet.entrees().size() != nombre)
        qFatal("carnet mal relu");
    const qint64 lecture = chrono.nsecsElapsed();

    chrono.restart();
    FenCarnet fenetre(carnet, chemin, nullptr);
    fenetre.show();
    auto* table = fenetre.findChild<QTableView*>(QStringLiteral("tableCarnet"));
    table->viewport()->repaint();
    QApplication::processEvents();
    const qint64 ouverture = chrono.nsecsElapsed();

    // "fraise" typed, then rubbed out, then "maison lune", then a search
    // that finds nothing: each letter filters and paints the table again.
    auto* recherche = fenetre.findChild<QLineEdit*>(QStringLiteral("rechercheCarnet"));
    std::vector<qint64> lettres;
    const auto taper = [&](const QString& texte) {
        chrono.restart();
        recherche->setText(texte);
        table->viewport()->repaint();
        QApplication::processEvents();
        lettres.push_back(chrono.nsecsElapsed());
    };
    for (const QString& mot : {QStringLiteral("fraise"), QStringLiteral("maison lune"), QStringLiteral("zzz")}) {
        for (int n = 1; n <= mot.size(); ++n)
            taper(mot.left(n));
        for (int n = mot.size() - 1; n >= 0; --n)
            taper(mot.left(n));
    }
    std::vector<qint64> tri = lettres;
    std::sort(tri.begin(), tri.end());
    const double mediane = ms(tri[tri.size() / 2]);
    const double pire = ms(tri.back());

    std::printf("Carnet de %d préparations (%.1f Mo)\n", nombre, taille / 1e6);
    std::printf("  lecture du fichier                 %8.1f ms\n", ms(lecture));
    std::printf("  ouverture de la fenêtre, peinte    %8.1f ms   objectif < 500 ms : %s\n", ms(ouverture),
                ms(ouverture) < 500 ? "atteint" : "MANQUÉ");
    std::printf("  recherche, par lettre (médiane)    %8.1f ms   sur %zu lettres\n", mediane, lettres.size());
    std::printf("  recherche, par lettre (pire)       %8.1f ms   objectif < 100 ms : %s\n", pire,
                pire < 100 ? "atteint" : "MANQUÉ");
    return ms(ouverture) < 500 && pire < 100 ? 0 : 1;
}
