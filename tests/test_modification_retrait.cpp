// Apply and remove in the real main window: what reaches the records (seen
// through the panel once the entry is shown again, and through the file once
// the list is saved), the selector, the messages, and the display and label
// that follow a removal.

#include "app/MaFenetre.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/EntreesCatalogue.h"
#include "support/RepondeurDialogues.h"
#include "support/TexteSurDisque.h"
#include "support/TrouverWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace EntreesCatalogue;

namespace {

// Paths inside the temporary application folder. The rows of valeursNonTouchees also carry one of
// them, which then decides the panel and the buttons the test uses.
const QString fichierAromes = QStringLiteral("ressources/bases/aromes.txt");
const QString fichierBases = QStringLiteral("ressources/bases/bases.txt");
const QString fichierAlcools = QStringLiteral("ressources/bases/alcools.txt");

// Apply and save both answer under this title; only the text of the box tells them apart.
const QString titreModification = QStringLiteral("Modification effectuée");
// The text of the apply box, the same for the three panels. Each save has a text of its own.
const QString rappelModification = QStringLiteral("Enregistrez la liste pour conserver les modifications.");

// Loaded in name order: Abricot, Banane, Cassis.
void ecrireTroisAromes(const DossierApplicationTemporaire& dossier)
{
    // Written as Cassis, Abricot, Banane on purpose, so that the indexes used by the tests (0, 1,
    // 2 for Abricot, Banane, Cassis) hold only if loading sorts by name.
    dossier.ecrire(fichierAromes,
                   arome(3, QStringLiteral("Cassis"), QStringLiteral("Marque C"), QStringLiteral("12.5"),
                         QStringLiteral("eliquid.png"), 4, 1, 0)
                       + arome(1, QStringLiteral("Abricot"), QStringLiteral("Marque A"),
                               QStringLiteral("10"), QStringLiteral("eliquid.png"), 3, 0, 1)
                       + arome(2, QStringLiteral("Banane"), QStringLiteral("Marque B"),
                               QStringLiteral("8"), QStringLiteral("eliquid.png"), 2, 0, 0));
}

// Takes the picture the preview label holds now, without composing anything. It is brought to
// ARGB32 because QImage equality also depends on the format: two pictures that look the same in
// different formats would not compare equal.
QImage etiquetteAffichee(const MaFenetre& fenetre)
{
    return trouver<QLabel>(&fenetre, "apercuEtiquette")
        ->pixmap(Qt::ReturnByValue)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The label template, bare: what an empty flavour list shows.
QImage modeleEtiquette()
{
    // Same conversion as in etiquetteAffichee, so that the two can be compared directly.
    return QImage(QStringLiteral(":/etiquette.png")).convertToFormat(QImage::Format_ARGB32);
}

// The label that a composition of the window's present state gives.
QImage etiquetteRecomposee(MaFenetre& fenetre)
{
    // Qt finds the slot by its name at run time, so renaming it breaks this call without a compile
    // error. The call recomposes the preview of the window itself, so a caller that wants the
    // earlier picture has to take it first.
    bool resultat = false;
    QMetaObject::invokeMethod(&fenetre, "creerEtiquette", Q_RETURN_ARG(bool, resultat));
    return etiquetteAffichee(fenetre);
}

// Goes through the selector as a user would. QComboBox signals only a real change of index:
// choosing the entry already selected does not show it again, which is why some tests go to
// another entry and come back.
void selectionner(MaFenetre& fenetre, const char* selecteur, int index)
{
    trouver<QComboBox>(&fenetre, selecteur)->setCurrentIndex(index);
}

} // namespace

// The slots ending in _data supply the rows of the test they are named after. Each row builds its
// own folder, responder and window, so a removal or a save in one cannot affect the next.
class TestModificationRetrait : public QObject
{
    Q_OBJECT

private slots:
    void retirerArome_data();
    void retirerArome();
    void retirerBaseEtAdditif();
    void listeVide_data();
    void listeVide();
    void appliquerArome();
    void appliquerBase();
    void appliquerAdditif();
    void valeursNonTouchees_data();
    void valeursNonTouchees();
    void nicotineTapee_data();
    void nicotineTapee();
};

// After a removal the selector stays at the same index, where the next entry has moved in, and
// steps back by one only when the last was removed. With three flavours, removing 1 leaves index 1
// on Cassis, removing 2 gives index 1 on Banane, removing 0 leaves index 0 on Banane.
void TestModificationRetrait::retirerArome_data()
{
    QTest::addColumn<int>("nombre"); // flavours in the catalogue
    QTest::addColumn<int>("retire"); // index removed
    QTest::addColumn<int>("selectionApres");
    QTest::addColumn<QString>("nomApres");
    QTest::addColumn<QStringList>("restants");

    QTest::newRow("milieu") << 3 << 1 << 1 << QStringLiteral("Cassis")
                            << QStringList{QStringLiteral("Abricot"), QStringLiteral("Cassis")};
    QTest::newRow("dernier") << 3 << 2 << 1 << QStringLiteral("Banane")
                             << QStringList{QStringLiteral("Abricot"), QStringLiteral("Banane")};
    QTest::newRow("premier") << 3 << 0 << 0 << QStringLiteral("Banane")
                             << QStringList{QStringLiteral("Banane"), QStringLiteral("Cassis")};
    // Removing the only flavour leaves index -1, and the name field then holds the words "Liste
    // vide" in place of a flavour.
    QTest::newRow("seul") << 1 << 0 << -1 << QStringLiteral("Liste vide") << QStringList{};
}

void TestModificationRetrait::retirerArome()
{
    QFETCH(int, nombre);
    QFETCH(int, retire);
    QFETCH(int, selectionApres);
    QFETCH(QString, nomApres);
    QFETCH(QStringList, restants);

    DossierApplicationTemporaire dossier;
    if (nombre == 3)
        ecrireTroisAromes(dossier);
    else
        dossier.ecrire(fichierAromes, arome(5, QStringLiteral("Seul"), QStringLiteral("Unique")));
    // Kept to prove later that removing alone does not touch the file.
    const QByteArray fichierAvant = dossier.lire(fichierAromes);

    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    auto* choix = trouver<QComboBox>(&fenetre, "choixArome");
    selectionner(fenetre, "choixArome", retire);
    // Taken after the selection and before the removal, so it shows the label of the flavour about
    // to go.
    const QImage etiquetteAvant = etiquetteAffichee(fenetre);

    // Created after the selection above, so that only the changes caused by the removal are
    // counted. QOverload picks the signal carrying the index, as Qt 5 also has one of the same
    // name carrying the text.
    QSignalSpy changements(choix, QOverload<int>::of(&QComboBox::currentIndexChanged));
    trouver<QPushButton>(&fenetre, "boutonRetirerArome")->click();

    QStringList entrees;
    for (int i = 0; i < choix->count(); ++i)
        entrees << choix->itemText(i);
    QCOMPARE(entrees, restants);
    QCOMPARE(choix->currentIndex(), selectionApres);
    // Exactly one change is wanted in every row. In "milieu" the index is 1 before and after, yet
    // the entry behind it is new and must be announced; a second signal would mean the panel is
    // shown twice for one removal.
    QCOMPARE(changements.count(), 1);
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomArome")->text(), nomApres);
    // The empty state is more than a missing selection: the brand field repeats "Liste vide", the
    // number falls to 0 and the out-of-stock box is ticked.
    if (selectionApres < 0) {
        QCOMPARE(trouver<QLineEdit>(&fenetre, "marqueArome")->text(), QStringLiteral("Liste vide"));
        QCOMPARE(trouver<QSpinBox>(&fenetre, "numeroArome")->value(), 0);
        QVERIFY(trouver<QCheckBox>(&fenetre, "epuiseArome")->isChecked());
    }

    // The label shown is the one of the new selection, composed once the
    // panel showed it: composing again now gives the same picture, and an
    // emptied list shows the bare template.
    const QImage etiquetteApres = etiquetteAffichee(fenetre);
    // The picture on screen was saved first, because the call on this line replaces it. If the
    // label had been composed before the panel changed, it would still carry the removed flavour
    // and the two would differ.
    QCOMPARE(etiquetteRecomposee(fenetre), etiquetteApres);
    if (selectionApres < 0)
        QCOMPARE(etiquetteApres, modeleEtiquette());
    // A label that carries the flavour (anything but the bare template)
    // changes with it.
    if (etiquetteAvant != modeleEtiquette())
        QVERIFY(etiquetteApres != etiquetteAvant);

    // Removal asks nothing, reminds nothing and leaves the file alone.
    QCOMPARE(repondeur.boitesVues(), QStringList());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // Compares every byte with the file as it was before the window was built.
    QCOMPARE(dossier.lire(fichierAromes), fichierAvant);

    // The list itself was shortened: saving writes the remaining flavours.
    repondeur.attendreBoite(titreModification, QStringLiteral("Liste d'arômes enregistrée."),
                            QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonSauverAromes")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    const QByteArray ecrit = dossier.lire(fichierAromes);
    // Counts the records, so a removed flavour still being written is caught even though the loop
    // below only looks for those that remain. In the "seul" row the count must be 0.
    QCOMPARE(ecrit.count("[NOM]="), restants.size());
    // The line break is part of the text looked for, so a longer name that merely starts the same
    // does not match. texteSurDisque puts the expected text in the form it has on disk.
    for (const QString& nom : restants)
        QVERIFY2(ecrit.contains(texteSurDisque((QStringLiteral("[NOM]=") + nom + QLatin1Char('\n')).toUtf8())), ecrit.constData());
}

// Covers the two other lists in one window: a base removed with another behind it, then the last
// base, then the only additive.
void TestModificationRetrait::retirerBaseEtAdditif()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(fichierBases, base(QStringLiteral("Base 30/70"), 30, 6)
                                     + base(QStringLiteral("Base 50/50"), 50, 3));
    dossier.ecrire(fichierAlcools, alcool(QStringLiteral("Sucralose"), QStringLiteral("1.5")));
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    // Removing the first base shows the one that took its place.
    trouver<QPushButton>(&fenetre, "boutonRetirerBase")->click();
    // The first base was the selected one, since no selection was made after loading. Its
    // neighbour takes over index 0, and the name, PG and nicotine must all be those of Base 50/50.
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixBase")->count(), 1);
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixBase")->currentIndex(), 0);
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomBase")->text(), QStringLiteral("Base 50/50"));
    QCOMPARE(trouver<QSpinBox>(&fenetre, "pgBase")->value(), 50);
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "nicotineBase")->value(), 3.0);

    // Then the last one: the empty state, PG driven to 100 through VG's 0.
    trouver<QPushButton>(&fenetre, "boutonRetirerBase")->click();
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixBase")->count(), 0);
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomBase")->text(), QStringLiteral("Liste vide"));
    QCOMPARE(trouver<QSpinBox>(&fenetre, "pgBase")->value(), 100);
    QCOMPARE(trouver<QSpinBox>(&fenetre, "vgBase")->value(), 0);

    // The additive panel has its own empty state: same words in the name, and a dose of 0.
    trouver<QPushButton>(&fenetre, "boutonRetirerAlcool")->click();
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixAlcool")->count(), 0);
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomAlcool")->text(), QStringLiteral("Liste vide"));
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "pourcentageAlcool")->value(), 0.0);

    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
}

void TestModificationRetrait::listeVide_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("texte");

    // Inside this function these strings hide the EntreesCatalogue functions of the same names
    // that the other tests call. For one list, apply and remove share the same message, hence
    // three texts for six rows.
    const QString arome = QStringLiteral("La liste des arômes est vide.");
    const QString base = QStringLiteral("La liste de bases est vide.");
    const QString additif = QStringLiteral("La liste des additifs est vide.");
    QTest::newRow("retirer arôme") << QStringLiteral("boutonRetirerArome") << arome;
    QTest::newRow("retirer base") << QStringLiteral("boutonRetirerBase") << base;
    QTest::newRow("retirer additif") << QStringLiteral("boutonRetirerAlcool") << additif;
    QTest::newRow("appliquer arôme") << QStringLiteral("boutonModifierArome") << arome;
    QTest::newRow("appliquer base") << QStringLiteral("boutonModifierBase") << base;
    QTest::newRow("appliquer additif") << QStringLiteral("boutonModifierAlcool") << additif;
}

// On an empty list, apply and remove both say so and change nothing: no
// selector entry appears, and nothing is left to save when quitting.
void TestModificationRetrait::listeVide()
{
    QFETCH(QString, bouton);
    QFETCH(QString, texte);

    // No catalogue is written into this folder, so the three lists start empty.
    DossierApplicationTemporaire dossier;
    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    // A name typed into an empty panel is not applied to anything.
    for (const char* champ : {"nomArome", "nomBase", "nomAlcool"})
        trouver<QLineEdit>(&fenetre, champ)->setText(QStringLiteral("Nouveau"));

    repondeur.attendreBoite(QStringLiteral("Liste vide"), texte, QMessageBox::Information);
    // The row gives the name of the button as text. The pointer from qPrintable lives until the
    // end of the full expression, long enough for the lookup.
    trouver<QPushButton>(&fenetre, qPrintable(bouton))->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    // The three selectors are checked whichever button was clicked, so an entry added to the wrong
    // list would show too.
    for (const char* choix : {"choixArome", "choixBase", "choixAlcool"}) {
        QCOMPARE(trouver<QComboBox>(&fenetre, choix)->count(), 0);
        QCOMPARE(trouver<QComboBox>(&fenetre, choix)->currentIndex(), -1);
    }
    // close() returns false when the window refuses to close. No question about unsaved changes
    // was announced to the responder, so one appearing here would be reported on the next line.
    QVERIFY(fenetre.close());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
}

// Changes every field listed here on the middle entry, applies, and looks at three places in turn:
// the selector, the file, then the panel after the entry has been left and chosen again.
void TestModificationRetrait::appliquerArome()
{
    DossierApplicationTemporaire dossier;
    ecrireTroisAromes(dossier);
    const QByteArray fichierAvant = dossier.lire(fichierAromes);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    selectionner(fenetre, "choixArome", 1); // Banane

    trouver<QLineEdit>(&fenetre, "nomArome")->setText(QStringLiteral("Banane mûre"));
    trouver<QLineEdit>(&fenetre, "marqueArome")->setText(QStringLiteral("Verger"));
    trouver<QSpinBox>(&fenetre, "numeroArome")->setValue(1); // Abricot's number: allowed
    // A dose of 100 is accepted by the box but not by the record. The rest of the test follows
    // this value: still 100 in the box just after apply, 0 once the entry is shown again.
    trouver<QDoubleSpinBox>(&fenetre, "pourcentageArome")->setValue(100.0);
    trouver<QSpinBox>(&fenetre, "noteArome")->setValue(5);
    trouver<QCheckBox>(&fenetre, "epuiseArome")->setChecked(true);
    trouver<QCheckBox>(&fenetre, "commanderArome")->setChecked(true);

    repondeur.attendreBoite(titreModification, rappelModification, QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonModifierArome")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    auto* choix = trouver<QComboBox>(&fenetre, "choixArome");
    // Applying renames the entry where it stands: the selection stays on index 1 and its neighbour
    // Abricot keeps its name.
    QCOMPARE(choix->currentIndex(), 1);
    QCOMPARE(choix->itemText(1), QStringLiteral("Banane mûre"));
    QCOMPARE(choix->itemText(0), QStringLiteral("Abricot"));
    // The panel is not shown again: the box keeps the value the record refused.
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "pourcentageArome")->value(), 100.0);
    // Apply works in memory only; writing the file is left to the save button.
    QCOMPARE(dossier.lire(fichierAromes), fichierAvant);

    // Shown again, the entry shows what the record holds.
    selectionner(fenetre, "choixArome", 0);
    // The detour through index 0 is needed because index 1 was already selected, and choosing it
    // directly would not refill the panel.
    selectionner(fenetre, "choixArome", 1);
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomArome")->text(), QStringLiteral("Banane mûre"));
    QCOMPARE(trouver<QLineEdit>(&fenetre, "marqueArome")->text(), QStringLiteral("Verger"));
    QCOMPARE(trouver<QSpinBox>(&fenetre, "numeroArome")->value(), 1);
    // Neither the 100 typed nor the 8 read from the file: a dose the record refuses ends as 0.
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "pourcentageArome")->value(), 0.0);
    QCOMPARE(trouver<QSpinBox>(&fenetre, "noteArome")->value(), 5);
    QVERIFY(trouver<QCheckBox>(&fenetre, "epuiseArome")->isChecked());
    QVERIFY(trouver<QCheckBox>(&fenetre, "commanderArome")->isChecked());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
}

// Follows one base through apply, save and a fresh display. The nicotine is never edited, so its
// 100 must come out of the file as it went in.
void TestModificationRetrait::appliquerBase()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(fichierBases, base(QStringLiteral("Forte"), 30, 100));
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    // The nicotine box shows the record's 100 as it is.
    auto* nicotine = trouver<QDoubleSpinBox>(&fenetre, "nicotineBase");
    QCOMPARE(nicotine->value(), 100.0);

    trouver<QLineEdit>(&fenetre, "nomBase")->setText(QStringLiteral("Forte 70"));
    // VG normally follows PG, the two adding up to 100, so this moves it to 30.
    trouver<QSpinBox>(&fenetre, "pgBase")->setValue(70);
    {
        // VG out of step with PG: only PG counts.
        auto* vg = trouver<QSpinBox>(&fenetre, "vgBase");
        // With its signals blocked, VG can be set to 5 without driving PG to 95. The braces around
        // this block end the blocking before the rest of the test, which needs the two boxes
        // linked again.
        const QSignalBlocker bloque(vg);
        vg->setValue(5);
    }
    trouver<QCheckBox>(&fenetre, "commanderBase")->setChecked(true);

    repondeur.attendreBoite(titreModification, rappelModification, QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonModifierBase")->click();
    // The selector takes the new name at apply, before anything is saved.
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixBase")->itemText(0), QStringLiteral("Forte 70"));

    repondeur.attendreBoite(titreModification, QStringLiteral("Liste de bases enregistrée."),
                            QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonSauverBases")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    const QByteArray ecrit = dossier.lire(fichierBases);
    // PG from the PG box, the nicotine untouched.
    const QByteArray attendu = texteSurDisque(QByteArrayLiteral("[NOM]=Forte 70\n[TAUXPG]=70\n[TAUXNICO]=100\n[0STOCK]=0\n[COMMANDE]=1\n"));
    QVERIFY2(ecrit.contains(attendu), ecrit.constData());

    // With a single base there is no other entry to go to and come back from, so the display slot
    // is called by name instead.
    QMetaObject::invokeMethod(&fenetre, "afficherBase", Q_ARG(int, 0));
    QCOMPARE(trouver<QSpinBox>(&fenetre, "pgBase")->value(), 70);
    // Worked out from the stored PG, 100 - 70 = 30; the 5 forced into the box earlier is gone.
    QCOMPARE(trouver<QSpinBox>(&fenetre, "vgBase")->value(), 30);
}

// Same path as for a flavour, on the second of two additives so that a change applied to the wrong
// index would show.
void TestModificationRetrait::appliquerAdditif()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(fichierAlcools, alcool(QStringLiteral("Sucralose"), QStringLiteral("1.5"))
                                       + alcool(QStringLiteral("Vanilline"), QStringLiteral("2")));
    const QByteArray fichierAvant = dossier.lire(fichierAlcools);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    selectionner(fenetre, "choixAlcool", 1);

    trouver<QLineEdit>(&fenetre, "nomAlcool")->setText(QStringLiteral("Vanille"));
    // As with flavours, the record does not take 100: the entry shows 0 when it comes back, not
    // the 2 from the file.
    trouver<QDoubleSpinBox>(&fenetre, "pourcentageAlcool")->setValue(100.0);
    trouver<QCheckBox>(&fenetre, "epuiseAlcool")->setChecked(true);
    repondeur.attendreBoite(titreModification, rappelModification, QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonModifierAlcool")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(trouver<QComboBox>(&fenetre, "choixAlcool")->itemText(1), QStringLiteral("Vanille"));
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixAlcool")->currentIndex(), 1);
    // The rename, the dose and the tick are in memory only at this point.
    QCOMPARE(dossier.lire(fichierAlcools), fichierAvant);

    selectionner(fenetre, "choixAlcool", 0);
    selectionner(fenetre, "choixAlcool", 1);
    QCOMPARE(trouver<QLineEdit>(&fenetre, "nomAlcool")->text(), QStringLiteral("Vanille"));
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "pourcentageAlcool")->value(), 0.0);
    QVERIFY(trouver<QCheckBox>(&fenetre, "epuiseAlcool")->isChecked());
    // This box was not touched before apply, so it must come back as it was loaded.
    QVERIFY(!trouver<QCheckBox>(&fenetre, "commanderAlcool")->isChecked());
}

// Each row picks a stored value that is awkward to show or to read back, then names a check box of
// the same panel to change instead. The saved file must still hold the awkward value exactly as
// written.
void TestModificationRetrait::valeursNonTouchees_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("champ");     // the one field changed, a check box
    // Pairs are separated by spaces, so neither a name nor a value may contain one. Decimals are
    // written with a point, whatever separator the box displays. Empty means that the row checks
    // no displayed value.
    QTest::addColumn<QString>("montre");    // what the fields show, as "name=value"
    QTest::addColumn<QByteArray>("garde");  // what the saved file keeps
    // The part before the first "=" names the field that must carry the tooltip; the rest is
    // looked for inside it.
    QTest::addColumn<QString>("infobulle"); // "field=part of its tooltip", or empty

    QTest::newRow("numéro 5000, 12.345 %")
        << fichierAromes
        << arome(5000, QStringLiteral("Abricot"), QStringLiteral("Verger"), QStringLiteral("12.345"))
        << "epuiseArome"
        << "numeroArome=5000 pourcentageArome=12.345"
        << QByteArray("[NUMERO]=5000\n[NOM]=Abricot\n[FABRICANT]=Verger\n[POURCENTAGE]=12.345\n") << "";
    // The five decimals must survive: writing back a dose shortened to fit the panel would alter
    // it.
    QTest::newRow("dose tirée de gouttes")
        << fichierAromes << arome(7, QStringLiteral("Abricot"), QStringLiteral("Verger"), QStringLiteral("1.66667"))
        << "commanderArome"
        << "pourcentageArome=1.66667"
        << QByteArray("[NUMERO]=7\n[NOM]=Abricot\n[FABRICANT]=Verger\n[POURCENTAGE]=1.66667\n") << "";
    // Too small for the box to show, so the row leaves the displayed value out and relies on the
    // tooltip, which must give the dose as the file writes it.
    QTest::newRow("dose que le champ ne peut montrer")
        << fichierAromes << arome(7, QStringLiteral("Abricot"), QStringLiteral("Verger"), QStringLiteral("1e-07"))
        << "commanderArome"
        << ""
        << QByteArray("[POURCENTAGE]=1e-07\n") << "pourcentageArome=1e-07 %";
    // A whole nicotine is shown with one decimal, "100.0", while the file must keep "100".
    QTest::newRow("nicotine 100") << fichierBases << base(QStringLiteral("Forte"), 30, 100) << "epuiseBase"
                                  << "nicotineBase=100.0" << QByteArray("[TAUXPG]=30\n[TAUXNICO]=100\n") << "";
    QTest::newRow("nicotine 1000") << fichierBases << base(QStringLiteral("Pure"), 100, 1000) << "epuiseBase"
                                   << "nicotineBase=1000.0" << QByteArray("[TAUXPG]=100\n[TAUXNICO]=1000\n") << "";
    // A nicotine shows with the decimals the file gives it, one at least.
    QTest::newRow("nicotine 2.25") << fichierBases << base(QStringLiteral("Douce"), 50, QStringLiteral("2.25"))
                                   << "epuiseBase"
                                   << "nicotineBase=2.25" << QByteArray("[TAUXPG]=50\n[TAUXNICO]=2.25\n") << "";
    // The box rounds 1.1234567 to six decimals, 1.123457. The tooltip gives all seven, with a
    // comma, and the file must keep them even though another field was applied.
    QTest::newRow("nicotine que le champ ne peut montrer")
        << fichierBases << base(QStringLiteral("Douce"), 50, QStringLiteral("1.1234567")) << "commanderBase"
        << "nicotineBase=1.123457" << QByteArray("[TAUXPG]=50\n[TAUXNICO]=1.1234567\n")
        << "nicotineBase=1,1234567 mg/ml";
    // The box can only show 0.0 for a text that is not a number. Applying another field must not
    // turn "6mg" into 0, so the original text has to be kept beside the number.
    QTest::newRow("nicotine illisible") << fichierBases << base(QStringLiteral("Douce"), 50, QStringLiteral("6mg"))
                                        << "epuiseBase"
                                        << "nicotineBase=0.0" << QByteArray("[TAUXPG]=50\n[TAUXNICO]=6mg\n")
                                        << "nicotineBase=« 6mg »";
    QTest::newRow("additif 0.125 %") << fichierAlcools << alcool(QStringLiteral("Sucralose"), QStringLiteral("0.125"))
                                     << "epuiseAlcool"
                                     << "pourcentageAlcool=0.125"
                                     << QByteArray("[POURCENTAGE]=0.125\n[0STOCK]=1\n") << "";
    // 40,008 characters, more than the 32,767 a QLineEdit accepts by default. Reading the name
    // back from the field would cut it short, so apply has to notice that the field was not
    // edited.
    const QString nomLong = QStringLiteral("Abricot ") + QString(40000, QLatin1Char('a'));
    QTest::newRow("nom plus long qu'un champ n'en prend")
        << fichierAromes << arome(7, nomLong) << "epuiseArome"
        << ""
        << (QStringLiteral("[NOM]=") + nomLong + QStringLiteral("\n")).toUtf8() << "";
}

// Applying a change to one field never changes a field the user did not
// touch, even where the field cannot show the stored value as it is: the
// saved file keeps it, byte for byte. A dose the field cannot show says so
// in its tooltip.
void TestModificationRetrait::valeursNonTouchees()
{
    QFETCH(QString, fichier);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, champ);
    QFETCH(QString, montre);
    QFETCH(QByteArray, garde);
    QFETCH(QString, infobulle);

    DossierApplicationTemporaire dossier;
    dossier.ecrire(fichier, contenu);
    RepondeurDialogues repondeur;
    // Only the unreadable nicotine row matches. Its box is announced before the window is built,
    // because it appears while the catalogue is being loaded.
    if (garde.contains("6mg"))
        repondeur.attendreBoiteCommencant(QStringLiteral("Nicotine illisible"),
                                          QStringLiteral("Le taux de nicotine d'une base de "), QMessageBox::Information);
    MaFenetre fenetre;
    // Comes before the click on the additive's check box further down: click() has no effect on a
    // disabled button, whereas the setChecked() used in appliquerAdditif works either way.
    if (fichier == fichierAlcools)
        trouver<QCheckBox>(&fenetre, "activerAlcool")->click();

    QStringList vus;
    // Rebuilds the row's "name=value" text from the real widgets. A name that matches no decimal
    // box is taken as a whole-number one. textFromValue keeps the decimals the box displays, and
    // the comma becomes a point so that the locale does not matter. An empty column gives no pair,
    // and two empty texts compare equal.
    for (const QString& paire : montre.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString nom = paire.section(QLatin1Char('='), 0, 0);
        if (auto* decimal = fenetre.findChild<QDoubleSpinBox*>(nom))
            vus << nom + QLatin1Char('=') + decimal->textFromValue(decimal->value()).replace(QLatin1Char(','), QLatin1Char('.'));
        else
            vus << nom + QLatin1Char('=') + QString::number(trouver<QSpinBox>(&fenetre, qPrintable(nom))->value());
    }
    QCOMPARE(vus.join(QLatin1Char(' ')), montre);
    // Both fields are checked in every row: the one named by the row must have its tooltip, and
    // the other must have none. With an empty column neither name matches, so both must be bare.
    for (const QString& nom : {QStringLiteral("pourcentageArome"), QStringLiteral("nicotineBase")}) {
        const QString bulle = trouver<QDoubleSpinBox>(&fenetre, qPrintable(nom))->toolTip();
        if (infobulle.section(QLatin1Char('='), 0, 0) == nom)
            QVERIFY2(bulle.contains(infobulle.section(QLatin1Char('='), 1)), qPrintable(bulle));
        else
            QVERIFY2(bulle.isEmpty(), qPrintable(bulle));
    }

    // The only edit of the test, made the way a user makes it.
    trouver<QCheckBox>(&fenetre, qPrintable(champ))->click();
    // The ending shared by the widget names of one panel. For a base it gives "boutonModifierBase"
    // to apply and, with an "s" added, "boutonSauverBases" to save.
    const QString panneau = fichier == fichierAromes  ? QStringLiteral("Arome")
                            : fichier == fichierBases ? QStringLiteral("Base")
                                                      : QStringLiteral("Alcool");
    // The message speaks of "additifs" where the widgets say "Alcool", so it cannot be built from
    // the panel's name.
    const QString liste = fichier == fichierAromes  ? QStringLiteral("Liste d'arômes enregistrée.")
                          : fichier == fichierBases ? QStringLiteral("Liste de bases enregistrée.")
                                                    : QStringLiteral("Liste d'additifs enregistrée.");
    repondeur.attendreBoite(titreModification, rappelModification, QMessageBox::Information);
    trouver<QPushButton>(&fenetre, qPrintable(QStringLiteral("boutonModifier") + panneau))->click();
    repondeur.attendreBoite(titreModification, liste, QMessageBox::Information);
    trouver<QPushButton>(&fenetre, qPrintable(QStringLiteral("boutonSauver") + panneau + QLatin1Char('s')))->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    const QByteArray ecrit = dossier.lire(fichier);
    // Only the start of the file goes into the failure message, because the row with the long name
    // writes more than 40,000 bytes.
    QVERIFY2(ecrit.contains(texteSurDisque(garde)), ecrit.left(300).constData());
}

// The counterpart of the rows above: here the nicotine itself is edited, and what was typed must
// replace the stored value in the file.
void TestModificationRetrait::nicotineTapee_data()
{
    QTest::addColumn<QByteArray>("avant"); // as bases.txt gives it
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QByteArray>("ecrit");

    QTest::newRow("virgule") << QByteArray("6") << QStringLiteral("1,5") << QByteArray("1.5");
    QTest::newRow("point") << QByteArray("6") << QStringLiteral("1.5") << QByteArray("1.5");
    // The previous value had a decimal, but a whole number is written back without one: "6", not
    // "6.0".
    QTest::newRow("entier, écrit comme avant") << QByteArray("1.5") << QStringLiteral("6") << QByteArray("6");
    // Typing over a value that could not be read replaces it.
    QTest::newRow("sur une valeur illisible") << QByteArray("6mg") << QStringLiteral("6") << QByteArray("6");
    // The decimals of the old value do not linger either: "2.5", not "2.50".
    QTest::newRow("sur deux décimales") << QByteArray("2.25") << QStringLiteral("2,5") << QByteArray("2.5");
}

// The panel's nicotine takes a decimal typed with "," or ".", which apply
// stores and the save writes with ".".
void TestModificationRetrait::nicotineTapee()
{
    QFETCH(QByteArray, avant);
    QFETCH(QString, tape);
    QFETCH(QByteArray, ecrit);

    DossierApplicationTemporaire dossier;
    // Passed as text, not as a number, so that a row can put "6mg" in the file.
    dossier.ecrire(fichierBases, base(QStringLiteral("Douce"), 50, QString::fromLatin1(avant)));
    RepondeurDialogues repondeur;
    // As in valeursNonTouchees, the warning comes during loading and has to be expected before the
    // window exists.
    if (avant == "6mg")
        repondeur.attendreBoiteCommencant(QStringLiteral("Nicotine illisible"),
                                          QStringLiteral("Le taux de nicotine d'une base de "), QMessageBox::Information);
    MaFenetre fenetre;

    auto* nicotine = trouver<QDoubleSpinBox>(&fenetre, "nicotineBase");
    // The typed keys then replace the whole content instead of being added to it.
    nicotine->selectAll();
    // Real key presses pass through the box's own input checks, which decide whether "," and "."
    // are accepted. Calling setValue would skip the very thing being tested.
    QTest::keyClicks(nicotine, tape);
    // Return makes the spin box take the typed text as its value.
    QTest::keyClick(nicotine, Qt::Key_Return);
    QCOMPARE(nicotine->value(), ecrit.toDouble());

    repondeur.attendreBoite(titreModification, rappelModification, QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonModifierBase")->click();
    repondeur.attendreBoite(titreModification, QStringLiteral("Liste de bases enregistrée."),
                            QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonSauverBases")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    const QByteArray fichier = dossier.lire(fichierBases);
    // The closing line break makes the match exact: "[TAUXNICO]=6" alone would also be found in
    // "6.0" or in an unchanged "6mg".
    QVERIFY2(fichier.contains(texteSurDisque("[TAUXNICO]=" + ecrit + "\n")), fichier.constData());
}

// Runs every slot of the class with a GUI application in place. The .moc that follows holds the
// meta-object code through which Qt Test finds those slots.
QTEST_MAIN(TestModificationRetrait)
#include "test_modification_retrait.moc"
