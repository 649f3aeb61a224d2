// The preparation sheet: what to pour for the bottle of the label, in ml, g
// and drops, with the nicotine made from boosters; the boosters remembered in
// the data folder; the "Fiche de préparation" dialog opened from the main
// window, its copy, its print and its PDF.

#include "app/MaFenetre.h"
#include "label/FenPreparation.h"
#include "label/ImpressionPreparation.h"
#include "label/Preparation.h"
#include "label/ReglagesBoosters.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/EntreesCatalogue.h"
#include "support/ProfilTemporaire.h"
#include "support/RenduPdf.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QString titre = QStringLiteral("Fiche de préparation");

// Each row of a sheet as "ingredient | ml | g | drops", the total last; or
// its sentence when it cannot be made. Its notice follows, if any.
QStringList lignes(const FichePreparation& fiche)
{
    QStringList resultat;
    if (!fiche.possible())
        return {fiche.empechement};
    QVector<LignePreparation> toutes = fiche.ingredients;
    toutes << fiche.total;
    for (const LignePreparation& l : toutes)
        resultat << QStringLiteral("%1 | %2 | %3 | %4")
                        .arg(l.ingredient, texteVolume(l.ml), texteGrammes(l.grammes),
                             l.avecGouttes ? texteGouttes(l.gouttes) : QStringLiteral("-"));
    if (!fiche.remarque.isEmpty())
        resultat << fiche.remarque;
    return resultat;
}

// A flavour picture of one plain colour, so that the label shows on the
// page as a red square.
void preparer(const DossierApplicationTemporaire& dossier, const QByteArray& aromes = QByteArray())
{
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(QColor(200, 0, 0));
    image.save(dossier.cheminDe(QStringLiteral("ressources/img/rouge.png")), "PNG");
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"),
                   aromes.isNull() ? EntreesCatalogue::arome(12, QStringLiteral("Fraise des bois"),
                                                             QStringLiteral("Verger d'Odile"), QStringLiteral("10"),
                                                             QStringLiteral("rouge.png"))
                                   : aromes);
    dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"),
                   EntreesCatalogue::base(QStringLiteral("Base 50/50 6 mg"), 50, 6));
    dossier.ecrire(QStringLiteral("ressources/bases/alcools.txt"),
                   EntreesCatalogue::alcool(QStringLiteral("Sucralose"), QStringLiteral("5")));
}

// Expects the sheet dialog: `action` uses it; the dialog is closed after it
// unless `fermer` is false. A dialog the action opens must be opened from
// the event loop (QTimer::singleShot), after the action has returned.
void attendreFiche(RepondeurDialogues& repondeur, const std::function<void(FenPreparation&)>& action,
                   bool fermer = true)
{
    repondeur.attendreDialogue([action, fermer](QWidget* w) {
        auto* fiche = qobject_cast<FenPreparation*>(w);
        if (!fiche) {
            w->close();
            return;
        }
        action(*fiche);
        if (fermer)
            fiche->reject();
    });
}

void presserPlusTard(FenPreparation& fiche, const char* nom)
{
    QPushButton* bouton = trouver<QPushButton>(&fiche, nom);
    QTimer::singleShot(0, bouton, [bouton] { bouton->click(); });
}

void ouvrirFiche(MaFenetre& fenetre)
{
    trouver<QPushButton>(&fenetre, "boutonPreparation")->click();
}

// What the dialog shows: the rows of its table, or its sentence; then its
// notice and its summary line, as far as they are shown.
QStringList affichee(FenPreparation& fiche)
{
    QStringList vus;
    auto* table = trouver<QTableWidget>(&fiche, "tablePreparation");
    if (table->isVisibleTo(&fiche)) {
        for (int rang = 0; rang < table->rowCount(); ++rang) {
            QStringList cellules;
            for (int colonne = 0; colonne < table->columnCount(); ++colonne)
                cellules << table->item(rang, colonne)->text();
            vus << cellules.join(QStringLiteral(" | "));
        }
    }
    for (const char* nom : {"texteMessage", "texteResume"}) {
        auto* texte = trouver<QLabel>(&fiche, nom);
        if (texte->isVisibleTo(&fiche))
            vus << texte->text();
    }
    return vus;
}

} // namespace

class TestPreparation : public QObject
{
    Q_OBJECT

private slots:
    void fiche_data();
    void fiche();
    void reglagesLus_data();
    void reglagesLus();
    void reglagesEcrits_data();
    void reglagesEcrits();
    void ouverteDepuisLaFenetre();
    void boostersDansLaFenetre();
    void largeurBornee_data();
    void largeurBornee();
    void copieDansLePressePapiers();
    void pdfDeLaFiche_data();
    void pdfDeLaFiche();
    void impressionParLeDialogue_data();
    void impressionParLeDialogue();
};

void TestPreparation::fiche_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<double>("pA");
    QTest::addColumn<double>("pX"); // additive, on when not negative
    QTest::addColumn<int>("pg");
    QTest::addColumn<int>("vg");
    QTest::addColumn<double>("n");
    QTest::addColumn<float>("v");
    QTest::addColumn<int>("force");    // boosters of this strength, 50/50 in 10 ml bottles; 0: no boosters
    QTest::addColumn<bool>("separes"); // the nicotine-free base as PG and VG
    QTest::addColumn<QStringList>("attendues");
    QTest::addColumn<QString>("resume");

    const QString resume5545 = QStringLiteral("Liquide obtenu : PG/VG 55/45, Nicotine 5.4");

    // Checked by hand. Flavour: 30 x 10 % = 3 ml, 3 x 1.036 = 3.108 g,
    // 3 / 0.025 = 120 drops. Base: 27 ml, 27 x (50 x 1.036 + 50 x 1.261) /
    // 100 = 31.0095 g, 1080 drops. Total 34.1175 g.
    QTest::newRow("30 ml à 10 %, base 50/50 à 6 mg")
        << 30 << 10.0 << -1.0 << 50 << 50 << 6.0 << 0.025f << 0 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 3,00 | 3,11 | 120"),
                       QStringLiteral("Base : Base 50/50 6 mg (50/50, 6 mg/ml) | 27,00 | 31,01 | 1080"),
                       QStringLiteral("Total | 30,00 | 34,12 | -")}
        << resume5545;
    // Boosters: 27 x 6 / 20 = 8.1 ml, 0.81 of a 10 ml bottle, 8.1 x 1.1485 =
    // 9.30285 g, 324 drops; nicotine-free base 18.9 ml, 50/50 as the base,
    // 21.70665 g, 756 drops. The total weight does not change.
    QTest::newRow("la même avec des boosters 20 mg/ml 50/50")
        << 30 << 10.0 << -1.0 << 50 << 50 << 6.0 << 0.025f << 20 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 3,00 | 3,11 | 120"),
                       QStringLiteral("Boosters : 20 mg/ml, 50/50 (0,81 flacon) | 8,10 | 9,30 | 324"),
                       QStringLiteral("Base sans nicotine : 50/50 | 18,90 | 21,71 | 756"),
                       QStringLiteral("Total | 30,00 | 34,12 | -")}
        << resume5545;
    // Base 90 ml; boosters 90 x 3 / 20 = 13.5 ml (13.5 x 1.1485 = 15.50475 g);
    // nicotine-free base 76.5 ml at (90 x 30 - 13.5 x 50) / 76.5 = 26.47 %
    // PG, weighing 90 x (30 x 1.036 + 70 x 1.261) / 100 - 15.50475 =
    // 107.415 - 15.50475 = 91.91025 g. The weights add up to 117.775 g,
    // shown 117.78: the rows, 10.36 + 15.50 + 91.91 = 117.77 each rounded on
    // its own, give the missing hundredth to the boosters, whose weight lost
    // the most to rounding (0.475 of a hundredth).
    QTest::newRow("100 ml à 10 %, base 30/70 à 3 mg, boosters")
        << 100 << 10.0 << -1.0 << 30 << 70 << 3.0 << 0.025f << 20 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 10,00 | 10,36 | 400"),
                       QStringLiteral("Boosters : 20 mg/ml, 50/50 (1,35 flacon) | 13,50 | 15,51 | 540"),
                       QStringLiteral("Base sans nicotine : 26,5/73,5 | 76,50 | 91,91 | 3060"),
                       QStringLiteral("Total | 100,00 | 117,78 | -")}
        << QStringLiteral("Liquide obtenu : PG/VG 37/63, Nicotine 2.7");
    // The same, the nicotine-free base poured as PG and VG: 76.5 ml at
    // 22.5 / 0.85 % PG is 20.25 ml of PG (20.979 g, 810 drops) and 56.25 ml
    // of VG (70.93125 g, 2250 drops). Rounded down, the rows miss two
    // hundredths of 117.78: they go to the PG (0.9 lost) and the boosters.
    QTest::newRow("la même, base sans nicotine en PG et VG")
        << 100 << 10.0 << -1.0 << 30 << 70 << 3.0 << 0.025f << 20 << true
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 10,00 | 10,36 | 400"),
                       QStringLiteral("Boosters : 20 mg/ml, 50/50 (1,35 flacon) | 13,50 | 15,51 | 540"),
                       QStringLiteral("Base sans nicotine : PG | 20,25 | 20,98 | 810"),
                       QStringLiteral("Base sans nicotine : VG | 56,25 | 70,93 | 2250"),
                       QStringLiteral("Total | 100,00 | 117,78 | -")}
        << QStringLiteral("Liquide obtenu : PG/VG 37/63, Nicotine 2.7");
    // 10 ml at 0.5 %: 0.05 ml of flavour, 9.95 ml of a 20/80 base at 6 mg,
    // 2.985 ml of boosters and 6.965 ml of a nicotine-free base. Each row
    // rounded on its own, 2.99 + 6.97 would total 10,01 ml for a 10 ml
    // bottle; the hundredth goes to the first of the two halves. Weights:
    // 0.0518 g, 3.4282725 g, 12.0992 - 3.4282725 = 8.6709275 g, 12.151 g
    // in all.
    QTest::newRow("10 ml à 0,5 % avec boosters : un total de 10,00 ml")
        << 10 << 0.5 << -1.0 << 20 << 80 << 6.0 << 0.025f << 20 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 0,05 | 0,05 | 2"),
                       QStringLiteral("Boosters : 20 mg/ml, 50/50 (0,3 flacon) | 2,99 | 3,43 | 119"),
                       QStringLiteral("Base sans nicotine : 7,1/92,9 | 6,96 | 8,67 | 279"),
                       QStringLiteral("Total | 10,00 | 12,15 | -")}
        << QStringLiteral("Liquide obtenu : PG/VG 20/80, Nicotine 6");
    // 99 ml at 20 %: 19.8 ml of flavour (20.5128 g, 792 drops), 79.2 ml of a
    // 30/70 base at 6 mg: 23.76 boosters (27.28836 g), 55.44 ml of a
    // nicotine-free base at (79.2 x 30 - 23.76 x 50) / 55.44 = 21.43 % PG,
    // 11.88 ml of PG (12.30768 g) and 43.56 ml of VG (54.92916 g).
    QTest::newRow("99 ml à 20 % sur 30/70 : 44/56, en PG et VG")
        << 99 << 20.0 << -1.0 << 30 << 70 << 6.0 << 0.025f << 20 << true
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 19,80 | 20,51 | 792"),
                       QStringLiteral("Boosters : 20 mg/ml, 50/50 (2,38 flacons) | 23,76 | 27,29 | 950"),
                       QStringLiteral("Base sans nicotine : PG | 11,88 | 12,31 | 475"),
                       QStringLiteral("Base sans nicotine : VG | 43,56 | 54,93 | 1742"),
                       QStringLiteral("Total | 99,00 | 115,04 | -")}
        << QStringLiteral("Liquide obtenu : PG/VG 44/56, Nicotine 4.8");
    // Boosters alone bring 6 / 20 x 50 = 15 % of PG into the base: 0/100 is
    // out of reach, 15/85 (with a 0/100 nicotine-free base) the nearest.
    QTest::newRow("base 0/100 à 6 mg : impossible")
        << 30 << 10.0 << -1.0 << 0 << 100 << 6.0 << 0.025f << 20 << false
        << QStringList{QStringLiteral(
               "Impossible avec ces boosters : pour une base 0/100 à 6 mg/ml, la base sans nicotine devrait avoir "
               "-21,4 % de PG. Ratio de base le plus proche possible : 15/85 (base sans nicotine 0/100).")}
        << QString();
    QTest::newRow("base 100/0 à 6 mg : impossible de l'autre côté")
        << 30 << 10.0 << -1.0 << 100 << 0 << 6.0 << 0.025f << 20 << false
        << QStringList{QStringLiteral(
               "Impossible avec ces boosters : pour une base 100/0 à 6 mg/ml, la base sans nicotine devrait avoir "
               "121,4 % de PG. Ratio de base le plus proche possible : 85/15 (base sans nicotine 100/0).")}
        << QString();
    QTest::newRow("nicotine au-delà de la force des boosters")
        << 30 << 10.0 << -1.0 << 50 << 50 << 24.0 << 0.025f << 20 << false
        << QStringList{QStringLiteral("La nicotine demandée (24 mg/ml) dépasse la force des boosters (20 mg/ml) : "
                                      "même des boosters seuls n'y suffisent pas.")}
        << QString();
    // The whole base is boosters: the nicotine-free base is 0 ml.
    QTest::newRow("nicotine égale à la force, même ratio")
        << 10 << 0.0 << -1.0 << 50 << 50 << 20.0 << 0.025f << 20 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 0,00 | 0,00 | 0"),
                       QStringLiteral("Boosters : 20 mg/ml, 50/50 (1 flacon) | 10,00 | 11,49 | 400"),
                       QStringLiteral("Base sans nicotine : 50/50 | 0,00 | 0,00 | 0"),
                       QStringLiteral("Total | 10,00 | 11,49 | -")}
        << QStringLiteral("Liquide obtenu : PG/VG 50/50, Nicotine 20");
    QTest::newRow("nicotine égale à la force, autre ratio")
        << 10 << 0.0 << -1.0 << 30 << 70 << 20.0 << 0.025f << 20 << false
        << QStringList{QStringLiteral("Impossible avec ces boosters : pour une base 30/70 à 20 mg/ml, il n'y a que "
                                      "des boosters. Ratio de base le plus proche possible : 50/50.")}
        << QString();
    QTest::newRow("base sans nicotine en PG et VG : pas de boosters")
        << 30 << 10.0 << -1.0 << 50 << 50 << 0.0 << 0.025f << 20 << true
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 3,00 | 3,11 | 120"),
                       QStringLiteral("Base sans nicotine : PG | 13,50 | 13,99 | 540"),
                       QStringLiteral("Base sans nicotine : VG | 13,50 | 17,02 | 540"),
                       QStringLiteral("Total | 30,00 | 34,12 | -"),
                       QStringLiteral("La base est sans nicotine : pas besoin de boosters.")}
        << QStringLiteral("Liquide obtenu : PG/VG 55/45, Nicotine 0");
    // Poured apart only when the nicotine is made from boosters.
    QTest::newRow("PG et VG séparés sans boosters : la base en une ligne")
        << 30 << 10.0 << -1.0 << 50 << 50 << 6.0 << 0.025f << 0 << true
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 3,00 | 3,11 | 120"),
                       QStringLiteral("Base : Base 50/50 6 mg (50/50, 6 mg/ml) | 27,00 | 31,01 | 1080"),
                       QStringLiteral("Total | 30,00 | 34,12 | -")}
        << resume5545;
    QTest::newRow("base sans nicotine : pas de boosters")
        << 30 << 10.0 << -1.0 << 50 << 50 << 0.0 << 0.025f << 20 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 3,00 | 3,11 | 120"),
                       QStringLiteral("Base : Base 50/50 6 mg (50/50, 0 mg/ml) | 27,00 | 31,01 | 1080"),
                       QStringLiteral("Total | 30,00 | 34,12 | -"),
                       QStringLiteral("La base est sans nicotine : pas besoin de boosters.")}
        << QStringLiteral("Liquide obtenu : PG/VG 55/45, Nicotine 0");
    // 100 x 6 / 20 = 30 ml of boosters: three bottles, 34.455 g; 70 ml of
    // nicotine-free base, 80.395 g: 114.85 g in all. Two halves: rounded
    // each on its own they would show 114.86; the one hundredth missing goes
    // to the first.
    QTest::newRow("plusieurs flacons de boosters")
        << 100 << 0.0 << -1.0 << 50 << 50 << 6.0 << 0.025f << 20 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 0,00 | 0,00 | 0"),
                       QStringLiteral("Boosters : 20 mg/ml, 50/50 (3 flacons) | 30,00 | 34,46 | 1200"),
                       QStringLiteral("Base sans nicotine : 50/50 | 70,00 | 80,39 | 2800"),
                       QStringLiteral("Total | 100,00 | 114,85 | -")}
        << QStringLiteral("Liquide obtenu : PG/VG 50/50, Nicotine 6");
    // A base of 1.5 mg/ml: the liquid holds 1.5 x 0.9 = 1.35 mg/ml, printed
    // 1.4 as on the label.
    QTest::newRow("base 50/50 à 1,5 mg")
        << 30 << 10.0 << -1.0 << 50 << 50 << 1.5 << 0.025f << 0 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 3,00 | 3,11 | 120"),
                       QStringLiteral("Base : Base 50/50 6 mg (50/50, 1,5 mg/ml) | 27,00 | 31,01 | 1080"),
                       QStringLiteral("Total | 30,00 | 34,12 | -")}
        << QStringLiteral("Liquide obtenu : PG/VG 55/45, Nicotine 1.4");
    // Boosters: 27 x 1.5 / 20 = 2.025 ml (0.2025 of a bottle, 2.3257125 g,
    // 81 drops); nicotine-free base 24.975 ml, 50/50 as the base
    // (28.6837875 g, 999 drops). The two halves of a hundredth of ml make
    // one, which goes to the first; the weights, 3.108 + 2.3257125 +
    // 28.6837875 = 34.1175 g, miss two hundredths rounded down, which go to
    // the flavour (0.8 lost) and the boosters (0.57).
    QTest::newRow("base 50/50 à 1,5 mg, boosters 20 mg/ml")
        << 30 << 10.0 << -1.0 << 50 << 50 << 1.5 << 0.025f << 20 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 3,00 | 3,11 | 120"),
                       QStringLiteral("Boosters : 20 mg/ml, 50/50 (0,2 flacon) | 2,03 | 2,33 | 81"),
                       QStringLiteral("Base sans nicotine : 50/50 | 24,97 | 28,68 | 999"),
                       QStringLiteral("Total | 30,00 | 34,12 | -")}
        << QStringLiteral("Liquide obtenu : PG/VG 55/45, Nicotine 1.4");
    // 1.5 / 20 x 50 = 3.75 % of PG from the boosters alone, shown 3,8; the
    // nicotine-free base would need -3.75 / 0.925 = -4.05 % of PG.
    QTest::newRow("base 0/100 à 1,5 mg : impossible")
        << 30 << 10.0 << -1.0 << 0 << 100 << 1.5 << 0.025f << 20 << false
        << QStringList{QStringLiteral(
               "Impossible avec ces boosters : pour une base 0/100 à 1,5 mg/ml, la base sans nicotine devrait avoir "
               "-4,1 % de PG. Ratio de base le plus proche possible : 3,8/96,2 (base sans nicotine 0/100).")}
        << QString();
    QTest::newRow("nicotine décimale au-delà de la force des boosters")
        << 30 << 10.0 << -1.0 << 50 << 50 << 20.5 << 0.025f << 20 << false
        << QStringList{QStringLiteral("La nicotine demandée (20,5 mg/ml) dépasse la force des boosters (20 mg/ml) : "
                                      "même des boosters seuls n'y suffisent pas.")}
        << QString();
    // The additive comes on top of the 30 ml, as on the label: 1.5 ml, as PG;
    // and, as on the label, it is left out of the finished liquid's figures.
    QTest::newRow("additif à 5 %, en plus des 30 ml")
        << 30 << 10.0 << 5.0 << 50 << 50 << 6.0 << 0.025f << 0 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 3,00 | 3,11 | 120"),
                       QStringLiteral("Additif : Sucralose | 1,50 | 1,55 | 60"),
                       QStringLiteral("Base : Base 50/50 6 mg (50/50, 6 mg/ml) | 27,00 | 31,01 | 1080"),
                       QStringLiteral("Total | 31,50 | 35,67 | -")}
        << QStringLiteral("Liquide obtenu hors additif : PG/VG 55/45, Nicotine 5.4");
    QTest::newRow("arôme et additif au-delà de 100 %")
        << 30 << 60.0 << 50.0 << 50 << 50 << 6.0 << 0.025f << 0 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 18,00 | 18,65 | 720"),
                       QStringLiteral("Additif : Sucralose | 15,00 | 15,54 | 600"),
                       QStringLiteral("Base : Base 50/50 6 mg (50/50, 6 mg/ml) | 12,00 | 13,78 | 480"),
                       QStringLiteral("Total | 45,00 | 47,97 | -")}
        << QStringLiteral("Liquide obtenu hors additif : PG/VG 80/20, Nicotine 2.4");
    QTest::newRow("arôme à 100 % : pas de base")
        << 30 << 100.0 << -1.0 << 50 << 50 << 6.0 << 0.025f << 20 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 30,00 | 31,08 | 1200"),
                       QStringLiteral("Boosters : 20 mg/ml, 50/50 (0 flacon) | 0,00 | 0,00 | 0"),
                       QStringLiteral("Base sans nicotine : 50/50 | 0,00 | 0,00 | 0"),
                       QStringLiteral("Total | 30,00 | 31,08 | -")}
        << QStringLiteral("Liquide obtenu : PG/VG 100/0, Nicotine 0");
    QTest::newRow("quantité 0 : des zéros")
        << 0 << 10.0 << 5.0 << 50 << 50 << 6.0 << 0.025f << 20 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 0,00 | 0,00 | 0"),
                       QStringLiteral("Additif : Sucralose | 0,00 | 0,00 | 0"),
                       QStringLiteral("Boosters : 20 mg/ml, 50/50 (0 flacon) | 0,00 | 0,00 | 0"),
                       QStringLiteral("Base sans nicotine : 50/50 | 0,00 | 0,00 | 0"),
                       QStringLiteral("Total | 0,00 | 0,00 | -")}
        << QStringLiteral("Liquide obtenu hors additif : PG/VG 55/45, Nicotine 5.4");
    QTest::newRow("goutte de 0 : pas de gouttes")
        << 30 << 10.0 << -1.0 << 50 << 50 << 6.0 << 0.0f << 0 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 3,00 | 3,11 | -"),
                       QStringLiteral("Base : Base 50/50 6 mg (50/50, 6 mg/ml) | 27,00 | 31,01 | -"),
                       QStringLiteral("Total | 30,00 | 34,12 | -")}
        << resume5545;
    QTest::newRow("goutte qui n'est pas un nombre")
        << 30 << 10.0 << -1.0 << 50 << 50 << 6.0 << std::numeric_limits<float>::quiet_NaN() << 0 << false
        << QStringList{QStringLiteral("Arôme : Fraise des bois | 3,00 | 3,11 | -"),
                       QStringLiteral("Base : Base 50/50 6 mg (50/50, 6 mg/ml) | 27,00 | 31,01 | -"),
                       QStringLiteral("Total | 30,00 | 34,12 | -")}
        << resume5545;
    QTest::newRow("base 0/0") << 30 << 10.0 << -1.0 << 0 << 0 << 6.0 << 0.025f << 20 << false
                              << QStringList{QStringLiteral("Les parts de PG et de VG de la base (0/0) ne font pas "
                                                            "100 % : la fiche ne peut pas la peser.")}
                              << QString();
    QTest::newRow("arôme qui n'est pas un nombre")
        << 30 << std::numeric_limits<double>::quiet_NaN() << -1.0 << 50 << 50 << 6.0 << 0.025f << 0 << false
        << QStringList{QStringLiteral("Les pourcentages de l'arôme et de l'additif ne sont pas des nombres "
                                      "utilisables : la fiche ne peut pas être faite.")}
        << QString();
    QTest::newRow("arôme au-delà de 100 %")
        << 30 << 120.0 << -1.0 << 50 << 50 << 6.0 << 0.025f << 0 << false
        << QStringList{QStringLiteral("L'arôme dépasse 100 % du flacon : il ne reste pas de place pour la base.")}
        << QString();
}

// The figures of the worked examples, checked by hand; inputs that leave
// nothing sensible to pour give a sentence, never an infinite figure or one
// that is not a number.
void TestPreparation::fiche()
{
    QFETCH(int, q);
    QFETCH(double, pA);
    QFETCH(double, pX);
    QFETCH(int, pg);
    QFETCH(int, vg);
    QFETCH(double, n);
    QFETCH(float, v);
    QFETCH(int, force);
    QFETCH(bool, separes);

    EntreesPreparation entrees;
    entrees.nomArome = QStringLiteral("Fraise des bois");
    entrees.nomBase = QStringLiteral("Base 50/50 6 mg");
    entrees.nomAlcool = QStringLiteral("Sucralose");
    entrees.additifActif = pX >= 0;
    entrees.melange.quantite = q;
    entrees.melange.pourcentageArome = pA;
    entrees.melange.pourcentageAlcool = qMax(pX, 0.0);
    entrees.melange.tauxPGBase = pg;
    entrees.melange.tauxVGBase = vg;
    entrees.melange.nicotineBase = n;
    entrees.melange.volumeGoutte = v;
    entrees.boosters.actifs = force > 0;
    entrees.boosters.force = force;
    entrees.boosters.pgVgSepares = separes;

    const FichePreparation fiche = calculerPreparation(entrees);
    QTEST(lignes(fiche), "attendues");
    QTEST(fiche.resume, "resume");
    QCOMPARE(fiche.titre, QStringLiteral("Fraise des bois, %1 ml").arg(q));
    const QString texte = texteFichePreparation(fiche);
    QVERIFY2(!texte.contains(QStringLiteral("nan"), Qt::CaseInsensitive)
                 && !texte.contains(QStringLiteral("inf"), Qt::CaseInsensitive),
             qPrintable(texte));
}

void TestPreparation::reglagesLus_data()
{
    QTest::addColumn<QByteArray>("contenu"); // null: no file; "/": a folder at its name
    // actifs, force, PG, bottle, PG and VG apart, bottles kept and their
    // threshold in hundredths (-1: not counted)
    QTest::addColumn<QString>("attendus");

    QTest::newRow("pas de fichier") << QByteArray() << QStringLiteral("0 20 50 10 0 -1 -1");
    QTest::newRow("un dossier à son nom") << QByteArray("/") << QStringLiteral("0 20 50 10 0 -1 -1");
    QTest::newRow("écrit par le programme")
        << QByteArray("# Boosters de nicotine de Brumelle\nactifs=1\nflacon=30\nforce=18\npg_vg_separes=1\n"
                      "taux_pg=100\n")
        << QStringLiteral("1 18 100 30 1 -1 -1");
    QTest::newRow("écrit avant PG et VG séparés")
        << QByteArray("# Boosters de nicotine de Brumelle\nactifs=1\nflacon=30\nforce=18\ntaux_pg=100\n")
        << QStringLiteral("1 18 100 30 0 -1 -1");
    QTest::newRow("hors limites ramenés aux bornes")
        << QByteArray("actifs=1\nforce=500\ntaux_pg=-3\nflacon=0\n") << QStringLiteral("1 72 0 1 0 -1 -1");
    QTest::newRow("abîmé")
        << QByteArrayLiteral("actifs=oui\nforce=19,6\ntaux_pg=\n\0\xff\xfe flacon=nan\npg_vg_separes=oui\n")
        << QStringLiteral("0 20 50 10 0 -1 -1");
    QTest::newRow("flacons comptés")
        << QByteArray("stock_flacons=2.19\nseuil_flacons=1\n") << QStringLiteral("0 20 50 10 0 219 100");
    QTest::newRow("virgule, au centième près")
        << QByteArray("stock_flacons=0,755\nseuil_flacons= 3 \n") << QStringLiteral("0 20 50 10 0 76 300");
    QTest::newRow("flacons non comptés")
        << QByteArray("stock_flacons=deux\nseuil_flacons=-1\n") << QStringLiteral("0 20 50 10 0 -1 -1");
    QTest::newRow("au-delà du champ, infini")
        << QByteArray("stock_flacons=1000000\nseuil_flacons=inf\n") << QStringLiteral("0 20 50 10 0 -1 -1");
}

// A missing or damaged file gives the defaults (20 mg/ml, 50 % PG, 10 ml,
// boosters off), value by value; a value out of range, its bound.
void TestPreparation::reglagesLus()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, attendus);

    DossierApplicationTemporaire dossier;
    const QString chemin = cheminReglagesBoosters();
    QCOMPARE(chemin, dossier.cheminDe(QStringLiteral("ressources/boosters.ini")));
    if (contenu == "/")
        QVERIFY(QDir().mkpath(chemin));
    else if (!contenu.isNull())
        dossier.ecrire(QStringLiteral("ressources/boosters.ini"), contenu);

    const ReglagesBoosters lus = lireReglagesBoosters(chemin);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                 .arg(lus.actifs)
                 .arg(lus.force)
                 .arg(lus.tauxPG)
                 .arg(lus.flacon)
                 .arg(lus.pgVgSepares)
                 .arg(lus.stockFlacons)
                 .arg(lus.seuilFlacons),
             attendus);
}

void TestPreparation::reglagesEcrits_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::newRow("sans flacons comptés, comme avant")
        << QByteArray("# Boosters de nicotine de Brumelle\nactifs=0\nflacon=10\nforce=20\npg_vg_separes=0\n"
                      "taux_pg=50\n");
    QTest::newRow("flacons comptés")
        << QByteArray("# Boosters de nicotine de Brumelle\nactifs=1\nflacon=30\nforce=18\npg_vg_separes=1\n"
                      "stock_flacons=2.19\ntaux_pg=100\n");
    QTest::newRow("avec un seuil, à zéro")
        << QByteArray("# Boosters de nicotine de Brumelle\nactifs=1\nflacon=10\nforce=20\npg_vg_separes=0\n"
                      "seuil_flacons=0.5\nstock_flacons=0\ntaux_pg=50\n");
}

// The file the program writes reads back to the same settings and is
// written again byte for byte: one without the count of bottles kept is
// the file of before.
void TestPreparation::reglagesEcrits()
{
    QFETCH(QByteArray, octets);
    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("ressources/boosters.ini"), octets);
    const ReglagesBoosters lus = lireReglagesBoosters(cheminReglagesBoosters());
    QCOMPARE(octetsReglagesBoosters(lus), octets);
    QVERIFY(QFile::remove(cheminReglagesBoosters()));
    QVERIFY(ecrireReglagesBoosters(cheminReglagesBoosters(), lus));
    QCOMPARE(dossier.lire(QStringLiteral("ressources/boosters.ini")), octets);
}

// The button lies in the label column, under "Imprimer l'étiquette"; the
// dialog shows the sheet of the fields as they are (an unapplied edit
// counts, the additive only when it is shown) and is destroyed after use.
void TestPreparation::ouverteDepuisLaFenetre()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    MaFenetre fenetre;
    auto* colonne = trouver<QWidget>(&fenetre, "panneauEtiquette")->layout();
    auto* bouton = trouver<QPushButton>(&fenetre, "boutonPreparation");
    QVERIFY(colonne->indexOf(bouton) > colonne->indexOf(trouver<QWidget>(&fenetre, "boutonImprimer")));
    QCOMPARE(bouton->text(), titre);
    QVERIFY(!bouton->icon().isNull());

    RepondeurDialogues repondeur;
    QStringList vus;
    attendreFiche(repondeur, [&](FenPreparation& fiche) {
        vus << fiche.windowTitle()
            << (fiche.parentWidget() == &fenetre ? QStringLiteral("sur la fenêtre") : QStringLiteral("ailleurs"))
            << trouver<QLabel>(&fiche, "texteTitre")->text() << affichee(fiche);
        auto* table = trouver<QTableWidget>(&fiche, "tablePreparation");
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->item(0, 0)->flags() & Qt::ItemIsEditable, Qt::ItemFlags());
    });
    ouvrirFiche(fenetre);

    // 12 % typed and not applied; the additive ticked.
    trouver<QDoubleSpinBox>(&fenetre, "pourcentageArome")->setValue(12);
    trouver<QCheckBox>(&fenetre, "activerAlcool")->click();
    attendreFiche(repondeur, [&](FenPreparation& fiche) { vus << affichee(fiche); });
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(fenetre.findChildren<FenPreparation*>().isEmpty());

    QCOMPARE(vus, (QStringList{
                      titre, QStringLiteral("sur la fenêtre"), QStringLiteral("Fraise des bois, 30 ml"),
                      QStringLiteral("Arôme : Fraise des bois | 3,00 | 3,11 | 120"),
                      QStringLiteral("Base : Base 50/50 6 mg (50/50, 6 mg/ml) | 27,00 | 31,01 | 1080"),
                      QStringLiteral("Total | 30,00 | 34,12 | "),
                      QStringLiteral("Liquide obtenu : PG/VG 55/45, Nicotine 5.4"),
                      QStringLiteral("Arôme : Fraise des bois | 3,60 | 3,73 | 144"),
                      QStringLiteral("Additif : Sucralose | 1,50 | 1,55 | 60"),
                      QStringLiteral("Base : Base 50/50 6 mg (50/50, 6 mg/ml) | 26,40 | 30,32 | 1056"),
                      QStringLiteral("Total | 31,50 | 35,60 | "),
                      // 16.8 ml of PG in 30 ml, 56 % exactly.
                      QStringLiteral("Liquide obtenu hors additif : PG/VG 56/44, Nicotine 5.3")}));
}

void TestPreparation::largeurBornee_data()
{
    QTest::addColumn<int>("longueur");
    QTest::newRow("nom ordinaire") << 0;
    QTest::newRow("150 caractères") << 150;
    QTest::newRow("1000 caractères") << 1000;
}

// However long the flavour's and the additive's names, the dialog fits a
// 1280 x 800 screen at 100 %, as the main window does: a long name is cut
// with "…" and shown whole in its tooltip; the quantity of the title, the
// figures and "Fermer" stay in view.
void TestPreparation::largeurBornee()
{
    QFETCH(int, longueur);
    const QString nom = longueur == 0 ? QStringLiteral("Fraise des bois")
                                      : QStringLiteral("Fraise ") + QString(longueur - 7, QLatin1Char('b'));
    const QString additif = longueur == 0 ? QStringLiteral("Sucralose")
                                          : QStringLiteral("Sucralose ") + QString(longueur - 10, QLatin1Char('s'));
    DossierApplicationTemporaire dossier;
    preparer(dossier, EntreesCatalogue::arome(12, nom, QStringLiteral("Verger"), QStringLiteral("10"),
                                              QStringLiteral("rouge.png")));
    dossier.ecrire(QStringLiteral("ressources/bases/alcools.txt"),
                   EntreesCatalogue::alcool(additif, QStringLiteral("5")));
    MaFenetre fenetre;
    trouver<QCheckBox>(&fenetre, "activerAlcool")->click();

    RepondeurDialogues repondeur;
    attendreFiche(repondeur, [&](FenPreparation& fiche) {
        fiche.adjustSize();
        QVERIFY2(fiche.width() <= 1280 && fiche.height() <= 800,
                 qPrintable(QStringLiteral("%1 x %2").arg(fiche.width()).arg(fiche.height())));
        QVERIFY(fiche.minimumSizeHint().width() <= 1280);

        auto* texteTitre = trouver<QLabel>(&fiche, "texteTitre");
        auto* table = trouver<QTableWidget>(&fiche, "tablePreparation");
        QVERIFY(texteTitre->text().endsWith(QStringLiteral(", 30 ml")));
        QVERIFY(table->columnWidth(0) < 600);
        for (int colonne = 1; colonne < table->columnCount(); ++colonne)
            QVERIFY(table->columnViewportPosition(colonne) + table->columnWidth(colonne) <= table->viewport()->width());
        QWidget* fermer = trouver<QPushButton>(&fiche, "boutonFermer");
        QVERIFY(fiche.rect().contains(QRect(fermer->mapTo(&fiche, QPoint(0, 0)), fermer->size())));

        const QString ingredientArome = QStringLiteral("Arôme : ") + nom;
        const QString ingredientAdditif = QStringLiteral("Additif : ") + additif;
        QCOMPARE(table->item(0, 0)->text(), ingredientArome);
        QCOMPARE(table->item(1, 0)->text(), ingredientAdditif);
        if (longueur == 0) {
            QCOMPARE(texteTitre->text(), nom + QStringLiteral(", 30 ml"));
            QCOMPARE(texteTitre->toolTip(), QString());
            QCOMPARE(table->item(0, 0)->toolTip(), QString());
        } else {
            QVERIFY(texteTitre->text().contains(QStringLiteral("…")));
            QCOMPARE(texteTitre->toolTip(), nom + QStringLiteral(", 30 ml"));
            QCOMPARE(table->item(0, 0)->toolTip(), ingredientArome);
            QCOMPARE(table->item(1, 0)->toolTip(), ingredientAdditif);
        }
    });
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
}

// The boosters change the sheet as they are typed; what cannot be made is
// said in the dialog, in place of the rows, with no message box and nothing
// to copy, print or save. The boosters are remembered for the next time;
// a failure to write them is reported when the dialog closes.
void TestPreparation::boostersDansLaFenetre()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    const QByteArray parametres = dossier.lire(QStringLiteral("PARAM.INI"));
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    QStringList vus;
    auto actions = [](FenPreparation& fiche) {
        QStringList etat;
        for (const char* nom : {"boutonCopier", "boutonImprimer", "boutonPdf"})
            etat << (trouver<QPushButton>(&fiche, nom)->isEnabled() ? QStringLiteral("oui") : QStringLiteral("non"));
        return etat.join(QLatin1Char(' '));
    };
    attendreFiche(repondeur, [&](FenPreparation& fiche) {
        auto* force = trouver<QSpinBox>(&fiche, "saisieForceBooster");
        QCOMPARE(force->value(), 20);
        QCOMPARE(trouver<QSpinBox>(&fiche, "saisiePGBooster")->value(), 50);
        QCOMPARE(trouver<QSpinBox>(&fiche, "saisieFlaconBooster")->value(), 10);
        auto* separes = trouver<QCheckBox>(&fiche, "casePGVGSepares");
        QVERIFY(!force->isEnabled() && !separes->isEnabled() && !separes->isChecked());
        trouver<QCheckBox>(&fiche, "caseBoosters")->setChecked(true);
        QVERIFY(force->isEnabled() && separes->isEnabled());
        vus << affichee(fiche) << actions(fiche);
        force->setValue(5);
        vus << affichee(fiche) << actions(fiche);
        force->setValue(18);
        trouver<QSpinBox>(&fiche, "saisiePGBooster")->setValue(30);
        trouver<QSpinBox>(&fiche, "saisieFlaconBooster")->setValue(5);
        separes->setChecked(true);
    });
    ouvrirFiche(fenetre);
    attendreFiche(repondeur, [&](FenPreparation& fiche) { vus << affichee(fiche).mid(1, 4); });
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // 27 x 6 / 18 = 9 ml; (27 x 50 - 9 x 30) / 18 = 60 % PG: 10.8 ml of PG
    // and 7.2 ml of VG.
    QCOMPARE(vus, (QStringList{
                      QStringLiteral("Arôme : Fraise des bois | 3,00 | 3,11 | 120"),
                      QStringLiteral("Boosters : 20 mg/ml, 50/50 (0,81 flacon) | 8,10 | 9,30 | 324"),
                      QStringLiteral("Base sans nicotine : 50/50 | 18,90 | 21,71 | 756"),
                      QStringLiteral("Total | 30,00 | 34,12 | "),
                      QStringLiteral("Liquide obtenu : PG/VG 55/45, Nicotine 5.4"), QStringLiteral("oui oui oui"),
                      QStringLiteral("La nicotine demandée (6 mg/ml) dépasse la force des boosters (5 mg/ml) : "
                                     "même des boosters seuls n'y suffisent pas."),
                      QStringLiteral("non non non"),
                      QStringLiteral("Boosters : 18 mg/ml, 30/70 (1,8 flacon) | 9,00 | 10,74 | 360"),
                      QStringLiteral("Base sans nicotine : PG | 10,80 | 11,19 | 432"),
                      QStringLiteral("Base sans nicotine : VG | 7,20 | 9,08 | 288"),
                      QStringLiteral("Total | 30,00 | 34,12 | ")}));
    QCOMPARE(lireReglagesBoosters(cheminReglagesBoosters()), (ReglagesBoosters{true, 18, 30, 5, true}));
    // In a file of their own: PARAM.INI keeps its bytes.
    QCOMPARE(dossier.lire(QStringLiteral("PARAM.INI")), parametres);

    // A folder where the file goes: said as the dialog closes.
    QVERIFY(QFile::remove(cheminReglagesBoosters()));
    QVERIFY(QDir().mkpath(cheminReglagesBoosters()));
    attendreFiche(
        repondeur,
        [](FenPreparation& fiche) {
            trouver<QSpinBox>(&fiche, "saisieForceBooster")->setValue(19);
            presserPlusTard(fiche, "boutonFermer");
        },
        false);
    repondeur.attendreBoite(titre,
                            QStringLiteral("Réglages des boosters non enregistrés, vérifier l'accès au fichier ")
                                + cheminReglagesBoosters(),
                            QMessageBox::Critical);
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(QFileInfo(cheminReglagesBoosters()).isDir());
}

// "Copier" puts the sheet on the clipboard as plain text, one ingredient a
// line; with an empty flavour catalogue there is only a sentence, and
// nothing to copy.
void TestPreparation::copieDansLePressePapiers()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    {
        MaFenetre fenetre;
        trouver<QCheckBox>(&fenetre, "activerAlcool")->click();
        RepondeurDialogues repondeur;
        attendreFiche(repondeur, [](FenPreparation& fiche) { trouver<QPushButton>(&fiche, "boutonCopier")->click(); });
        ouvrirFiche(fenetre);
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    }
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Fiche de préparation : Fraise des bois, 30 ml\n"
                            "Arôme : Fraise des bois — 3,00 ml, 3,11 g, 120 gouttes\n"
                            "Additif : Sucralose — 1,50 ml, 1,55 g, 60 gouttes\n"
                            "Base : Base 50/50 6 mg (50/50, 6 mg/ml) — 27,00 ml, 31,01 g, 1080 gouttes\n"
                            "Total — 31,50 ml, 35,67 g\n"
                            "Liquide obtenu hors additif : PG/VG 55/45, Nicotine 5.4\n"));

    DossierApplicationTemporaire vide;
    preparer(vide, QByteArray(""));
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    QStringList vus;
    attendreFiche(repondeur, [&](FenPreparation& fiche) {
        vus << affichee(fiche);
        auto* copier = trouver<QPushButton>(&fiche, "boutonCopier");
        vus << (copier->isEnabled() ? QStringLiteral("copiable") : QStringLiteral("rien à copier"));
        fiche.copier();
    });
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(vus, (QStringList{QStringLiteral("Aucun arôme à préparer : choisissez ou ajoutez un arôme."),
                               QStringLiteral("rien à copier")}));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Fiche de préparation : Fraise")));
}

void TestPreparation::pdfDeLaFiche_data()
{
    QTest::addColumn<QString>("nom"); // typed into nomArome
    QTest::addColumn<QString>("propose");
    QTest::addColumn<bool>("possible"); // false: the PDF goes into a missing folder
    QTest::newRow("nom de l'arôme") << QStringLiteral("Fraise des bois")
                                    << QStringLiteral("Fraise des bois - préparation.pdf") << true;
    QTest::newRow("barre dans le nom") << QStringLiteral("Fraise/Kiwi")
                                       << QStringLiteral("Fraise_Kiwi - préparation.pdf") << true;
    QTest::newRow("nom vide") << QString() << QStringLiteral("Préparation.pdf") << true;
    QTest::newRow("dossier manquant") << QStringLiteral("Fraise des bois")
                                      << QStringLiteral("Fraise des bois - préparation.pdf") << false;
}

// "Enregistrer en PDF" proposes the flavour's name in the label export
// folder and writes one page: the title, the date, the label in the top
// right corner, the table and the finished liquid. A PDF that cannot be
// written is reported, naming it, and leaves nothing.
void TestPreparation::pdfDeLaFiche()
{
    QFETCH(QString, nom);
    QFETCH(QString, propose);
    QFETCH(bool, possible);

    DossierApplicationTemporaire dossier;
    preparer(dossier);
    ProfilTemporaire profil;
    MaFenetre fenetre;
    trouver<QLineEdit>(&fenetre, "nomArome")->setText(nom);
    const QString chemin = possible ? profil.exports() + QStringLiteral("/fiche.pdf")
                                    : profil.exports() + QStringLiteral("/absent/fiche.pdf");

    RepondeurDialogues repondeur;
    QStringList vus;
    attendreFiche(
        repondeur, [](FenPreparation& fiche) { presserPlusTard(fiche, "boutonPdf"); }, false);
    repondeur.attendreEnregistrementSous(chemin, &vus);
    if (!possible)
        repondeur.attendreBoite(titre, QStringLiteral("PDF non enregistré, vérifier l'accès au fichier ") + chemin,
                                QMessageBox::Critical);
    attendreFiche(repondeur, [](FenPreparation&) {});
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(vus, (QStringList{QStringLiteral("Enregistrer en PDF"), profil.exports() + QLatin1Char('/') + propose,
                               QStringLiteral("PDF (*.pdf)")}));
    if (!possible) {
        QVERIFY(!QFileInfo::exists(QFileInfo(chemin).path()));
        return;
    }

    SAUTER_SANS_RELECTURE_PDF();
    QString erreur;
    const QVector<QImage> pages = pagesPdf(chemin, 50, false, &erreur);
    QVERIFY2(!pages.isEmpty(), qPrintable(erreur));
    QCOMPARE(pages.size(), 1);
    const QString texte = textePdf(chemin, &erreur);
    for (const QString& attendu :
         {titre, texteDateFiche(QDate::currentDate()), QStringLiteral("Ingrédient"), QStringLiteral("gouttes"),
          QStringLiteral("Base : Base 50/50 6 mg (50/50, 6 mg/ml)"), QStringLiteral("27,00"), QStringLiteral("31,01"),
          QStringLiteral("1080"), QStringLiteral("34,12"), QStringLiteral("Liquide obtenu : PG/VG 55/45, Nicotine 5.4"),
          // The label, as last composed.
          QStringLiteral("10% = 3.00ml ≈ 120gts"), QStringLiteral("Numéro 12")})
        QVERIFY2(texte.contains(attendu), qPrintable(attendu + QStringLiteral(" absent de : ") + texte + erreur));
    // The flavour's name as typed, in the title and the first row.
    if (!nom.isEmpty()) {
        QVERIFY(texte.contains(nom + QStringLiteral(", 30 ml")));
        QVERIFY(texte.contains(QStringLiteral("Arôme : ") + nom));
    }

    // On A4 at 50 dpi: the label's red picture in the top right corner,
    // within the 15 mm margins; everything inside them.
    const QImage& page = pages[0];
    const qreal pixelsParMm = 50 / 25.4;
    QRect rouge;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            if (qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80)
                rouge |= QRect(x, y, 1, 1);
        }
    QVERIFY2(rouge.top() < 20 * pixelsParMm && rouge.left() > 105 * pixelsParMm && rouge.height() < 20 * pixelsParMm,
             qPrintable(QStringLiteral("image de l'étiquette à %1,%2 (%3 x %4)")
                            .arg(rouge.x())
                            .arg(rouge.y())
                            .arg(rouge.width())
                            .arg(rouge.height())));
    const QRect interieur(QPoint(qRound(14 * pixelsParMm), qRound(14 * pixelsParMm)),
                          QPoint(qRound(196 * pixelsParMm), qRound(283 * pixelsParMm)));
    QVERIFY(interieur.contains(cadreEncre(page, 250)));
}

void TestPreparation::impressionParLeDialogue_data()
{
    QTest::addColumn<bool>("possible"); // false: printing into a missing folder
    QTest::newRow("imprimée") << true;
    QTest::newRow("impossible") << false;
}

// "Imprimer" goes through Qt's print dialog (here printing to a PDF file, as
// with no printer installed) and prints one page; a print that cannot start
// is reported.
void TestPreparation::impressionParLeDialogue()
{
    QFETCH(bool, possible);
#ifdef Q_OS_WIN
    QSKIP("the file to print into is typed in Qt's own print dialog, which Windows replaces by its own "
          "(with no printer installed, the window's own print test checks the message given instead)");
#endif

    DossierApplicationTemporaire dossier;
    preparer(dossier);
    QTemporaryDir sortie;
    const QString chemin = possible ? sortie.filePath(QStringLiteral("fiche.pdf"))
                                    : sortie.filePath(QStringLiteral("absent/fiche.pdf"));
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    attendreFiche(
        repondeur, [](FenPreparation& fiche) { presserPlusTard(fiche, "boutonImprimer"); }, false);
    repondeur.attendreImpressionPdf(chemin);
    if (!possible)
        repondeur.attendreBoite(titre, QStringLiteral("Impression impossible, vérifier l'accès au fichier ") + chemin,
                                QMessageBox::Critical);
    attendreFiche(repondeur, [](FenPreparation&) {});
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    if (!possible) {
        QVERIFY(!QFileInfo::exists(QFileInfo(chemin).path()));
        return;
    }
    QCOMPARE(pagesPdf(chemin, 20, false).size(), 1);
    const QString texte = textePdf(chemin);
    QVERIFY2(texte.contains(QStringLiteral("Fraise des bois, 30 ml")) && texte.contains(QStringLiteral("31,01"))
                 && texte.contains(QStringLiteral("10% = 3.00ml ≈ 120gts")),
             qPrintable(texte));
}

QTEST_MAIN(TestPreparation)
#include "test_preparation.moc"
