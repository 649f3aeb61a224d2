// The mix and the texts of the label lines, without any widget: the worked
// examples of the label, the figures of common mixes against exact integer
// arithmetic, the cases where a quantity or a drop volume leaves nothing to
// divide by, and the exact numbers they are worked out with.

#include "label/Melange.h"
#include "label/TextesEtiquette.h"

#include <QtTest>

#include <cmath>

namespace {
EntreesMelange melange(int q, double pA, double pX, int pg, int vg, double n, float v)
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

Q_DECLARE_METATYPE(Fraction)

namespace QTest {
template <>
char* toString(const Fraction& f)
{
    return qstrdup(qPrintable(QStringLiteral("%1/%2").arg(f.numerateur()).arg(f.denominateur())));
}
} // namespace QTest

class TestEtiquetteMelange : public QObject
{
    Q_OBJECT

private slots:
    void textes_data();
    void textes();
    void contreLeCalculExact();
    void nicotineDecimale_data();
    void nicotineDecimale();
    void fractions_data();
    void fractions();
    void fractionsHorsLimites();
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
        << 30 << 10.0 << 0.0 << 50 << 50 << 6 << 0.025f << "10% = 3.00ml ≈ 120gts"
        << "Menthol 0gts"
        << "PG/VG 55/45"
        << "Nicotine 5.4";
    QTest::newRow("40.5 tronqué, 2.55 arrondi à 2.6")
        << 10 << 15.0 << 0.0 << 30 << 70 << 3 << 0.025f << "15% = 1.50ml ≈ 60gts"
        << "Menthol 0gts"
        << "PG/VG 40/60"
        << "Nicotine 2.6";
    // 4.6 ml of PG in 10 ml, 46 % exactly: 45 in binary floating point.
    QTest::newRow("10 ml à 10 % sur 40/60 : 46/54")
        << 10 << 10.0 << 0.0 << 40 << 60 << 6 << 0.025f << "10% = 1.00ml ≈ 40gts"
        << "Menthol 0gts"
        << "PG/VG 46/54"
        << "Nicotine 5.4";
    QTest::newRow("99 ml à 20 % sur 30/70 : 44/56")
        << 99 << 20.0 << 0.0 << 30 << 70 << 3 << 0.025f << "20% = 19.80ml"
        << "Menthol 0gts"
        << "PG/VG 44/56"
        << "Nicotine 2.4";
    QTest::newRow("7.6 ml de PG sur 10 : 76/24")
        << 10 << 20.0 << 0.0 << 70 << 30 << 0 << 0.025f << "20% = 2.00ml ≈ 80gts"
        << "Menthol 0gts"
        << "PG/VG 76/24"
        << "Nicotine 0";
    // 1 + 9.999: a share just under a whole number is still truncated.
    QTest::newRow("10.999 tronqué à 10")
        << 10 << 10.1 << 0.0 << 1 << 99 << 0 << 0.025f << "10.1% = 1.01ml ≈ 40gts"
        << "Menthol 0gts"
        << "PG/VG 10/90"
        << "Nicotine 0";
    QTest::newRow("45.999 tronqué à 45")
        << 10 << 45.999 << 0.0 << 0 << 100 << 0 << 0.025f << "45.999% = 4.60ml ≈ 184gts"
        << "Menthol 0gts"
        << "PG/VG 45/55"
        << "Nicotine 0";
    QTest::newRow("45.7 tronqué à 45")
        << 10 << 45.7 << 0.0 << 0 << 100 << 0 << 0.025f << "45.7% = 4.57ml ≈ 183gts"
        << "Menthol 0gts"
        << "PG/VG 45/55"
        << "Nicotine 0";
    // 0.105 ml, 0.885 ml: halves of the last decimal go up, as by hand.
    QTest::newRow("0.105 ml arrondi à 0.11, 22.5 gouttes à 23")
        << 7 << 1.5 << 0.0 << 50 << 50 << 6 << 0.02f << "1.5% = 0.11ml ≈ 5gts"
        << "Menthol 0gts"
        << "PG/VG 50/50"
        << "Nicotine 5.9";
    QTest::newRow("moitiés de goutte arrondies vers le haut")
        << 10 << 4.5 << 4.5 << 50 << 50 << 6 << 0.02f << "4.5% = 0.45ml ≈ 23gts"
        << "Menthol 23gts"
        << "PG/VG 52/48"
        << "Nicotine 5.7";
    // 200 drops exactly with drops of 0.025 ml: no count, as from 200 on.
    QTest::newRow("200 gouttes exactement : pas de compte")
        << 100 << 5.0 << 0.0 << 50 << 50 << 6 << 0.025f << "5% = 5.00ml"
        << "Menthol 0gts"
        << "PG/VG 52/48"
        << "Nicotine 5.7";
    QTest::newRow("199.6 gouttes tronquées à 199, affichées 200")
        << 499 << 1.0 << 0.0 << 50 << 50 << 6 << 0.025f << "1% = 4.99ml ≈ 200gts"
        << "Menthol 0gts"
        << "PG/VG 50/50"
        << "Nicotine 5.9";
    QTest::newRow("5.5 % de 100 ml : 220 gouttes, pas de compte")
        << 100 << 5.5 << 0.0 << 50 << 50 << 6 << 0.025f << "5.5% = 5.50ml"
        << "Menthol 0gts"
        << "PG/VG 52/48"
        << "Nicotine 5.7";
    QTest::newRow("10 % de 100 ml") << 100 << 10.0 << 0.0 << 50 << 50 << 6 << 0.025f << "10% = 10.00ml"
                                    << "Menthol 0gts"
                                    << "PG/VG 55/45"
                                    << "Nicotine 5.4";
    QTest::newRow("additif 5 % de 30 ml : 60gts, hors du mélange")
        << 30 << 10.0 << 5.0 << 50 << 50 << 6 << 0.025f << "10% = 3.00ml ≈ 120gts"
        << "Menthol 60gts"
        << "PG/VG 55/45"
        << "Nicotine 5.4";
    QTest::newRow("moitié de dixième arrondie en s'éloignant de zéro")
        << 30 << 75.0 << 0.0 << 50 << 50 << 1 << 0.025f << "75% = 22.50ml"
        << "Menthol 0gts"
        << "PG/VG 87/13"
        << "Nicotine 0.3";
    QTest::newRow("quantité 0 : 0.00 ml, 0 goutte, parts d'un mélange")
        << 0 << 10.0 << 5.0 << 50 << 50 << 6 << 0.025f << "10% = 0.00ml ≈ 0gts"
        << "Menthol 0gts"
        << "PG/VG 55/45"
        << "Nicotine 5.4";
    QTest::newRow("quantité 0, base 0/0 sans arôme : ni PG ni VG")
        << 0 << 0.0 << 0.0 << 0 << 0 << 0 << 0.025f << "0% = 0.00ml ≈ 0gts"
        << "Menthol 0gts"
        << "PG/VG 0/100"
        << "Nicotine 0";
    QTest::newRow("base 0/0 sans arôme") << 30 << 0.0 << 0.0 << 0 << 0 << 0 << 0.025f
                                         << "0% = 0.00ml ≈ 0gts"
                                         << "Menthol 0gts"
                                         << "PG/VG 0/100"
                                         << "Nicotine 0";
    QTest::newRow("goutte de 0 : pas de compte de gouttes")
        << 30 << 10.0 << 5.0 << 50 << 50 << 6 << 0.0f << "10% = 3.00ml"
        << "Menthol"
        << "PG/VG 55/45"
        << "Nicotine 5.4";
    QTest::newRow("goutte négative : pas de compte de gouttes")
        << 30 << 10.0 << 5.0 << 50 << 50 << 6 << -0.025f << "10% = 3.00ml"
        << "Menthol"
        << "PG/VG 55/45"
        << "Nicotine 5.4";
    QTest::newRow("goutte infinie : pas de compte de gouttes")
        << 30 << 10.0 << 5.0 << 50 << 50 << 6 << std::numeric_limits<float>::infinity() << "10% = 3.00ml"
        << "Menthol"
        << "PG/VG 55/45"
        << "Nicotine 5.4";
    QTest::newRow("goutte qui n'est pas un nombre : pas de compte de gouttes")
        << 30 << 10.0 << 5.0 << 50 << 50 << 6 << std::numeric_limits<float>::quiet_NaN() << "10% = 3.00ml"
        << "Menthol"
        << "PG/VG 55/45"
        << "Nicotine 5.4";
    // Under a millionth of a millilitre a drop is no drop: no count of
    // billions of drops.
    QTest::newRow("goutte minuscule : pas de compte de gouttes")
        << 30 << 10.0 << 5.0 << 50 << 50 << 6 << 1e-30f << "10% = 3.00ml"
        << "Menthol"
        << "PG/VG 55/45"
        << "Nicotine 5.4";
    QTest::newRow("goutte d'un millionième de ml : des millions de gouttes")
        << 30 << 10.0 << 5.0 << 50 << 50 << 6 << 1e-6f << "10% = 3.00ml"
        << "Menthol 1500000gts"
        << "PG/VG 55/45"
        << "Nicotine 5.4";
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

// The label's figures for common mixes (flavour to the tenth of a percent,
// drop volumes to the thousandth of a millilitre) against the same figures
// worked out by hand in whole numbers: tenths of a percent, thousandths of a
// millilitre. Integer division of non-negative numbers truncates, and adding
// half the divisor first rounds halves up.
void TestEtiquetteMelange::contreLeCalculExact()
{
    int verifies = 0;
    for (int q : {10, 20, 30, 50, 60, 99, 100, 120}) {
        for (int dixiemes = 0; dixiemes <= 300; dixiemes += 5) {
            const double pA = dixiemes / 10.0;
            // Flavour ml in thousandths: Q x pA / 100 = Q x dixiemes / 1000.
            const qint64 mlMilliemes = qint64(q) * dixiemes;
            for (int pg = 0; pg <= 100; pg += 10) {
                // PG of the bottle over its whole, in hundred-thousandths of
                // Q: 100 x dixiemes (the flavour) + PG x (1000 - dixiemes).
                const qint64 partPG = 100 * dixiemes + qint64(pg) * (1000 - dixiemes);
                const qint64 tauxPG = partPG / 1000;
                const EntreesMelange entrees = melange(q, pA, 0.0, pg, 100 - pg, 6, 0.025f);
                QCOMPARE(texteRatio(entrees), QStringLiteral("PG/VG %1/%2").arg(tauxPG).arg(100 - tauxPG));
                ++verifies;
            }
            for (int milliemesGoutte : {20, 25, 30, 33, 40, 50}) {
                const float v = milliemesGoutte / 1000.0f;
                const qint64 centiemes = (mlMilliemes + 5) / 10;
                const qint64 gouttes = (2 * mlMilliemes + milliemesGoutte) / (2 * milliemesGoutte);
                QString attendu = QStringLiteral("%1% = %2.%3ml")
                                      .arg(pA)
                                      .arg(centiemes / 100)
                                      .arg(centiemes % 100, 2, 10, QLatin1Char('0'));
                if (mlMilliemes / milliemesGoutte <= 199)
                    attendu += QStringLiteral(" ≈ %1gts").arg(gouttes);
                const EntreesMelange entrees = melange(q, pA, pA, 50, 50, 6, v);
                QCOMPARE(texteDose(entrees), attendu);
                QCOMPARE(texteAdditif(QStringLiteral("Menthol"), entrees), QStringLiteral("Menthol %1gts").arg(gouttes));
                ++verifies;
            }
        }
    }
    for (int dixiemes = 0; dixiemes <= 1000; ++dixiemes) {
        for (int n : {0, 1, 3, 6, 9, 11, 12, 18, 20, 36}) {
            // Nicotine in thousandths of a mg/ml, then in tenths.
            const qint64 dixiemesNicotine = (qint64(n) * (1000 - dixiemes) + 50) / 100;
            const QString attendu = dixiemesNicotine % 10 == 0
                                        ? QString::number(dixiemesNicotine / 10)
                                        : QStringLiteral("%1.%2").arg(dixiemesNicotine / 10).arg(dixiemesNicotine % 10);
            QCOMPARE(texteNicotine(melange(30, dixiemes / 10.0, 0.0, 50, 50, n, 0.025f)),
                     QStringLiteral("Nicotine ") + attendu);
            ++verifies;
        }
    }
    // A base's nicotine in tenths of a mg/ml, t: the liquid holds
    // t x (1000 - dixiemes) / 10000 mg/ml, t x (1000 - dixiemes) / 1000 tenths.
    for (int dixiemes = 0; dixiemes <= 1000; dixiemes += 5) {
        for (int t = 1; t <= 200; ++t) {
            const qint64 dixiemesNicotine = (qint64(t) * (1000 - dixiemes) + 500) / 1000;
            const QString attendu = dixiemesNicotine % 10 == 0
                                        ? QString::number(dixiemesNicotine / 10)
                                        : QStringLiteral("%1.%2").arg(dixiemesNicotine / 10).arg(dixiemesNicotine % 10);
            QCOMPARE(texteNicotine(melange(30, dixiemes / 10.0, 0.0, 50, 50, t / 10.0, 0.025f)),
                     QStringLiteral("Nicotine ") + attendu);
            ++verifies;
        }
    }
    QCOMPARE(verifies, 8 * 61 * (11 + 6) + 1001 * 10 + 201 * 200);
}

void TestEtiquetteMelange::nicotineDecimale_data()
{
    QTest::addColumn<double>("n");  // the base's, as its field holds it
    QTest::addColumn<double>("pA"); // the flavour's share
    QTest::addColumn<qint64>("numerateur");
    QTest::addColumn<qint64>("denominateur"); // the liquid's, exactly
    QTest::addColumn<QString>("texte");

    // 3/2 x 9/10 = 27/20 = 1.35: a half of the last decimal, away from 0.
    QTest::newRow("1.5 mg/ml à 10 %") << 1.5 << 10.0 << qint64(27) << qint64(20) << "Nicotine 1.4";
    QTest::newRow("1.5 mg/ml sans arôme") << 1.5 << 0.0 << qint64(3) << qint64(2) << "Nicotine 1.5";
    // 9/4 x 17/20 = 153/80 = 1.9125.
    QTest::newRow("2.25 mg/ml à 15 %") << 2.25 << 15.0 << qint64(153) << qint64(80) << "Nicotine 1.9";
    // 1/10 x 1/2 = 1/20 = 0.05: still a nicotine, printed 0.1.
    QTest::newRow("0.1 mg/ml à 50 %") << 0.1 << 50.0 << qint64(1) << qint64(20) << "Nicotine 0.1";
    // 7/2 x 3/4 = 21/8 = 2.625.
    QTest::newRow("3.5 mg/ml à 25 %") << 3.5 << 25.0 << qint64(21) << qint64(8) << "Nicotine 2.6";
    // 10000 x 0.876543 = 8765.43.
    QTest::newRow("maximum à 12.3457 %") << 10000.0 << 12.3457 << qint64(876543) << qint64(100) << "Nicotine 8765.4";
}

// A base's nicotine with decimals is worked out on the decimal typed, not
// on the double nearest to it.
void TestEtiquetteMelange::nicotineDecimale()
{
    QFETCH(double, n);
    QFETCH(double, pA);
    QFETCH(qint64, numerateur);
    QFETCH(qint64, denominateur);

    const EntreesMelange entrees = melange(30, pA, 0.0, 50, 50, n, 0.025f);
    const Fraction exacte = nicotineBase(entrees) * (Fraction(1) - pourcentageArome(entrees) / 100);
    QCOMPARE(exacte, Fraction(numerateur, denominateur));
    QCOMPARE(calculNicotine(entrees), exacte.arrondie(1));
    QTEST(texteNicotine(entrees), "texte");
}

void TestEtiquetteMelange::fractions_data()
{
    QTest::addColumn<Fraction>("valeur");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<QString>("texte"); // to `decimales` decimals
    QTest::addColumn<QString>("court"); // without the zeros at the end
    QTest::addColumn<qint64>("tronquee");

    QTest::newRow("12.5 tapé") << Fraction::depuisDecimal(12.5) << 2 << "12.50"
                               << "12.5" << qint64(12);
    QTest::newRow("0.1 x 3 = 0.3 exactement") << Fraction::depuisDecimal(0.1) * 3 << 1 << "0.3"
                                              << "0.3" << qint64(0);
    QTest::newRow("0.025f, un quarantième") << Fraction(40) * Fraction::depuisDecimal(0.025f) << 0 << "1"
                                            << "1"
                                            << qint64(1);
    QTest::newRow("0.033f") << Fraction::depuisDecimal(0.033f) * 1000 << 3 << "33.000"
                            << "33" << qint64(33);
    QTest::newRow("2.55 arrondi en s'éloignant de zéro") << Fraction(255, 100) << 1 << "2.6"
                                                         << "2.6" << qint64(2);
    QTest::newRow("-0.25 arrondi en s'éloignant de zéro") << Fraction(-25, 100) << 1 << "-0.3"
                                                          << "-0.3"
                                                          << qint64(0);
    QTest::newRow("-0.004 sans signe") << Fraction(-4, 1000) << 2 << "0.00"
                                       << "0" << qint64(0);
    QTest::newRow("45.999 tronqué") << Fraction::depuisDecimal(45.999) << 3 << "45.999"
                                    << "45.999" << qint64(45);
    QTest::newRow("-45.7 tronqué vers zéro") << Fraction::depuisDecimal(-45.7) << 0 << "-46"
                                             << "-46" << qint64(-45);
    QTest::newRow("un tiers") << Fraction(1, 3) << 4 << "0.3333"
                              << "0.3333" << qint64(0);
    QTest::newRow("plus de décimales qu'un champ : arrondi au millionième")
        << Fraction::depuisDecimal(0.12345678) << 7 << "0.1234570"
        << "0.123457" << qint64(0);
    QTest::newRow("pas un nombre") << Fraction::depuisDecimal(std::numeric_limits<double>::quiet_NaN()) << 2 << "?"
                                   << "?" << qint64(0);
    QTest::newRow("infini") << Fraction::depuisDecimal(std::numeric_limits<double>::infinity()) << 2 << "?"
                            << "?"
                            << qint64(0);
    QTest::newRow("division par zéro") << Fraction(1) / 0 << 2 << "?"
                                       << "?" << qint64(0);
    QTest::newRow("trop grand pour ses décimales") << Fraction::depuisDecimal(1e300) << 0 << "?"
                                                   << "?" << qint64(0);
}

// The exact numbers the figures are worked out with: the decimal a field or
// a float stands for, halves away from zero, truncation toward zero, and an
// undefined number for what is not one.
void TestEtiquetteMelange::fractions()
{
    QFETCH(Fraction, valeur);
    QFETCH(int, decimales);
    QTEST(valeur.texte(decimales), "texte");
    QTEST(valeur.texteCourt(decimales), "court");
    QTEST(valeur.tronquee(), "tronquee");
}

// A computation that does not fit in 64 bits is undefined, never wrong, and
// stays so; an undefined number is neither smaller, equal nor larger.
void TestEtiquetteMelange::fractionsHorsLimites()
{
    const Fraction grand(qint64(1) << 62);
    QVERIFY(grand.definie());
    QVERIFY(!(grand * 4).definie());
    QVERIFY(!(grand + grand).definie());
    QVERIFY(!(grand * 4 - grand * 4).definie());
    QVERIFY((grand - grand) == 0);
    // A sum over coprime denominators that no longer fits.
    QVERIFY(!(Fraction(1, 4000000007) + Fraction(1, 4000000009)).definie());
    const Fraction indefinie = Fraction::indefinie();
    QVERIFY(!(indefinie < 1) && !(indefinie >= 1) && !(indefinie == indefinie) && !(indefinie != indefinie));
    QCOMPARE(Fraction(6, -4), Fraction(-3, 2));
    QVERIFY(Fraction(-3, 2) < Fraction(-1, 2));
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
