// Adding a flavour: what the dialog is given (free number, brands), the dialog
// driven as a user would, its refusals, and what the main window does with
// what it hands over.

#include "app/MaFenetre.h"
#include "catalogue/ListeAromes.h"
#include "editing/FenAddArome.h"
#include "editing/PreparationAjoutArome.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/EntreesCatalogue.h"
#include "support/RepondeurDialogues.h"
#include "support/TexteSurDisque.h"
#include "support/TrouverWidget.h"
#include "support/ValeursAjoutArome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace EntreesCatalogue;

namespace {

// Relative to the temporary application folder: `ecrire` and `lire` both take it in this form.
const QString fichierAromes = QStringLiteral("ressources/bases/aromes.txt");
// Shared by the check of the window title and by the warnings, which carry the same title as the
// dialog.
const QString titreDialogue = QStringLiteral("Ajout d'un arôme");

// Each pair gives a number and a brand; the other fields are constant, since the functions tested
// here are checked on numbers and brands alone.
void remplir(ListeAromes& liste, const QList<QPair<int, QString>>& aromes)
{
    for (const auto& a : aromes)
        liste.ajouter(a.first, "Nom", false, false, a.second.toUtf8().toStdString(), 10.0f, "img.png", 0);
}

// The values the main window hands to the dialog, the next number being 7.
struct Valeurs : ValeursAjoutArome
{
    Valeurs()
        : ValeursAjoutArome(QStringLiteral("/nulle/part/img/"))
    {
        // Runs after the base has set 1. A value other than that default lets a refusal show that
        // the caller's number was left alone.
        numero = 7;
    }
};

// In the tests the values are declared before the scoped pointer that owns the dialog, so they are
// destroyed after it and its pointers stay valid.
FenAddArome* creerDialogue(Valeurs& v, const QStringList& marques = {}, float volumeGoutte = 0.025f)
{
    return v.creerDialogue(marques, volumeGoutte);
}

// The click runs the connected slots before it returns, so a press that opens a modal box blocks
// here until the box is answered. Announce the box first.
void cliquer(QWidget* dialogue, const char* bouton)
{
    trouver<QPushButton>(dialogue, bouton)->click();
}

} // namespace

// QtTest runs the private slots in order, and a slot with a `_data` twin once per row. The tests
// use either the dialog alone, over a `Valeurs`, or a whole `MaFenetre`. In the second case the
// temporary folder is declared before the window, so it is in place when the window is built and
// outlives it.
class TestAjoutArome : public QObject
{
    Q_OBJECT

private slots:
    void numeroLibre_data();
    void numeroLibre();
    void marquesConnues();
    void gouttesEnPourcentage_data();
    void gouttesEnPourcentage();
    void dialogueALouverture();
    void marqueTresLongue();
    void doseEnGouttesOuEnPourcentage();
    void refus_data();
    void refus();
    void ajoutCommeUnUtilisateur();
    void fermerSansAjouterNajouteRien_data();
    void fermerSansAjouterNajouteRien();
    void refusPuisFermer();
    void ajoutDansUneListeVide();
    void imageAuNomSurDeuxLignesGardeeApresRedemarrage();
};

void TestAjoutArome::numeroLibre_data()
{
    QTest::addColumn<QList<int>>("numeros");
    QTest::addColumn<int>("libre");

    QTest::newRow("1, 2, 4") << QList<int>{1, 2, 4} << 3;
    QTest::newRow("catalogue vide") << QList<int>{} << 1;
    QTest::newRow("des 0 ne comptent pas") << QList<int>{0, 0} << 1;
    // 1, 2 and 3 are taken, so 4 is the first gap: neither the order of the records nor the
    // repeated 2 may shift the result.
    QTest::newRow("désordre, doublons") << QList<int>{3, 1, 2, 2, 5} << 4;
    QTest::newRow("1 libre") << QList<int>{2, 3} << 1;
}

void TestAjoutArome::numeroLibre()
{
    QFETCH(QList<int>, numeros);
    QFETCH(int, libre);

    // The brand is the same everywhere because only the numbers matter here.
    QList<QPair<int, QString>> aromes;
    for (int n : numeros)
        aromes << qMakePair(n, QStringLiteral("M"));
    ListeAromes liste;
    remplir(liste, aromes);
    QCOMPARE(PreparationAjoutArome::premierNumeroLibre(liste), libre);
}

void TestAjoutArome::marquesConnues()
{
    ListeAromes liste;
    // Covers a repeated brand, two spellings that differ by case, a missing brand and an accented
    // initial.
    remplir(liste, {{1, QStringLiteral("Zeta")},
                    {2, QStringLiteral("alpha")},
                    {3, QStringLiteral("Beta")},
                    {4, QStringLiteral("Zeta")},
                    {5, QStringLiteral("beta")},
                    {6, QString()},
                    {7, QStringLiteral("Épice")}});
    // Seven records give six brands: the second "Zeta" merges, while "Beta" and "beta" stay apart.
    // The order is that of the character codes: empty first, then capitals, then small letters,
    // then "É", whose code lies after those of the ASCII letters.
    QCOMPARE(PreparationAjoutArome::marquesConnues(liste),
             (QStringList{QString(), QStringLiteral("Beta"), QStringLiteral("Zeta"),
                          QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("Épice")}));
    // No record gives an empty list, not a list holding one empty brand.
    const ListeAromes vide;
    QCOMPARE(PreparationAjoutArome::marquesConnues(vide), QStringList());
}

void TestAjoutArome::gouttesEnPourcentage_data()
{
    QTest::addColumn<int>("gouttes");
    QTest::addColumn<float>("volume");
    QTest::addColumn<float>("pourcentage");

    // The percentage is that of the drops in 10 ml: 10 drops of 0.025 ml make 0.25 ml, so 2.5 %.
    // With drops of 0.05 ml the same count makes 0.5 ml, so 5 %.
    QTest::newRow("10 gouttes") << 10 << 0.025f << 2.5f;
    QTest::newRow("40 gouttes, le maximum") << 40 << 0.025f << 10.0f;
    QTest::newRow("3 gouttes") << 3 << 0.025f << 0.75f;
    QTest::newRow("gouttes de 0.05 ml") << 10 << 0.05f << 5.0f;
}

void TestAjoutArome::gouttesEnPourcentage()
{
    QFETCH(int, gouttes);
    QFETCH(float, volume);
    QFETCH(float, pourcentage);

    // QCOMPARE compares floats with a relative tolerance, so the rounding of 0.025f does not fail
    // a row.
    QCOMPARE(PreparationAjoutArome::pourcentageDepuisGouttes(gouttes, volume), pourcentage);
}

void TestAjoutArome::dialogueALouverture()
{
    Valeurs v;
    // Above what the number field accepts: the field must show 999, its highest value, instead of
    // 1200.
    v.numero = 1200;
    const QScopedPointer<FenAddArome> dialogue(
        creerDialogue(v, {QStringLiteral("Beta"), QStringLiteral("Zeta"), QStringLiteral("alpha")}));

    QCOMPARE(dialogue->windowTitle(), titreDialogue);
    // Without this hint, Windows draws no "?" button in the title bar.
    QVERIFY(!dialogue->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // The default picture is written into the caller's value as soon as the dialog is built,
    // before any press, whereas the name still waits for "Ajouter".
    QCOMPARE(v.image, QStringLiteral("/nulle/part/img/eliquid.png"));
    QVERIFY(v.nom.isEmpty());

    auto* marque = trouver<QComboBox>(dialogue.data(), "saisieMarque");
    QVERIFY(marque->isEditable());
    QCOMPARE(marque->count(), 3);
    // The brands keep the order they were given in, and the first is preselected.
    QCOMPARE(marque->currentText(), QStringLiteral("Beta"));
    QCOMPARE(trouver<QSpinBox>(dialogue.data(), "saisieNumero")->value(), 999);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter typed in a field
    // would then press one of them.
    for (const char* bouton : {"boutonImage", "boutonAjouter", "boutonFermer"}) {
        QVERIFY(!trouver<QPushButton>(dialogue.data(), bouton)->autoDefault());
        QVERIFY(!trouver<QPushButton>(dialogue.data(), bouton)->isDefault());
    }
    QCOMPARE(trouver<QPushButton>(dialogue.data(), "boutonImage")->text(),
             QStringLiteral("Selectionner une image"));
}

// A known brand of 1000 characters widens the dialog no more than one of 100.
void TestAjoutArome::marqueTresLongue()
{
    // The phrase has 23 characters; 44 copies make 1012, cut to exactly 1000.
    const QString longue = QStringLiteral("Verger d'Odile et fils ").repeated(44).left(1000);
    Valeurs v;
    const QScopedPointer<FenAddArome> dialogue(creerDialogue(v, {QStringLiteral("Beta"), longue}));
    // The reference dialog gets its own values, because a dialog writes into those it is given.
    Valeurs w;
    const QScopedPointer<FenAddArome> reference(creerDialogue(w, {QStringLiteral("Beta"), longue.left(100)}));
    // Both hints are compared: one sets the width at opening, the other the width below which the
    // layout will not let the dialog shrink.
    QCOMPARE(dialogue->sizeHint().width(), reference->sizeHint().width());
    QCOMPARE(dialogue->minimumSizeHint().width(), reference->minimumSizeHint().width());
}

void TestAjoutArome::doseEnGouttesOuEnPourcentage()
{
    Valeurs v;
    const QScopedPointer<FenAddArome> dialogue(creerDialogue(v));
    auto* pourcentage = trouver<QDoubleSpinBox>(dialogue.data(), "saisiePourcentage");
    auto* gouttes = trouver<QSpinBox>(dialogue.data(), "saisieGouttes");

    // The two fields exclude each other: a value above zero in one disables the other, and going
    // back to zero frees it. The test walks both directions.
    pourcentage->setValue(0.5);
    QVERIFY(!gouttes->isEnabled());
    pourcentage->setValue(0.0);
    QVERIFY(gouttes->isEnabled());
    gouttes->setValue(3);
    QVERIFY(!pourcentage->isEnabled());
    gouttes->setValue(0);
    QVERIFY(pourcentage->isEnabled());
}

void TestAjoutArome::refus_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<double>("pourcentage");
    QTest::addColumn<int>("gouttes");
    QTest::addColumn<QString>("message");

    QTest::newRow("sans nom") << QString() << 5.0 << 0 << QStringLiteral("Vous devez entrer un nom d'arôme");
    // With both missing, the name is the one reported: only one warning comes, and the name goes
    // before the dose.
    QTest::newRow("sans nom ni dosage") << QString() << 0.0 << 0
                                        << QStringLiteral("Vous devez entrer un nom d'arôme");
    QTest::newRow("sans dosage") << QStringLiteral("Menthe") << 0.0 << 0
                                 << QStringLiteral("Vous devez entrer un dosage");
}

// A refused press warns, hands nothing over and leaves the dialog open with
// its fields as typed.
void TestAjoutArome::refus()
{
    QFETCH(QString, nom);
    QFETCH(double, pourcentage);
    QFETCH(int, gouttes);
    QFETCH(QString, message);

    Valeurs v;
    const QScopedPointer<FenAddArome> dialogue(creerDialogue(v));
    // Shown without `exec()`, so the test keeps control and can fill the fields itself; the
    // visibility check further down also needs the dialog on screen.
    dialogue->show();
    trouver<QLineEdit>(dialogue.data(), "saisieNom")->setText(nom);
    trouver<QDoubleSpinBox>(dialogue.data(), "saisiePourcentage")->setValue(pourcentage);
    trouver<QSpinBox>(dialogue.data(), "saisieGouttes")->setValue(gouttes);
    // Differs from the initial 0, so the checks can tell a note kept in the field from a note
    // handed over.
    trouver<QSpinBox>(dialogue.data(), "saisieNote")->setValue(4);

    RepondeurDialogues repondeur;
    // Announced before the press, which returns only once the warning has been closed.
    repondeur.attendreBoite(titreDialogue, message, QMessageBox::Warning);
    cliquer(dialogue.data(), "boutonAjouter");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    // The caller's values must still be the initial ones, even for the fields that were validly
    // filled, such as the note.
    QVERIFY(v.nom.isEmpty());
    QCOMPARE(v.numero, 7);
    QCOMPARE(v.pourcentage, 0.0f);
    QCOMPARE(v.note, 0);
    QVERIFY(dialogue->isVisible());
    QCOMPARE(trouver<QLineEdit>(dialogue.data(), "saisieNom")->text(), nom);
    QCOMPARE(trouver<QSpinBox>(dialogue.data(), "saisieNote")->value(), 4);
}

// Type, tick, press "Ajouter" twice, then "Fermer": one flavour is added, with
// the second values, at the end of the selector, selected and shown.
void TestAjoutArome::ajoutCommeUnUtilisateur()
{
    DossierApplicationTemporaire dossier;
    // Numbers 1, 2 and 4 are taken and 0 does not count, so the dialog must propose 3. "Zeta"
    // appears twice but must be offered once.
    dossier.ecrire(fichierAromes, arome(1, QStringLiteral("Abricot"), QStringLiteral("Zeta"))
                                      + arome(2, QStringLiteral("Banane"), QStringLiteral("alpha"))
                                      + arome(4, QStringLiteral("Cassis"), QStringLiteral("Beta"))
                                      + arome(0, QStringLiteral("Datte"), QStringLiteral("Zeta")));
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    // A QPointer turns null when its object is destroyed, which lets the test check later that the
    // dialog was deleted and not merely hidden.
    QPointer<QWidget> dialogueVu;
    QStringList marquesProposees;
    // Stays at -1 if the action never runs, which the comparison with 3 would then catch.
    int numeroPropose = -1;
    // Capturing by reference is sound because the action runs during the click on
    // `boutonAjouterArome`, while these locals are still alive.
    repondeur.attendreDialogue([&](QWidget* dialogue) {
        dialogueVu = dialogue;
        numeroPropose = trouver<QSpinBox>(dialogue, "saisieNumero")->value();
        auto* marque = trouver<QComboBox>(dialogue, "saisieMarque");
        for (int i = 0; i < marque->count(); ++i)
            marquesProposees << marque->itemText(i);
        // The preselected text is added after the items, hence the fourth entry, a second "Beta",
        // in the expected list.
        marquesProposees << marque->currentText();

        trouver<QLineEdit>(dialogue, "saisieNom")->setText(QStringLiteral("Menthe"));
        trouver<QDoubleSpinBox>(dialogue, "saisiePourcentage")->setValue(5.0);
        trouver<QCheckBox>(dialogue, "caseEpuise")->setChecked(true);
        // The dialog stays open after an accepted press, so the fields can be changed and pressed
        // again; the second press replaces the values of the first.
        cliquer(dialogue, "boutonAjouter");

        trouver<QLineEdit>(dialogue, "saisieNom")->setText(QStringLiteral("Menthe glaciale"));
        marque->setEditText(QStringLiteral("Nouvelle marque"));
        // Back to zero first: the 5 % left from the first press keeps the drops field disabled.
        // The dose then comes from 10 drops, that is 2.5 %.
        trouver<QDoubleSpinBox>(dialogue, "saisiePourcentage")->setValue(0.0);
        trouver<QSpinBox>(dialogue, "saisieGouttes")->setValue(10);
        trouver<QSpinBox>(dialogue, "saisieNote")->setValue(4);
        // Unticked again, to show that the second press also overwrites a true with a false.
        trouver<QCheckBox>(dialogue, "caseEpuise")->setChecked(false);
        trouver<QCheckBox>(dialogue, "caseCommander")->setChecked(true);
        cliquer(dialogue, "boutonAjouter");
        cliquer(dialogue, "boutonFermer");
    });
    // Queued behind the dialog, since both appear during the same click: the confirmation comes
    // once the dialog has been closed.
    repondeur.attendreBoite(QStringLiteral("Ajout effectué"),
                            QStringLiteral("Enregistrez la liste pour conserver la base d'arômes."),
                            QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonAjouterArome")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(numeroPropose, 3);
    QCOMPARE(marquesProposees, (QStringList{QStringLiteral("Beta"), QStringLiteral("Zeta"),
                                            QStringLiteral("alpha"), QStringLiteral("Beta")}));
    // The dialog is gone once the slot is over.
    QVERIFY(dialogueVu.isNull());
    // Checked from the window's side too, so that repeated additions do not pile up dialogs among
    // its children.
    QVERIFY(fenetre.findChildren<FenAddArome*>().isEmpty());

    auto* choix = trouver<QComboBox>(&fenetre, "choixArome");
    QCOMPARE(choix->count(), 5);
    // The selector held four flavours, so the new one is fifth, at index 4.
    QCOMPARE(choix->currentIndex(), 4);
    QCOMPARE(choix->itemText(4), QStringLiteral("Menthe glaciale"));
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomArome")->text(), QStringLiteral("Menthe glaciale"));
    QCOMPARE(trouver<QLineEdit>(&fenetre, "marqueArome")->text(), QStringLiteral("Nouvelle marque"));
    QCOMPARE(trouver<QSpinBox>(&fenetre, "numeroArome")->value(), 3);
    // The 10 drops converted: 10 x 0.025 ml is 0.25 ml in 10 ml. The 5 % of the first press must
    // not survive.
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "pourcentageArome")->value(), 2.5);
    QCOMPARE(trouver<QSpinBox>(&fenetre, "noteArome")->value(), 4);
    QVERIFY(!trouver<QCheckBox>(&fenetre, "epuiseArome")->isChecked());
    QVERIFY(trouver<QCheckBox>(&fenetre, "commanderArome")->isChecked());
    QVERIFY(!trouver<QLabel>(&fenetre, "imageArome")->pixmap(Qt::ReturnByValue).isNull());

    // In memory only until saved; saved, the flavour keeps the default picture.
    QVERIFY(!dossier.lire(fichierAromes).contains("Menthe"));
    // The same answerer serves again: its queue was emptied by the addition, and this box is now
    // the only one expected.
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                            QStringLiteral("Liste d'arômes enregistrée."), QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonSauverAromes")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // Only the end of the file is compared, as the new record is the last. The picture is saved by
    // its file name alone, although the dialog hands over a path with its folder.
    QVERIFY(dossier.lire(fichierAromes)
                .endsWith(texteSurDisque("[NUMERO]=3\n[NOM]=Menthe glaciale\n[FABRICANT]=Nouvelle marque\n"
                                         "[POURCENTAGE]=2.5\n[IMAGE]=eliquid.png\n[0STOCK]=0\n[COMMANDE]=1\n"
                                         "[NOTE]=4\n\n")));
}

void TestAjoutArome::fermerSansAjouterNajouteRien_data()
{
    QTest::addColumn<bool>("parFermer"); // "Fermer", or the window's close button
    QTest::newRow("Fermer") << true;
    QTest::newRow("croix de la fenêtre") << false;
}

void TestAjoutArome::fermerSansAjouterNajouteRien()
{
    QFETCH(bool, parFermer);

    DossierApplicationTemporaire dossier;
    dossier.ecrire(fichierAromes, arome(1, QStringLiteral("Abricot")));
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    repondeur.attendreDialogue([parFermer](QWidget* dialogue) {
        // Name and dose are both valid, so the flavour is left out only because "Ajouter" was
        // never pressed.
        trouver<QLineEdit>(dialogue, "saisieNom")->setText(QStringLiteral("Pas ajouté"));
        trouver<QDoubleSpinBox>(dialogue, "saisiePourcentage")->setValue(5.0);
        if (parFermer)
            cliquer(dialogue, "boutonFermer");
        else
            dialogue->close();
    });
    // No confirmation is announced: if the window showed one, the answerer would record it as an
    // error and the check below would fail.
    trouver<QPushButton>(&fenetre, "boutonAjouterArome")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(trouver<QComboBox>(&fenetre, "choixArome")->count(), 1);
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomArome")->text(), QStringLiteral("Abricot"));
    QVERIFY(fenetre.findChildren<FenAddArome*>().isEmpty());
    // Nothing to save either.
    QVERIFY(fenetre.close());
}

// Inside the running dialog: a refused press keeps it open; closing it then
// adds nothing.
void TestAjoutArome::refusPuisFermer()
{
    // No catalogue is written here, so the window starts with an empty list.
    DossierApplicationTemporaire dossier;
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    // The press is made from the dialog's own event loop, so that its warning
    // is answered; the dialog then comes back to the front for the next step.
    repondeur.attendreDialogue([](QWidget* dialogue) {
        trouver<QLineEdit>(dialogue, "saisieNom")->setText(QStringLiteral("Menthe"));
        // The pointer is copied, since the parameter is gone when the timer fires. Passing the
        // dialog as context drops the call if the dialog is destroyed first.
        QTimer::singleShot(0, dialogue, [dialogue]() { cliquer(dialogue, "boutonAjouter"); });
    });
    repondeur.attendreBoite(titreDialogue, QStringLiteral("Vous devez entrer un dosage"),
                            QMessageBox::Warning);
    QString nomApresRefus;
    // The third expectation meets the same dialog again, once its warning is closed, and reads the
    // name before leaving.
    repondeur.attendreDialogue([&nomApresRefus](QWidget* dialogue) {
        nomApresRefus = trouver<QLineEdit>(dialogue, "saisieNom")->text();
        cliquer(dialogue, "boutonFermer");
    });
    trouver<QPushButton>(&fenetre, "boutonAjouterArome")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(nomApresRefus, QStringLiteral("Menthe"));
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixArome")->count(), 0);
    // The text the window shows when the catalogue has no flavour, which confirms that it is still
    // empty.
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomArome")->text(), QStringLiteral("Liste vide"));
}

// The first flavour of an empty catalogue: number 1, no brand to offer, and a
// percentage of 100 handed over but refused by the record.
void TestAjoutArome::ajoutDansUneListeVide()
{
    DossierApplicationTemporaire dossier;
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    int numeroPropose = -1;
    // A count cannot be negative, so -1 would reveal that the action never ran; 0 is the real
    // answer expected.
    int marquesProposees = -1;
    repondeur.attendreDialogue([&](QWidget* dialogue) {
        numeroPropose = trouver<QSpinBox>(dialogue, "saisieNumero")->value();
        marquesProposees = trouver<QComboBox>(dialogue, "saisieMarque")->count();
        trouver<QLineEdit>(dialogue, "saisieNom")->setText(QStringLiteral("Premier"));
        trouver<QDoubleSpinBox>(dialogue, "saisiePourcentage")->setValue(100.0);
        cliquer(dialogue, "boutonAjouter");
        cliquer(dialogue, "boutonFermer");
    });
    repondeur.attendreBoite(QStringLiteral("Ajout effectué"),
                            QStringLiteral("Enregistrez la liste pour conserver la base d'arômes."),
                            QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonAjouterArome")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(numeroPropose, 1);
    QCOMPARE(marquesProposees, 0);
    // The first record takes index 0 and becomes the selection.
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixArome")->currentIndex(), 0);
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomArome")->text(), QStringLiteral("Premier"));
    QCOMPARE(trouver<QLineEdit>(&fenetre, "marqueArome")->text(), QString());
    // The flavour is added all the same, but its percentage stays at 0 instead of 100.
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "pourcentageArome")->value(), 0.0);
}

// A picture whose file name holds a line break is imported under a name on
// one line, so that the flavour still shows it after its catalogue is saved
// and the program started again.
void TestAjoutArome::imageAuNomSurDeuxLignesGardeeApresRedemarrage()
{
#ifdef Q_OS_WIN
    QSKIP("a Windows file name cannot hold a line break: no such picture can be chosen there");
#endif
    DossierApplicationTemporaire dossier;
    dossier.ecrire(fichierAromes, arome(1, QStringLiteral("Abricot")));
    QImage vert(16, 16, QImage::Format_RGB32);
    vert.fill(Qt::green);
    // Saving an image does not create missing folders, so this one is made first.
    QVERIFY(QDir().mkpath(dossier.cheminDe(QStringLiteral("choix"))));
    const QString choisi = dossier.cheminDe(QStringLiteral("choix/fraise\ndes bois.png"));
    QVERIFY(vert.save(choisi, "PNG"));

    {
        // The inner block ends the first run: its window and answerer are destroyed before the
        // second window reads the saved catalogue.
        RepondeurDialogues repondeur;
        MaFenetre fenetre;
        repondeur.attendreDialogue([&](QWidget* dialogue) {
            // The path goes straight to the dialog, without a press on `boutonImage`.
            qobject_cast<FenAddArome*>(dialogue)->importerImageChoisie(choisi);
            trouver<QLineEdit>(dialogue, "saisieNom")->setText(QStringLiteral("Fraise"));
            trouver<QDoubleSpinBox>(dialogue, "saisiePourcentage")->setValue(5.0);
            cliquer(dialogue, "boutonAjouter");
            cliquer(dialogue, "boutonFermer");
        });
        repondeur.attendreBoite(QStringLiteral("Ajout effectué"),
                                QStringLiteral("Enregistrez la liste pour conserver la base d'arômes."),
                                QMessageBox::Information);
        trouver<QPushButton>(&fenetre, "boutonAjouterArome")->click();
        repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                                QStringLiteral("Liste d'arômes enregistrée."), QMessageBox::Information);
        trouver<QPushButton>(&fenetre, "boutonSauverAromes")->click();
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    }
    // The line break became a space. The catalogue holds one field per line, so a raw break would
    // have cut the name in two. Plain "\n" is enough here because the test is skipped on Windows.
    QVERIFY(dossier.lire(fichierAromes).contains("[IMAGE]=fraise des bois.png\n"));

    // Started again: the new flavour shows its picture, without any message.
    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    // "Abricot" is at index 0 and the saved "Fraise" follows it at 1.
    trouver<QComboBox>(&fenetre, "choixArome")->setCurrentIndex(1);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomArome")->text(), QStringLiteral("Fraise"));
    const QImage panneau = trouver<QLabel>(&fenetre, "imageArome")->pixmap(Qt::ReturnByValue).toImage();
    // The 16 x 16 picture is shown enlarged to 100 x 100.
    QCOMPARE(panneau.size(), QSize(100, 100));
    // The picture is one plain colour, so scaling cannot alter its centre: green there proves that
    // this picture is shown, not another.
    QCOMPARE(panneau.pixelColor(50, 50), QColor(Qt::green));
}

// Supplies `main` with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAjoutArome)
#include "test_ajout_arome.moc"
