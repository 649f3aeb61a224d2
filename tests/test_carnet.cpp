// The mixing journal and the stock, in plain code: the stock keys of the
// catalogues, what a bottle takes from the stocks and from the bottles of
// boosters kept, the ready date and the batch number, the journal file, the
// writes that go together, the CSV and the order list that follows the
// stock.

#include "catalogue/EcritureCatalogue.h"
#include "catalogue/ListeAlcools.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ListeBases.h"
#include "catalogue/StockMl.h"
#include "journal/Carnet.h"
#include "journal/EcritureGroupee.h"
#include "journal/NotePreparation.h"
#include "label/ReglagesBoosters.h"
#include "label/StockBoosters.h"
#include "orders/ListeCommande.h"
#include "support/Enfant.h"
#include "support/Fichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace {

const QByteArray aromeSansStock = "[NUMERO]=1\n[NOM]=Fraise des bois\n[FABRICANT]=Maison Lune\n[POURCENTAGE]=10\n"
                                  "[IMAGE]=eliquid.png\n[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=3\n";

// A flavour record with `lignes` after its usual lines.
QByteArray aromeAvec(const QByteArray& nom, const QByteArray& lignes)
{
    QByteArray octets = aromeSansStock;
    octets.replace("Fraise des bois", nom);
    return octets + (lignes.isEmpty() ? lignes : lignes + "\n") + "\n";
}

EntreeCarnet entreeType()
{
    EntreeCarnet e;
    e.date = QDateTime(QDate(2026, 12, 17), QTime(19, 30, 5));
    e.lot = QStringLiteral("20261217-2");
    e.nomArome = QStringLiteral("Crème brûlée");
    e.marqueArome = QStringLiteral("Maison Lune");
    e.numeroArome = 12;
    e.nomBase = QStringLiteral("Base 50/50");
    e.nomAlcool = QStringLiteral("Menthol");
    e.quantiteCentiemes = 3000;
    e.pourcentageArome = QStringLiteral("12.5");
    e.pourcentageAlcool = QStringLiteral("1");
    e.ratio = QStringLiteral("56/44");
    e.nicotine = QStringLiteral("5.3");
    e.ingredients = {{QStringLiteral("Arôme : Crème brûlée"), 375}, {QStringLiteral("Base : Base 50/50"), 2625}};
    e.boosters = QString();
    e.note = QStringLiteral("un peu fort; à revoir");
    e.pretLe = QDate(2026, 12, 31);
    return e;
}

} // namespace

class TestCarnet : public QObject
{
    Q_OBJECT

private slots:
    void lectureStock_data();
    void lectureStock();
    void stockParEntree();
    void ecritureStock();
    void clesNouvelles();
    void epuiseApres_data();
    void epuiseApres();

    void prelevements_data();
    void prelevements();
    void texteManque();
    void priseBoosters_data();
    void priseBoosters();
    void datePrete_data();
    void datePrete();
    void numeroLot();
    void numeroLotAuxBornes_data();
    void numeroLotAuxBornes();
    void entreeDuFlacon();

    void fichierAllerRetour();
    void fichierIllisible();
    void valeursLues_data();
    void valeursLues();
    void carnetTenuTelQuel_data();
    void carnetTenuTelQuel();
    void carnetRecode();
    void ecritureGroupee_data();
    void ecritureGroupee();
    void remplacementRefuse_data();
    void remplacementRefuse();
    void ecritureGroupeeInterrompue_data();
    void ecritureGroupeeInterrompue();
    void repriseDUneMarqueAbimee();
    void recherche();
    void csv();
    void csvSansFormule_data();
    void csvSansFormule();

    void listeCommande();
    void listeCommandeBoosters_data();
    void listeCommandeBoosters();
};

void TestCarnet::lectureStock_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<qint64>("centiemes");
    QTest::newRow("entier") << "8" << qint64(800);
    QTest::newRow("point") << "12.5" << qint64(1250);
    QTest::newRow("virgule") << "12,5" << qint64(1250);
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("blancs") << " 3.25 " << qint64(325);
    QTest::newRow("millieme arrondi") << "0.005" << qint64(1);
    QTest::newRow("pas un nombre") << "beaucoup" << StockMl::nonSuivi;
    QTest::newRow("vide") << "" << StockMl::nonSuivi;
    QTest::newRow("negatif") << "-3" << StockMl::nonSuivi;
    QTest::newRow("infini") << "inf" << StockMl::nonSuivi;
    QTest::newRow("nan") << "nan" << StockMl::nonSuivi;
    QTest::newRow("demesure") << "1e300" << StockMl::nonSuivi;
    QTest::newRow("deux virgules") << "1,2,3" << StockMl::nonSuivi;
}

void TestCarnet::lectureStock()
{
    QFETCH(QString, valeur);
    QFETCH(qint64, centiemes);
    QCOMPARE(StockMl::lire(valeur), centiemes);

    // Read from a catalogue, the same value: stock and threshold alike, and
    // the steeping time in whole days.
    ListeAromes liste;
    liste.chargerDepuisOctets(
        aromeAvec("Fraise", "[STOCKML]=" + valeur.toUtf8() + "\n[SEUILML]=" + valeur.toUtf8()).toStdString());
    QCOMPARE(liste.taille(), 1);
    QCOMPARE(liste.getStock(0), centiemes);
    QCOMPARE(liste.getSeuil(0), centiemes);
    QCOMPARE(liste.getPourcentage(0), 10.0f);
    QCOMPARE(liste.getNote(0), 3);
}

void TestCarnet::stockParEntree()
{
    // The stock keys are the entry's own: the entry after one that has them
    // has none, unlike the other keys, which carry over.
    ListeAromes aromes;
    aromes.chargerDepuisOctets(
        (aromeAvec("Abricot", "[STOCKML]=12\n[SEUILML]=5\n[MATURATION]=14") + aromeAvec("Banane", "")).toStdString());
    QCOMPARE(aromes.taille(), 2);
    QCOMPARE(aromes.getStock(0), qint64(1200));
    QCOMPARE(aromes.getSeuil(0), qint64(500));
    QCOMPARE(aromes.getMaturation(0), 14);
    QCOMPARE(aromes.getStock(1), StockMl::nonSuivi);
    QCOMPARE(aromes.getSeuil(1), StockMl::nonSuivi);
    QCOMPARE(aromes.getMaturation(1), StockMl::sansMaturation);

    ListeAromes jours;
    jours.chargerDepuisOctets((aromeAvec("A", "[MATURATION]=6,6") + aromeAvec("B", "[MATURATION]=-2")
                               + aromeAvec("C", "[MATURATION]=jamais") + aromeAvec("D", "[MATURATION]=1e9"))
                                  .toStdString());
    QCOMPARE(jours.getMaturation(0), 7);
    for (int i = 1; i < 3; ++i)
        QCOMPARE(jours.getMaturation(i), StockMl::sansMaturation);
    // Beyond a hundred years, still never ready (test_valeurs_gardees).
    QCOMPARE(jours.getMaturation(3), StockMl::maturationMaximale);

    ListeBases bases;
    bases.chargerDepuisOctets(QByteArrayLiteral("[NOM]=B1\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n"
                                                "[STOCKML]=250\n\n[NOM]=B2\n\n")
                                  .toStdString());
    QCOMPARE(bases.getStock(0), qint64(25000));
    QCOMPARE(bases.getStock(1), StockMl::nonSuivi);
    ListeAlcools alcools;
    alcools.chargerDepuisOctets(
        QByteArrayLiteral("[NOM]=M\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n[SEUILML]=2,5\n\n").toStdString());
    QCOMPARE(alcools.getStock(0), StockMl::nonSuivi);
    QCOMPARE(alcools.getSeuil(0), qint64(250));
}

void TestCarnet::ecritureStock()
{
    // Written after the usual lines, only for the entries that have them; a
    // catalogue without any is written as before (the starter files are
    // checked byte for byte by test_fichiers_catalogue).
    ListeAromes aromes;
    aromes.ajouter(1, "Abricot", false, false, "M", 10, "a.png", 0);
    aromes.ajouter(2, "Banane", false, false, "M", 10, "b.png", 0);
    const QString sans = texteAromes(aromes, QStringLiteral("/img/"));
    QVERIFY(!sans.contains(QLatin1String("ML]")));
    QVERIFY(!sans.contains(QLatin1String("[MATURATION]")));
    aromes.setStock(0, 1250);
    aromes.setSeuil(0, 500);
    aromes.setMaturation(0, 14);
    aromes.setStock(1, 5);
    const QString avec = texteAromes(aromes, QStringLiteral("/img/"));
    QVERIFY2(avec.contains(QLatin1String("[NOTE]=0\n[STOCKML]=12.5\n[SEUILML]=5\n[MATURATION]=14\n\n")),
             qPrintable(avec));
    QVERIFY2(avec.contains(QLatin1String("[NOTE]=0\n[STOCKML]=0.05\n\n")), qPrintable(avec));

    ListeAromes relue;
    relue.chargerDepuisOctets(avec.toStdString());
    QCOMPARE(relue.getStock(0), qint64(1250));
    QCOMPARE(relue.getSeuil(0), qint64(500));
    QCOMPARE(relue.getMaturation(0), 14);
    QCOMPARE(relue.getStock(1), qint64(5));
    QCOMPARE(relue.getSeuil(1), StockMl::nonSuivi);
    QCOMPARE(texteAromes(relue, QStringLiteral("/img/")), avec);

    ListeBases bases;
    bases.ajouter("B", false, false, 50, 6);
    bases.setSeuil(0, 10000);
    QCOMPARE(texteBases(bases),
             QStringLiteral("[NUMERO]=0\n[NOM]=B\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n[SEUILML]=100\n\n"));
    ListeAlcools alcools;
    alcools.ajouter("M", 1, false, false);
    alcools.setStock(0, 999);
    QCOMPARE(texteAlcools(alcools),
             QStringLiteral("[NOM]=M\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n[STOCKML]=9.99\n\n"));
}

void TestCarnet::clesNouvelles()
{
    // Older copies of the program look for their keys anywhere in a line:
    // none of them may occur in the new lines, which they then skip.
    const QStringList anciennes = {"[NUMERO]", "[NOM]", "[FABRICANT]", "[POURCENTAGE]", "[IMAGE]",
                                   "[0STOCK]", "[COMMANDE]", "[NOTE]", "[TAUXPG]", "[TAUXNICO]"};
    for (const QString& ligne : {QStringLiteral("[STOCKML]=12.5"), QStringLiteral("[SEUILML]=1000000000"),
                                 QStringLiteral("[MATURATION]=36500")})
        for (const QString& cle : anciennes)
            QVERIFY2(!ligne.contains(cle), qPrintable(ligne + QLatin1Char(' ') + cle));
}

void TestCarnet::epuiseApres_data()
{
    QTest::addColumn<qint64>("avant");
    QTest::addColumn<qint64>("apres");
    QTest::addColumn<bool>("epuise");
    QTest::addColumn<bool>("attendu");
    QTest::newRow("atteint 0") << qint64(300) << qint64(0) << false << true;
    QTest::newRow("remonte") << qint64(0) << qint64(5000) << true << false;
    QTest::newRow("baisse sans atteindre 0") << qint64(300) << qint64(100) << false << false;
    QTest::newRow("inchange epuise") << qint64(300) << qint64(300) << true << true;
    QTest::newRow("plus suivi") << qint64(0) << StockMl::nonSuivi << true << true;
    QTest::newRow("suivi a 0") << StockMl::nonSuivi << qint64(0) << false << true;
}

void TestCarnet::epuiseApres()
{
    QFETCH(qint64, avant);
    QFETCH(qint64, apres);
    QFETCH(bool, epuise);
    QFETCH(bool, attendu);
    QCOMPARE(StockMl::epuiseApres(avant, apres, epuise), attendu);
}

void TestCarnet::prelevements_data()
{
    QTest::addColumn<int>("quantite");
    QTest::addColumn<double>("pourcentageArome");
    QTest::addColumn<bool>("additif");
    QTest::addColumn<double>("nicotine");
    QTest::addColumn<bool>("boosters");
    QTest::addColumn<bool>("pgVgSepares");
    // What comes off the flavour, the base and the additive, in hundredths
    // of a ml, worked out by hand.
    QTest::addColumn<qint64>("arome");
    QTest::addColumn<qint64>("base");
    QTest::addColumn<qint64>("alcool");

    // 30 ml at 10 %: 3 ml of flavour, 27 of base; 1 % of additive, 0.3 ml.
    QTest::newRow("simple") << 30 << 10.0 << false << 6.0 << false << false << qint64(300) << qint64(2700) << qint64(0);
    QTest::newRow("additif") << 30 << 10.0 << true << 6.0 << false << false << qint64(300) << qint64(2700) << qint64(30);
    // 10 ml at 12.5 %: 1.25 ml, 8.75 of base.
    QTest::newRow("decimales") << 10 << 12.5 << false << 3.0 << false << false << qint64(125) << qint64(875)
                               << qint64(0);
    // 27 ml of base at 6 mg from 20 mg boosters: 8.1 ml of boosters, and
    // only the 18.9 ml of nicotine-free base come from the base.
    QTest::newRow("boosters") << 30 << 10.0 << false << 6.0 << true << false << qint64(300) << qint64(1890)
                              << qint64(0);
    // The same, poured as PG and VG apart: the two rows add up.
    QTest::newRow("boosters PG et VG") << 30 << 10.0 << false << 6.0 << true << true << qint64(300) << qint64(1890)
                                       << qint64(0);
    // A base without nicotine needs no boosters: all of it.
    QTest::newRow("boosters sans nicotine") << 30 << 10.0 << false << 0.0 << true << false << qint64(300)
                                            << qint64(2700) << qint64(0);
    // 27 ml of base at 1.5 mg: 2.025 ml of boosters, shown 2.03 on the sheet,
    // and 24.975 ml of nicotine-free base, shown 24.97: what comes off.
    QTest::newRow("boosters, base à 1,5 mg") << 30 << 10.0 << false << 1.5 << true << false << qint64(300)
                                             << qint64(2497) << qint64(0);
    // A flavour at 0 % takes nothing: its stock is left alone.
    QTest::newRow("arome a 0 %") << 10 << 0.0 << false << 6.0 << false << false << qint64(0) << qint64(1000)
                                 << qint64(0);
}

void TestCarnet::prelevements()
{
    QFETCH(int, quantite);
    QFETCH(double, pourcentageArome);
    QFETCH(bool, additif);
    QFETCH(double, nicotine);
    QFETCH(bool, boosters);
    QFETCH(bool, pgVgSepares);
    QFETCH(qint64, arome);
    QFETCH(qint64, base);
    QFETCH(qint64, alcool);

    EntreesPreparation entrees;
    entrees.nomArome = QStringLiteral("Fraise");
    entrees.nomBase = QStringLiteral("Base");
    entrees.additifActif = additif;
    entrees.nomAlcool = QStringLiteral("Menthol");
    entrees.melange.quantite = quantite;
    entrees.melange.pourcentageArome = pourcentageArome;
    entrees.melange.pourcentageAlcool = 1;
    entrees.melange.tauxPGBase = 50;
    entrees.melange.tauxVGBase = 50;
    entrees.melange.nicotineBase = nicotine;
    entrees.boosters.actifs = boosters;
    entrees.boosters.force = 20;
    entrees.boosters.tauxPG = 50;
    entrees.boosters.pgVgSepares = pgVgSepares;
    const FichePreparation fiche = calculerPreparation(entrees);
    QVERIFY(fiche.possible());

    ListeAromes aromes;
    aromes.ajouter(1, "Fraise", false, false, "M", 10, "f.png", 0);
    aromes.setStock(0, 100000);
    ListeBases bases;
    bases.ajouter("Base", false, false, 50, nicotine);
    bases.setStock(0, 100000);
    ListeAlcools alcools;
    alcools.ajouter("Menthol", 1, false, false);
    alcools.setStock(0, 100000);
    NotePreparation::Selection selection;
    selection.arome = 0;
    selection.base = 0;
    selection.alcool = additif ? 0 : -1;

    // What each entry gives, 0 for an entry left out (nothing to take).
    qint64 pris[3] = {0, 0, 0};
    for (const NotePreparation::Prelevement& p :
         NotePreparation::prelevements(fiche, selection, aromes, bases, alcools)) {
        QVERIFY(p.demande > 0);
        QCOMPARE(p.stock, qint64(100000));
        QCOMPARE(p.reste(), 100000 - p.demande);
        pris[int(p.catalogue)] = p.demande;
    }
    QCOMPARE(pris[int(NotePreparation::Catalogue::Aromes)], arome);
    QCOMPARE(pris[int(NotePreparation::Catalogue::Bases)], base);
    QCOMPARE(pris[int(NotePreparation::Catalogue::Alcools)], alcool);

    // Entries that track no stock give nothing to take.
    aromes.setStock(0, StockMl::nonSuivi);
    bases.setStock(0, StockMl::nonSuivi);
    alcools.setStock(0, StockMl::nonSuivi);
    QVERIFY(NotePreparation::prelevements(fiche, selection, aromes, bases, alcools).isEmpty());
}

void TestCarnet::texteManque()
{
    NotePreparation::Prelevement p;
    p.nom = QStringLiteral("Fraise des bois");
    p.stock = 1200;
    p.demande = 1500;
    QVERIFY(p.manque());
    QCOMPARE(p.reste(), qint64(0));
    QCOMPARE(NotePreparation::texteManque(p),
             QStringLiteral("Il ne reste que 12 ml de Fraise des bois : la préparation en demande 15 ml."));
    p.stock = 1250;
    p.demande = 375;
    QVERIFY(!p.manque());
    QCOMPARE(p.reste(), qint64(875));
    QCOMPARE(NotePreparation::texteManque(p),
             QStringLiteral("Il ne reste que 12,5 ml de Fraise des bois : la préparation en demande 3,75 ml."));

    // Boosters, counted in bottles: the plural from 2.
    NotePreparation::Prise boosters;
    boosters.stock = 50;
    boosters.demande = 81;
    QCOMPARE(NotePreparation::texteManqueBoosters(boosters),
             QStringLiteral("Il ne reste que 0,5 flacon de boosters : la préparation en demande 0,81 flacon."));
    boosters.stock = 200;
    boosters.demande = 263;
    QCOMPARE(NotePreparation::texteManqueBoosters(boosters),
             QStringLiteral("Il ne reste que 2 flacons de boosters : la préparation en demande 2,63 flacons."));
}

void TestCarnet::priseBoosters_data()
{
    QTest::addColumn<int>("quantite");
    QTest::addColumn<double>("pourcentageArome");
    QTest::addColumn<double>("nicotine");
    QTest::addColumn<int>("flacon");   // ml of one bottle of 20 mg/ml boosters
    QTest::addColumn<qint64>("stock"); // bottles kept, in hundredths; -1 not counted
    // Worked out by hand, in hundredths of a bottle.
    QTest::addColumn<qint64>("demande");
    QTest::addColumn<qint64>("reste");
    QTest::addColumn<bool>("manque");

    // 30 ml at 10 %: 27 ml of base at 6 mg, 8.1 ml of boosters, 0.81 of a
    // 10 ml bottle.
    QTest::newRow("0,81 flacon") << 30 << 10.0 << 6.0 << 10 << qint64(300) << qint64(81) << qint64(219) << false;
    // 10 ml at 12.5 %: 8.75 ml of base, 2.625 ml of boosters: 0.2625 of a
    // 10 ml bottle, 2.625 bottles of 1 ml, the half away from zero.
    QTest::newRow("centieme arrondi en dessous") << 10 << 12.5 << 6.0 << 10 << qint64(300) << qint64(26) << qint64(274)
                                                 << false;
    QTest::newRow("demi centieme") << 10 << 12.5 << 6.0 << 1 << qint64(1000) << qint64(263) << qint64(737) << false;
    // 50 ml at 0 % and 12 mg: 30 ml of boosters, three bottles.
    QTest::newRow("plusieurs flacons") << 50 << 0.0 << 12.0 << 10 << qint64(1000) << qint64(300) << qint64(700) << false;
    // Boosters alone: 10 ml at 20 mg is one bottle.
    QTest::newRow("boosters seuls") << 10 << 0.0 << 20.0 << 10 << qint64(100) << qint64(100) << qint64(0) << false;
    QTest::newRow("juste assez") << 30 << 10.0 << 6.0 << 10 << qint64(81) << qint64(81) << qint64(0) << false;
    QTest::newRow("pas assez") << 30 << 10.0 << 6.0 << 10 << qint64(50) << qint64(81) << qint64(0) << true;
    QTest::newRow("aucun flacon") << 30 << 10.0 << 6.0 << 10 << qint64(0) << qint64(81) << qint64(0) << true;
    // 27 ml of base at 1.5 mg: 2.025 ml of boosters, 0.2025 of a 10 ml
    // bottle.
    QTest::newRow("base à 1,5 mg") << 30 << 10.0 << 1.5 << 10 << qint64(300) << qint64(20) << qint64(280) << false;
    // Nothing taken: a count not tracked, a base without nicotine.
    QTest::newRow("non suivi") << 30 << 10.0 << 6.0 << 10 << qint64(-1) << qint64(0) << qint64(-1) << false;
    QTest::newRow("sans nicotine") << 30 << 10.0 << 0.0 << 10 << qint64(300) << qint64(0) << qint64(300) << false;
}

// What a bottle takes from the boosters kept is the count of bottles its
// boosters row says, to the hundredth, and never leaves less than none.
void TestCarnet::priseBoosters()
{
    QFETCH(int, quantite);
    QFETCH(double, pourcentageArome);
    QFETCH(double, nicotine);
    QFETCH(int, flacon);
    QFETCH(qint64, stock);

    EntreesPreparation entrees;
    entrees.nomArome = QStringLiteral("Fraise");
    entrees.melange.quantite = quantite;
    entrees.melange.pourcentageArome = pourcentageArome;
    entrees.melange.tauxPGBase = 50;
    entrees.melange.tauxVGBase = 50;
    entrees.melange.nicotineBase = nicotine;
    entrees.boosters.actifs = true;
    entrees.boosters.force = 20;
    entrees.boosters.flacon = flacon;
    const FichePreparation fiche = calculerPreparation(entrees);
    QVERIFY(fiche.possible());

    const NotePreparation::Prise prise = NotePreparation::priseBoosters(fiche, stock);
    QTEST(prise.demande, "demande");
    QTEST(prise.reste(), "reste");
    QTEST(prise.manque(), "manque");
    // The row says the same count.
    if (prise.demande > 0)
        QVERIFY2(fiche.ingredients[1].ingredient.endsWith(
                     QStringLiteral("(%1)").arg(StockBoosters::texteFlacons(prise.demande))),
                 qPrintable(fiche.ingredients[1].ingredient));
}

void TestCarnet::datePrete_data()
{
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<int>("maturation");
    QTest::addColumn<QDate>("prete");
    QTest::newRow("sans maturation") << QDate(2026, 12, 17) << -1 << QDate(2026, 12, 17);
    QTest::newRow("zero jour") << QDate(2026, 12, 17) << 0 << QDate(2026, 12, 17);
    QTest::newRow("une semaine") << QDate(2026, 12, 17) << 7 << QDate(2026, 12, 24);
    QTest::newRow("fin de mois") << QDate(2026, 1, 31) << 1 << QDate(2026, 2, 1);
    QTest::newRow("fin d'annee") << QDate(2026, 12, 25) << 14 << QDate(2027, 1, 8);
    QTest::newRow("29 fevrier") << QDate(2028, 2, 25) << 4 << QDate(2028, 2, 29);
    QTest::newRow("pas de 29 fevrier") << QDate(2027, 2, 25) << 4 << QDate(2027, 3, 1);
    QTest::newRow("un an depuis le 29") << QDate(2028, 2, 29) << 365 << QDate(2029, 2, 28);
}

void TestCarnet::datePrete()
{
    QFETCH(QDate, jour);
    QFETCH(int, maturation);
    QFETCH(QDate, prete);
    QCOMPARE(Carnet::datePrete(jour, maturation), prete);
    QCOMPARE(Carnet::textePret(prete, prete.addDays(-1)), QStringLiteral("prête le ") + prete.toString("dd/MM/yyyy"));
    QCOMPARE(Carnet::textePret(prete, prete), QStringLiteral("prête"));
    QCOMPARE(Carnet::textePret(prete, prete.addDays(3)), QStringLiteral("prête"));
}

void TestCarnet::numeroLot()
{
    QVector<EntreeCarnet> entrees;
    const QDate jour(2026, 12, 17);
    QCOMPARE(Carnet::numeroLot(entrees, jour), QStringLiteral("20261217-1"));
    for (const char* lot : {"20261216-9", "20261217-1", "20261217-3", "20261217-x"}) {
        EntreeCarnet e;
        e.lot = QString::fromLatin1(lot);
        entrees << e;
    }
    // After the highest of the day, even with one deleted in between.
    QCOMPARE(Carnet::numeroLot(entrees, jour), QStringLiteral("20261217-4"));
    QCOMPARE(Carnet::numeroLot(entrees, QDate(2027, 1, 1)), QStringLiteral("20270101-1"));
}

void TestCarnet::numeroLotAuxBornes_data()
{
    // The batches already in the journal, ";" between them, and the next.
    QTest::addColumn<QString>("lots");
    QTest::addColumn<QString>("suivant");
    QTest::newRow("plus grand entier sur 32 bits") << "20261218-2147483647"
                                                   << "20261218-2147483648";
    QTest::newRow("plus grand compte") << "20261218-999999999999"
                                       << "20261218-1000000000000";
    QTest::newRow("au-dela du compte, ignore") << "20261218-3;20261218-1000000000000"
                                               << "20261218-4";
    QTest::newRow("au-dela de 64 bits") << "20261218-99999999999999999999999"
                                        << "20261218-1";
    QTest::newRow("signe ou blanc, ignores") << "20261218-+7;20261218- 8;20261218--9;20261218-2"
                                             << "20261218-3";
    QTest::newRow("zeros en tete") << "20261218-0007"
                                   << "20261218-8";
    QTest::newRow("chiffres puis lettres") << "20261218-5x;20261218-x5"
                                           << "20261218-1";
    QTest::newRow("zero") << "20261218-0"
                          << "20261218-1";
}

void TestCarnet::numeroLotAuxBornes()
{
    QFETCH(QString, lots);
    QFETCH(QString, suivant);
    QVector<EntreeCarnet> entrees;
    for (const QString& lot : lots.split(QLatin1Char(';'))) {
        EntreeCarnet e;
        e.lot = lot;
        entrees << e;
    }
    QCOMPARE(Carnet::numeroLot(entrees, QDate(2026, 12, 18)), suivant);
}

void TestCarnet::entreeDuFlacon()
{
    EntreesPreparation entrees;
    entrees.nomArome = QStringLiteral("Fraise des bois");
    entrees.nomBase = QStringLiteral("Base 50/50");
    entrees.melange.quantite = 30;
    entrees.melange.pourcentageArome = 12.5;
    entrees.melange.tauxPGBase = 50;
    entrees.melange.tauxVGBase = 50;
    entrees.melange.nicotineBase = 6;
    entrees.boosters.actifs = true;
    entrees.boosters.force = 20;
    const FichePreparation fiche = calculerPreparation(entrees);
    EntreeCarnet precedente;
    precedente.lot = QStringLiteral("20261231-1");
    const EntreeCarnet e = NotePreparation::entree(fiche, entrees, QStringLiteral("Maison Lune"), 12, 7,
                                                   QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 500)), {precedente}, "note");
    QCOMPARE(e.lot, QStringLiteral("20261231-2"));
    QCOMPARE(e.date, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    QCOMPARE(e.pretLe, QDate(2027, 1, 7));
    QCOMPARE(e.pourcentageArome, QStringLiteral("12.5"));
    QVERIFY(e.nomAlcool.isEmpty());
    // PG: 3.75 + 13.125 of 30 ml, 56.25 %, printed 56; nicotine 6 x 0.875.
    QCOMPARE(e.ratio, QStringLiteral("56/44"));
    QCOMPARE(e.nicotine, QStringLiteral("5.3"));
    QCOMPARE(e.ingredients.size(), 3);
    QCOMPARE(e.ingredients[0].centiemes, qint64(375));
    // 26.25 ml of base, 7.875 of boosters: 7.88 and 18.37 on the sheet, which
    // add up to 26.25.
    QCOMPARE(e.ingredients[1].centiemes + e.ingredients[2].centiemes, qint64(2625));
    QVERIFY(e.boosters.startsWith(QStringLiteral("Boosters : 20 mg/ml")));
    QCOMPARE(e.note, QStringLiteral("note"));

    // A base of 1.5 mg/ml at 10 %: 1.35 mg/ml, noted as the label prints it.
    entrees.melange.pourcentageArome = 10;
    entrees.melange.nicotineBase = 1.5;
    const EntreeCarnet decimale = NotePreparation::entree(calculerPreparation(entrees), entrees, QString(), 12, 0,
                                                          QDateTime(QDate(2026, 12, 31), QTime(12, 0)), {}, QString());
    QCOMPARE(decimale.nicotine, QStringLiteral("1.4"));
}

void TestCarnet::fichierAllerRetour()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("carnet.txt"));

    EntreeCarnet sansAdditif = entreeType();
    sansAdditif.nomAlcool.clear();
    sansAdditif.pourcentageAlcool.clear();
    sansAdditif.boosters = QStringLiteral("Boosters : 20 mg/ml, 50/50 (0,75 flacon)");
    sansAdditif.note.clear();
    EntreeCarnet ligneCoupee = entreeType();
    ligneCoupee.note = QStringLiteral("deux\nlignes");
    const QVector<EntreeCarnet> entrees = {entreeType(), sansAdditif, ligneCoupee};
    QVERIFY(Carnet::ecrire(chemin, entrees));

    QVector<EntreeCarnet> relues;
    QCOMPARE(Carnet::lire(chemin, relues), EtatChargement::Charge);
    QCOMPARE(relues.size(), 3);
    QCOMPARE(relues[0], entrees[0]);
    QCOMPARE(relues[1], entrees[1]);
    QCOMPARE(relues[2].note, QStringLiteral("deux lignes"));
    // The additive's lines only with the additive.
    const QByteArray octets = lireFichier(chemin);
    QCOMPARE(octets.count("[ADDITIF]="), 2);
    QVERIFY(octets.contains("[NOTE]=un peu fort; à revoir\n"));

    // Windows line ends, as a text editor may leave them, read the same.
    QByteArray crlf = octets;
    crlf.replace("\n", "\r\n");
    QVector<EntreeCarnet> depuisCrlf;
    QCOMPARE(Carnet::lireOctets(crlf, depuisCrlf), EtatChargement::Charge);
    QCOMPARE(depuisCrlf.size(), 3);
    QCOMPARE(depuisCrlf[1], entrees[1]);

    QVector<EntreeCarnet> aucune;
    QCOMPARE(Carnet::lire(dossier.filePath(QStringLiteral("absent.txt")), aucune), EtatChargement::Absent);
    QVERIFY(aucune.isEmpty());
}

void TestCarnet::fichierIllisible()
{
    QTemporaryDir dossier;
    QVector<EntreeCarnet> entrees;
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("carnet.txt")));
    QCOMPARE(Carnet::lire(dossier.filePath(QStringLiteral("carnet.txt")), entrees), EtatChargement::PasUnFichier);
    ecrireFichier(dossier.filePath(QStringLiteral("autre.txt")), "du texte qui n'est pas un carnet\n");
    QCOMPARE(Carnet::lire(dossier.filePath(QStringLiteral("autre.txt")), entrees), EtatChargement::Incompris);
}

namespace {

// A journal kept by hand beside the program: a comment, a record with a key
// the program does not know and a quantity with decimals, a damaged stretch
// (a Windows-1252 byte, control bytes), a record it cannot read (a date that
// does not exist, a quantity that is not one) ended by a line of blanks, and
// a last record without a note, run to the end of the file.
const QByteArray carnetAMain = "# Carnet de Lucie, tenu aussi à la main\n"
                               "\n"
                               "[DATE]=2026-03-01T10:00:00\n"
                               "[LOT]=20260301-1\n"
                               "[AROME]=Fraise des bois\n"
                               "[MARQUE]=Maison Lune\n"
                               "[NUMERO]=12\n"
                               "[BASE]=Base 50/50\n"
                               "[QUANTITE]=12.5\n"
                               "[POURCENTAGEAROME]=10\n"
                               "[PGVG]=55/45\n"
                               "[NICOTINE]=5.4\n"
                               "[PRIX]=4,50\n"
                               "[NOTE]=très bon\n"
                               "[PRETE]=2026-03-08\n"
                               "\n"
                               "ceci n'est pas une pr\xE9paration\n"
                               "\x01\x02 binaire \xFF\xFE\x7F\n"
                               "\n"
                               "[DATE]=2026-02-31T10:00:00\n"
                               "[LOT]=20260231-1\n"
                               "[AROME]=Citron\n"
                               "[QUANTITE]=beaucoup\n"
                               "[NOTE]=\n"
                               "  \t\n"
                               "[DATE]=2026-03-02T09:00:00\n"
                               "[LOT]=20260302-1\n"
                               "[AROME]=Menthe\n"
                               "[QUANTITE]=30\n"
                               "[PRETE]=2026-03-02";

// `octets` with its "\n" line ends made `fin`.
QByteArray finsDeLigne(QByteArray octets, const QByteArray& fin)
{
    return octets.replace("\n", fin);
}

} // namespace

void TestCarnet::valeursLues_data()
{
    // A line put in place of one of a record's usual lines, and what of the
    // record then cannot be read (empty: all of it can).
    QTest::addColumn<QByteArray>("cle");
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<QString>("illisible");
    QTest::newRow("date") << QByteArray("[DATE]") << QByteArray("[DATE]=2026-12-17T19:30:05") << QString();
    QTest::newRow("date inexistante") << QByteArray("[DATE]") << QByteArray("[DATE]=2026-02-31T10:00:00")
                                      << "[DATE]=2026-02-31T10:00:00";
    QTest::newRow("heure inexistante") << QByteArray("[DATE]") << QByteArray("[DATE]=2026-12-17T25:00:00")
                                       << "[DATE]=2026-12-17T25:00:00";
    QTest::newRow("date sans heure") << QByteArray("[DATE]") << QByteArray("[DATE]=2026-12-17") << "[DATE]=2026-12-17";
    QTest::newRow("sans date") << QByteArray("[DATE]") << QByteArray("# plus de date") << "[DATE] absent";
    QTest::newRow("quantite decimale") << QByteArray("[QUANTITE]") << QByteArray("[QUANTITE]=12,5") << QString();
    QTest::newRow("quantite en lettres") << QByteArray("[QUANTITE]") << QByteArray("[QUANTITE]=trente")
                                         << "[QUANTITE]=trente";
    QTest::newRow("quantite negative") << QByteArray("[QUANTITE]") << QByteArray("[QUANTITE]=-30") << "[QUANTITE]=-30";
    QTest::newRow("sans quantite") << QByteArray("[QUANTITE]") << QByteArray("[PRIX]=4,50") << "[QUANTITE] absent";
    QTest::newRow("dose a virgule") << QByteArray("[POURCENTAGEAROME]") << QByteArray("[POURCENTAGEAROME]=12,5")
                                    << QString();
    QTest::newRow("dose formule") << QByteArray("[POURCENTAGEAROME]") << QByteArray("[POURCENTAGEAROME]==1+1")
                                  << "[POURCENTAGEAROME]==1+1";
    QTest::newRow("dose au-dela de 100") << QByteArray("[POURCENTAGEAROME]") << QByteArray("[POURCENTAGEAROME]=150")
                                         << "[POURCENTAGEAROME]=150";
    QTest::newRow("dose d'additif") << QByteArray("[POURCENTAGEADDITIF]") << QByteArray("[POURCENTAGEADDITIF]=un peu")
                                    << "[POURCENTAGEADDITIF]=un peu";
    QTest::newRow("numero") << QByteArray("[NUMERO]") << QByteArray("[NUMERO]=douze") << "[NUMERO]=douze";
    QTest::newRow("prete vide") << QByteArray("[PRETE]") << QByteArray("[PRETE]=") << QString();
    QTest::newRow("prete inexistante") << QByteArray("[PRETE]") << QByteArray("[PRETE]=2026-13-01")
                                       << "[PRETE]=2026-13-01";
    QTest::newRow("ingredient") << QByteArray("[INGREDIENT]") << QByteArray("[INGREDIENT]=trois|Arôme : Crème brûlée")
                                << "[INGREDIENT]=trois|Arôme : Crème brûlée";
}

// What of a record the journal can read, and what it names when it cannot.
void TestCarnet::valeursLues()
{
    QFETCH(QByteArray, cle);
    QFETCH(QByteArray, ligne);
    QFETCH(QString, illisible);
    QList<QByteArray> lignes = Carnet::octets({entreeType()}).split('\n');
    for (QByteArray& l : lignes) {
        if (l.startsWith(cle + '=')) {
            l = ligne;
            break;
        }
    }
    const QVector<EntreeCarnet> entrees = TexteCarnet(lignes.join('\n')).entrees();
    QCOMPARE(entrees.size(), 1);
    QCOMPARE(entrees[0].illisible.join(QLatin1Char('|')), illisible);
    if (ligne == "[QUANTITE]=12,5")
        QCOMPARE(entrees[0].quantiteCentiemes, qint64(1250));
}

void TestCarnet::carnetTenuTelQuel_data()
{
    QTest::addColumn<QByteArray>("fin");
    QTest::addColumn<QByteArray>("debut");
    QTest::addColumn<QByteArray>("apres");
    QTest::newRow("LF") << QByteArray("\n") << QByteArray() << QByteArray();
    QTest::newRow("CR LF") << QByteArray("\r\n") << QByteArray() << QByteArray();
    QTest::newRow("CR") << QByteArray("\r") << QByteArray() << QByteArray();
    QTest::newRow("marque d'ordre des octets") << QByteArray("\n") << QByteArray("\xEF\xBB\xBF") << QByteArray();
    QTest::newRow("derniere fiche close") << QByteArray("\r\n") << QByteArray() << QByteArray("\r\n\r\n");
    QTest::newRow("derniere ligne sans fin") << QByteArray("\n") << QByteArray() << QByteArray("\n\nfin du carnet");
}

// Noting a bottle adds its record to the bytes as they stand, deleting one
// and changing a note change that record's lines only: everything else of a
// journal kept by hand stays byte for byte, in its own line ends.
void TestCarnet::carnetTenuTelQuel()
{
    QFETCH(QByteArray, fin);
    QFETCH(QByteArray, debut);
    QFETCH(QByteArray, apres);
    const QByteArray octets = debut + finsDeLigne(carnetAMain, fin) + apres;
    const bool derniereOuverte = apres.isEmpty();

    TexteCarnet carnet;
    QCOMPARE(Carnet::lireOctets(octets, carnet), EtatChargement::Charge);
    QCOMPARE(carnet.octets(), octets);
    QCOMPARE(carnet.entrees().size(), 3);
    const EntreeCarnet fraise = carnet.entrees()[0];
    QVERIFY(fraise.lisible());
    QCOMPARE(fraise.quantiteCentiemes, qint64(1250));
    QCOMPARE(fraise.note, QStringLiteral("très bon"));
    const EntreeCarnet citron = carnet.entrees()[1];
    QCOMPARE(citron.illisible,
             QStringList({QStringLiteral("[DATE]=2026-02-31T10:00:00"), QStringLiteral("[QUANTITE]=beaucoup")}));
    QCOMPARE(citron.nomArome, QStringLiteral("Citron"));
    QCOMPARE(carnet.illisibles(), 1);
    QVERIFY(carnet.entrees()[2].lisible());
    QCOMPARE(carnet.entrees()[2].quantiteCentiemes, qint64(3000));

    // A bottle noted: the bytes before it stay, and it reads back.
    EntreeCarnet noteeAujourdhui = entreeType();
    noteeAujourdhui.note = QStringLiteral("deux\nlignes");
    TexteCarnet ajoute = carnet;
    ajoute.ajouter(noteeAujourdhui);
    QVERIFY(ajoute.octets().startsWith(octets));
    const QByteArray ajout = ajoute.octets().mid(octets.size());
    const QByteArray separation = (octets.endsWith(fin) ? QByteArray() : fin) + (derniereOuverte ? fin : QByteArray());
    QVERIFY2(ajout.startsWith(separation + "[DATE]=2026-12-17T19:30:05" + fin + "[LOT]=20261217-2" + fin), ajout.constData());
    QVERIFY(ajout.endsWith("[PRETE]=2026-12-31" + fin + fin));
    TexteCarnet relu(ajoute.octets());
    QCOMPARE(relu.entrees().size(), 4);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(relu.entrees()[i], carnet.entrees()[i]);
    EntreeCarnet attendue = noteeAujourdhui;
    attendue.note = QStringLiteral("deux lignes");
    QCOMPARE(relu.entrees()[3], attendue);
    QCOMPARE(ajoute.entrees(), relu.entrees());

    // A bottle deleted: its lines go, up to the blank line that ended it.
    TexteCarnet retire = carnet;
    retire.retirer({1});
    QByteArray sansCitron = octets;
    const QByteArray lignesCitron = finsDeLigne("[DATE]=2026-02-31T10:00:00\n[LOT]=20260231-1\n[AROME]=Citron\n"
                                                "[QUANTITE]=beaucoup\n[NOTE]=\n  \t\n",
                                                fin);
    QVERIFY(sansCitron.contains(lignesCitron));
    sansCitron.replace(lignesCitron, "");
    QCOMPARE(retire.octets(), sansCitron);
    QCOMPARE(retire.entrees(), QVector<EntreeCarnet>({carnet.entrees()[0], carnet.entrees()[2]}));
    QCOMPARE(TexteCarnet(retire.octets()).entrees(), retire.entrees());

    // A note changed: that line only; a record without one gets one.
    TexteCarnet note = carnet;
    note.changerNote(0, QStringLiteral("=1+1 parfait"));
    note.changerNote(2, QStringLiteral("à refaire"));
    QByteArray notes = octets;
    notes.replace("[NOTE]=très bon", "[NOTE]==1+1 parfait");
    if (derniereOuverte)
        notes += fin + "[NOTE]=à refaire";
    else
        notes.replace("[PRETE]=2026-03-02" + fin + fin, "[PRETE]=2026-03-02" + fin + "[NOTE]=à refaire" + fin + fin);
    QCOMPARE(note.octets(), notes);
    QCOMPARE(note.entrees()[0].note, QStringLiteral("=1+1 parfait"));
    QCOMPARE(note.entrees()[2].note, QStringLiteral("à refaire"));
    QCOMPARE(TexteCarnet(note.octets()).entrees(), note.entrees());

    // All three one after the other, and the first bottle deleted: what was
    // not a record is still there, byte for byte.
    TexteCarnet tout = carnet;
    tout.ajouter(entreeType());
    tout.changerNote(3, QStringLiteral("refaite"));
    tout.retirer({0, 1});
    const QByteArray reste = tout.octets();
    QVERIFY(reste.startsWith(debut + finsDeLigne("# Carnet de Lucie, tenu aussi à la main\n\nceci n'est pas une "
                                                 "pr\xE9paration\n\x01\x02 binaire \xFF\xFE\x7F\n\n[DATE]=2026-03-02",
                                                 fin)));
    QCOMPARE(TexteCarnet(reste).entrees(), tout.entrees());
    QCOMPARE(tout.entrees().size(), 2);
    QCOMPARE(tout.entrees()[1].note, QStringLiteral("refaite"));
}

// A journal in UTF-16 (saved so by a text editor) reads as any other; the
// bottle added makes it UTF-8, its text kept whole.
void TestCarnet::carnetRecode()
{
    const QString texte = QString::fromUtf8(finsDeLigne(carnetAMain, "\r\n")).remove(QChar(0xFFFD));
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : texte) {
        utf16 += static_cast<char>(c.unicode() & 0xFF);
        utf16 += static_cast<char>(c.unicode() >> 8);
    }
    TexteCarnet carnet;
    QCOMPARE(Carnet::lireOctets(utf16, carnet), EtatChargement::Charge);
    QVERIFY(carnet.recode());
    QCOMPARE(carnet.entrees().size(), 3);
    carnet.ajouter(entreeType());
    QVERIFY(carnet.octets().startsWith(texte.toUtf8()));
    QCOMPARE(TexteCarnet(carnet.octets()).entrees().size(), 4);
}

void TestCarnet::ecritureGroupee_data()
{
    QTest::addColumn<bool>("premierExistait");
    // The file that cannot be written: 1, the boosters' settings, between
    // the catalogue and the journal; 2, the journal, last.
    QTest::addColumn<int>("enPanne");
    QTest::addColumn<QString>("panne");
    QTest::newRow("dossier a la place") << true << 2 << "dossier";
    QTest::newRow("dossier absent") << true << 2 << "absent";
    QTest::newRow("premier fichier nouveau") << false << 2 << "absent";
    QTest::newRow("reglages entre les deux") << true << 1 << "absent";
    QTest::newRow("reglages, premier fichier nouveau") << false << 1 << "absent";
}

void TestCarnet::ecritureGroupee()
{
    QFETCH(bool, premierExistait);
    QFETCH(int, enPanne);
    QFETCH(QString, panne);
    QTemporaryDir dossier;
    QStringList chemins = {dossier.filePath(QStringLiteral("aromes.txt")),
                           dossier.filePath(QStringLiteral("boosters.ini")),
                           dossier.filePath(QStringLiteral("carnet.txt"))};
    const QList<QByteArray> anciens = {"ancien", "ancien reglage", "ancien carnet"};
    const QList<QByteArray> nouveaux = {"nouveau", "nouveau reglage", "nouveau carnet"};
    const auto poserAnciens = [&] {
        for (int i = 0; i < chemins.size(); ++i) {
            if (i > 0 || premierExistait)
                ecrireFichier(chemins[i], anciens[i]);
            else
                QFile::remove(chemins[i]);
        }
    };
    const auto fichiers = [&] {
        QVector<EcritureGroupee::Fichier> liste;
        for (int i = 0; i < chemins.size(); ++i)
            liste << EcritureGroupee::Fichier{chemins[i], nouveaux[i]};
        return liste;
    };

    // All written.
    poserAnciens();
    const QString marque = dossier.filePath(QStringLiteral("ecriture-en-cours.json"));
    EcritureGroupee::Bilan bilan = EcritureGroupee::ecrire(fichiers(), marque);
    QVERIFY(bilan.reussi());
    for (int i = 0; i < chemins.size(); ++i)
        QCOMPARE(lireFichier(chemins[i]), nouveaux[i]);

    // One cannot be written: those before it are put back as they were,
    // those after it are not touched.
    poserAnciens();
    const QString nom = QFileInfo(chemins[enPanne]).fileName();
    if (panne == QLatin1String("dossier")) {
        QVERIFY(QFile::remove(chemins[enPanne]));
        QVERIFY(QDir(dossier.path()).mkdir(nom));
    } else {
        chemins[enPanne] = dossier.filePath(QStringLiteral("absent/") + nom);
    }
    bilan = EcritureGroupee::ecrire(fichiers(), marque);
    QVERIFY(!bilan.reussi());
    QCOMPARE(bilan.echec, chemins[enPanne]);
    QVERIFY(bilan.nonRetablis.isEmpty());
    for (int i = 0; i < chemins.size(); ++i) {
        if (i == enPanne)
            continue;
        if (i == 0 && !premierExistait)
            QVERIFY(!QFile::exists(chemins[i]));
        else
            QCOMPARE(lireFichier(chemins[i]), anciens[i]);
    }
    // Nothing left behind: no new file, no marker.
    QCOMPARE(QDir(dossier.path()).entryList({QStringLiteral("*.brumelle-nouveau"), QStringLiteral("*.json")}, QDir::Files),
             QStringList());
    QCOMPARE(EcritureGroupee::reprendre(marque).etat, EcritureGroupee::Reprise::Etat::Rien);
}

namespace {

// Three files as noting a bottle writes them: a catalogue, the boosters'
// settings, the journal.
struct TroisFichiers
{
    explicit TroisFichiers(const QString& dossier)
        : chemins({dossier + QStringLiteral("/bases/aromes.txt"), dossier + QStringLiteral("/boosters.ini"),
                   dossier + QStringLiteral("/carnet.txt")})
        , marque(dossier + QStringLiteral("/ecriture-en-cours.json"))
    {
    }

    void poserAnciens() const
    {
        QDir().mkpath(QFileInfo(chemins[0]).path());
        for (int i = 0; i < chemins.size(); ++i)
            ecrireFichier(chemins[i], anciens[i]);
    }

    QVector<EcritureGroupee::Fichier> fichiers() const
    {
        QVector<EcritureGroupee::Fichier> liste;
        for (int i = 0; i < chemins.size(); ++i)
            liste << EcritureGroupee::Fichier{chemins[i], nouveaux[i]};
        return liste;
    }

    // "anciens", "nouveaux", or what the files hold when they disagree.
    QString etat() const
    {
        QStringList vus;
        for (int i = 0; i < chemins.size(); ++i) {
            const QByteArray octets = lireFichier(chemins[i]);
            vus << (octets == anciens[i]    ? QStringLiteral("anciens")
                    : octets == nouveaux[i] ? QStringLiteral("nouveaux")
                                            : QString::fromUtf8(octets));
        }
        vus.removeDuplicates();
        return vus.join(QLatin1Char('|'));
    }

    // The files of the folder that are not the three.
    QStringList restes() const
    {
        QStringList autres;
        for (const QString& dossier : {QFileInfo(chemins[0]).path(), QFileInfo(chemins[1]).path()})
            for (const QFileInfo& info : QDir(dossier).entryInfoList(QDir::Files | QDir::Hidden))
                if (!chemins.contains(info.filePath()))
                    autres << info.fileName();
        return autres;
    }

    QStringList chemins;
    QString marque;
    QList<QByteArray> anciens = {"[NOM]=Fraise\n[STOCKML]=12\n", "stock_flacons=3\n", "[DATE]=ancien\n"};
    QList<QByteArray> nouveaux = {"[NOM]=Fraise\n[STOCKML]=9\n", "stock_flacons=2.5\n", "[DATE]=ancien\n\n[DATE]=nouveau\n"};
};

} // namespace

void TestCarnet::remplacementRefuse_data()
{
    // When the journal, last, cannot take its new file's place, whether the
    // catalogue replaced before it can get its former bytes back.
    QTest::addColumn<bool>("catalogueRemis");
    QTest::newRow("catalogue remis") << true;
    QTest::newRow("catalogue non remis") << false;
}

// A target that refuses its new file (a file another program holds open on
// Windows; here a folder laid at its name just before) undoes the write: the
// files replaced before get their former bytes back, and one that cannot is
// named.
void TestCarnet::remplacementRefuse()
{
    QFETCH(bool, catalogueRemis);
    QTemporaryDir dossier;
    const TroisFichiers trois(dossier.path());
    trois.poserAnciens();
    const int etapesAvantRemplacement = 1 + 3 + 1;
    EcritureGroupee::surveillerEtapes([&](int etape) {
        if (etape == etapesAvantRemplacement + 1) {
            // The catalogue has just been replaced.
            QVERIFY(QFile::remove(trois.chemins[2]));
            QVERIFY(QDir().mkdir(trois.chemins[2]));
            if (!catalogueRemis) {
                QVERIFY(QFile::remove(trois.chemins[0]));
                QVERIFY(QDir().mkdir(trois.chemins[0]));
            }
        }
    });
    const EcritureGroupee::Bilan bilan = EcritureGroupee::ecrire(trois.fichiers(), trois.marque);
    EcritureGroupee::surveillerEtapes({});
    QCOMPARE(bilan.echec, trois.chemins[2]);
    QCOMPARE(bilan.nonRetablis, catalogueRemis ? QStringList() : QStringList(trois.chemins[0]));
    if (catalogueRemis)
        QCOMPARE(lireFichier(trois.chemins[0]), trois.anciens[0]);
    QCOMPARE(lireFichier(trois.chemins[1]), trois.anciens[1]);
    QVERIFY(!QFile::exists(trois.marque));
    QVERIFY(!QFile::exists(EcritureGroupee::cheminNouveau(trois.chemins[2])));
}

void TestCarnet::ecritureGroupeeInterrompue_data()
{
    // The step after which the program dies: 1, the marker in preparation;
    // 2 to 4, each new file; 5, the marker validated; 6 to 8, each file
    // replaced; 9, the marker removed.
    QTest::addColumn<int>("etape");
    QTest::addColumn<QString>("attendus");
    QTest::addColumn<int>("reprise");
    for (int etape = 1; etape <= 9; ++etape)
        QTest::addRow("etape %d", etape)
            << etape << (etape <= 4 ? QStringLiteral("anciens") : QStringLiteral("nouveaux"))
            << static_cast<int>(etape <= 4  ? EcritureGroupee::Reprise::Etat::Abandonnee
                                : etape < 9 ? EcritureGroupee::Reprise::Etat::Terminee
                                            : EcritureGroupee::Reprise::Etat::Rien);
}

// Killed after any step of the write, the program leaves files that the
// next start brings back into agreement: all former, or all new, and nothing
// left behind.
void TestCarnet::ecritureGroupeeInterrompue()
{
    QFETCH(int, etape);
    QFETCH(QString, attendus);
    QFETCH(int, reprise);
    const int codeArrete = 42;
    const QString racineEnfant = Enfant::dossierEnfant();
    if (!racineEnfant.isEmpty()) {
        const TroisFichiers trois(racineEnfant);
        EcritureGroupee::surveillerEtapes([etape, codeArrete](int vue) {
            // Dies on the spot: no destructor, no buffer flushed.
            if (vue == etape)
                std::_Exit(codeArrete);
        });
        EcritureGroupee::ecrire(trois.fichiers(), trois.marque);
        std::_Exit(Enfant::codeEchec);
    }

    QTemporaryDir dossier;
    const TroisFichiers trois(dossier.path());
    trois.poserAnciens();
    const Enfant::Fin fin = Enfant::executer(
        {QStringLiteral("ecritureGroupeeInterrompue:") + QString::fromUtf8(QTest::currentDataTag())}, dossier.path(),
        Enfant::Limites());
    QVERIFY2(fin.code == codeArrete, qPrintable(fin.sortie));
    const EcritureGroupee::Reprise repris = EcritureGroupee::reprendre(trois.marque);
    QCOMPARE(static_cast<int>(repris.etat), reprise);
    if (repris.etat != EcritureGroupee::Reprise::Etat::Rien)
        QCOMPARE(repris.fichiers, trois.chemins);
    QCOMPARE(trois.etat(), attendus);
    QCOMPARE(trois.restes(), QStringList());
    QCOMPARE(EcritureGroupee::reprendre(trois.marque).etat, EcritureGroupee::Reprise::Etat::Rien);
}

// A marker that cannot be read, or whose new file is not the one it names,
// is left as it is, and nothing is replaced.
void TestCarnet::repriseDUneMarqueAbimee()
{
    QTemporaryDir dossier;
    const TroisFichiers trois(dossier.path());
    trois.poserAnciens();
    ecrireFichier(trois.marque, "{ coupé");
    EcritureGroupee::Reprise reprise = EcritureGroupee::reprendre(trois.marque);
    QCOMPARE(reprise.etat, EcritureGroupee::Reprise::Etat::Echec);
    QCOMPARE(reprise.echec, trois.marque);
    QVERIFY(QFile::exists(trois.marque));

    // A validated marker whose new journal was changed since.
    const int marqueValidee = 1 + 3 + 1;
    QByteArray marque;
    EcritureGroupee::surveillerEtapes([&](int etape) {
        if (etape == marqueValidee)
            marque = lireFichier(trois.marque);
    });
    QVERIFY(EcritureGroupee::ecrire(trois.fichiers(), trois.marque).reussi());
    EcritureGroupee::surveillerEtapes({});
    trois.poserAnciens();
    ecrireFichier(trois.marque, marque);
    for (int i = 0; i < 3; ++i)
        ecrireFichier(EcritureGroupee::cheminNouveau(trois.chemins[i]), trois.nouveaux[i]);
    ecrireFichier(EcritureGroupee::cheminNouveau(trois.chemins[2]), "[DATE]=autre\n");
    reprise = EcritureGroupee::reprendre(trois.marque);
    QCOMPARE(reprise.etat, EcritureGroupee::Reprise::Etat::Echec);
    QCOMPARE(reprise.echec, EcritureGroupee::cheminNouveau(trois.chemins[2]));
    QVERIFY(QFile::exists(trois.marque));
    // The journal is left as it was; the files before it took their new
    // bytes, and a second start with the right new file finishes.
    QCOMPARE(lireFichier(trois.chemins[2]), trois.anciens[2]);
    ecrireFichier(EcritureGroupee::cheminNouveau(trois.chemins[2]), trois.nouveaux[2]);
    QCOMPARE(EcritureGroupee::reprendre(trois.marque).etat, EcritureGroupee::Reprise::Etat::Terminee);
    QCOMPARE(trois.etat(), QStringLiteral("nouveaux"));
    QCOMPARE(trois.restes(), QStringList());
}

void TestCarnet::recherche()
{
    QCOMPARE(Carnet::cleRecherche(QStringLiteral("Crème BRÛLÉE")), QStringLiteral("creme brulee"));
    QCOMPARE(Carnet::cleRecherche(QStringLiteral("Œuf à la neige")), QStringLiteral("oeuf a la neige"));
    const QString cle = Carnet::cleEntree(entreeType());
    for (const char* cherche : {"creme", "MAISON", "base 50", "menthol", "revoir", "20261217-2"})
        QVERIFY2(cle.contains(Carnet::cleRecherche(QString::fromUtf8(cherche))), cherche);
    QVERIFY(!cle.contains(Carnet::cleRecherche(QStringLiteral("fraise"))));
}

void TestCarnet::csv()
{
    const QByteArray octets = Carnet::csv({entreeType()});
    QVERIFY(octets.startsWith("\xEF\xBB\xBF"
                              "Date;Lot;"));
    const QList<QByteArray> lignes = octets.mid(3).split('\n');
    QCOMPARE(lignes.size(), 3);
    QVERIFY(lignes[0].endsWith('\r'));
    QCOMPARE(lignes[1],
             QStringLiteral("17/12/2026 19:30;20261217-2;Crème brûlée;Maison Lune;12;Base 50/50;Menthol;30;12,5;1;56/44;"
                            "5,3;Arôme : Crème brûlée : 3,75 ml, Base : Base 50/50 : 26,25 ml;;"
                            "\"un peu fort; à revoir\";31/12/2026\r")
                 .toUtf8());
    QCOMPARE(lignes[2], QByteArray());
}

void TestCarnet::csvSansFormule_data()
{
    // A field of the entry, what is typed into it, and its cell as written.
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QByteArray>("cellule");
    QTest::newRow("note, somme") << "note"
                                 << "=1+1" << QByteArray("'=1+1");
    QTest::newRow("note, telephone") << "note"
                                     << "+33612345678" << QByteArray("'+33612345678");
    QTest::newRow("note, fonction") << "note"
                                    << "@SUM(A1:A9)" << QByteArray("'@SUM(A1:A9)");
    QTest::newRow("note, commande") << "note"
                                    << "=cmd|' /C calc'!A0" << QByteArray("'=cmd|' /C calc'!A0");
    QTest::newRow("note, moins") << "note"
                                 << "-2+3" << QByteArray("'-2+3");
    QTest::newRow("note, tabulation") << "note"
                                      << "\t=1+1" << QByteArray("'\t=1+1");
    QTest::newRow("note, retour chariot") << "note"
                                          << "\r=1+1" << QByteArray("\"'\r=1+1\"");
    QTest::newRow("note, point-virgule") << "note"
                                         << "=A1;B2" << QByteArray("\"'=A1;B2\"");
    QTest::newRow("note, guillemet") << "note"
                                     << "=\"x\"" << QByteArray("\"'=\"\"x\"\"\"");
    QTest::newRow("note, egal plus loin") << "note"
                                          << "dose 1=2" << QByteArray("dose 1=2");
    QTest::newRow("arome") << "arome"
                           << "=HYPERLINK(\"http://x\")" << QByteArray("\"'=HYPERLINK(\"\"http://x\"\")\"");
    QTest::newRow("marque") << "marque"
                            << "@Lune" << QByteArray("'@Lune");
    QTest::newRow("base") << "base"
                          << "+Base" << QByteArray("'+Base");
    QTest::newRow("additif") << "additif"
                             << "-Menthol" << QByteArray("'-Menthol");
    QTest::newRow("lot") << "lot"
                         << "=2+5" << QByteArray("'=2+5");
    QTest::newRow("boosters") << "boosters"
                              << "=B1" << QByteArray("'=B1");
    QTest::newRow("ingredient") << "ingredient"
                                << "=B1" << QByteArray("'=B1 : 3,75 ml");
    QTest::newRow("pourcentage lu du fichier") << "pourcentage"
                                               << "=1+1" << QByteArray("'=1+1");
    QTest::newRow("nicotine lue du fichier") << "nicotine"
                                             << "-1" << QByteArray("'-1");
}

// No cell the program writes from the user's text is taken for a formula by
// a spreadsheet; the dates and numbers it writes stay as they were.
void TestCarnet::csvSansFormule()
{
    QFETCH(QString, champ);
    QFETCH(QString, texte);
    QFETCH(QByteArray, cellule);
    EntreeCarnet e = entreeType();
    e.ingredients = {{QStringLiteral("Arôme : Crème brûlée"), 375}};
    const QMap<QString, int> colonnes = {{"lot", 1}, {"arome", 2}, {"marque", 3}, {"base", 5}, {"additif", 6}, {"pourcentage", 8}, {"nicotine", 11}, {"ingredient", 12}, {"boosters", 13}, {"note", 14}};
    if (champ == QLatin1String("note"))
        e.note = texte;
    else if (champ == QLatin1String("arome"))
        e.nomArome = texte;
    else if (champ == QLatin1String("marque"))
        e.marqueArome = texte;
    else if (champ == QLatin1String("base"))
        e.nomBase = texte;
    else if (champ == QLatin1String("additif"))
        e.nomAlcool = texte;
    else if (champ == QLatin1String("lot"))
        e.lot = texte;
    else if (champ == QLatin1String("boosters"))
        e.boosters = texte;
    else if (champ == QLatin1String("ingredient"))
        e.ingredients[0].nom = texte;
    else if (champ == QLatin1String("pourcentage"))
        e.pourcentageArome = texte;
    else if (champ == QLatin1String("nicotine"))
        e.nicotine = texte;
    const QByteArray octets = Carnet::csv({e});
    const QByteArray ligne = octets.mid(octets.indexOf("\r\n") + 2).chopped(2);
    // The cells before the one tested are the program's own, unquoted.
    QByteArray attendue = "17/12/2026 19:30;20261217-2;Crème brûlée;Maison Lune;12;Base 50/50;Menthol;30;12,5;1;"
                          "56/44;5,3;Arôme : Crème brûlée : 3,75 ml;;\"un peu fort; à revoir\";31/12/2026";
    QList<QByteArray> cellules = attendue.split(';');
    // The note's own ";" split it in two: put it back together.
    cellules[14] = cellules[14] + ';' + cellules[15];
    cellules.removeAt(15);
    cellules[colonnes.value(champ)] = cellule;
    attendue = cellules.join(';');
    QCOMPARE(ligne, attendue);

    // A number the program writes stays a number, a negative one included.
    EntreeCarnet nombres = entreeType();
    nombres.numeroArome = -3;
    QVERIFY(Carnet::csv({nombres}).contains(";Menthol;30;12,5;1;56/44;5,3;"));
    QVERIFY(Carnet::csv({nombres}).contains(";Maison Lune;-3;Base 50/50;"));
}

void TestCarnet::listeCommande()
{
    ListeAromes aromes;
    aromes.ajouter(1, "Fraise des bois", false, false, "Maison Lune", 10, "f.png", 0);
    aromes.ajouter(2, "Menthe", false, true, "Nord", 10, "m.png", 0);
    aromes.ajouter(3, "Vanille", false, false, "Sud", 10, "v.png", 0);
    ListeBases bases;
    bases.ajouter("Base 50/50", false, false, 50, 6);
    ListeAlcools alcools;
    alcools.ajouter("Menthol", 1, false, false);

    // Without stock, as before.
    QCOMPARE(texteListeCommande(aromes, bases, alcools, ReglagesBoosters()),
             QStringLiteral("Arômes :\nMenthe   Nord\n\nBases :\n\nAdditifs :\n"));

    // At its threshold, below it, without threshold but run out; above it,
    // not; ticked and low, once.
    aromes.setStock(0, 800);
    aromes.setSeuil(0, 800);
    aromes.setStock(1, 50);
    aromes.setSeuil(1, 100);
    aromes.setStock(2, 801);
    aromes.setSeuil(2, 800);
    bases.setStock(0, 0);
    alcools.setStock(0, 1250);
    alcools.setSeuil(0, 2000);
    QCOMPARE(texteListeCommande(aromes, bases, alcools, ReglagesBoosters()),
             QStringLiteral("Arômes :\nFraise des bois   Maison Lune   (reste 8 ml)\nMenthe   Nord   (reste 0,5 ml)\n"
                            "\nBases :\nBase 50/50 6mg   (reste 0 ml)\n\nAdditifs :\nMenthol   (reste 12,5 ml)\n"));
}

void TestCarnet::listeCommandeBoosters_data()
{
    QTest::addColumn<qint64>("stock"); // bottles kept, in hundredths; -1 not counted
    QTest::addColumn<qint64>("seuil");
    QTest::addColumn<QString>("reste"); // what the list says is left; empty: not on it
    QTest::newRow("non suivis") << qint64(-1) << qint64(-1) << QString();
    QTest::newRow("seuil sans stock") << qint64(-1) << qint64(100) << QString();
    QTest::newRow("au-dessus du seuil") << qint64(101) << qint64(100) << QString();
    QTest::newRow("au seuil") << qint64(100) << qint64(100) << QStringLiteral("1 flacon");
    QTest::newRow("sous le seuil") << qint64(250) << qint64(300) << QStringLiteral("2,5 flacons");
    QTest::newRow("sans seuil, il en reste") << qint64(50) << qint64(-1) << QString();
    QTest::newRow("sans seuil, plus un") << qint64(0) << qint64(-1) << QStringLiteral("0 flacon");
}

// The boosters kept go on the order list as a catalogue entry does: tracked,
// and at or below their threshold (none counts as 0); in a section of their
// own, which the list does not have otherwise.
void TestCarnet::listeCommandeBoosters()
{
    QFETCH(qint64, stock);
    QFETCH(qint64, seuil);
    QFETCH(QString, reste);

    ListeAromes aromes;
    aromes.ajouter(1, "Menthe", false, true, "Nord", 10, "m.png", 0);
    ListeBases bases;
    ListeAlcools alcools;
    ReglagesBoosters boosters;
    boosters.force = 18;
    boosters.tauxPG = 30;
    boosters.flacon = 15;
    boosters.stockFlacons = stock;
    boosters.seuilFlacons = seuil;
    const QString avant = QStringLiteral("Arômes :\nMenthe   Nord\n\nBases :\n\nAdditifs :\n");
    QCOMPARE(texteListeCommande(aromes, bases, alcools, boosters),
             reste.isEmpty() ? avant
                             : avant + QStringLiteral("\nBoosters :\n18 mg/ml, 30/70, flacons de 15 ml   (reste %1)\n").arg(reste));

    // With nothing else to order, the boosters alone make a list.
    aromes.setCommande(0, false);
    QCOMPARE(texteListeCommande(aromes, bases, alcools, boosters).isEmpty(), reste.isEmpty());
}

QTEST_GUILESS_MAIN(TestCarnet)
#include "test_carnet.moc"
