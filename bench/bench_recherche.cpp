// Typing into the flavour selector over a catalogue file: loads it as
// start-up does, shows the selector, gives it the keyboard for half a second,
// then types a few letters into it one
// keystroke at a time, each delivered and its search window laid out and
// painted before the next, and prints the time of each keystroke and the
// longest (goal: under 50 ms).
// Usage: bench_recherche <aromes.txt>
// Exit status: 0 when the goal is met, 1 otherwise, 2 when no flavour
// could be read from the file.
#include "catalogue/EtatChargement.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ModeleCatalogue.h"
#include "catalogue/RechercheCatalogue.h"
#include "editing/ChoixCatalogue.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Time of one keystroke, from its delivery to the focus widget to the end of
// the painting it caused, in milliseconds.
double frappe(QWidget* cible, int touche, const QString& texte)
{
    QElapsedTimer chrono;
    chrono.start();
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(cible, &appui);
    QApplication::sendEvent(cible, &relache);
    QApplication::processEvents();
    QApplication::processEvents();
    return chrono.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage : bench_recherche <aromes.txt>\n");
        return 2;
    }
    // A catalogue that cannot be read would leave nothing to search, and
    // every keystroke well under the goal.
    ListeAromes liste;
    if (liste.charger(argv[1]) != EtatChargement::Charge || liste.taille() == 0) {
        std::fprintf(stderr, "bench_recherche : aucun arôme lu dans %s\n", argv[1]);
        return 2;
    }

    QWidget fenetre;
    auto* disposition = new QVBoxLayout(&fenetre);
    auto* choix = new ChoixCatalogue;
    disposition->addWidget(choix);
    ModeleCatalogue modele([&] { return liste.taille(); },
                           [&](int i) -> const std::string& { return liste.getNom(i); },
                           [&](int i) -> const std::string& { return liste.getFabricant(i); });
    choix->setModel(&modele);
    fenetre.show();
    choix->setFocus();
    // Half a second with the keyboard on the box before the first letter,
    // as when one clicks or tabs to it and starts typing.
    QElapsedTimer attente;
    attente.start();
    while (attente.elapsed() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    {
        // The share of the first keystroke that makes the texts compared.
        FiltreCatalogue filtre;
        filtre.setSource(&modele);
        QElapsedTimer chrono;
        chrono.start();
        filtre.chercher(QStringLiteral("f"));
        std::printf("textes comparés des %d arômes faits en %.1f ms\n", liste.taille(), chrono.nsecsElapsed() / 1e6);
    }

    // Letters typed, then two erased and another typed: the search narrows,
    // then widens again.
    struct Touche
    {
        int touche;
        QString texte;
    };
    const QString mot = QStringLiteral("fraise 12");
    std::vector<Touche> touches;
    for (const QChar c : mot)
        touches.push_back({c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(c.toUpper().unicode()), QString(c)});
    touches.push_back({Qt::Key_Backspace, QString()});
    touches.push_back({Qt::Key_Backspace, QString()});
    touches.push_back({Qt::Key_3, QStringLiteral("3")});
    touches.push_back({Qt::Key_Down, QString()});

    std::printf("Filtrage du choix d'arômes (%d arômes), frappe par frappe :\n", liste.taille());
    double pire = 0;
    QString tape;
    for (const Touche& t : touches) {
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : choix;
        const double ms = frappe(cible, t.touche, t.texte);
        pire = std::max(pire, ms);
        if (t.touche == Qt::Key_Backspace)
            tape.chop(1);
        else if (t.touche != Qt::Key_Down)
            tape += t.texte;
        const int trouvees = choix->recherche() ? choix->recherche()->findChild<QAbstractItemView*>()->model()->rowCount() : -1;
        std::printf("  « %s »%*s %7.1f ms  (%d trouvés)\n", tape.toUtf8().constData(),
                    std::max(0, 12 - int(tape.size())), "", ms, trouvees);
    }
    const bool atteint = pire < 50 && choix->recherche();
    std::printf("frappe la plus longue : %.1f ms (objectif < 50 ms : %s)\n", pire, atteint ? "atteint" : "NON ATTEINT");
    return atteint ? 0 : 1;
}
