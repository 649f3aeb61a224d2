// The mix and the texts of the label lines, without any widget: the worked
// examples of the label, with their float steps, and the cases where a
// quantity or a drop volume leaves nothing to divide by.

#include "label/Melange.h"
#include "label/TextesEtiquette.h"

#include <QtTest>

#include <cmath>

namespace {
EntreesMelange melange(int q, double pA, double pX, int pg, int vg, int n, float v)
{
    EntreesMelange entrees;
    entrees.quantite = q;
    entrees.pourcentageArome = pA;
    entrees.pourcentageAlcool = pX;
    entrees.tauxPGBase = pg;
    entrees.tauxVGBase = vg;
    entrees.nicotineBase = n;
    entrees.volumeGoutte = v;
    return entrees;
}
} // namespace

class TestEtiquetteMelange : public QObject
{
    Q_OBJECT

private slots:
    void textes_data();
    void textes();
    void etapesEnSimplePrecision();
    void quantiteNulleDonneLesPartsDeToutVolume_data();
    void quantiteNulleDonneLesPartsDeToutVolume();
    void secondeLigne();
};

void TestEtiquetteMelange::textes_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<double>("pA");
    QTest::addColumn<double>("pX");
    QTest::addColumn<int>("pg");
    QTest::addColumn<int>("vg");
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("v");
    QTest::addColumn<QString>("dose");
    QTest::addColumn<QString>("additif");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("nicotine");

    QTest::newRow("30 ml à 10 % : 55/45 et 5.4")
        << 30 << 10.0 << 0.0 << 50 << 50 << 6 << 0.025f << "10% = 3.00ml ≈ 120gts" << "Menthol 0gts"
        << "PG/VG 55/45" << "Nicotine 5.4";
    QTest::newRow("40.5 tronqué, 2.55 en float donne 2.5")
        << 10 << 15.0 << 0.0 << 30 << 70 << 3 << 0.025f << "15% = 1.50ml ≈ 60gts" << "Menthol 0gts"
        << "PG/VG 40/60" << "Nicotine 2.5";
    QTest::newRow("7.6 ml de PG sur 10 : 75/25")
        << 10 << 20.0 << 0.0 << 70 << 30 << 0 << 0.025f << "20% = 2.00ml ≈ 80gts" << "Menthol 0gts"
        << "PG/VG 75/25" << "Nicotine 0";
    QTest::newRow("199.99 gouttes tronquées à 199, affichées 200")
        << 100 << 5.0 << 0.0 << 50 << 50 << 6 << 0.025f << "5% = 5.00ml ≈ 200gts" << "Menthol 0gts"
        << "PG/VG 52/48" << "Nicotine 5.7";
    QTest::newRow("5.5 % de 100 ml : 220 gouttes, pas de compte")
        << 100 << 5.5 << 0.0 << 50 << 50 << 6 << 0.025f << "5.5% = 5.50ml" << "Menthol 0gts"
        << "PG/VG 52/48" << "Nicotine 5.7";
    QTest::newRow("10 % de 100 ml") << 100 << 10.0 << 0.0 << 50 << 50 << 6 << 0.025f << "10% = 10.00ml"
                                   << "Menthol 0gts" << "PG/VG 55/45" << "Nicotine 5.4";
    QTest::newRow("additif 5 % de 30 ml : 60gts, hors du mélange")
        << 30 << 10.0 << 5.0 << 50 << 50 << 6 << 0.025f << "10% = 3.00ml ≈ 120gts" << "Menthol 60gts"
        << "PG/VG 55/45" << "Nicotine 5.4";
    QTest::newRow("moitié de dixième arrondie en s'éloignant de zéro")
        << 30 << 75.0 << 0.0 << 50 << 50 << 1 << 0.025f << "75% = 22.50ml" << "Menthol 0gts"
        << "PG/VG 87/13" << "Nicotine 0.3";
    QTest::newRow("quantité 0 : 0.00 ml, 0 goutte, parts d'un mélange")
        << 0 << 10.0 << 5.0 << 50 << 50 << 6 << 0.025f << "10% = 0.00ml ≈ 0gts" << "Menthol 0gts"
        << "PG/VG 55/45" << "Nicotine 5.4";
    QTest::newRow("quantité 0, base 0/0 sans arôme : ni PG ni VG")
        << 0 << 0.0 << 0.0 << 0 << 0 << 0 << 0.025f << "0% = 0.00ml ≈ 0gts" << "Menthol 0gts"
        << "PG/VG 0/100" << "Nicotine 0";
    QTest::newRow("base 0/0 sans arôme") << 30 << 0.0 << 0.0 << 0 << 0 << 0 << 0.025f
                                         << "0% = 0.00ml ≈ 0gts" << "Menthol 0gts" << "PG/VG 0/100"
                                         << "Nicotine 0";
    QTest::newRow("goutte de 0 : pas de compte de gouttes")
        << 30 << 10.0 << 5.0 << 50 << 50 << 6 << 0.0f << "10% = 3.00ml" << "Menthol" << "PG/VG 55/45"
        << "Nicotine 5.4";
    QTest::newRow("goutte négative : pas de compte de gouttes")
        << 30 << 10.0 << 5.0 << 50 << 50 << 6 << -0.025f << "10% = 3.00ml" << "Menthol" << "PG/VG 55/45"
        << "Nicotine 5.4";
    QTest::newRow("goutte infinie : pas de compte de gouttes")
        << 30 << 10.0 << 5.0 << 50 << 50 << 6 << std::numeric_limits<float>::infinity() << "10% = 3.00ml"
        << "Menthol" << "PG/VG 55/45" << "Nicotine 5.4";
    QTest::newRow("goutte minuscule : des milliards de gouttes, sans compte")
        << 30 << 10.0 << 5.0 << 50 << 50 << 6 << 1e-30f << "10% = 3.00ml"
        << "Menthol 1499999995243384656953557909504gts"
        << "PG/VG 55/45" << "Nicotine 5.4";
}

void TestEtiquetteMelange::textes()
{
    QFETCH(int, q);
    QFETCH(double, pA);
    QFETCH(double, pX);
    QFETCH(int, pg);
    QFETCH(int, vg);
    QFETCH(int, n);
    QFETCH(float, v);

    const EntreesMelange entrees = melange(q, pA, pX, pg, vg, n, v);
    QTEST(texteDose(entrees), "dose");
    QTEST(texteAdditif(QStringLiteral("Menthol"), entrees), "additif");
    QTEST(texteRatio(entrees), "ratio");
    QTEST(texteNicotine(entrees), "nicotine");
}

// The steps that the texts above rely on, where a double computation would
// print another figure.
void TestEtiquetteMelange::etapesEnSimplePrecision()
{
    // 0.025 as a float lies just above 0.025: 5 ml make a little under 200.
    const double gouttes = calculGouttesArome(melange(100, 5.0, 0.0, 50, 50, 0, 0.025f));
    QVERIFY2(gouttes > 199.99 && gouttes < 200.0, qPrintable(QString::number(gouttes, 'g', 17)));

    // PG 7.6 ml held as a float lies just under 7.6, hence 75 and not 76.
    const EntreesMelange septSix = melange(10, 20.0, 0.0, 70, 30, 0, 0.025f);
    QCOMPARE(calculMlArome(septSix), 2.0f);
    QCOMPARE(float(calculMlPG(septSix)), 7.6f);
    QVERIFY(float(calculMlPG(septSix)) < 7.6);
    QCOMPARE(calculMlVG(septSix), 2.4);
    QCOMPARE(calculTauxPG(septSix), 75);

    // 2.55 held as a float lies just under 2.55, hence 2.5.
    QCOMPARE(calculNicotine(melange(10, 15.0, 0.0, 30, 70, 3, 0.025f)), 2.5f);

    // The additive counts for its drops only: 1.5 ml at 30 ml and 5 %.
    const EntreesMelange avecAdditif = melange(30, 10.0, 5.0, 50, 50, 6, 0.025f);
    QCOMPARE(calculMlAlcool(avecAdditif), 1.5f);
    QCOMPARE(calculMlPG(avecAdditif), calculMlPG(melange(30, 10.0, 0.0, 50, 50, 6, 0.025f)));
}

void TestEtiquetteMelange::quantiteNulleDonneLesPartsDeToutVolume_data()
{
    QTest::addColumn<double>("pA");
    QTest::addColumn<int>("pg");

    QTest::newRow("10 %, 50/50") << 10.0 << 50;
    QTest::newRow("15 %, 30/70") << 15.0 << 30;
    QTest::newRow("0 %, 100/0") << 0.0 << 100;
    QTest::newRow("0 %, 0/100") << 0.0 << 0;
    QTest::newRow("25 %, 80/20") << 25.0 << 80;
}

// With no quantity, the shares are those of the same mix in any bottle: the
// same as at 20, 100 or 1000 ml for these mixes.
void TestEtiquetteMelange::quantiteNulleDonneLesPartsDeToutVolume()
{
    QFETCH(double, pA);
    QFETCH(int, pg);

    const int partZero = calculTauxPG(melange(0, pA, 0.0, pg, 100 - pg, 6, 0.025f));
    for (int q : {20, 100, 1000})
        QCOMPARE(calculTauxPG(melange(q, pA, 0.0, pg, 100 - pg, 6, 0.025f)), partZero);
}

void TestEtiquetteMelange::secondeLigne()
{
    QCOMPARE(texteSecondeLigne(0, 12, QStringLiteral("Givre & Cie")), QStringLiteral("Numéro 12"));
    QCOMPARE(texteSecondeLigne(1, 12, QStringLiteral("Givre & Cie")), QStringLiteral("Givre & Cie"));
    QVERIFY(secondeLigneAffichee(0));
    QVERIFY(secondeLigneAffichee(1));
    QVERIFY(!secondeLigneAffichee(2));
    QVERIFY(!secondeLigneAffichee(-1));
    QVERIFY(!secondeLigneAffichee(7));
}

QTEST_APPLESS_MAIN(TestEtiquetteMelange)
#include "test_etiquette_melange.moc"
