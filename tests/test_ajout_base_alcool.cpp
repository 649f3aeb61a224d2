// Adding a base or an additive through its dialog, driven in the real main
// window: presets, the PG/VG link, refusals, what is added and the reminder.

#include "app/MaFenetre.h"
#include "editing/FenAddAlcool.h"
#include "editing/FenAddBase.h"
#include "editing/ModificationsNonEnregistrees.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/EntreesCatalogue.h"
#include "support/RepondeurDialogues.h"
#include "support/TexteSurDisque.h"
#include "support/TrouverWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace EntreesCatalogue;

namespace {

// Drives the main window's add buttons for bases and additives as a user would, and checks both
// the window's panels and the catalogue files. Each test makes its own temporary data folder, then
// the dialog responder, then the window, which loads whatever catalogues were written to the
// folder beforehand. Answers are queued on the responder in the order the dialogs and boxes will
// appear, and only then is the button clicked. The callbacks copy what they see into local
// variables, which are compared after the click returns. Adding changes the list in memory; the
// file changes at the save button.
const QString fichierBases = QStringLiteral("ressources/bases/bases.txt");
const QString fichierAlcools = QStringLiteral("ressources/bases/alcools.txt");
const QString titreAjout = QStringLiteral("Ajout effectué");
const QString rappelBase = QStringLiteral("Enregistrez la liste pour conserver la base.");
const QString rappelAdditif = QStringLiteral("Enregistrez la liste pour conserver l'additif.");

// The click is synchronous: the button's handlers run before this returns. When the button opens a
// dialog, the whole exchange with it is over by then, so its answers must be queued before the
// call.
void cliquer(QWidget* parent, const char* bouton)
{
    trouver<QPushButton>(parent, bouton)->click();
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in "_data" is not a test but
// fills the table of the slot it is named after, which then runs once per row.
class TestAjoutBaseAlcool : public QObject
{
    Q_OBJECT

private slots:
    void baseParDefaut();
    void baseAvecLienPGVG();
    void nicotineDecimale_data();
    void nicotineDecimale();
    void additif_data();
    void additif();
    void refus_data();
    void refus();
    void fermerSansAjouter_data();
    void fermerSansAjouter();
};

// "Ajouter" then "Fermer" at once: a base "Base", 50/50, no nicotine, neither
// out of stock nor to order.
void TestAjoutBaseAlcool::baseParDefaut()
{
    DossierApplicationTemporaire dossier;
    // Written before the window is built, because the window reads its catalogues at construction.
    // Its first figure is 30, so a panel that went on showing this base could not pass for the new
    // one at 50/50.
    dossier.ecrire(fichierBases, base(QStringLiteral("Ancienne"), 30, 6));
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    // A QPointer turns null by itself when the widget it follows is destroyed, which is how the
    // test can later tell a deleted dialog from one that is merely hidden.
    QPointer<QWidget> dialogueVu;
    QString titre;
    // Starts at the failing value, so the check below cannot pass unless the callback has really
    // looked at the flags.
    bool aideAbsente = false;
    repondeur.attendreDialogue([&](QWidget* dialogue) {
        dialogueVu = dialogue;
        titre = dialogue->windowTitle();
        aideAbsente = !dialogue->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
        cliquer(dialogue, "boutonAjouter");
        cliquer(dialogue, "boutonFermer");
    });
    repondeur.attendreBoite(titreAjout, rappelBase, QMessageBox::Information);
    cliquer(&fenetre, "boutonAjouterBase");
    // Checked before anything else: an answer still waiting means a dialog or box never came, and
    // the report names the cause better than the comparisons that would fail after it. It also
    // proves that the callback ran, without which a null dialogueVu would mean nothing.
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(titre, QStringLiteral("Ajout d'une base"));
    QVERIFY(aideAbsente);
    QVERIFY(dialogueVu.isNull());
    QVERIFY(fenetre.findChildren<FenAddBase*>().isEmpty());

    auto* choix = trouver<QComboBox>(&fenetre, "choixBase");
    QCOMPARE(choix->count(), 2);
    // The base just added becomes the selected one: index 0 is the loaded base, index 1 the new
    // one, and the panel fields checked next are those of the selection.
    QCOMPARE(choix->currentIndex(), 1);
    QCOMPARE(choix->itemText(1), QStringLiteral("Base"));
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomBase")->text(), QStringLiteral("Base"));
    QCOMPARE(trouver<QSpinBox>(&fenetre, "pgBase")->value(), 50);
    QCOMPARE(trouver<QSpinBox>(&fenetre, "vgBase")->value(), 50);
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "nicotineBase")->value(), 0.0);
    QVERIFY(!trouver<QCheckBox>(&fenetre, "epuiseBase")->isChecked());
    QVERIFY(!trouver<QCheckBox>(&fenetre, "commanderBase")->isChecked());

    // Numbered with the list's size when it was added, written after the
    // bases that were loaded.
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                            QStringLiteral("Liste de bases enregistrée."), QMessageBox::Information);
    cliquer(&fenetre, "boutonSauverBases");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // Only the end of the file is compared, since the loaded base's record comes first.
    QVERIFY(dossier.lire(fichierBases)
                .endsWith(texteSurDisque("[NUMERO]=1\n[NOM]=Base\n[TAUXPG]=50\n[TAUXNICO]=0\n[0STOCK]=0\n"
                                         "[COMMANDE]=0\n\n")));
}

// PG 70 shows VG 30, VG 20 shows PG 80; the base added has the PG shown, and
// 100 mg/ml of nicotine, which the panel shows at its bound.
void TestAjoutBaseAlcool::baseAvecLienPGVG()
{
    DossierApplicationTemporaire dossier;
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    // -1 is a value neither field should show, so a callback that never ran cannot pass for a
    // working link.
    int vgApresPG = -1;
    int pgApresVG = -1;
    repondeur.attendreDialogue([&](QWidget* dialogue) {
        auto* pg = trouver<QSpinBox>(dialogue, "saisiePG");
        auto* vg = trouver<QSpinBox>(dialogue, "saisieVG");
        pg->setValue(70);
        vgApresPG = vg->value();
        // Set after PG to test the link in the other direction. This last change wins: PG goes
        // from 70 to 80, and the base is added as 80/20.
        vg->setValue(20);
        pgApresVG = pg->value();
        trouver<QLineEdit>(dialogue, "saisieNom")->setText(QStringLiteral("Forte"));
        trouver<QDoubleSpinBox>(dialogue, "saisieNicotine")->setValue(100);
        trouver<QCheckBox>(dialogue, "caseCommander")->setChecked(true);
        cliquer(dialogue, "boutonAjouter");
        cliquer(dialogue, "boutonFermer");
    });
    repondeur.attendreBoite(titreAjout, rappelBase, QMessageBox::Information);
    cliquer(&fenetre, "boutonAjouterBase");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(vgApresPG, 30);
    QCOMPARE(pgApresVG, 80);
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixBase")->currentIndex(), 0);
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomBase")->text(), QStringLiteral("Forte"));
    QCOMPARE(trouver<QSpinBox>(&fenetre, "pgBase")->value(), 80);
    QCOMPARE(trouver<QSpinBox>(&fenetre, "vgBase")->value(), 20);
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "nicotineBase")->value(), 100.0);
    QVERIFY(trouver<QCheckBox>(&fenetre, "commanderBase")->isChecked());

    repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                            QStringLiteral("Liste de bases enregistrée."), QMessageBox::Information);
    cliquer(&fenetre, "boutonSauverBases");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // With no catalogue at the start, the new record is the whole file, so it is compared in full.
    // Only PG is written, not VG, and the nicotine is saved as 100.
    QCOMPARE(dossier.lire(fichierBases),
             texteSurDisque("[NUMERO]=0\n[NOM]=Forte\n[TAUXPG]=80\n[TAUXNICO]=100\n[0STOCK]=0\n"
                            "[COMMANDE]=1\n\n"));
}

// Each row gives the keys typed, the number the panel must then show and the text expected in the
// file.
void TestAjoutBaseAlcool::nicotineDecimale_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<double>("montre");
    QTest::addColumn<QByteArray>("ecrit");

    QTest::newRow("virgule") << QStringLiteral("1,5") << 1.5 << QByteArray("1.5");
    QTest::newRow("point") << QStringLiteral("1.5") << 1.5 << QByteArray("1.5");
    QTest::newRow("entier") << QStringLiteral("3") << 3.0 << QByteArray("3");
    // A tenth at most: the second decimal is not taken.
    QTest::newRow("deux décimales") << QStringLiteral("2,25") << 2.2 << QByteArray("2.2");
}

// The dialog's nicotine takes a tenth of a mg/ml, typed with "," or ".":
// the base added holds it, and its save writes it with ".".
void TestAjoutBaseAlcool::nicotineDecimale()
{
    QFETCH(QString, tape);
    QFETCH(double, montre);
    QFETCH(QByteArray, ecrit);

    DossierApplicationTemporaire dossier;
    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    repondeur.attendreDialogue([&](QWidget* dialogue) {
        auto* nicotine = trouver<QDoubleSpinBox>(dialogue, "saisieNicotine");
        // Selects the preset so that the first key replaces it; otherwise the keys would be
        // inserted into the text already there. Keys are sent rather than a value set, because
        // setValue would bypass the handling of "," and ".".
        nicotine->selectAll();
        QTest::keyClicks(nicotine, tape);
        cliquer(dialogue, "boutonAjouter");
        cliquer(dialogue, "boutonFermer");
    });
    repondeur.attendreBoite(titreAjout, rappelBase, QMessageBox::Information);
    cliquer(&fenetre, "boutonAjouterBase");
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "nicotineBase")->value(), montre);

    repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                            QStringLiteral("Liste de bases enregistrée."), QMessageBox::Information);
    cliquer(&fenetre, "boutonSauverBases");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    const QByteArray fichier = dossier.lire(fichierBases);
    // The line end is part of the text searched for, so "[TAUXNICO]=3" cannot match a longer
    // number such as 30. On failure the whole file is printed.
    QVERIFY2(fichier.contains(texteSurDisque("[TAUXNICO]=" + ecrit + "\n")), fichier.constData());
}

void TestAjoutBaseAlcool::additif_data()
{
    QTest::addColumn<double>("saisi");
    QTest::addColumn<double>("garde");

    QTest::newRow("0 accepté") << 0.0 << 0.0;
    QTest::newRow("2.5") << 2.5 << 2.5;
    // At 100 the additive is still added, under its name and with its box ticked, but its
    // percentage ends up at 0.
    QTest::newRow("100 refusé par l'enregistrement") << 100.0 << 0.0;
}

// Starts with one additive on file, so the new one must come second and be selected. The dialog's
// name field must start empty, unlike the one for bases, which is preset to "Base".
void TestAjoutBaseAlcool::additif()
{
    QFETCH(double, saisi);
    QFETCH(double, garde);

    DossierApplicationTemporaire dossier;
    dossier.ecrire(fichierAlcools, alcool(QStringLiteral("Sucralose"), QStringLiteral("1.5")));
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    QString titre;
    // A placeholder that differs from the expected empty text; a default QString would pass even
    // if the field had never been read.
    QString nomInitial = QStringLiteral("?");
    repondeur.attendreDialogue([&](QWidget* dialogue) {
        titre = dialogue->windowTitle();
        nomInitial = trouver<QLineEdit>(dialogue, "saisieNom")->text();
        trouver<QLineEdit>(dialogue, "saisieNom")->setText(QStringLiteral("Vanilline"));
        trouver<QDoubleSpinBox>(dialogue, "saisiePourcentage")->setValue(saisi);
        trouver<QCheckBox>(dialogue, "caseEpuise")->setChecked(true);
        cliquer(dialogue, "boutonAjouter");
        cliquer(dialogue, "boutonFermer");
    });
    repondeur.attendreBoite(titreAjout, rappelAdditif, QMessageBox::Information);
    cliquer(&fenetre, "boutonAjouterAlcool");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(titre, QStringLiteral("Ajout d'un additif"));
    QCOMPARE(nomInitial, QString());
    QVERIFY(fenetre.findChildren<FenAddAlcool*>().isEmpty());
    auto* choix = trouver<QComboBox>(&fenetre, "choixAlcool");
    QCOMPARE(choix->count(), 2);
    QCOMPARE(choix->currentIndex(), 1);
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomAlcool")->text(), QStringLiteral("Vanilline"));
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "pourcentageAlcool")->value(), garde);
    QVERIFY(trouver<QCheckBox>(&fenetre, "epuiseAlcool")->isChecked());
    QVERIFY(!trouver<QCheckBox>(&fenetre, "commanderAlcool")->isChecked());
    // Adding leaves the file alone; only a save would write the new entry.
    QVERIFY(!dossier.lire(fichierAlcools).contains("Vanilline"));

    // Added but not saved: closing asks about it.
    repondeur.attendreBoite(ModificationsNonEnregistrees::titre(),
                            ModificationsNonEnregistrees::texte(false, false, true),
                            QMessageBox::Warning, QMessageBox::Cancel);
    // The box is answered with Cancel, so close() must return false and the window stay open. Only
    // the third flag of the expected text is set, as the additives are the only list changed.
    QVERIFY(!fenetre.close());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
}

// The title column serves for the warning box, which bears the same title as the dialog it belongs
// to.
void TestAjoutBaseAlcool::refus_data()
{
    QTest::addColumn<QString>("boutonFenetre");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("message");

    QTest::newRow("base") << QStringLiteral("boutonAjouterBase") << QStringLiteral("Ajout d'une base")
                          << QStringLiteral("Vous devez entrer un nom pour la base");
    QTest::newRow("additif") << QStringLiteral("boutonAjouterAlcool")
                             << QStringLiteral("Ajout d'un additif")
                             << QStringLiteral("Vous devez entrer un nom d'additif");
}

// An empty name is refused with a warning over the dialog, which stays open;
// closing it then adds nothing.
void TestAjoutBaseAlcool::refus()
{
    QFETCH(QString, boutonFenetre);
    QFETCH(QString, titre);
    QFETCH(QString, message);

    DossierApplicationTemporaire dossier;
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    // The press runs from the dialog's own loop so that its warning is
    // answered; the dialog then comes back to the front.
    repondeur.attendreDialogue([](QWidget* dialogue) {
        // Needed for the base, whose preset name would be accepted; the additive's name is already
        // empty.
        trouver<QLineEdit>(dialogue, "saisieNom")->clear();
        QTimer::singleShot(0, dialogue, [dialogue]() { cliquer(dialogue, "boutonAjouter"); });
    });
    repondeur.attendreBoite(titre, message, QMessageBox::Warning);
    bool encoreOuvert = false;
    // A second answer for the same dialog, used once the warning has closed. The queue is
    // therefore dialog, warning, dialog, and this order matters.
    repondeur.attendreDialogue([&encoreOuvert](QWidget* dialogue) {
        encoreOuvert = dialogue->isVisible();
        cliquer(dialogue, "boutonFermer");
    });
    cliquer(&fenetre, qPrintable(boutonFenetre));
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QVERIFY(encoreOuvert);
    // No catalogue was written to the folder, so both lists start empty and a single entry added
    // by mistake would show in the count.
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixBase")->count(), 0);
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixAlcool")->count(), 0);
}

// Covers both ways out of each dialog: its own button when parFermer is true, and the window's
// close when it is false.
void TestAjoutBaseAlcool::fermerSansAjouter_data()
{
    QTest::addColumn<QString>("boutonFenetre");
    QTest::addColumn<bool>("parFermer");

    QTest::newRow("base, Fermer") << QStringLiteral("boutonAjouterBase") << true;
    QTest::newRow("base, croix") << QStringLiteral("boutonAjouterBase") << false;
    QTest::newRow("additif, Fermer") << QStringLiteral("boutonAjouterAlcool") << true;
    QTest::newRow("additif, croix") << QStringLiteral("boutonAjouterAlcool") << false;
}

void TestAjoutBaseAlcool::fermerSansAjouter()
{
    QFETCH(QString, boutonFenetre);
    QFETCH(bool, parFermer);

    DossierApplicationTemporaire dossier;
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    repondeur.attendreDialogue([parFermer](QWidget* dialogue) {
        // A valid name is typed first, so that an entry wrongly added on closing would not be
        // stopped by the refusal of empty names.
        trouver<QLineEdit>(dialogue, "saisieNom")->setText(QStringLiteral("Pas ajouté"));
        if (parFermer)
            cliquer(dialogue, "boutonFermer");
        else
            dialogue->close();
    });
    cliquer(&fenetre, qPrintable(boutonFenetre));
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(trouver<QComboBox>(&fenetre, "choixBase")->count(), 0);
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixAlcool")->count(), 0);
    QVERIFY(fenetre.findChildren<QDialog*>().isEmpty());
    // No answer is queued for a question about unsaved changes: nothing was added, so the window
    // must close without asking.
    QVERIFY(fenetre.close());
}

// Creates the QApplication that widgets need, then runs the slots. The .moc file is included below
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestAjoutBaseAlcool)
#include "test_ajout_base_alcool.moc"
