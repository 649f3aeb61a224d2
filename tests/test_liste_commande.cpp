// The order list: its text, byte for byte, from the flags the records hold,
// and the window or the box that shows it.

#include "app/MaFenetre.h"
#include "catalogue/ListeAlcools.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ListeBases.h"
#include "label/ReglagesBoosters.h"
#include "orders/FenTexteGenere.h"
#include "orders/ListeCommande.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

namespace {

// Which entries of the small catalogues below are flagged to be ordered.
struct Drapeaux
{
    bool fraise = false;  // flavour with a brand
    bool menthe = false;  // flavour without a brand
    bool creme = false;   // flavour with accented name and brand
    bool base6 = false;   // "Base 50/50", 6 mg
    bool base0 = false;   // "Base 30/70", 0 mg
    bool koolada = false; // additive
};

} // namespace

// This has to sit at global scope, hence the break between the two unnamed namespaces: the macro
// specialises a Qt template. It lets Drapeaux travel through QVariant, which addColumn and QFETCH
// rely on.
Q_DECLARE_METATYPE(Drapeaux)

namespace {

// The lists are filled in an order that is not alphabetical, and the expected texts follow it:
// Crème brûlée comes after Menthe, Base 50/50 before Base 30/70. Reordering these calls changes
// the "tout" row.
void remplir(const Drapeaux& d, ListeAromes& aromes, ListeBases& bases, ListeAlcools& alcools)
{
    aromes.ajouter(1, "Fraise", false, d.fraise, "Marque A", 10.0f, "eliquid.png", 3);
    aromes.ajouter(2, "Menthe", true, d.menthe, "", 8.0f, "eliquid.png", 4);
    aromes.ajouter(3, "Crème brûlée", false, d.creme, "Délices & Cie", 12.5f, "eliquid.png", 5);
    bases.ajouter("Base 50/50", false, d.base6, 50, 6);
    bases.ajouter("Base 30/70", false, d.base0, 30, 0);
    alcools.ajouter("Koolada", 0.5f, false, d.koolada);
    // Never flagged, so even the "tout" row shows that an entry without the flag is left out.
    alcools.ajouter("Sucralose", 1.0f, false, false);
}

// A catalogue of one flavour, where only the [COMMANDE] digit depends on the argument. The
// parentheses around the choice are needed: + binds tighter than ?:, so without them the text
// built so far would become part of the condition.
QByteArray catalogueAromes(bool fraiseACommander)
{
    return QByteArrayLiteral("[NUMERO]=1\n[NOM]=Fraise\n[FABRICANT]=Marque A\n[POURCENTAGE]=10\n"
                             "[IMAGE]=eliquid.png\n[0STOCK]=0\n[COMMANDE]=")
           + (fraiseACommander ? "1" : "0") + QByteArrayLiteral("\n[NOTE]=3\n\n");
}

} // namespace

// The first three tests call texteListeCommande on lists built in memory. The last three go
// through the real main window, each with its own temporary folder, so nothing carries over from
// one to the next.
class TestListeCommande : public QObject
{
    Q_OBJECT

private slots:
    void texte_data();
    void texte();
    void listesVides();
    void nicotineDeLaBase_data();
    void nicotineDeLaBase();

    void fenetreDeLaListe();
    void rienACommander();
    void caseCocheeNonAppliquee();
};

// Each row pairs a set of flags with the whole text expected. As soon as one entry is flagged, the
// three headings appear, even over an empty section. A flavour line is the name, three spaces,
// then the brand.
void TestListeCommande::texte_data()
{
    QTest::addColumn<Drapeaux>("drapeaux");
    QTest::addColumn<QString>("attendu");

    Drapeaux tout;
    tout.fraise = tout.menthe = tout.creme = tout.base6 = tout.base0 = tout.koolada = true;
    QTest::newRow("tout") << tout
                          << QStringLiteral("Arômes :\n"
                                            "Fraise   Marque A\n"
                                            "Menthe   \n"
                                            "Crème brûlée   Délices & Cie\n"
                                            "\nBases :\n"
                                            "Base 50/50 6mg\n"
                                            "Base 30/70 0mg\n"
                                            "\nAdditifs :\n"
                                            "Koolada\n");

    Drapeaux fraise;
    fraise.fraise = true;
    QTest::newRow("un arôme seul")
        << fraise << QStringLiteral("Arômes :\nFraise   Marque A\n\nBases :\n\nAdditifs :\n");

    Drapeaux base;
    base.base6 = true;
    QTest::newRow("une base seule")
        << base << QStringLiteral("Arômes :\n\nBases :\nBase 50/50 6mg\n\nAdditifs :\n");

    Drapeaux additif;
    additif.koolada = true;
    QTest::newRow("un additif seul")
        << additif << QStringLiteral("Arômes :\n\nBases :\n\nAdditifs :\nKoolada\n");

    // Two edge cases in one row: without a brand the three separating spaces stay at the end of
    // the line, and a nicotine of 0 is written as "0mg" instead of being dropped.
    Drapeaux sansMarque;
    sansMarque.menthe = true;
    sansMarque.base0 = true;
    QTest::newRow("arôme sans marque, base à 0 mg")
        << sansMarque << QStringLiteral("Arômes :\nMenthe   \n\nBases :\nBase 30/70 0mg\n\nAdditifs :\n");

    // With entries present but none flagged, the result is an empty text, not three bare headings.
    QTest::newRow("rien") << Drapeaux() << QString();
}

void TestListeCommande::texte()
{
    QFETCH(Drapeaux, drapeaux);
    QFETCH(QString, attendu);

    ListeAromes aromes;
    ListeBases bases;
    ListeAlcools alcools;
    remplir(drapeaux, aromes, bases, alcools);

    // Default booster settings add no line to the expected texts.
    const QString obtenu = texteListeCommande(aromes, bases, alcools, ReglagesBoosters());
    QCOMPARE(obtenu, attendu);
    QCOMPARE(obtenu.toUtf8(), attendu.toUtf8());
}

// Differs from the "rien" row above: here the lists hold no entry at all, and the text must be
// empty as well.
void TestListeCommande::listesVides()
{
    ListeAromes aromes;
    ListeBases bases;
    ListeAlcools alcools;
    QVERIFY(texteListeCommande(aromes, bases, alcools, ReglagesBoosters()).isEmpty());
}

void TestListeCommande::nicotineDeLaBase_data()
{
    QTest::addColumn<QByteArray>("nicotine"); // as bases.txt gives it
    QTest::addColumn<QString>("ligne");

    // A whole nicotine as it always was; a decimal one with a comma, in the
    // list's form.
    QTest::newRow("entière") << QByteArray("6") << QStringLiteral("Base 6mg");
    // The number is rewritten, not copied: "6.0" and "6" give the same line.
    QTest::newRow("entière écrite 6.0") << QByteArray("6.0") << QStringLiteral("Base 6mg");
    QTest::newRow("nulle") << QByteArray("0") << QStringLiteral("Base 0mg");
    QTest::newRow("un et demi") << QByteArray("1.5") << QStringLiteral("Base 1,5mg");
    QTest::newRow("un et demi, virgule") << QByteArray("1,5") << QStringLiteral("Base 1,5mg");
    QTest::newRow("deux décimales") << QByteArray("2.25") << QStringLiteral("Base 2,25mg");
    QTest::newRow("un dixième") << QByteArray("0.1") << QStringLiteral("Base 0,1mg");
    // What could not be read is quoted, not ordered as 0 mg.
    QTest::newRow("illisible") << QByteArray("6 mg/ml")
                               << QStringLiteral("Base (nicotine illisible : « 6 mg/ml »)");
    // An empty value has nothing to quote, so the word "vide" stands in place of the quotation
    // marks.
    QTest::newRow("vide") << QByteArray("") << QStringLiteral("Base (nicotine illisible : vide)");
}

void TestListeCommande::nicotineDeLaBase()
{
    QFETCH(QByteArray, nicotine);
    QFETCH(QString, ligne);

    ListeAromes aromes;
    ListeBases bases;
    ListeAlcools alcools;
    // The base comes from file text because some rows, such as "6 mg/ml", are not numbers and can
    // only arrive that way. [COMMANDE]=1 is needed, otherwise the whole text would be empty. For
    // example "1.5" is read here and comes out as "Base 1,5mg".
    bases.chargerDepuisOctets(("[NOM]=Base\n[TAUXPG]=50\n[TAUXNICO]=" + nicotine + "\n[COMMANDE]=1\n\n").toStdString());
    QCOMPARE(texteListeCommande(aromes, bases, alcools, ReglagesBoosters()),
             QStringLiteral("Arômes :\n\nBases :\n") + ligne + QStringLiteral("\n\nAdditifs :\n"));
}

// A flagged entry on disk: the button opens the read-only, unwrapped,
// fixed-width window of 350 x 450 holding the text, and "Fermer" closes it.
void TestListeCommande::fenetreDeLaListe()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"), catalogueAromes(true));
    MaFenetre fenetre;

    // Seen while the window is open, checked once it is closed.
    struct
    {
        // The starting values are chosen to fail the checks below if the dialogue handler never
        // fills them: aide starts true where false is wanted, retour starts as WidgetWidth where
        // NoWrap is wanted.
        bool vue = false;
        bool bonneClasse = false;
        QWidget* parent = nullptr;
        QString titre;
        bool icone = false;
        bool aide = true;
        QSize taille;
        QString texte;
        bool lectureSeule = false;
        bool selectionnable = false;
        QTextEdit::LineWrapMode retour = QTextEdit::WidgetWidth;
        QString famille;
        qreal taillePolice = 0;
        // Starts different from taillePolice, so that two sizes never read cannot compare equal.
        qreal taillePoliceHeritee = -1;
        bool chasseFixe = false;
        bool defilementHorizontal = false;
    } vu;

    RepondeurDialogues repondeur;
    // Registered before the click that opens the window. The handler only records what it sees,
    // because a failing QVERIFY or QCOMPARE returns from the function it stands in, here the
    // lambda, and would leave the dialogue open.
    repondeur.attendreDialogue([&](QWidget* dialogue) {
        vu.vue = true;
        vu.bonneClasse = qobject_cast<FenTexteGenere*>(dialogue) != nullptr;
        vu.parent = dialogue->parentWidget();
        vu.titre = dialogue->windowTitle();
        vu.icone = !dialogue->windowIcon().isNull();
        vu.aide = dialogue->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
        vu.taille = dialogue->size();

        auto* zone = trouver<QTextEdit>(dialogue, "zoneTexte");
        // Read before the run of 400 x replaces the content further down.
        vu.texte = zone->toPlainText();
        vu.lectureSeule = zone->isReadOnly();
        vu.selectionnable = zone->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
        vu.retour = zone->lineWrapMode();
        vu.famille = zone->font().family();
        vu.taillePolice = zone->font().pointSizeF();
        vu.taillePoliceHeritee = dialogue->font().pointSizeF();
        // QFontInfo describes the font really used after matching, while font() only gives the one
        // asked for. The pitch is therefore checked on what the platform supplied.
        vu.chasseFixe = QFontInfo(zone->font()).fixedPitch();

        // A long line scrolls sideways instead of wrapping.
        zone->setPlainText(QString(400, QLatin1Char('x')));
        // Lets pending layout work run, so that the scroll bar's range reflects the new line
        // before it is read.
        QCoreApplication::processEvents();
        vu.defilementHorizontal = zone->horizontalScrollBar()->maximum() > 0;

        trouver<QPushButton>(dialogue, "boutonFermer")->click();
    });
    trouver<QPushButton>(&fenetre, "boutonListeCommande")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QVERIFY(vu.vue);
    QVERIFY(vu.bonneClasse);
    // The cast gives both arguments the same type, which QCOMPARE needs for its comparison.
    QCOMPARE(vu.parent, static_cast<QWidget*>(&fenetre));
    QCOMPARE(vu.titre, QStringLiteral("Liste de commandes"));
    QVERIFY(vu.icone);
    QVERIFY(!vu.aide);
    QCOMPARE(vu.taille, QSize(350, 450));
    QCOMPARE(vu.texte, QStringLiteral("Arômes :\nFraise   Marque A\n\nBases :\n\nAdditifs :\n"));
    QVERIFY(vu.lectureSeule);
    QVERIFY(vu.selectionnable);
    QCOMPARE(vu.retour, QTextEdit::NoWrap);
    QCOMPARE(vu.famille, QStringLiteral("Courier"));
    QCOMPARE(vu.taillePolice, vu.taillePoliceHeritee);
    QVERIFY(vu.chasseFixe);
    QVERIFY(vu.defilementHorizontal);
    // Closed and gone: each request builds a new window.
    QVERIFY(fenetre.findChildren<FenTexteGenere*>().isEmpty());
}

// Same setup as the window test, with the flag at 0: an information box is expected in place of
// the list window.
void TestListeCommande::rienACommander()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"), catalogueAromes(false));
    MaFenetre fenetre;

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(QStringLiteral("Recherche terminée"), QStringLiteral("Aucun produit à commander"),
                            QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonListeCommande")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
}

// The list follows the records, not the panels: a ticked box counts once
// applied, even though the catalogue is not saved.
void TestListeCommande::caseCocheeNonAppliquee()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"), catalogueAromes(false));
    MaFenetre fenetre;
    // Changes the check box only; the record keeps its flag at 0 until the apply button is
    // clicked.
    trouver<QCheckBox>(&fenetre, "commanderArome")->setChecked(true);

    {
        // The braces end this responder's life before the next one is created, so each request has
        // its own expectations.
        RepondeurDialogues repondeur;
        repondeur.attendreBoite(QStringLiteral("Recherche terminée"),
                                QStringLiteral("Aucun produit à commander"), QMessageBox::Information);
        trouver<QPushButton>(&fenetre, "boutonListeCommande")->click();
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    }

    {
        // Whatever the apply button says is not this test's concern.
        RepondeurDialogues tolerant;
        trouver<QPushButton>(&fenetre, "boutonModifierArome")->click();
    }

    RepondeurDialogues repondeur;
    QString texte;
    // Third step: the same button, which gave the box above, must now open the list, since the
    // apply in between moved the tick into the record.
    repondeur.attendreDialogue([&](QWidget* dialogue) {
        texte = trouver<QTextEdit>(dialogue, "zoneTexte")->toPlainText();
        trouver<QPushButton>(dialogue, "boutonFermer")->click();
    });
    trouver<QPushButton>(&fenetre, "boutonListeCommande")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(texte, QStringLiteral("Arômes :\nFraise   Marque A\n\nBases :\n\nAdditifs :\n"));
    // The new text came from memory alone: the file on disk still holds the flag it started with.
    QVERIFY(!dossier.lire(QStringLiteral("ressources/bases/aromes.txt")).contains("[COMMANDE]=1"));
}

// Supplies main() with an application object, which the widgets need. The .moc is included below
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestListeCommande)
#include "test_liste_commande.moc"
