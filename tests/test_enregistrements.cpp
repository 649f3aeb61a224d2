// The records keep their numbers in range whatever they are given, by
// constructor or by setter, and the lists own, number and order them.

#include "catalogue/Alcool.h"
#include "catalogue/Arome.h"
#include "catalogue/Base.h"
#include "catalogue/ListeAlcools.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ListeBases.h"
#include "catalogue/StockMl.h"
#include "catalogue/TriParNom.h"

#include <QtTest>

#include <algorithm>
#include <deque>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

// Checks that flavours, bases and alcohols swap an out-of-range number for a fixed fallback,
// whether it comes through a constructor or a setter, and that their lists add, remove, share
// texts and sort as expected. The bounds tests are table-driven: a data slot pairs the value
// passed in with the value that must be kept, and the matching slot feeds it to fresh records. The
// list tests build their own lists and read them back by position. The two sorting tests tag each
// record with its starting rank, in a field other than the name, then compare the resulting order
// of ranks with the expected one.
class TestEnregistrements : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot named with the _data suffix first, then calls the slot of the same name
    // once per row. Renaming one without the other breaks the pair.
    void bornesArome_data();
    void bornesArome();
    void bornesBase_data();
    void bornesBase();
    void bornesAlcool_data();
    void bornesAlcool();
    void bornesNumero_data();
    void bornesNumero();
    void champsSerresArome_data();
    void champsSerresArome();
    void fabricantsEtImagesPartages();

    void ajouterNumeroteLesBasesParLaTaille();
    void retirerDecaleLaSuite();
    void ajouterAjouteEnFinSansTrier();
    void triParOctetsStable();
    void triGrandesListes_data();
    void triGrandesListes();
};

namespace {
// Every ordered comparison with NaN is false, so a bounds check written as "reject if below 0 or
// at least 100" would let it through. The rows using it demand that only a value shown to be in
// range is kept.
const float pasUnNombre = std::numeric_limits<float>::quiet_NaN();
}

// An out-of-range value falls back to 0 and is not clamped to the nearest bound: 150 gives 0, not
// 99.9. The percentage's upper bound is excluded (100 gives 0) while the note's is included (5
// stays 5, 6 gives 0).
void TestEnregistrements::bornesArome_data()
{
    QTest::addColumn<float>("pourcentage");
    QTest::addColumn<float>("pourcentageGarde");
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("noteGardee");

    QTest::newRow("dans les bornes") << 12.5f << 12.5f << 3 << 3;
    QTest::newRow("juste sous 100, note 5") << 99.9f << 99.9f << 5 << 5;
    QTest::newRow("100, note 6") << 100.0f << 0.0f << 6 << 0;
    QTest::newRow("0, note 0") << 0.0f << 0.0f << 0 << 0;
    QTest::newRow("négatif, note -1") << -5.0f << 0.0f << -1 << 0;
    QTest::newRow("au-delà de 100") << 150.0f << 0.0f << 9 << 0;
    // The note is valid here and must survive: rejecting one field doesn't reset the other.
    QTest::newRow("pas un nombre") << pasUnNombre << 0.0f << 2 << 2;
}

void TestEnregistrements::bornesArome()
{
    QFETCH(float, pourcentage);
    QFETCH(float, pourcentageGarde);
    QFETCH(int, note);
    QFETCH(int, noteGardee);

    const Arome construit(1, "Fraise", false, false, 0, pourcentage, 0, note);
    QCOMPARE(construit.getPourcentage(), pourcentageGarde);
    QCOMPARE(construit.getNote(), noteGardee);

    // Starts from 50 and 4, both valid and non-zero, so an expected 0 can only come from the
    // setter and not from a rejected value leaving the old one in place.
    Arome modifie(1, "Fraise", false, false, 0, 50.0f, 0, 4);
    modifie.setPourcentage(pourcentage);
    modifie.setNote(note);
    QCOMPARE(modifie.getPourcentage(), pourcentageGarde);
    QCOMPARE(modifie.getNote(), noteGardee);
}

// A PG rate outside 0 to 100 becomes 100 on either side, so -1 gives 100 and not 0. The VG rate is
// what remains up to 100: 30 gives 70, and a corrected 101 gives 0. A rejected nicotine falls back
// to 0.
void TestEnregistrements::bornesBase_data()
{
    QTest::addColumn<int>("tauxPG");
    QTest::addColumn<int>("pgGarde");
    QTest::addColumn<int>("vgDeduit");
    QTest::addColumn<double>("tauxNico");
    QTest::addColumn<double>("nicoGarde");

    QTest::newRow("30/70") << 30 << 30 << 70 << 6.0 << 6.0;
    QTest::newRow("0/100") << 0 << 0 << 100 << 0.0 << 0.0;
    QTest::newRow("100/0") << 100 << 100 << 0 << 3.0 << 3.0;
    QTest::newRow("101 devient 100") << 101 << 100 << 0 << -3.0 << 0.0;
    QTest::newRow("-1 devient 100") << -1 << 100 << 0 << 20.0 << 20.0;
    // A nicotine with decimals, up to ten times pure nicotine's.
    QTest::newRow("nicotine 1,5") << 50 << 50 << 50 << 1.5 << 1.5;
    QTest::newRow("nicotine 2,25") << 50 << 50 << 50 << 2.25 << 2.25;
    QTest::newRow("nicotine maximale") << 50 << 50 << 50 << 10000.0 << 10000.0;
    // The maximum itself is kept, but just above it the value drops to 0 instead of being brought
    // back to 10000.
    QTest::newRow("nicotine au-delà") << 50 << 50 << 50 << 10000.5 << 0.0;
    QTest::newRow("nicotine négative") << 50 << 50 << 50 << -0.5 << 0.0;
    QTest::newRow("nicotine infinie") << 50 << 50 << 50 << std::numeric_limits<double>::infinity() << 0.0;
    QTest::newRow("nicotine qui n'est pas un nombre")
        << 50 << 50 << 50 << std::numeric_limits<double>::quiet_NaN() << 0.0;
}

void TestEnregistrements::bornesBase()
{
    QFETCH(int, tauxPG);
    QFETCH(int, pgGarde);
    QFETCH(int, vgDeduit);
    QFETCH(double, tauxNico);
    QFETCH(double, nicoGarde);

    const Base construite(0, "Base", false, false, tauxPG, tauxNico);
    QCOMPARE(construite.getTauxPG(), pgGarde);
    QCOMPARE(construite.getTauxVG(), vgDeduit);
    QCOMPARE(construite.getTauxNico(), nicoGarde);

    // Setting the nicotine forgets a file's value that could not be read.
    ListeBases modifiee;
    modifiee.ajouter("Base", false, false, 50, 12);
    // Marking the nicotine unreadable also drops the number held before: the 12 given above reads
    // as 0 from here on.
    modifiee.setNicoIllisible(0, "6mg");
    QCOMPARE(modifiee.getTauxNico(0), 0.0);
    // Changing the PG rate must not clear the unreadable mark; only the nicotine setter below
    // does.
    modifiee.setTauxPG(0, tauxPG);
    QVERIFY(modifiee.getNicoIllisible(0));
    // The mark goes even when the value given is itself out of range: -0.5 is kept as 0, and that
    // 0 counts as a real value.
    modifiee.setTauxNico(0, tauxNico);
    QCOMPARE(modifiee.getTauxPG(0), pgGarde);
    QCOMPARE(modifiee.getTauxVG(0), vgDeduit);
    QCOMPARE(modifiee.getTauxNico(0), nicoGarde);
    QVERIFY(!modifiee.getNicoIllisible(0));
}

// Same rule as a flavour's percentage: from 0 up to but not including 100, anything else becomes
// 0.
void TestEnregistrements::bornesAlcool_data()
{
    QTest::addColumn<float>("pourcentage");
    QTest::addColumn<float>("pourcentageGarde");

    QTest::newRow("dans les bornes") << 0.5f << 0.5f;
    QTest::newRow("juste sous 100") << 99.9f << 99.9f;
    QTest::newRow("100") << 100.0f << 0.0f;
    QTest::newRow("0") << 0.0f << 0.0f;
    QTest::newRow("négatif") << -5.0f << 0.0f;
    QTest::newRow("pas un nombre") << pasUnNombre << 0.0f;
}

void TestEnregistrements::bornesAlcool()
{
    QFETCH(float, pourcentage);
    QFETCH(float, pourcentageGarde);

    const Alcool construit("Koolada", pourcentage, false, false);
    QCOMPARE(construit.getPourcentage(), pourcentageGarde);

    Alcool modifie("Koolada", 2.0f, false, false);
    modifie.setPourcentage(pourcentage);
    QCOMPARE(modifie.getPourcentage(), pourcentageGarde);
}

void TestEnregistrements::bornesNumero_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("numeroGarde");

    QTest::newRow("positif") << 7 << 7;
    QTest::newRow("zéro") << 0 << 0;
    QTest::newRow("négatif") << -4 << 0;
}

// The number is checked by three ways in: the constructors, the record's own setter and the list's
// setter. The setters start from 12, so a -4 that was merely ignored would show up as 12 instead
// of 0.
void TestEnregistrements::bornesNumero()
{
    QFETCH(int, numero);
    QFETCH(int, numeroGarde);

    const Arome arome(numero, "Fraise", false, false, 0, 10.0f, 0, 0);
    const Base base(numero, "Base", false, false, 50, 0);
    QCOMPARE(arome.getNumero(), numeroGarde);
    QCOMPARE(base.getNumero(), numeroGarde);

    Liquid modifie(12, "Fraise", false, false);
    modifie.setNumero(numero);
    QCOMPARE(modifie.getNumero(), numeroGarde);

    ListeAromes aromes;
    aromes.ajouter(12, "Fraise", false, false, "Verger", 10.0f, "img.png", 0);
    aromes.setNumero(0, numero);
    QCOMPARE(aromes.getNumero(0), numeroGarde);
}

// A flavour packs its stock, threshold and steeping time into a few bits
// beside its note and flags: every value in range comes back as it went in,
// the others as "none", and none of them spills on its neighbours.
void TestEnregistrements::champsSerresArome_data()
{
    QTest::addColumn<qint64>("stock");
    QTest::addColumn<qint64>("stockGarde");
    QTest::addColumn<int>("jours");
    QTest::addColumn<int>("joursGardes");

    // QTest's row operator needs the exact type of the column, hence the qint64 casts on plain
    // literals in this table.
    QTest::newRow("rien") << StockMl::nonSuivi << StockMl::nonSuivi << StockMl::sansMaturation
                          << StockMl::sansMaturation;
    QTest::newRow("zéro") << qint64(0) << qint64(0) << 0 << 0;
    QTest::newRow("au plus haut") << StockMl::maximum << StockMl::maximum << StockMl::maturationMaximale
                                  << StockMl::maturationMaximale;
    QTest::newRow("au-delà") << StockMl::maximum + 1 << StockMl::nonSuivi << StockMl::maturationMaximale + 1
                             << StockMl::sansMaturation;
    QTest::newRow("négatif") << qint64(-5) << StockMl::nonSuivi << -5 << StockMl::sansMaturation;
    // The low 32 bits of 2^40 and the low 16 bits of 2^16 are all zero. A setter that cut the
    // value down before checking it could store a believable 0; the row demands "none" instead.
    // The cast comes before the shift because shifting an int by 40 is undefined.
    QTest::newRow("hors des bits gardés") << (qint64(1) << 40) << StockMl::nonSuivi << (1 << 16)
                                          << StockMl::sansMaturation;
}

void TestEnregistrements::champsSerresArome()
{
    QFETCH(qint64, stock);
    QFETCH(qint64, stockGarde);
    QFETCH(int, jours);
    QFETCH(int, joursGardes);

    // Runs with the neighbouring flags and note all set, then all clear, so that a stray bit shows
    // whether it sets or erases something next to the packed fields.
    for (const bool drapeaux : {false, true}) {
        Arome arome(7, "Fraise", drapeaux, drapeaux, 3, 12.5f, 4, drapeaux ? 5 : 0);
        arome.setStock(stock);
        arome.setSeuil(stock);
        arome.setMaturation(jours);
        QCOMPARE(arome.getStock(), stockGarde);
        QCOMPARE(arome.getSeuil(), stockGarde);
        QCOMPARE(arome.getMaturation(), joursGardes);
        QCOMPARE(arome.getEpuise(), drapeaux);
        QCOMPARE(arome.getCommande(), drapeaux);
        QCOMPARE(arome.getNote(), drapeaux ? 5 : 0);
        QCOMPARE(arome.getNumero(), 7);
        QCOMPARE(arome.getFabricant(), Arome::Texte(3));
        QCOMPARE(arome.getImage(), Arome::Texte(4));
        QCOMPARE(arome.getPourcentage(), 12.5f);

        // Going back to "none" must clear the old bits of the stock and the steeping time, and
        // leave the threshold, set to the same value as the stock, untouched.
        arome.setStock(StockMl::nonSuivi);
        arome.setMaturation(StockMl::sansMaturation);
        QCOMPARE(arome.getStock(), StockMl::nonSuivi);
        QCOMPARE(arome.getSeuil(), stockGarde);
        QCOMPARE(arome.getMaturation(), StockMl::sansMaturation);
    }
}

// Flavours of the same maker or picture hold one text: changing one
// flavour's leaves the others', and a text read before a change or a
// removal still reads the same.
void TestEnregistrements::fabricantsEtImagesPartages()
{
    ListeAromes aromes;
    aromes.ajouter(1, "Fraise", false, false, "Verger", 10.0f, "/img/fruit.png", 0);
    aromes.ajouter(2, "Pêche", false, false, "Verger", 10.0f, "/img/fruit.png", 0);
    aromes.ajouter(3, "Tabac", false, false, "Atelier", 10.0f, "/img/tabac.png", 0);
    // Held as references, not copies: the checks at the end read the list's own text after the
    // changes, the removal and the addition.
    const std::string& marque = aromes.getFabricant(0);
    const std::string& image = aromes.getImage(0);

    aromes.setFabricant(0, "Atelier");
    aromes.setImage(0, "/img/autre.png");
    QCOMPARE(aromes.getFabricant(0), std::string("Atelier"));
    QCOMPARE(aromes.getImage(0), std::string("/img/autre.png"));
    QCOMPARE(aromes.getFabricant(1), std::string("Verger"));
    QCOMPARE(aromes.getImage(1), std::string("/img/fruit.png"));
    QCOMPARE(aromes.getFabricant(2), std::string("Atelier"));
    QCOMPARE(aromes.getImage(2), std::string("/img/tabac.png"));

    // Flavour 0 already moved to another maker, so this removes the last user of "Verger" and of
    // its picture. Both texts must outlive it for the references above to stay valid.
    aromes.retirer(1);
    aromes.ajouter(4, "Menthe", false, false, "Verger", 10.0f, "/img/fruit.png", 0);
    QCOMPARE(marque, std::string("Verger"));
    QCOMPARE(image, std::string("/img/fruit.png"));
    QCOMPARE(aromes.getFabricant(2), std::string("Verger"));
    // Compares addresses, not contents: the new flavour takes up the text already held instead of
    // storing a second "Verger".
    QCOMPARE(&aromes.getFabricant(2), &marque);
}

void TestEnregistrements::ajouterNumeroteLesBasesParLaTaille()
{
    ListeBases bases;
    for (int i = 0; i < 6; ++i)
        bases.ajouter("Base " + std::to_string(i), false, false, 50, 0);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(bases.getNumero(i), i);

    // After a removal the list holds 5 bases numbered 1 to 5: the new one
    // takes 5 all the same.
    bases.retirer(0);
    bases.ajouter("Nouvelle", false, false, 30, 3);
    QCOMPARE(bases.taille(), 6);
    // Positions 4 and 5 both carry number 5, so a base's number doesn't identify it; the getters
    // take a position.
    QCOMPARE(bases.getNumero(5), 5);
    QCOMPARE(bases.getNumero(4), 5);
    QCOMPARE(bases.getNom(5), std::string("Nouvelle"));
    QCOMPARE(bases.getTauxVG(5), 70);
}

void TestEnregistrements::retirerDecaleLaSuite()
{
    ListeAromes aromes;
    ListeBases bases;
    ListeAlcools alcools;
    for (const char* nom : {"Un", "Deux", "Trois"}) {
        aromes.ajouter(1, nom, false, false, "Verger", 10.0f, "img.png", 0);
        bases.ajouter(nom, false, false, 50, 0);
        alcools.ajouter(nom, 1.0f, false, false);
    }

    // Removes the first entry from two lists and the middle one from the third, so both kinds of
    // shift are covered.
    aromes.retirer(0);
    bases.retirer(0);
    alcools.retirer(1);

    QCOMPARE(aromes.taille(), 2);
    QCOMPARE(aromes.getNom(0), std::string("Deux"));
    QCOMPARE(aromes.getNom(1), std::string("Trois"));
    QCOMPARE(bases.taille(), 2);
    QCOMPARE(bases.getNom(0), std::string("Deux"));
    QCOMPARE(bases.getNom(1), std::string("Trois"));
    QCOMPARE(alcools.taille(), 2);
    QCOMPARE(alcools.getNom(0), std::string("Un"));
    QCOMPARE(alcools.getNom(1), std::string("Trois"));
}

void TestEnregistrements::ajouterAjouteEnFinSansTrier()
{
    ListeAlcools alcools;
    alcools.ajouter("Menthol", 1.0f, false, false);
    alcools.ajouter("Sucralose", 1.0f, false, false);
    // "Eau" sorts before the other two names, so an insertion that kept the list in order would
    // put it at 0 instead of 2.
    alcools.ajouter("Eau", 5.0f, true, true);

    QCOMPARE(alcools.getNom(2), std::string("Eau"));
    QCOMPARE(alcools.getPourcentage(2), 5.0f);
    QVERIFY(alcools.getEpuise(2));
    QVERIFY(alcools.getCommande(2));
}

void TestEnregistrements::triParOctetsStable()
{
    // Byte order as unsigned values, on names that share their first eight
    // bytes or end within them (a NUL byte included), and names alike kept
    // in their order (told apart by their number).
    const std::vector<std::pair<std::string, int>> depart = {
        {"\xC3\x89t\xC3\xA9", 0}, {"Zeste", 1}, {"abricot", 2}, {"Fraise des bois B", 3}, {"Fraise des bois A", 4}, {"Fraise", 5}, {std::string("Fraise\0", 7), 6}, {"Abricot", 7}, {"Fraise des bois A", 8}, {"Fraise des", 9}, {"Fraise dez", 10}};
    // The starting rank travels as the percentage. Ranks 0 to 10 are in its valid range and exact
    // as floats, so they come back unchanged.
    std::deque<Alcool> liste;
    for (const auto& [nom, rang] : depart)
        liste.emplace_back(nom, float(rang), false, false);
    trierParNom(liste);
    // Capitals come before lower case, and 0xC3 comes last: read as a signed char it would be
    // negative and come first. "Fraise" (5) precedes the same name with a NUL added (6), and the
    // two identical names stay as 4 then 8.
    const std::vector<int> attendu = {7, 5, 6, 9, 4, 8, 3, 10, 1, 2, 0};
    std::vector<int> obtenu;
    for (const auto& alcool : liste)
        obtenu.push_back(int(alcool.getPourcentage()));
    QCOMPARE(obtenu, attendu);
}

void TestEnregistrements::triGrandesListes_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QStringList>("debuts");
    // Names that share more than their first 16 bytes, many alike; names
    // that end inside the keys, NUL and high bytes; few distinct names.
    QTest::newRow("préfixes longs") << 5000
                                    << QStringList{QStringLiteral("Crème brûlée "), QStringLiteral("Fraise des bois de la maison "),
                                                   QStringLiteral("Fraise des bois de la maison Lune "), QStringLiteral("Tabac")};
    QTest::newRow("noms courts") << 3000 << QStringList{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("é"), QString()};
    // With a single beginning and a tail that is often empty or very short, many names are exactly
    // alike, which puts the stability of the sort to the test.
    QTest::newRow("peu de noms") << 2000 << QStringList{QStringLiteral("Menthe glaciale extra forte")};
}

void TestEnregistrements::triGrandesListes()
{
    QFETCH(int, nombre);
    QFETCH(QStringList, debuts);
    // Against the byte order of std::string and a stable sort: the same
    // records in the same order.
    std::mt19937 hasard(7);
    std::vector<std::string> noms;
    // The generator has a fixed seed and is reduced by a plain modulo, not by a library
    // distribution, so the names are the same on each run and a failure can be replayed.
    for (int i = 0; i < nombre; ++i) {
        std::string nom = debuts[int(hasard() % unsigned(debuts.size()))].toStdString();
        const unsigned suite = hasard() % 8;
        // The literal has nine characters, and index 9 reads its terminating NUL, so a NUL is
        // drawn two times in ten. The two bytes of "é" are drawn separately, so a name may not be
        // valid UTF-8; only byte order counts.
        for (unsigned k = 0; k < suite; ++k)
            nom.push_back("0123\0\xC3\xA9Zz"[hasard() % 10]);
        noms.push_back(nom);
    }
    // Each record told by its rank, kept as its stock.
    std::deque<Alcool> liste;
    for (int i = 0; i < nombre; ++i) {
        liste.emplace_back(noms[std::size_t(i)], 1.0f, false, false);
        // The percentage can't carry the rank here, since it falls to 0 from 100 up and the ranks
        // reach 4999.
        liste.back().setStock(i);
    }
    trierParNom(liste);

    std::vector<int> attendu(std::size_t(nombre), 0);
    std::iota(attendu.begin(), attendu.end(), 0);
    // Sorts positions, not names, to get ranks comparable with those read from the list.
    // std::string compares its bytes as unsigned, and the stable sort leaves equal names in rising
    // rank, the only order accepted for them.
    std::stable_sort(attendu.begin(), attendu.end(), [&noms](int a, int b) { return noms[std::size_t(a)] < noms[std::size_t(b)]; });
    std::vector<int> obtenu;
    for (const auto& alcool : liste)
        obtenu.push_back(int(alcool.getStock()));
    QCOMPARE(obtenu, attendu);
}

// Runs the tests without creating an application object. The moc output is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_APPLESS_MAIN(TestEnregistrements)
#include "test_enregistrements.moc"
