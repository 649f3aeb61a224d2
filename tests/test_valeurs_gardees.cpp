// Values kept as written: a catalogue value that an entry cannot hold as
// written (a steeping time beyond a hundred years or with decimals, a stock
// with more decimals than hundredths or beyond a million litres, a text that
// is no number) goes back to the file as it was until the user changes that
// field; and the settings files keep the lines the program does not own
// through a rewrite.

#include "app/FichierReglages.h"
#include "catalogue/EcritureCatalogue.h"
#include "catalogue/ListeAlcools.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ListeBases.h"
#include "catalogue/StockMl.h"
#include "catalogue/TexteUtf8.h"
#include "label/ReglagesBoosters.h"
#include "planche/ReglagesPlanche.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/EntreesCatalogue.h"
#include "support/Fichiers.h"

#include <QtTest>

namespace {

// A catalogue's text as the program writes it, from bytes read.
QString ecrit(const QString& catalogue, const QByteArray& octets)
{
    if (catalogue == QLatin1String("aromes")) {
        ListeAromes liste;
        liste.chargerDepuisOctets(octets.toStdString());
        return texteAromes(liste, QStringLiteral("/img/"));
    }
    if (catalogue == QLatin1String("bases")) {
        ListeBases liste;
        liste.chargerDepuisOctets(octets.toStdString());
        return texteBases(liste);
    }
    ListeAlcools liste;
    liste.chargerDepuisOctets(octets.toStdString());
    return texteAlcools(liste);
}

// One entry of `catalogue` in the program's own form, with `lignes` after
// its usual lines.
QByteArray entree(const QString& catalogue, const QString& nom, const QByteArray& lignes)
{
    QByteArray octets = catalogue == QLatin1String("aromes")  ? EntreesCatalogue::arome(3, nom)
                        : catalogue == QLatin1String("bases") ? EntreesCatalogue::base(nom, 50, 6)
                                                              : EntreesCatalogue::alcool(nom, QStringLiteral("5"));
    octets.chop(1);
    return octets + lignes + "\n";
}

} // namespace

class TestValeursGardees : public QObject
{
    Q_OBJECT

private slots:
    void lecture_data();
    void lecture();
    void enregistrementALOctetPres();
    void champChange();

    void reglagesRecouverts_data();
    void reglagesRecouverts();
    void reglagesSurDisque();
};

void TestValeursGardees::lecture_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<int>("cle");
    QTest::addColumn<qint64>("tenue");
    QTest::addColumn<QByteArray>("ecrite");

    const int stock = ValeursGardees::Stock;
    const int seuil = ValeursGardees::Seuil;
    const int jours = ValeursGardees::Maturation;
    const qint64 nonSuivi = StockMl::nonSuivi;
    const qint64 sans = StockMl::sansMaturation;
    // The steeping time: beyond a hundred years, the bottle is still never
    // ready; a part of a day counts as a day, so it is never ready early.
    QTest::newRow("jours demesures") << "aromes" << QByteArray("[MATURATION]=999999999") << jours << qint64(36500)
                                     << QByteArray("[MATURATION]=999999999");
    QTest::newRow("jours et demi") << "aromes" << QByteArray("[MATURATION]=12,5") << jours << qint64(13)
                                   << QByteArray("[MATURATION]=12,5");
    QTest::newRow("jours et un peu") << "aromes" << QByteArray("[MATURATION]=12.1") << jours << qint64(13)
                                     << QByteArray("[MATURATION]=12.1");
    QTest::newRow("jours en exposant") << "aromes" << QByteArray("[MATURATION]=1e9") << jours << qint64(36500)
                                       << QByteArray("[MATURATION]=1e9");
    QTest::newRow("jours negatifs") << "aromes" << QByteArray("[MATURATION]=-2") << jours << sans
                                    << QByteArray("[MATURATION]=-2");
    QTest::newRow("jours en mots") << "aromes" << QByteArray("[MATURATION]=deux semaines") << jours << sans
                                   << QByteArray("[MATURATION]=deux semaines");
    QTest::newRow("jours entiers") << "aromes" << QByteArray("[MATURATION]=14,0") << jours << qint64(14)
                                   << QByteArray("[MATURATION]=14");
    QTest::newRow("jours au maximum") << "aromes" << QByteArray("[MATURATION]=36500") << jours << qint64(36500)
                                      << QByteArray("[MATURATION]=36500");
    QTest::newRow("jours juste au-dela") << "aromes" << QByteArray("[MATURATION]=36501") << jours
                                         << qint64(36500) << QByteArray("[MATURATION]=36501");
    QTest::newRow("jours vides") << "aromes" << QByteArray("[MATURATION]=") << jours << sans << QByteArray();

    // A quantity: to the nearest hundredth on the decimals written, 12.345
    // being 12.35 (in binary floating point it is 12.3449999...).
    QTest::newRow("millieme") << "aromes" << QByteArray("[STOCKML]=12.345") << stock << qint64(1235)
                              << QByteArray("[STOCKML]=12.345");
    QTest::newRow("millieme sous la moitie") << "aromes" << QByteArray("[STOCKML]=12,344") << stock
                                             << qint64(1234) << QByteArray("[STOCKML]=12,344");
    QTest::newRow("zeros de trop") << "aromes" << QByteArray("[STOCKML]=12,500") << stock << qint64(1250)
                                   << QByteArray("[STOCKML]=12.5");
    QTest::newRow("au-dela d'un million de litres") << "aromes" << QByteArray("[STOCKML]=1000000000.01") << stock
                                                    << nonSuivi << QByteArray("[STOCKML]=1000000000.01");
    QTest::newRow("un million de litres") << "aromes" << QByteArray("[STOCKML]=1000000000") << stock
                                          << qint64(100000000000) << QByteArray("[STOCKML]=1000000000");
    QTest::newRow("chiffres sans fin") << "aromes" << QByteArray("[STOCKML]=123456789012345678901234567890") << stock
                                       << nonSuivi << QByteArray("[STOCKML]=123456789012345678901234567890");
    QTest::newRow("stock en mots") << "aromes" << QByteArray("[STOCKML]=beaucoup") << stock << nonSuivi
                                   << QByteArray("[STOCKML]=beaucoup");
    QTest::newRow("stock negatif") << "aromes" << QByteArray("[STOCKML]=-3") << stock << nonSuivi
                                   << QByteArray("[STOCKML]=-3");
    QTest::newRow("stock en exposant") << "aromes" << QByteArray("[STOCKML]=1e3") << stock << qint64(100000)
                                       << QByteArray("[STOCKML]=1e3");
    QTest::newRow("seuil au millieme") << "aromes" << QByteArray("[SEUILML]=0.001") << seuil << qint64(0)
                                       << QByteArray("[SEUILML]=0.001");
    QTest::newRow("seuil exact") << "aromes" << QByteArray("[SEUILML]=5") << seuil << qint64(500)
                                 << QByteArray("[SEUILML]=5");
    QTest::newRow("base au millieme") << "bases" << QByteArray("[STOCKML]=250.125") << stock << qint64(25013)
                                      << QByteArray("[STOCKML]=250.125");
    QTest::newRow("seuil de base en mots") << "bases" << QByteArray("[SEUILML]=un flacon") << seuil << nonSuivi
                                           << QByteArray("[SEUILML]=un flacon");
    QTest::newRow("additif au millieme") << "alcools" << QByteArray("[STOCKML]=9,999") << stock << qint64(1000)
                                         << QByteArray("[STOCKML]=9,999");
    QTest::newRow("seuil d'additif demesure") << "alcools" << QByteArray("[SEUILML]=5e12") << seuil << nonSuivi
                                              << QByteArray("[SEUILML]=5e12");
}

void TestValeursGardees::lecture()
{
    QFETCH(QString, catalogue);
    QFETCH(QByteArray, ligne);
    QFETCH(int, cle);
    QFETCH(qint64, tenue);
    QFETCH(QByteArray, ecrite);

    // What the program uses meanwhile: the nearest value it can hold.
    const QByteArray octets = entree(catalogue, QStringLiteral("Fraise"), ligne + '\n');
    qint64 valeur = 0;
    if (catalogue == QLatin1String("aromes")) {
        ListeAromes liste;
        liste.chargerDepuisOctets(octets.toStdString());
        valeur = cle == ValeursGardees::Stock   ? liste.getStock(0)
                 : cle == ValeursGardees::Seuil ? liste.getSeuil(0)
                                                : liste.getMaturation(0);
    } else if (catalogue == QLatin1String("bases")) {
        ListeBases liste;
        liste.chargerDepuisOctets(octets.toStdString());
        valeur = cle == ValeursGardees::Stock ? liste.getStock(0) : liste.getSeuil(0);
    } else {
        ListeAlcools liste;
        liste.chargerDepuisOctets(octets.toStdString());
        valeur = cle == ValeursGardees::Stock ? liste.getStock(0) : liste.getSeuil(0);
    }
    QCOMPARE(valeur, tenue);

    // What goes back to the file: the line as it was, unless the value is
    // held exactly; and saving what was saved gives the same bytes.
    const QString texte = ecrit(catalogue, octets);
    const QByteArray attendu = entree(catalogue, QStringLiteral("Fraise"), ecrite.isEmpty() ? "" : ecrite + '\n');
    QCOMPARE(texte, ecrit(catalogue, attendu));
    QCOMPARE(ecrit(catalogue, texte.toUtf8()), texte);
    if (!ecrite.isEmpty())
        QVERIFY2(texte.contains(QString::fromUtf8('\n' + ecrite + '\n')), qPrintable(texte));
}

void TestValeursGardees::enregistrementALOctetPres()
{
    // A hand-written catalogue in the program's own form, its odd values
    // on entries out of order: saved untouched, the same bytes, each value
    // with its own entry once the list is sorted by name.
    QByteArray octets;
    octets += entree(QStringLiteral("aromes"), QStringLiteral("Zeste"),
                     "[STOCKML]=1.005\n[SEUILML]=0,125\n[MATURATION]=999999999\n");
    octets += entree(QStringLiteral("aromes"), QStringLiteral("Abricot"), "[STOCKML]=2.5\n[MATURATION]=12,5\n");
    octets += entree(QStringLiteral("aromes"), QStringLiteral("Myrtille"), "[SEUILML]=un peu\n");
    ListeAromes liste;
    liste.chargerDepuisOctets(octets.toStdString());
    QCOMPARE(TexteUtf8::depuisUtf8(liste.getNom(0)), QStringLiteral("Abricot"));
    QCOMPARE(liste.getMaturation(0), 13);
    QCOMPARE(liste.getMaturation(2), 36500);
    QCOMPARE(liste.getStock(2), qint64(101));

    QByteArray trie;
    trie += entree(QStringLiteral("aromes"), QStringLiteral("Abricot"), "[STOCKML]=2.5\n[MATURATION]=12,5\n");
    trie += entree(QStringLiteral("aromes"), QStringLiteral("Myrtille"), "[SEUILML]=un peu\n");
    trie += entree(QStringLiteral("aromes"), QStringLiteral("Zeste"),
                   "[STOCKML]=1.005\n[SEUILML]=0,125\n[MATURATION]=999999999\n");
    QCOMPARE(texteAromes(liste, QStringLiteral("/img/")).toUtf8(), trie);

    QByteArray bases = entree(QStringLiteral("bases"), QStringLiteral("Base"), "[STOCKML]=99.999\n[SEUILML]=10\n");
    QCOMPARE(ecrit(QStringLiteral("bases"), bases).toUtf8(), bases);
    QByteArray alcools = entree(QStringLiteral("alcools"), QStringLiteral("Menthol"), "[SEUILML]=0,0001\n");
    QCOMPARE(ecrit(QStringLiteral("alcools"), alcools).toUtf8(), alcools);
}

void TestValeursGardees::champChange()
{
    // A field the user sets is written as the entry holds it; the other
    // fields of the entry keep their texts. A stock set back to what it
    // held is a change all the same.
    ListeAromes aromes;
    aromes.chargerDepuisOctets(entree(QStringLiteral("aromes"), QStringLiteral("Fraise"),
                                      "[STOCKML]=12.345\n[SEUILML]=0,125\n[MATURATION]=12,5\n")
                                   .toStdString());
    aromes.setStock(0, aromes.getStock(0));
    aromes.setMaturation(0, 20);
    QVERIFY(texteAromes(aromes, QStringLiteral("/img/"))
                .endsWith(QStringLiteral("[STOCKML]=12.35\n[SEUILML]=0,125\n[MATURATION]=20\n\n")));
    aromes.setSeuil(0, StockMl::nonSuivi);
    QVERIFY(texteAromes(aromes, QStringLiteral("/img/")).endsWith(QStringLiteral("[STOCKML]=12.35\n[MATURATION]=20\n\n")));

    ListeBases bases;
    bases.chargerDepuisOctets(entree(QStringLiteral("bases"), QStringLiteral("Base"), "[STOCKML]=beaucoup\n[SEUILML]=1,005\n").toStdString());
    bases.setStock(0, 5000);
    QVERIFY(texteBases(bases).endsWith(QStringLiteral("[STOCKML]=50\n[SEUILML]=1,005\n\n")));
    ListeAlcools alcools;
    alcools.chargerDepuisOctets(entree(QStringLiteral("alcools"), QStringLiteral("Menthol"), "[STOCKML]=-1\n").toStdString());
    alcools.setStock(0, StockMl::nonSuivi);
    QVERIFY(!texteAlcools(alcools).contains(QStringLiteral("[STOCKML]")));
}

void TestValeursGardees::reglagesRecouverts_data()
{
    QTest::addColumn<QByteArray>("actuel");
    QTest::addColumn<QByteArray>("attendu");

    // Written over: force=12, taux_pg=50 (and the comment "Essai"), and
    // "ancienne" retired. A file of these lines alone, in any order, is laid
    // out as a new one.
    const QByteArray neuf = "# Essai\nforce=12\ntaux_pg=50\n";
    QTest::newRow("nouveau") << QByteArray() << neuf;
    QTest::newRow("les siennes seules") << QByteArray("taux_pg=30\nancienne=1\n# Essai\nforce=20") << neuf;
    QTest::newRow("commentaire de l'utilisateur")
        << QByteArray("# Essai\n# mes boosters du mardi\nforce=20\ntaux_pg=50\n")
        << QByteArray("# Essai\n# mes boosters du mardi\nforce=12\ntaux_pg=50\n");
    QTest::newRow("cle inconnue et ligne vide")
        << QByteArray("force=20\n\ncouleur = bleu \ntaux_pg=50\n")
        << QByteArray("force=12\n\ncouleur = bleu \ntaux_pg=50\n");
    QTest::newRow("valeur remplacee sur place") << QByteArray("#\n  force =\t20  \n")
                                                << QByteArray("#\n  force =\t12  \ntaux_pg=50\n");
    QTest::newRow("ligne intacte quand la valeur reste") << QByteArray("x\ntaux_pg = 50\n")
                                                         << QByteArray("x\ntaux_pg = 50\nforce=12\n");
    QTest::newRow("cle retiree") << QByteArray("x\nancienne=3\nforce=12\n") << QByteArray("x\nforce=12\ntaux_pg=50\n");
    QTest::newRow("fins CR LF") << QByteArray("# à moi\r\nforce=20\r\n") << QByteArray("# à moi\r\nforce=12\r\ntaux_pg=50\r\n");
    QTest::newRow("sans fin de ligne") << QByteArray("# à moi\nforce=20") << QByteArray("# à moi\nforce=12\ntaux_pg=50\n");
    QTest::newRow("cle donnee deux fois") << QByteArray("force=1\n;\nforce=2\n")
                                          << QByteArray("force=12\n;\nforce=12\ntaux_pg=50\n");
    QTest::newRow("octets qui ne sont pas de l'UTF-8") << QByteArray("# caf\xe9\nforce=20\n")
                                                       << QByteArray("# caf\xe9\nforce=12\ntaux_pg=50\n");
    QTest::newRow("cle commentee") << QByteArray("#force=3\n") << QByteArray("#force=3\nforce=12\ntaux_pg=50\n");
}

void TestValeursGardees::reglagesRecouverts()
{
    QFETCH(QByteArray, actuel);
    QFETCH(QByteArray, attendu);
    QMap<QString, QString> reglages;
    reglages.insert(QStringLiteral("force"), QStringLiteral("12"));
    reglages.insert(QStringLiteral("taux_pg"), QStringLiteral("50"));
    const QByteArray octets = FichierReglages::octets(reglages, QStringLiteral("Essai"), actuel, {QStringLiteral("ancienne")});
    QCOMPARE(octets, attendu);
    // Written again with the same settings, it stays as it is.
    QCOMPARE(FichierReglages::octets(reglages, QStringLiteral("Essai"), octets, {QStringLiteral("ancienne")}), octets);
}

void TestValeursGardees::reglagesSurDisque()
{
    // boosters.ini and planche.ini written by the program over the user's
    // own lines keep them, and read back to what was written.
    DossierApplicationTemporaire dossier;
    const QString boosters = cheminReglagesBoosters();
    const QByteArray notes = "# Boosters de nicotine de Brumelle\n# pris chez Vapote, 3,90 € le flacon\n"
                             "actifs=1\nflacon=10\nforce=20\npg_vg_separes=0\nstock_flacons=2\ntaux_pg=50\n"
                             "teinte=ambre\n";
    ecrireFichier(boosters, notes);
    ReglagesBoosters reglages = lireReglagesBoosters(boosters);
    QCOMPARE(reglages.stockFlacons, qint64(200));
    reglages.force = 18;
    reglages.stockFlacons = StockMl::nonSuivi;
    reglages.seuilFlacons = 150;
    QVERIFY(ecrireReglagesBoosters(boosters, reglages));
    QCOMPARE(lireFichier(boosters), QByteArray("# Boosters de nicotine de Brumelle\n# pris chez Vapote, 3,90 € le flacon\n"
                                               "actifs=1\nflacon=10\nforce=18\npg_vg_separes=0\ntaux_pg=50\n"
                                               "teinte=ambre\nseuil_flacons=1.5\n"));
    QCOMPARE(lireReglagesBoosters(boosters), reglages);
    // The same through the bytes that noting a bottle writes.
    QCOMPARE(octetsReglagesBoosters(reglages, boosters), lireFichier(boosters));

    const QString planche = cheminReglagesPlanche();
    ecrireFichier(planche, "# Planche d'étiquettes de Brumelle\n; réglée pour l'imprimante du bureau\nmarge_cotes=7\n"
                           "nombre=3\n");
    ReglagesPlanche surPlanche = lireReglagesPlanche(planche);
    surPlanche.nombre = 5;
    QVERIFY(ecrireReglagesPlanche(planche, surPlanche));
    const QByteArray ecrite = lireFichier(planche);
    QVERIFY2(ecrite.startsWith("# Planche d'étiquettes de Brumelle\n; réglée pour l'imprimante du bureau\nnombre=5\n"),
             ecrite.constData());
    QVERIFY(!ecrite.contains("marge_cotes"));
    QCOMPARE(lireReglagesPlanche(planche), surPlanche);
}

QTEST_GUILESS_MAIN(TestValeursGardees)

#include "test_valeurs_gardees.moc"
