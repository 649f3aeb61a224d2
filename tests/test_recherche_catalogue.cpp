// Finding entries by a few letters: the texts compared (case and accents
// left out), and the entries found as the text grows, shrinks and as the
// catalogue changes under the search.
#include "catalogue/ModeleCatalogue.h"
#include "catalogue/RechercheCatalogue.h"

#include <QStringListModel>
#include <QtTest>

#include <string>
#include <utility>
#include <vector>

namespace {

// Builds a small in-memory flavour catalogue, searches it through FiltreCatalogue and compares the
// rows shown with those expected. Text passes through RechercheCatalogue::replier, tested on its
// own first, and a typed word then has to be found in an entry's name or brand. The filter reads a
// model, which reads the vector held by Catalogue, so each edit of the vector has to be announced
// by the model before the filter is questioned. Row numbers exist in two series, the filter's and
// the source's, and the tests convert between them both ways.
struct Entree
{
    std::string nom;
    std::string marque;
};

// A flavour list as the window holds one, behind its model.
struct Catalogue
{
    std::vector<Entree> entrees;
    // The three functions capture this and return references into entrees, so a Catalogue must
    // stay where it was built. The explicit return types matter: without them the lambdas would
    // return copies, and the references would outlive the strings. entrees is declared first, so
    // it exists before the model and is destroyed after it.
    ModeleCatalogue modele{[this] { return static_cast<int>(entrees.size()); },
                           [this](int i) -> const std::string& { return entrees[std::size_t(i)].nom; },
                           [this](int i) -> const std::string& { return entrees[std::size_t(i)].marque; }};

    explicit Catalogue(std::vector<Entree> depart)
        : entrees(std::move(depart))
    {
    }
};

std::vector<Entree> aromes()
{
    // The order counts: tests below use positions, such as 2 for "Fraîse des Bois" and 6 for
    // "Pêche". Changing an entry or a letter also changes the counts in texteQuiGranditEtRetrecit.
    return {{"Abricot", "Maison Durand"}, {"Crème brûlée", "Vapeurs"}, {"Fraîse des Bois", "Maison Durand"}, {"Fraise mentholée", "Nordique"}, {"MENTHE glaciale", "Nordique"}, {"Œuf à la neige", "Pâtisserie Ægir"}, {"Pêche", "Vapeurs"}};
}

// Reads the display text row by row, so a comparison checks the order as well as the entries
// found. A name with a brand reads "name — brand", and a name with an empty brand stands alone.
QStringList trouvees(const FiltreCatalogue& filtre)
{
    QStringList noms;
    for (int i = 0; i < filtre.rowCount(); ++i)
        noms.append(filtre.index(i).data().toString());
    return noms;
}

} // namespace

class TestRechercheCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void replier_data();
    void replier();
    void trouveParNomOuMarque_data();
    void trouveParNomOuMarque();
    void texteQuiGranditEtRetrecit();
    void suitLeCatalogue();
    void autreModele();
};

void TestRechercheCatalogue::replier_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("replie");
    QTest::newRow("accents et majuscules") << QStringLiteral("Fraîse des BOIS") << QStringLiteral("fraise des bois");
    QTest::newRow("toutes les voyelles françaises")
        << QStringLiteral("àâäéèêëîïôöùûüÿç ÀÂÄÉÈÊËÎÏÔÖÙÛÜŸÇ") << QStringLiteral("aaaeeeeiioouuuyc aaaeeeeiioouuuyc");
    // One character can become two letters, so the folded text may be longer than the typed one:
    // "Œuf" goes from 3 characters to 4. Positions in one text are not positions in the other.
    QTest::newRow("ligatures") << QStringLiteral("Œuf Ætna Straße") << QStringLiteral("oeuf aetna strasse");
    // Here the accent is a separate combining character after a plain e: six characters in, five
    // out. It must fold as the single character "ê" does.
    QTest::newRow("accent à part") << QStringLiteral("Pe\u0301che") << QStringLiteral("peche");
    // Folding is not a table of French letters: Greek loses its capitals and breathings, and the
    // "ế" of Vietnamese loses two marks at once.
    QTest::newRow("hors du latin") << QStringLiteral("ΣΟΦΙΑ Ἀθῆναι Tiếng") << QStringLiteral("σοφια αθηναι tieng");
    QTest::newRow("chiffres et signes") << QStringLiteral("Menthe 12 % (n°3)") << QStringLiteral("menthe 12 % (n°3)");
}

void TestRechercheCatalogue::replier()
{
    QFETCH(QString, texte);
    QFETCH(QString, replie);
    QCOMPARE(QString::fromStdString(RechercheCatalogue::replier(texte)), replie);
}

void TestRechercheCatalogue::trouveParNomOuMarque_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("attendues");
    QTest::newRow("sans accent, l'accentué") << QStringLiteral("fraise")
                                             << QStringList{QStringLiteral("Fraîse des Bois — Maison Durand"),
                                                            QStringLiteral("Fraise mentholée — Nordique")};
    // "Fraise mentholée" stays out: it folds to "mentholee", which parts from "menthe" at the
    // sixth letter.
    QTest::newRow("en minuscules, les majuscules")
        << QStringLiteral("menthe") << QStringList{QStringLiteral("MENTHE glaciale — Nordique")};
    QTest::newRow("accentué, le même accentué")
        << QStringLiteral("MENTHOLÉE") << QStringList{QStringLiteral("Fraise mentholée — Nordique")};
    QTest::newRow("par la marque") << QStringLiteral("durand")
                                   << QStringList{QStringLiteral("Abricot — Maison Durand"),
                                                  QStringLiteral("Fraîse des Bois — Maison Durand")};
    QTest::newRow("ligature") << QStringLiteral("oeuf") << QStringList{QStringLiteral("Œuf à la neige — Pâtisserie Ægir")};
    // The typed text is folded too: "ûlé" becomes "ule", found inside "brulee".
    QTest::newRow("au milieu d'un mot") << QStringLiteral("ûlé") << QStringList{QStringLiteral("Crème brûlée — Vapeurs")};
    // The name and the brand are two texts: no match runs from one into the
    // other.
    QTest::newRow("du nom à la marque") << QStringLiteral("pêche vap") << QStringList{};
    QTest::newRow("rien") << QStringLiteral("kiwi") << QStringList{};
}

void TestRechercheCatalogue::trouveParNomOuMarque()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, attendues);
    Catalogue catalogue(aromes());
    FiltreCatalogue filtre;
    filtre.setSource(&catalogue.modele);
    filtre.chercher(texte);
    QCOMPARE(trouvees(filtre), attendues);
    // Going from a shown row to its source row and back must give the same row, or a selection
    // would land on another entry.
    for (int i = 0; i < filtre.rowCount(); ++i)
        QCOMPARE(filtre.ligneDe(filtre.ligneSource(i)), i);
}

void TestRechercheCatalogue::texteQuiGranditEtRetrecit()
{
    Catalogue catalogue(aromes());
    FiltreCatalogue filtre;
    filtre.setSource(&catalogue.modele);
    // Before any search, the filter shows the whole source.
    QCOMPARE(filtre.rowCount(), 7);
    // Each step looks among what the step before found, or again among all.
    const std::vector<std::pair<QString, int>> etapes = {
        {QStringLiteral("e"), 6}, {QStringLiteral("en"), 2}, {QStringLiteral("ent"), 2}, {QStringLiteral("enth"), 2}, {QStringLiteral("en"), 2}, {QStringLiteral("a"), 7}, {QStringLiteral("ai"), 3}, {QStringLiteral("aix"), 0}, {QStringLiteral("ai"), 3}, {QStringLiteral(""), 7}, {QStringLiteral("pe"), 2}};
    // "en" to "ent" can only narrow the result, but "enth" to "en" or "en" to "a" must bring back
    // entries already dropped. "e" gives 6 because only "Abricot" of "Maison Durand" has none, and
    // "a" gives 7 because "Vapeurs" supplies it for "Crème brûlée" and "Pêche".
    for (const auto& [texte, nombre] : etapes) {
        filtre.chercher(texte);
        QVERIFY2(filtre.rowCount() == nombre,
                 qPrintable(QStringLiteral("« %1 » : %2 au lieu de %3").arg(texte).arg(filtre.rowCount()).arg(nombre)));
    }
    // The last text, "pe", leaves source rows 1 and 6, both through "Vapeurs". Source row 0 is
    // therefore hidden, and ligneDe answers -1 for it.
    QCOMPARE(filtre.index(0).data().toString(), QStringLiteral("Crème brûlée — Vapeurs"));
    QCOMPARE(filtre.ligneSource(1), 6);
    QCOMPARE(filtre.ligneDe(0), -1);
}

void TestRechercheCatalogue::suitLeCatalogue()
{
    Catalogue catalogue(aromes());
    FiltreCatalogue filtre;
    filtre.setSource(&catalogue.modele);
    filtre.chercher(QStringLiteral("fr"));
    QCOMPARE(filtre.rowCount(), 2);

    // Set up after the first search, so the resets counted at the end come from the changes and
    // searches below.
    QSignalSpy remises(&filtre, &QAbstractItemModel::modelReset);
    // The edit is handed to the model as a function, since Qt requires a model to announce an
    // insertion before and after it happens. The new entry must appear with no new call to
    // chercher.
    catalogue.modele.ajouter([&] { catalogue.entrees.push_back({"Framboise", ""}); });
    QCOMPARE(trouvees(filtre).last(), QStringLiteral("Framboise"));
    filtre.chercher(QStringLiteral("fra"));
    QCOMPARE(filtre.rowCount(), 3);

    // Removing row 2 moves the later ones up: "Fraise mentholée" goes from 3 to 2 and "Framboise"
    // from 7 to 6. A filter that kept its old row numbers would show "MENTHE glaciale" at 3.
    catalogue.modele.retirer(2, [&] { catalogue.entrees.erase(catalogue.entrees.begin() + 2); });
    QCOMPARE(trouvees(filtre),
             (QStringList{QStringLiteral("Fraise mentholée — Nordique"), QStringLiteral("Framboise")}));

    // Renamed in place: found by its new name, no more by its old one.
    catalogue.entrees[0].nom = "Frangipane";
    catalogue.modele.modifiee(0);
    QCOMPARE(trouvees(filtre).first(), QStringLiteral("Frangipane — Maison Durand"));
    catalogue.entrees[0].nom = "Abricot";
    catalogue.modele.modifiee(0);
    // "frang" extends "fra", so the search may start from the last result. The entry is "Abricot"
    // again, and a folded text kept from "Frangipane" would still be found here.
    filtre.chercher(QStringLiteral("frang"));
    QCOMPARE(filtre.rowCount(), 0);

    catalogue.modele.reinitialiser([&] { catalogue.entrees.clear(); });
    QCOMPARE(filtre.rowCount(), 0);
    // An empty text asks for all entries, which on an emptied catalogue is still none.
    filtre.chercher(QString());
    QCOMPARE(filtre.rowCount(), 0);
    QVERIFY(remises.count() >= 4);
}

void TestRechercheCatalogue::autreModele()
{
    // A model that is not a catalogue is searched by its display texts.
    QStringListModel modele({QStringLiteral("Vanille"), QStringLiteral("Réglisse"), QStringLiteral("Anis")});
    FiltreCatalogue filtre;
    filtre.setSource(&modele);
    filtre.chercher(QStringLiteral("REGL"));
    QCOMPARE(trouvees(filtre), QStringList{QStringLiteral("Réglisse")});
    // Detaching the source leaves an empty filter, even with a search text still set.
    filtre.setSource(nullptr);
    QCOMPARE(filtre.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestRechercheCatalogue)
#include "test_recherche_catalogue.moc"
