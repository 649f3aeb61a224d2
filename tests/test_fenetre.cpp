/*
 * Checks the main window from the outside: which widgets it holds, what they show for given
 * catalogue files, and how they react to input. Except for the tests of the two spin box classes
 * and of Qt's own translation, a test first makes a temporary application folder, writes into it
 * the files it needs, then builds a MaFenetre and reaches its widgets by object name. The order
 * matters, because the window takes its catalogues and settings from files that must already be
 * there when it is built. The helpers at the top produce the catalogue text, and the expected
 * values in the tests are read off those records. Tests that may meet a message box use a
 * RepondeurDialogues, which answers boxes and reports on them.
 */
#include "app/MaFenetre.h"
#include "app/MyQDoubleSpinBox.h"
#include "app/MyQSpinBox.h"
#include "app/TraductionQt.h"
#include "editing/ChoixCatalogue.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

namespace {

// Builds one flavour record as UTF-8 text, closed by a blank line. The last arguments are not in
// the order of the text: arome(3, ..., 4, 1, 0) gives [0STOCK]=1, [COMMANDE]=0 and [NOTE]=4.
QByteArray arome(int numero, const char* nom, const char* marque, const char* pourcentage,
                 const char* image, int note, int epuise, int commande)
{
    // The four texts go in through one arg() call, so a marker inside one of them is not filled by
    // another. The calls that follow scan the whole result again, so a name holding a percent sign
    // and a digit would still be altered.
    return QStringLiteral("[NUMERO]=%1\n[NOM]=%2\n[FABRICANT]=%3\n[POURCENTAGE]=%4\n[IMAGE]=%5\n"
                          "[0STOCK]=%6\n[COMMANDE]=%7\n[NOTE]=%8\n\n")
        .arg(numero)
        .arg(QString::fromUtf8(nom), QString::fromUtf8(marque), QLatin1String(pourcentage),
             QLatin1String(image))
        .arg(epuise)
        .arg(commande)
        .arg(note)
        .toUtf8();
}

// The records are out of order on purpose (3, 1, 2), so that a selector listing Abricot, Banane,
// Cassis shows they were sorted and not just read. Number order and name order agree here, so this
// data does not tell which of the two is used.
const QByteArray troisAromes = arome(3, "Cassis", "Marque C", "12.5", "eliquid.png", 4, 1, 0)
                               + arome(1, "Abricot", "Marque A", "10", "eliquid.png", 3, 0, 1)
                               + arome(2, "Banane", "Marque B", "8", "eliquid.png", 2, 0, 0);

// A base record gives only its PG share. The VG share shown by the window has to be worked out as
// the rest of 100, so 30 here means 70 in the VG field.
const QByteArray deuxBases = QByteArrayLiteral(
    "[NUMERO]=0\n[NOM]=Base 30/70\n[TAUXPG]=30\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=1\n\n"
    "[NUMERO]=1\n[NOM]=Base 50/50\n[TAUXPG]=50\n[TAUXNICO]=3\n[0STOCK]=1\n[COMMANDE]=0\n\n");

// Unlike a flavour or a base, an additive record is written without a number.
const QByteArray unAdditif = QByteArrayLiteral("[NOM]=Sucralose\n[POURCENTAGE]=1.5\n[0STOCK]=0\n[COMMANDE]=1\n\n");

// Finds the label text beside a field without knowing which form holds it. Each form layout under
// the window is asked in turn; one that does not hold the field returns a null label, the cast
// keeps it null, and the search goes on.
QString libelleDeFormulaire(const QWidget* fenetre, QWidget* champ)
{
    for (QFormLayout* formulaire : fenetre->findChildren<QFormLayout*>()) {
        if (auto* libelle = qobject_cast<QLabel*>(formulaire->labelForField(champ)))
            return libelle->text();
    }
    // An empty result means that no form has a text label for the field, which the caller sees as
    // a mismatch with the label it expects.
    return QString();
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row. No
// state is kept in the class: each run builds its own folder and widgets, so a row cannot depend
// on what the one before it did.
class TestFenetre : public QObject
{
    Q_OBJECT

private slots:
    void arbreDesWidgets_data();
    void arbreDesWidgets();
    void colonneEtiquetteGrise();
    void quantiteAvantMaximum_data();
    void quantiteAvantMaximum();
    void couplePGVG_data();
    void couplePGVG();
    void valeurZero();
    void selecteursEtPremierAffichage();
    void changementDeSelection();
    void etatListeVide();
    void imageIllisibleLaisseLaVignetteVide();
    void panneauAdditif();
    void nomsTresLongs_data();
    void nomsTresLongs();
    void boiteAPropos();
    void traductionFrancaiseDeQt();
};

// One row describes one widget. The columns are streamed by position and checked by type, so the
// three helpers below must supply all nine values in this order, with real doubles for the maximum
// and the step.
void TestFenetre::arbreDesWidgets_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("texte");   // caption of a button or check box
    QTest::addColumn<QString>("libelle"); // form label
    QTest::addColumn<QString>("infobulle");
    QTest::addColumn<bool>("icone");
    QTest::addColumn<double>("maximum"); // -1: not a spin box
    QTest::addColumn<int>("decimales");
    QTest::addColumn<double>("pas");

    // A QString variable and not a literal, since a value streamed into a row must have exactly
    // the type of its column.
    const QString rien;
    // Buttons that carry an icon and a tooltip but no caption. The maximum of -1 makes the test
    // skip its spin box checks.
    auto bouton = [&](const char* nom, const char* infobulle) {
        QTest::newRow(nom) << QString::fromLatin1(nom) << QStringLiteral("QPushButton") << rien << rien
                           << QString::fromUtf8(infobulle) << true << -1.0 << 0 << 0.0;
    };
    // Fields sitting in a form, identified by the label beside them. They must have no tooltip.
    // The maximum arrives as a double, so the plain -1 given for line edits is converted before it
    // is streamed.
    auto champ = [&](const char* nom, const char* classe, const char* libelle, double maximum,
                     int decimales, double pas) {
        QTest::newRow(nom) << QString::fromLatin1(nom) << QString::fromLatin1(classe) << rien
                           << QString::fromUtf8(libelle) << rien << false << maximum << decimales << pas;
    };
    // Widgets without a form label or a tooltip. The caption and the icon flag count only for
    // buttons and check boxes; for a combo box, a picture label or a panel they are filler that
    // the test does not read.
    auto texte = [&](const char* nom, const char* classe, const char* legende, bool icone) {
        QTest::newRow(nom) << QString::fromLatin1(nom) << QString::fromLatin1(classe)
                           << QString::fromUtf8(legende) << rien << rien << icone << -1.0 << 0 << 0.0;
    };

    bouton("boutonAjouterArome", "Ajouter l'arôme");
    bouton("boutonRetirerArome", "Retirer l'arôme");
    bouton("boutonSauverAromes", "Enregister la liste");
    bouton("boutonModifierArome", "Appliquer les modifications à l'arôme");
    bouton("boutonAjouterBase", "Ajouter la base");
    bouton("boutonRetirerBase", "Retirer la base");
    bouton("boutonSauverBases", "Enregister la liste");
    bouton("boutonModifierBase", "Appliquer les modifications à la base");
    bouton("boutonAjouterAlcool", "Ajouter l'additif");
    bouton("boutonRetirerAlcool", "Retirer l'additif");
    bouton("boutonSauverAlcools", "Enregister la liste");
    bouton("boutonModifierAlcool", "Appliquer les modifications à l'a base'additif");

    champ("nomArome", "QLineEdit", "Nom : ", -1, 0, 0);
    champ("marqueArome", "QLineEdit", "Marque : ", -1, 0, 0);
    // Any number a record holds, shown as it is; any nicotine up to ten
    // times pure nicotine's, to a tenth of a mg/ml (more decimals when the
    // file gives them).
    champ("numeroArome", "QSpinBox", "Numéro : ", 2147483647, 0, 1);
    // The number of decimals is compared for decimal boxes only. In the rows of whole-number boxes
    // the 0 just fills the column.
    champ("pourcentageArome", "SaisieDecimale", "Pourcentage arôme : ", 100, 1, 0.5);
    champ("noteArome", "QSpinBox", "Note/5 : ", 5, 0, 1);
    champ("nomBase", "QLineEdit", "Nom : ", -1, 0, 0);
    // The class given is the exact one reported by the widget, so a plain QSpinBox under this name
    // would fail even with the same range and step.
    champ("pgBase", "MyQSpinBox", "Pourcentage PG : ", 100, 0, 1);
    champ("vgBase", "MyQSpinBox", "Pourcentage VG : ", 100, 0, 1);
    champ("nicotineBase", "SaisieDecimale", "Nicotine (mg/ml) : ", 10000, 1, 1);
    champ("nomAlcool", "QLineEdit", "Nom : ", -1, 0, 0);
    champ("pourcentageAlcool", "SaisieDecimale", "Pourcentage additif : ", 100, 1, 0.1);
    champ("quantite", "MyQSpinBox", "Millilitres à produire : ", 1000, 0, 1);

    texte("epuiseArome", "QCheckBox", "Épuisé", false);
    texte("commanderArome", "QCheckBox", "Commander", false);
    texte("epuiseBase", "QCheckBox", "Épuisé", false);
    texte("commanderBase", "QCheckBox", "Commander", false);
    texte("epuiseAlcool", "QCheckBox", "Épuisé", false);
    texte("commanderAlcool", "QCheckBox", "Commander", false);
    texte("activerAlcool", "QCheckBox", "Additif", false);
    texte("boutonListeCommande", "QPushButton", "Afficher la liste de commande", true);
    texte("boutonEnregistrer", "QPushButton", "Enregistrer l'étiquette", false);
    texte("boutonImprimer", "QPushButton", "Imprimer l'étiquette", false);
    texte("boutonPlanche", "QPushButton", "Planche d'étiquettes", false);
    texte("boutonPreparation", "QPushButton", "Fiche de préparation", true);
    texte("boutonExporter", "QPushButton", "Exporter la base", false);
    texte("boutonRestaurer", "QPushButton", "Restaurer la base", false);
    texte("boutonOptions", "QPushButton", "Options", false);
    texte("boutonAPropos", "QPushButton", "À propos", false);
    texte("choixArome", "QComboBox", "", false);
    texte("choixBase", "QComboBox", "", false);
    texte("choixAlcool", "QComboBox", "", false);
    texte("imageArome", "QLabel", "", false);
    texte("imageBase", "QLabel", "", false);
    texte("imageAlcool", "QLabel", "", false);
    texte("apercuEtiquette", "QLabel", "", false);
    texte("panneauAlcool", "QWidget", "", false);
}

// Builds a fresh window for each row and checks one widget in it, so a failure names the widget
// concerned and does not hide the rows after it.
void TestFenetre::arbreDesWidgets()
{
    QFETCH(QString, nom);
    QFETCH(QString, classe);
    QFETCH(QString, texte);
    QFETCH(QString, libelle);
    QFETCH(QString, infobulle);
    QFETCH(bool, icone);
    QFETCH(double, maximum);
    QFETCH(int, decimales);
    QFETCH(double, pas);

    // Declared before the window, so that the folder exists while the window is being built and is
    // removed only after the window is destroyed. The other tests keep the same order.
    DossierApplicationTemporaire dossier;
    MaFenetre fenetre;
    auto* widget = fenetre.findChild<QWidget*>(nom);
    QVERIFY2(widget, qPrintable(nom));
    // className() gives the nearest class that has the Q_OBJECT macro. A subclass declared without
    // it reports its base: this is how the selectors can be ChoixCatalogue objects and still be
    // expected here as QComboBox.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), classe);
    // Being a descendant is not enough, since a dialog owned by the window is one too. This
    // requires the widget to be part of the window itself.
    QVERIFY(widget->window() == &fenetre);
    QCOMPARE(widget->toolTip(), infobulle);
    if (auto* bouton = qobject_cast<QAbstractButton*>(widget)) {
        QCOMPARE(bouton->text(), texte);
        QCOMPARE(!bouton->icon().isNull(), icone);
    }
    if (!libelle.isEmpty())
        QCOMPARE(libelleDeFormulaire(&fenetre, widget), libelle);
    // Zero or more marks a spin box row. The two Qt spin box classes share only QAbstractSpinBox,
    // which has no range, so the checks split below. The whole-number values are turned into
    // doubles to match the columns; an int fits in a double exactly.
    if (maximum >= 0) {
        auto* boite = qobject_cast<QAbstractSpinBox*>(widget);
        QVERIFY(boite);
        if (auto* entier = qobject_cast<QSpinBox*>(widget)) {
            QCOMPARE(entier->minimum(), 0);
            QCOMPARE(double(entier->maximum()), maximum);
            QCOMPARE(double(entier->singleStep()), pas);
        } else {
            auto* decimal = qobject_cast<QDoubleSpinBox*>(widget);
            QVERIFY(decimal);
            QCOMPARE(decimal->minimum(), 0.0);
            QCOMPARE(decimal->maximum(), maximum);
            QCOMPARE(decimal->decimals(), decimales);
            QCOMPARE(decimal->singleStep(), pas);
        }
    }
}

// Checks the look of the label column and the starting state of the additive panel, then measures
// where the spare height goes once the window is taller than it needs to be.
void TestFenetre::colonneEtiquetteGrise()
{
    DossierApplicationTemporaire dossier;
    MaFenetre fenetre;
    auto* colonne = trouver<QWidget>(&fenetre, "panneauEtiquette");
    // A child widget paints its palette's Window colour only when this flag is set. Without it the
    // colours checked next could be right and the column still not look grey.
    QVERIFY(colonne->autoFillBackground());
    // The three groups are stored apart in a palette. If only the active one were grey, the column
    // would change colour when the window loses the focus or is disabled.
    for (auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(colonne->palette().color(groupe, QPalette::Window), QColor(Qt::lightGray));
    // The window is not shown yet, so isVisible() would be false for any child. isVisibleTo()
    // tells whether the panel would appear with the window, which is what must be false here.
    QVERIFY(!trouver<QWidget>(&fenetre, "panneauAlcool")->isVisibleTo(&fenetre));
    QVERIFY(!trouver<QCheckBox>(&fenetre, "activerAlcool")->isChecked());

    // "Options" and "À propos" stay at the bottom of the column whatever the height.
    fenetre.show();
    // The 300 extra pixels have to go somewhere. The checks below want less than 30 of them under
    // the last button and more than 200 between "Restaurer la base" and "À propos".
    fenetre.resize(fenetre.sizeHint().width(), fenetre.sizeHint().height() + 300);
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QCoreApplication::processEvents();
    auto* aPropos = trouver<QPushButton>(&fenetre, "boutonAPropos");
    auto* restaurer = trouver<QPushButton>(&fenetre, "boutonRestaurer");
    // geometry() is in the coordinates of the parent, so comparing it with the column's height has
    // a meaning only while the button is a direct child of the column.
    QVERIFY(colonne->height() - aPropos->geometry().bottom() < 30);
    QVERIFY(aPropos->geometry().top() - restaurer->geometry().bottom() > 200);
}

// 150 must come out as 99, the maximum a QSpinBox has until another one is set, although the field
// accepts 1000 later. The saved quantity therefore has to be applied before the range is widened;
// swapping the two steps would show 150. A negative quantity stops at the minimum, 0.
void TestFenetre::quantiteAvantMaximum_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<int>("affichee");
    QTest::newRow("30") << QByteArray("[QUANTITE]=30\n") << 30;
    QTest::newRow("150 montre 99") << QByteArray("[QUANTITE]=150\n") << 99;
    QTest::newRow("négative") << QByteArray("[QUANTITE]=-5\n") << 0;
}

void TestFenetre::quantiteAvantMaximum()
{
    QFETCH(QByteArray, ligne);
    QFETCH(int, affichee);
    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("PARAM.INI"), ligne);
    MaFenetre fenetre;
    auto* quantite = trouver<QSpinBox>(&fenetre, "quantite");
    QCOMPARE(quantite->value(), affichee);
    // Shows that the limit of 99 held only while the settings were loaded.
    quantite->setValue(1000);
    QCOMPARE(quantite->value(), 1000);
}

// The rows start from a base at 50/50. Typing 30 into PG emits once there, sets VG to 70, which
// emits once, and VG's answer of 30 finds PG already at that value. Typing 50 changes nothing, so
// neither field emits. The last column is the count expected from both fields.
void TestFenetre::couplePGVG_data()
{
    QTest::addColumn<bool>("surPG"); // the value is typed into PG, else into VG
    QTest::addColumn<int>("valeur");
    QTest::addColumn<int>("pg");
    QTest::addColumn<int>("vg");
    QTest::addColumn<int>("emissionsPG");
    QTest::newRow("PG 30") << true << 30 << 30 << 70 << 1;
    QTest::newRow("VG 100") << false << 100 << 0 << 100 << 1;
    QTest::newRow("PG 0") << true << 0 << 0 << 100 << 1;
    QTest::newRow("PG inchangé") << true << 50 << 50 << 50 << 0;
}

void TestFenetre::couplePGVG()
{
    QFETCH(bool, surPG);
    QFETCH(int, valeur);
    QFETCH(int, pg);
    QFETCH(int, vg);
    QFETCH(int, emissionsPG);

    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"), deuxBases);
    MaFenetre fenetre;
    auto* champPG = trouver<QSpinBox>(&fenetre, "pgBase");
    auto* champVG = trouver<QSpinBox>(&fenetre, "vgBase");
    // The base at index 0 is shown first, so the second is chosen to start from equal shares. This
    // comes before the spies are made; otherwise the signals sent while the panel fills would be
    // counted.
    trouver<QComboBox>(&fenetre, "choixBase")->setCurrentIndex(1); // Base 50/50
    QCOMPARE(champPG->value(), 50);

    // QOverload picks the int version, because in Qt 5 valueChanged also exists with a QString
    // argument and the bare name would be ambiguous.
    QSignalSpy emisPG(champPG, QOverload<int>::of(&QSpinBox::valueChanged));
    QSignalSpy emisVG(champVG, QOverload<int>::of(&QSpinBox::valueChanged));
    (surPG ? champPG : champVG)->setValue(valeur);
    QCOMPARE(champPG->value(), pg);
    QCOMPARE(champVG->value(), vg);
    QCOMPARE(champPG->value() + champVG->value(), 100);
    // One exchange, no more: the echo finds the first field at its value.
    QCOMPARE(emisPG.count(), emissionsPG);
    QCOMPARE(emisVG.count(), emissionsPG);
}

// valeurZero() enables the box for exactly zero and disables it for anything else.
void TestFenetre::valeurZero()
{
    MyQSpinBox gouttes;
    // Each value would catch a different shortcut: 0.5 becomes 0 if cut to an int, -1 passes a
    // "not above zero" test, 1e-300 passes a comparison with a tolerance, and NaN is false in both
    // "less than" and "greater than".
    for (double recue : {0.5, -1.0, 1e-300, std::numeric_limits<double>::quiet_NaN()}) {
        // Enables the box again before each value, so that the disabled state seen afterwards
        // comes from this value and not from the previous one.
        gouttes.valeurZero(0.0);
        QVERIFY(gouttes.isEnabled());
        gouttes.valeurZero(recue);
        QVERIFY2(!gouttes.isEnabled(), qPrintable(QString::number(recue)));
    }
    MyQDoubleSpinBox pourcentage;
    pourcentage.valeurZero(3);
    QVERIFY(!pourcentage.isEnabled());
    pourcentage.valeurZero(0);
    QVERIFY(pourcentage.isEnabled());
}

// Checks what the window shows straight after construction, without being shown or clicked: the
// first entry of each catalogue fills its panel.
void TestFenetre::selecteursEtPremierAffichage()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"), troisAromes);
    dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"), deuxBases);
    dossier.ecrire(QStringLiteral("ressources/bases/alcools.txt"), unAdditif);
    MaFenetre fenetre;

    auto* choix = trouver<QComboBox>(&fenetre, "choixArome");
    QCOMPARE(choix->count(), 3);
    QCOMPARE(choix->itemText(0), QStringLiteral("Abricot"));
    QCOMPARE(choix->itemText(1), QStringLiteral("Banane"));
    QCOMPARE(choix->itemText(2), QStringLiteral("Cassis"));
    QCOMPARE(choix->currentIndex(), 0);

    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomArome")->text(), QStringLiteral("Abricot"));
    QCOMPARE(trouver<QLineEdit>(&fenetre, "marqueArome")->text(), QStringLiteral("Marque A"));
    QCOMPARE(trouver<QSpinBox>(&fenetre, "numeroArome")->value(), 1);
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "pourcentageArome")->value(), 10.0);
    QCOMPARE(trouver<QSpinBox>(&fenetre, "noteArome")->value(), 3);
    QVERIFY(!trouver<QCheckBox>(&fenetre, "epuiseArome")->isChecked());
    QVERIFY(trouver<QCheckBox>(&fenetre, "commanderArome")->isChecked());
    // A missing picture gives a null pixmap, whose size is 0 by 0, so this checks both that the
    // picture was loaded and that it has the size of the thumbnail.
    QCOMPARE(trouver<QLabel>(&fenetre, "imageArome")->pixmap(Qt::ReturnByValue).size(), QSize(100, 100));

    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomBase")->text(), QStringLiteral("Base 30/70"));
    QCOMPARE(trouver<QSpinBox>(&fenetre, "pgBase")->value(), 30);
    QCOMPARE(trouver<QSpinBox>(&fenetre, "vgBase")->value(), 70);
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "nicotineBase")->value(), 6.0);
    QVERIFY(trouver<QCheckBox>(&fenetre, "commanderBase")->isChecked());
    QCOMPARE(trouver<QLabel>(&fenetre, "imageBase")->pixmap(Qt::ReturnByValue).size(), QSize(100, 100));

    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomAlcool")->text(), QStringLiteral("Sucralose"));
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "pourcentageAlcool")->value(), 1.5);
    QVERIFY(trouver<QCheckBox>(&fenetre, "commanderAlcool")->isChecked());
}

// Index 2 in the sorted selector is Cassis, the first record of the file. Its two flags are the
// reverse of Abricot's, shown before it, so both check boxes have to change and a panel refreshed
// only in part would be noticed.
void TestFenetre::changementDeSelection()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"), troisAromes);
    MaFenetre fenetre;
    trouver<QComboBox>(&fenetre, "choixArome")->setCurrentIndex(2);
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomArome")->text(), QStringLiteral("Cassis"));
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "pourcentageArome")->value(), 12.5);
    QCOMPARE(trouver<QSpinBox>(&fenetre, "noteArome")->value(), 4);
    QVERIFY(trouver<QCheckBox>(&fenetre, "epuiseArome")->isChecked());
    QVERIFY(!trouver<QCheckBox>(&fenetre, "commanderArome")->isChecked());
}

// With no catalogue written, the panels show a placeholder name, zeros and both boxes ticked, and
// the flavour thumbnail still holds a picture.
void TestFenetre::etatListeVide()
{
    DossierApplicationTemporaire dossier;
    MaFenetre fenetre;

    QCOMPARE(trouver<QComboBox>(&fenetre, "choixArome")->count(), 0);
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomArome")->text(), QStringLiteral("Liste vide"));
    QCOMPARE(trouver<QLineEdit>(&fenetre, "marqueArome")->text(), QStringLiteral("Liste vide"));
    QCOMPARE(trouver<QSpinBox>(&fenetre, "numeroArome")->value(), 0);
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "pourcentageArome")->value(), 0.0);
    QCOMPARE(trouver<QSpinBox>(&fenetre, "noteArome")->value(), 0);
    QVERIFY(trouver<QCheckBox>(&fenetre, "epuiseArome")->isChecked());
    QVERIFY(trouver<QCheckBox>(&fenetre, "commanderArome")->isChecked());
    QVERIFY(!trouver<QLabel>(&fenetre, "imageArome")->pixmap(Qt::ReturnByValue).isNull());

    // The PG/VG link is made after the first display: both fields show 0.
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomBase")->text(), QStringLiteral("Liste vide"));
    QCOMPARE(trouver<QSpinBox>(&fenetre, "pgBase")->value(), 0);
    QCOMPARE(trouver<QSpinBox>(&fenetre, "vgBase")->value(), 0);
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "nicotineBase")->value(), 0.0);
    QVERIFY(trouver<QCheckBox>(&fenetre, "epuiseBase")->isChecked());
    QVERIFY(trouver<QCheckBox>(&fenetre, "commanderBase")->isChecked());

    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomAlcool")->text(), QStringLiteral("Liste vide"));
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "pourcentageAlcool")->value(), 0.0);
    QVERIFY(trouver<QCheckBox>(&fenetre, "epuiseAlcool")->isChecked());
    QVERIFY(trouver<QCheckBox>(&fenetre, "commanderAlcool")->isChecked());

    // Shown again once the link is made (as after the last base is removed),
    // the empty base panel drives PG to 100 through VG's 0.
    trouver<QSpinBox>(&fenetre, "pgBase")->setValue(30);
    // Called by name through the meta-object, which works only for a slot or an invokable method
    // with this exact signature. The 30 set just before makes the fields 30 and 70. Showing the
    // empty panel then sets PG to 0, which moves VG to 100, and sets VG to 0, which moves PG to
    // 100. From 0 and 0 nothing would change, so no signal would be sent.
    QMetaObject::invokeMethod(&fenetre, "afficherBase", Q_ARG(int, 0));
    QCOMPARE(trouver<QSpinBox>(&fenetre, "pgBase")->value(), 100);
    QCOMPARE(trouver<QSpinBox>(&fenetre, "vgBase")->value(), 0);
}

void TestFenetre::imageIllisibleLaisseLaVignetteVide()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("ressources/img/abime.png"), QByteArrayLiteral("pas une image"));
    // The second record names a picture that the test does not create, while the first has one
    // that loads. Going from one to the other shows whether the old picture is cleared.
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"),
                   arome(1, "Abricot", "", "10", "eliquid.png", 0, 0, 0)
                       + arome(2, "Banane", "", "10", "absente.png", 0, 0, 0));
    MaFenetre fenetre;
    auto* vignette = trouver<QLabel>(&fenetre, "imageArome");
    QVERIFY(!vignette->pixmap(Qt::ReturnByValue).isNull());

    // The display alone shows no message and leaves no stale picture.
    RepondeurDialogues repondeur;
    QMetaObject::invokeMethod(&fenetre, "afficherArome", Q_ARG(int, 1));
    // Gives the event loop time to open a box that was queued and not shown at once. Without the
    // wait such a box would escape the check that follows.
    QTest::qWait(50);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(vignette->pixmap(Qt::ReturnByValue).isNull());
}

void TestFenetre::panneauAdditif()
{
    DossierApplicationTemporaire dossier;
    MaFenetre fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    auto* activer = trouver<QCheckBox>(&fenetre, "activerAlcool");
    auto* panneau = trouver<QWidget>(&fenetre, "panneauAlcool");
    auto* image = trouver<QLabel>(&fenetre, "imageAlcool");
    // The click is aimed at the left edge, where the tick box is drawn. By default it would land
    // in the middle of the widget, which can lie beyond the caption when the layout stretches the
    // check box, and a check box ignores clicks there.
    QTest::mouseClick(activer, Qt::LeftButton, {}, QPoint(5, activer->height() / 2));
    QVERIFY(activer->isChecked());
    QVERIFY(panneau->isVisible());
    // Its picture, decoded when the panel first shows.
    QVERIFY(!image->pixmap(Qt::ReturnByValue).isNull());
    QTest::mouseClick(activer, Qt::LeftButton, {}, QPoint(5, activer->height() / 2));
    QVERIFY(!activer->isChecked());
    QVERIFY(!panneau->isVisible());
    QVERIFY(fenetre.isVisible());
}

void TestFenetre::nomsTresLongs_data()
{
    QTest::addColumn<int>("longueur");
    QTest::newRow("240 caractères") << 240;
    QTest::newRow("1000 caractères") << 1000;
}

// However long the names in the three catalogues, the window stays as wide as
// with names of 100 characters (the additive panel shown): no widget grows
// with a name.
void TestFenetre::nomsTresLongs()
{
    QFETCH(int, longueur);

    const QString mots = QStringLiteral("Fraise des bois vanille caramel Madagascar ");
    auto fenetreAvecNoms = [&](DossierApplicationTemporaire& dossier, int taille) {
        // Repeats the 43-character phrase once more than the whole division gives, then cuts. For
        // 100 that is 2 + 1 = 3 copies, or 129 characters, cut to 100. The text is plain ASCII, so
        // its bytes and its characters are equal in number.
        const QByteArray nom = mots.repeated(taille / mots.size() + 1).left(taille).toUtf8();
        dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"),
                       arome(1, nom.constData(), nom.constData(), "10", "eliquid.png", 3, 0, 0));
        dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"),
                       "[NUMERO]=0\n[NOM]=" + nom + "\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n\n");
        dossier.ecrire(QStringLiteral("ressources/bases/alcools.txt"),
                       "[NOM]=" + nom + "\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n\n");
        // The window has to outlive this function, so it is created on the heap and the caller
        // takes ownership. For the same reason the folder is passed in by the caller instead of
        // being made here.
        auto* fenetre = new MaFenetre;
        fenetre->show();
        trouver<QCheckBox>(fenetre, "activerAlcool")->click();
        QCoreApplication::processEvents();
        return fenetre;
    };

    // Each folder is declared before the window that uses it. Destruction runs in reverse order,
    // so each window goes before its own folder.
    DossierApplicationTemporaire dossierCent;
    QScopedPointer<MaFenetre> cent(fenetreAvecNoms(dossierCent, 100));
    DossierApplicationTemporaire dossier;
    QScopedPointer<MaFenetre> fenetre(fenetreAvecNoms(dossier, longueur));
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.data()));
    QVERIFY(trouver<QWidget>(fenetre.data(), "panneauAlcool")->isVisible());

    // The preferred, the smallest and the actual width are compared, since a widget could push up
    // one of them and leave the others alone.
    QCOMPARE(fenetre->sizeHint().width(), cent->sizeHint().width());
    QCOMPARE(fenetre->minimumSizeHint().width(), cent->minimumSizeHint().width());
    QCOMPARE(fenetre->width(), cent->width());

    // The selectors show the start of the name; so do the name fields.
    for (const char* nom : {"choixArome", "choixBase", "choixAlcool"}) {
        // qobject_cast cannot be used here: this class reports QComboBox as its class name, so it
        // has no meta-object of its own to be recognised by. dynamic_cast relies on the C++ type
        // instead.
        auto* choix = dynamic_cast<ChoixCatalogue*>(trouver<QComboBox>(fenetre.data(), nom));
        QVERIFY(choix);
        const QString montre = choix->texteMontre();
        // The name has to be cut at its end, with an ellipsis in place of the rest, so that its
        // first words stay readable.
        QVERIFY2(montre.startsWith(QStringLiteral("Fraise des bois")) && montre.endsWith(QChar(0x2026)),
                 qPrintable(montre));
    }
    // A line edit scrolls to keep its cursor in sight, and setText() leaves the cursor at the end.
    // Unless it is moved back to 0, a long name would show its tail.
    for (const char* nom : {"nomArome", "marqueArome", "nomBase", "nomAlcool"})
        QCOMPARE(trouver<QLineEdit>(fenetre.data(), nom)->cursorPosition(), 0);
}

void TestFenetre::boiteAPropos()
{
    DossierApplicationTemporaire dossier;
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    QString texte;
    QSize icone;
    // The answer is prepared before the click, because click() does not return while a modal box
    // is open. The text and the icon size are copied out, since they are checked after the box has
    // been closed. A failed check in here leaves only the lambda, not the test.
    repondeur.attendreDialogue([&](QWidget* dialogue) {
        auto* boite = qobject_cast<QMessageBox*>(dialogue);
        QVERIFY(boite);
        QCOMPARE(boite->windowTitle(), QStringLiteral("À propos"));
        texte = boite->text();
        icone = boite->iconPixmap().size();
        boite->accept();
    });
    trouver<QPushButton>(&fenetre, "boutonAPropos")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // The macro has to expand to a string literal: the compiler joins it to the text before it.
    QVERIFY(texte.contains(QStringLiteral("Brumelle " BRUMELLE_VERSION)));
    QVERIFY(texte.contains(QStringLiteral("licence")));
    QVERIFY(!texte.contains(QLatin1Char('@')));
    QCOMPARE(icone, QSize(70, 70));
}

// Declared last, and Qt Test runs the slots in the order they are declared, so the tests above run
// before this one installs the translator on the application they share.
void TestFenetre::traductionFrancaiseDeQt()
{
    QVERIFY(installerTraductionQt(*QCoreApplication::instance()));
    // The box is never shown. Its standard buttons get their text when they are created, so the
    // translator has to be installed first.
    QMessageBox boite(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The ampersand that marks the keyboard shortcut is removed, so that only the word is
    // compared.
    QCOMPARE(boite.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Oui"));
    QCOMPARE(boite.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Non"));
    QCOMPARE(boite.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annuler"));
}

// Provides main(), with the application object that widgets need. The .moc file is included below
// because the class with Q_OBJECT is declared in a .cpp file, and its generated code has to be
// compiled with it.
QTEST_MAIN(TestFenetre)
#include "test_fenetre.moc"
