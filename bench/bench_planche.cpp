// The sheet of labels, on the sheet a new user starts with (Avery L7160, 21
// a page, a footer with the nicotine warning under each label):
//
// - writing the PDF of 200 labels of the window's label (goal: under 3 s);
// - its dialog with 500 lines of 100 labels of the window's label, then with
//   50,000 bottles of the journal (a line of one label each, each its own
//   batch): opening it (until it is painted), adding a line ("Ajouter
//   l'étiquette actuelle"), removing one, changing a count, changing the
//   sheet (L7160 and Herma 4608 in turn: every footer laid out again) and
//   moving the first free place, each until the dialog is painted again
//   (goal: each under 200 ms, and opening under 200 MB); then how long the
//   footers' losses take to follow a change of sheet, worked out while the
//   dialog waits;
// - writing the PDF of the 500 lines of 100 labels, as "Enregistrer en PDF"
//   does, without its progress window.
//
// Prints each figure against its goal. Exit status 1 when a goal is missed.
// Usage: bench_planche [changes measured]
#include "MesureMemoire.h"

#include "app/Emplacements.h"
#include "label/EcriturePdf.h"
#include "planche/DessinPlanche.h"
#include "planche/FenPlanche.h"
#include "planche/Planche.h"
#include "planche/ReglagesPlanche.h"
#include "support/ContenuEtiquetteType.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int etiquettesPdf = 200;
constexpr double objectifReponse = 200; // ms

// The tests' typical label, its additive on.
EtiquetteComposee etiquetteType()
{
    EtiquetteComposee etiquette;
    etiquette.nue = false;
    etiquette.cheminImage = QStringLiteral(":/eliquid.png");
    etiquette.contenu = contenuEtiquetteType(0);
    etiquette.contenu.additifActif = true;
    return etiquette;
}

// `texte` in a column of 46 characters (printf's widths count bytes).
QByteArray colonne(const char* texte)
{
    return QString::fromUtf8(texte).leftJustified(46).toUtf8();
}

void verdict(const char* mesure, double valeur, const char* unite, double objectif, bool& atteints)
{
    const bool atteint = valeur < objectif;
    atteints = atteints && atteint;
    std::printf("%s %9.1f %-3s (objectif : moins de %.0f %s) %s\n", colonne(mesure).constData(), valeur, unite,
                objectif, unite, atteint ? "atteint" : "NON ATTEINT");
}

void chiffre(const char* mesure, double valeur, const char* unite)
{
    std::printf("%s %9.1f %s\n", colonne(mesure).constData(), valeur, unite);
}

template <typename T>
T* trouver(QWidget* fenetre, const char* nom)
{
    auto* widget = fenetre->findChild<T*>(QString::fromLatin1(nom));
    if (!widget)
        qFatal("%s introuvable", nom);
    return widget;
}

// The median time of `fois` runs of `action`, each until the dialog is
// painted again, in ms.
double mediane(FenPlanche& fenetre, int fois, const std::function<void(int)>& action)
{
    std::vector<double> durees;
    QElapsedTimer chrono;
    for (int i = 0; i < fois; ++i) {
        chrono.start();
        action(i);
        QApplication::processEvents();
        fenetre.grab();
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    std::sort(durees.begin(), durees.end());
    return durees[durees.size() / 2];
}

// The dialog opened on `lignes`, and each change measured against the goal.
void mesurerFenetre(const char* titre, const QVector<LignePlanche>& lignes, const EtiquetteComposee& etiquette,
                    const PiedEtiquette& pied, int changements, bool& atteints)
{
    int total = 0;
    for (const LignePlanche& ligne : lignes)
        total += ligne.nombre;
    std::printf("\n%s : %d lignes, %d étiquettes\n", titre, int(lignes.size()), total);

    QElapsedTimer chrono;
    chrono.start();
    auto* fenetre = new FenPlanche(etiquette, pied, etiquette.contenu.nomArome, nullptr);
    fenetre->ajouterEtiquettes(lignes);
    fenetre->show();
    QApplication::processEvents();
    fenetre->grab();
    verdict("ouverture de la fenêtre, peinte", chrono.nsecsElapsed() / 1e6, "ms", objectifReponse, atteints);
    verdict("  mémoire crête du processus", memoireCreteKio() / 1024.0, "Mo", 200, atteints);
    std::printf("  (%s)\n", qPrintable(trouver<QLabel>(fenetre, "texteDisposition")->text().section('\n', 0, 0)));

    auto* table = trouver<QTableView>(fenetre, "listeEtiquettes");
    auto* ajouter = trouver<QPushButton>(fenetre, "boutonAjouterActuelle");
    auto* retirer = trouver<QPushButton>(fenetre, "boutonRetirerLigne");
    auto* nombre = trouver<QSpinBox>(fenetre, "saisieNombre");
    auto* modele = trouver<QComboBox>(fenetre, "choixModelePlanche");
    auto* depart = trouver<QSpinBox>(fenetre, "saisieDepart");

    // A line added at the end, then a line removed from the middle: the list
    // keeps its length from one round to the next.
    const double ajout = mediane(*fenetre, changements, [&](int) { ajouter->click(); });
    const double retrait = mediane(*fenetre, changements, [&](int) {
        table->selectRow(table->model()->rowCount() / 2);
        retirer->click();
    });
    table->selectRow(0);
    QApplication::processEvents();
    const int nombreLu = nombre->value();
    const double compte = mediane(*fenetre, changements, [&](int i) { nombre->setValue(i % 2 ? nombreLu : nombreLu - 1); });
    const int l7160 = modele->findText(QStringLiteral("Avery L7160"));
    const int herma = modele->findText(QStringLiteral("Herma 4608"));
    const double feuille = mediane(*fenetre, changements, [&](int i) { modele->setCurrentIndex(i % 2 ? l7160 : herma); });
    const double place = mediane(*fenetre, changements, [&](int i) { depart->setValue(i % 2 ? 1 : 5); });
    verdict("ajout d'une ligne (médiane)", ajout, "ms", objectifReponse, atteints);
    verdict("retrait d'une ligne (médiane)", retrait, "ms", objectifReponse, atteints);
    verdict("changement du nombre (médiane)", compte, "ms", objectifReponse, atteints);
    verdict("changement de planche (médiane)", feuille, "ms", objectifReponse, atteints);
    verdict("déplacement du départ (médiane)", place, "ms", objectifReponse, atteints);

    // The footers' losses on the Herma 4608, whose band holds no warning,
    // until the dialog says them.
    modele->setCurrentIndex(l7160);
    QApplication::processEvents();
    chrono.start();
    modele->setCurrentIndex(herma);
    while (fenetre->bilanEnCours())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    chiffre("pieds omis, dits après un changement de planche", chrono.nsecsElapsed() / 1e6,
            "ms (la fenêtre répond entre-temps)");
    delete fenetre;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int changements = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QTemporaryDir dossier;
    Emplacements::redirigerDossierApplication(dossier.path());
    QDir().mkpath(Emplacements::dossierDonnees());
    ReglagesPlanche reglages = reglagesPlancheParDefaut();
    reglages.nombre = 100;
    if (!ecrireReglagesPlanche(cheminReglagesPlanche(), reglages))
        qFatal("réglages de la planche impossibles à écrire");
    const EtiquetteComposee etiquette = etiquetteType();
    const PiedEtiquette pied{QStringLiteral("L-2026-117"), QDate(2026, 12, 17), QDate(2026, 12, 31)};
    const ModelesPlanche::Catalogue origine = ModelesPlanche::dOrigine();
    Planche planche;
    planche.geometrie = origine.modeles.at(origine.indice(reglages.modele)).geometrie;
    planche.pied = reglages.pied;
    planche.lignes.append(LignePlanche{etiquette, etiquettesPdf, pied});
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
    bool atteints = true;

    // The PDF, as "Enregistrer en PDF" writes it.
    const QString pdf = dossier.filePath(QStringLiteral("planche.pdf"));
    auto ecrire = [&](const Planche& feuille) {
        QElapsedTimer chrono;
        chrono.start();
        if (!ecrirePdf(pdf, a4, QStringLiteral("Planche"), [&](QPainter& peintre, QPdfWriter& sortie) {
                return DessinPlanche::peindre(peintre, sortie, feuille);
            }))
            qFatal("PDF non écrit");
        return chrono.nsecsElapsed() / 1e6;
    };
    std::printf("Planche de %d étiquettes\n", etiquettesPdf);
    verdict("PDF écrit", ecrire(planche), "ms", 3000, atteints);
    chiffre("  taille du PDF", QFile(pdf).size() / 1024.0, "Ko");

    // 500 lines of 100 labels of the window's label.
    const QVector<LignePlanche> centaines(500, LignePlanche{etiquette, 100, pied});
    mesurerFenetre("500 lignes de 100 étiquettes", centaines, etiquette, pied, changements, atteints);

    // 50,000 bottles of the journal, each its own batch and nicotine.
    QVector<LignePlanche> bouteilles;
    bouteilles.reserve(50000);
    for (int i = 0; i < 50000; ++i) {
        LignePlanche ligne{etiquette, 1, pied};
        ligne.pied.lot = QStringLiteral("20261201-%1").arg(i + 1);
        ligne.etiquette.contenu.melange.nicotineBase = i % 20;
        bouteilles.append(ligne);
    }
    mesurerFenetre("Carnet de 50 000 préparations", bouteilles, etiquette, pied, changements, atteints);

    // The PDF of the 500 lines of 100 labels, page after page.
    planche.lignes = centaines;
    std::printf("\n");
    chiffre("PDF des 500 lignes de 100 étiquettes écrit", ecrire(planche) / 1000, "s");
    chiffre("  taille du PDF", QFile(pdf).size() / 1048576.0, "Mo");
    chiffre("  mémoire crête du processus", memoireCreteKio() / 1024.0, "Mo");
    std::printf("(médianes de %d changements)\n", changements);

    Emplacements::redirigerDossierApplication(QString());
    return atteints ? 0 : 1;
}
