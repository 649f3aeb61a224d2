// The sheet of labels with 200 labels of the window's label, on the sheet a
// new user starts with (Avery L7160, 21 a page, a footer with the nicotine
// warning under each label): writing the PDF, opening its dialog (until the
// preview is shown) and the preview following a change of the count (199,
// 200, as typing "200" ends);
// prints the time and the peak memory of each, against the goals: open in
// under 1 s and under 200 MB, follow a change in under 200 ms, write the PDF
// in under 3 s.
// Usage: bench_planche [changes]
#include "MesureMemoire.h"

#include "app/Emplacements.h"
#include "label/EcriturePdf.h"
#include "planche/DessinPlanche.h"
#include "planche/FenPlanche.h"
#include "planche/Planche.h"
#include "planche/ReglagesPlanche.h"
#include "support/ContenuEtiquetteType.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int etiquettes = 200;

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

void verdict(const char* mesure, double valeur, const char* unite, double objectif, bool& atteints)
{
    const bool atteint = valeur < objectif;
    atteints = atteints && atteint;
    std::printf("%-44s %8.0f %-3s (objectif : moins de %.0f %s) %s\n", mesure, valeur, unite, objectif, unite,
                atteint ? "atteint" : "NON ATTEINT");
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
    reglages.nombre = etiquettes;
    if (!ecrireReglagesPlanche(cheminReglagesPlanche(), reglages))
        qFatal("réglages de la planche impossibles à écrire");
    const EtiquetteComposee etiquette = etiquetteType();
    const PiedEtiquette pied{QStringLiteral("L-2026-117"), QDate(2026, 12, 17), QDate(2026, 12, 31)};
    Planche planche;
    const ModelesPlanche::Catalogue origine = ModelesPlanche::dOrigine();
    planche.geometrie = origine.modeles.at(origine.indice(reglages.modele)).geometrie;
    planche.pied = reglages.pied;
    planche.lignes.append(LignePlanche{etiquette, etiquettes, pied});
    const double memoireAvant = memoireCreteKio() / 1024.0;

    // The PDF, as "Enregistrer en PDF" writes it.
    const QString pdf = dossier.filePath(QStringLiteral("planche.pdf"));
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
    QElapsedTimer chrono;
    chrono.start();
    const bool ecrit = ecrirePdf(pdf, a4, QStringLiteral("Planche"), [&](QPainter& peintre, QPdfWriter& sortie) {
        return DessinPlanche::peindre(peintre, sortie, planche);
    });
    const double ecriture = chrono.nsecsElapsed() / 1e6;
    const double memoirePdf = memoireCreteKio() / 1024.0;
    if (!ecrit)
        qFatal("PDF non écrit");

    // Opening: made, shown, laid out and painted once.
    chrono.start();
    auto* fenetre = new FenPlanche(etiquette, pied, etiquette.contenu.nomArome, nullptr);
    fenetre->ajouterEtiquetteActuelle();
    fenetre->show();
    QApplication::processEvents();
    fenetre->grab();
    const double ouverture = chrono.nsecsElapsed() / 1e6;
    const double memoireOuverture = memoireCreteKio() / 1024.0;

    // The count typed again, the preview drawn again and painted.
    auto* nombre = fenetre->findChild<QSpinBox*>(QStringLiteral("saisieNombre"));
    if (!nombre)
        qFatal("champ du nombre introuvable");
    std::vector<double> durees;
    for (int i = 0; i < changements; ++i) {
        chrono.start();
        nombre->setValue(i % 2 ? etiquettes : etiquettes - 1);
        QApplication::processEvents();
        fenetre->grab();
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    std::sort(durees.begin(), durees.end());
    const double changement = durees[durees.size() / 2];
    delete fenetre;

    bool atteints = true;
    std::printf("Planche de %d étiquettes\n", etiquettes);
    verdict("PDF écrit", ecriture, "ms", 3000, atteints);
    std::printf("%-44s %8.0f Mo\n", "  mémoire crête du processus", memoirePdf);
    std::printf("%-44s %8.0f Ko\n", "  taille du PDF", QFile(pdf).size() / 1024.0);
    verdict("ouverture de la fenêtre, aperçu peint", ouverture, "ms", 1000, atteints);
    verdict("  mémoire crête du processus", memoireOuverture, "Mo", 200, atteints);
    verdict("aperçu suivant un changement (médiane)", changement, "ms", 200, atteints);
    std::printf("(mémoire avant le PDF : %.0f Mo ; changement : médiane de %d)\n", memoireAvant, changements);

    Emplacements::redirigerDossierApplication(QString());
    return atteints ? 0 : 1;
}
