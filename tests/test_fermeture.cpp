// Closing the main window with changes not saved: the question, its three
// answers, and a save that fails on the way out.

#include "app/MaFenetre.h"
#include "catalogue/SuiviCatalogue.h"
#include "editing/ModificationsNonEnregistrees.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/EntreesCatalogue.h"
#include "support/RepondeurDialogues.h"
#include "support/TexteSurDisque.h"
#include "support/TrouverWidget.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace EntreesCatalogue;

namespace {

// These paths are relative to the temporary folder. They serve for writing and reading through it,
// and cheminDe() turns them into full paths where a test handles the file itself.
const QString fichierAromes = QStringLiteral("ressources/bases/aromes.txt");
const QString fichierBases = QStringLiteral("ressources/bases/bases.txt");
const QString fichierAlcools = QStringLiteral("ressources/bases/alcools.txt");
// The reminder shown after a change is applied and the confirmation of a save share this title, so
// only the message tells them apart.
const QString titreModification = QStringLiteral("Modification effectuée");

// Catalogues as a hand-edited file may hold them, with a comment line that a
// save would drop: a file that was rewritten shows it.
void ecrireCatalogues(const DossierApplicationTemporaire& dossier)
{
    // Two flavours, two bases and a single additive: removing one flavour or base leaves a record
    // to look for in the saved file, while removing the additive empties its list.
    dossier.ecrire(fichierAromes, "# mes aromes\n" + arome(1, QStringLiteral("Abricot"))
                                      + arome(2, QStringLiteral("Banane")));
    dossier.ecrire(fichierBases, "# mes bases\n" + base(QStringLiteral("Base 50/50"), 50, 3)
                                     + base(QStringLiteral("Base 30/70"), 30, 6));
    dossier.ecrire(fichierAlcools, "# mes additifs\n" + alcool(QStringLiteral("Sucralose"), QStringLiteral("1.5")));
}

// Takes the expected question from the same function as the window. The tests that use it check
// which lists are named; the wording itself is checked only in texteDeLaQuestion().
QString question(bool aromes, bool bases, bool alcools)
{
    return ModificationsNonEnregistrees::texte(aromes, bases, alcools);
}

// click() runs the whole reaction of the window, including any modal box it opens. The answers to
// those boxes must be announced to the responder before this is called.
void cliquer(MaFenetre& fenetre, const char* bouton)
{
    trouver<QPushButton>(&fenetre, bouton)->click();
}

// To be called before a click on an "apply" button, which brings up this reminder. The "remove"
// buttons do not show it, so it must not be announced for them.
void attendreRappel(RepondeurDialogues& repondeur)
{
    repondeur.attendreBoite(titreModification,
                            QStringLiteral("Enregistrez la liste pour conserver les modifications."),
                            QMessageBox::Information);
}

} // namespace

class TestFermeture : public QObject
{
    Q_OBJECT

private slots:
    void texteDeLaQuestion_data();
    void texteDeLaQuestion();
    void sansModificationRienNestDemande();
    void chaqueModificationEstRetenue_data();
    void chaqueModificationEstRetenue();
    void reponses_data();
    void reponses();
    void enregistrementQuiEchoue();
};

// The flags say which lists have unsaved changes, and the rows cover the three ways of joining
// names: one alone, two with "et", and three with a comma and then "et".
void TestFermeture::texteDeLaQuestion_data()
{
    QTest::addColumn<bool>("aromes");
    QTest::addColumn<bool>("bases");
    QTest::addColumn<bool>("alcools");
    QTest::addColumn<QString>("listes");

    QTest::newRow("arômes") << true << false << false << QStringLiteral("la liste d'arômes");
    QTest::newRow("additifs") << false << false << true << QStringLiteral("la liste d'additifs");
    QTest::newRow("bases et additifs")
        << false << true << true << QStringLiteral("la liste de bases et la liste d'additifs");
    QTest::newRow("les trois")
        << true << true << true
        << QStringLiteral("la liste d'arômes, la liste de bases et la liste d'additifs");
}

void TestFermeture::texteDeLaQuestion()
{
    QFETCH(bool, aromes);
    QFETCH(bool, bases);
    QFETCH(bool, alcools);
    QFETCH(QString, listes);

    // The full sentence is written out here, so a change of wording in the application has to be
    // repeated in this test.
    QCOMPARE(question(aromes, bases, alcools),
             QStringLiteral("Des modifications de ") + listes
                 + QStringLiteral(" n'ont pas été enregistrées.\n"
                                  "Voulez-vous les enregistrer avant de quitter ?"));
    QCOMPARE(ModificationsNonEnregistrees::titre(), QStringLiteral("Modifications non enregistrées"));
}

// Browsing, or changing a panel without applying, leaves nothing unsaved; a
// change saved with its button is not asked about again.
void TestFermeture::sansModificationRienNestDemande()
{
    DossierApplicationTemporaire dossier;
    ecrireCatalogues(dossier);
    // Made before the window, and so destroyed after it: it is there for any box the window may
    // open during its whole life.
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    trouver<QComboBox>(&fenetre, "choixArome")->setCurrentIndex(1);
    // This edit is never applied. If typing alone counted as a change, the close below would ask
    // about the bases.
    trouver<QLineEdit>(&fenetre, "nomBase")->setText(QStringLiteral("Pas appliqué"));
    attendreRappel(repondeur);
    // The flavour is applied without having been edited. That is enough to bring up the reminder,
    // and the save that follows is what clears the change.
    cliquer(fenetre, "boutonModifierArome");
    repondeur.attendreBoite(titreModification, QStringLiteral("Liste d'arômes enregistrée."),
                            QMessageBox::Information);
    cliquer(fenetre, "boutonSauverAromes");

    // No question was announced for this close. It must go through at once, and the responder's
    // report must have nothing to complain about.
    QVERIFY(fenetre.close());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
}

// Each row lists the buttons to press, then the lists that the question must name. The last row
// touches two catalogues, to show that a second change does not replace the first.
void TestFermeture::chaqueModificationEstRetenue_data()
{
    QTest::addColumn<QStringList>("boutons");
    QTest::addColumn<bool>("aromes");
    QTest::addColumn<bool>("bases");
    QTest::addColumn<bool>("alcools");

    QTest::newRow("appliquer un arôme") << QStringList{QStringLiteral("boutonModifierArome")} << true
                                        << false << false;
    QTest::newRow("retirer une base") << QStringList{QStringLiteral("boutonRetirerBase")} << false
                                      << true << false;
    QTest::newRow("appliquer un additif, retirer un arôme")
        << QStringList{QStringLiteral("boutonModifierAlcool"), QStringLiteral("boutonRetirerArome")}
        << true << false << true;
}

void TestFermeture::chaqueModificationEstRetenue()
{
    QFETCH(QStringList, boutons);
    QFETCH(bool, aromes);
    QFETCH(bool, bases);
    QFETCH(bool, alcools);

    DossierApplicationTemporaire dossier;
    ecrireCatalogues(dossier);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    for (const QString& bouton : boutons) {
        if (bouton.startsWith(QLatin1String("boutonModifier")))
            attendreRappel(repondeur);
        // The pointer from qPrintable() lives until the end of the statement, which is long enough
        // because cliquer() uses it before returning.
        cliquer(fenetre, qPrintable(bouton));
    }
    // Cancelling keeps the row simple: nothing is saved, no other box follows, and close() returns
    // false because the window refused the event.
    repondeur.attendreBoite(ModificationsNonEnregistrees::titre(), question(aromes, bases, alcools),
                            QMessageBox::Warning, QMessageBox::Cancel);
    QVERIFY(!fenetre.close());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
}

// The answer is carried as an int and turned back into a button in reponses(). The two flags give
// the outcome: only cancelling keeps the window open, and only saving touches the files.
void TestFermeture::reponses_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("fermee");
    QTest::addColumn<bool>("enregistre");

    QTest::newRow("Annuler") << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("Quitter sans enregistrer") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("Enregistrer") << int(QMessageBox::Save) << true << true;
}

void TestFermeture::reponses()
{
    QFETCH(int, reponse);
    QFETCH(bool, fermee);
    QFETCH(bool, enregistre);

    DossierApplicationTemporaire dossier;
    ecrireCatalogues(dossier);
    // The files are read back as they are on disk, so that the later comparison is byte for byte
    // and includes the comment line that a save would drop.
    const QByteArray aromesAvant = dossier.lire(fichierAromes);
    const QByteArray basesAvant = dossier.lire(fichierBases);
    const QByteArray alcoolsAvant = dossier.lire(fichierAlcools);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    trouver<QLineEdit>(&fenetre, "nomArome")->setText(QStringLiteral("Abricot sec"));
    attendreRappel(repondeur);
    cliquer(fenetre, "boutonModifierArome");
    // Removes the only additive. With the flavour applied just before, two lists are now changed
    // and the bases are not, as the question must say.
    cliquer(fenetre, "boutonRetirerAlcool");

    repondeur.attendreBoite(ModificationsNonEnregistrees::titre(), question(true, false, true),
                            QMessageBox::Warning, QMessageBox::StandardButton(reponse));
    // Saving brings one confirmation for each changed list, flavours and additives. None is
    // announced for the bases, which must not be saved.
    if (enregistre) {
        repondeur.attendreBoite(titreModification, QStringLiteral("Liste d'arômes enregistrée."),
                                QMessageBox::Information);
        repondeur.attendreBoite(titreModification, QStringLiteral("Liste d'additifs enregistrée."),
                                QMessageBox::Information);
    }
    QCOMPARE(fenetre.close(), fermee);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    // The base catalogue had no change: it is never rewritten.
    QCOMPARE(dossier.lire(fichierBases), basesAvant);
    if (enregistre) {
        // The text searched for contains a line ending, so it goes through texteSurDisque() to
        // take the form it has in the file.
        QVERIFY(dossier.lire(fichierAromes).contains(texteSurDisque("[NOM]=Abricot sec\n")));
        // The list has no additive left, so the saved file is empty; the comment line is gone as
        // well.
        QCOMPARE(dossier.lire(fichierAlcools), QByteArray());
    } else {
        QCOMPARE(dossier.lire(fichierAromes), aromesAvant);
        QCOMPARE(dossier.lire(fichierAlcools), alcoolsAvant);
    }

    // The question's buttons speak French whatever translation is loaded.
    if (!fermee) {
        // Only the cancelled row gets here. Its window is still open with the same unsaved
        // changes, so a second close asks the question again.
        QString textes;
        repondeur.attendreDialogue([&textes](QWidget* dialogue) {
            auto* boite = qobject_cast<QMessageBox*>(dialogue);
            for (auto bouton : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                textes += boite->button(bouton)->text() + QLatin1Char('|');
            // The box has to be answered here, otherwise close() would not return. Cancelling
            // again is why that close is expected to fail.
            boite->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!fenetre.close());
        QCOMPARE(textes, QStringLiteral("Enregistrer|Quitter sans enregistrer|Annuler|"));
    }
}

// A catalogue that cannot be written keeps the window open, after its usual
// error box; the others are saved all the same, and the next close asks only
// about the one still unsaved.
void TestFermeture::enregistrementQuiEchoue()
{
    DossierApplicationTemporaire dossier;
    ecrireCatalogues(dossier);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    // Each button removes the entry selected at the start: Abricot for the flavours, and Base
    // 30/70 for the bases although it comes second in the file.
    cliquer(fenetre, "boutonRetirerArome");
    cliquer(fenetre, "boutonRetirerBase");
    // The flavour file's place is taken by a folder: it cannot be written.
    QVERIFY(QFile::remove(dossier.cheminDe(fichierAromes)));
    QVERIFY(QDir().mkpath(dossier.cheminDe(fichierAromes)));

    repondeur.attendreBoite(ModificationsNonEnregistrees::titre(), question(true, true, false),
                            QMessageBox::Warning, QMessageBox::Save);
    // The folder is a change to the file: replacing it is agreed to.
    repondeur.attendreBoiteCommencant(SuiviCatalogue::titreQuestion(), QString(), QMessageBox::Warning,
                                      QMessageBox::Yes);
    repondeur.attendreBoite(QString(),
                            QStringLiteral("Modification non prise en compte, vérifier l'accès au fichier ")
                                + dossier.cheminDe(fichierAromes),
                            QMessageBox::Critical);
    // This box is expected after the error about the flavours: one failed save does not stop the
    // next list from being saved.
    repondeur.attendreBoite(titreModification, QStringLiteral("Liste de bases enregistrée."),
                            QMessageBox::Information);
    // Although the answer was to save, the window stays open, since closing would lose the flavour
    // change that could not be written.
    QVERIFY(!fenetre.close());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(!dossier.lire(fichierBases).contains("Base 30/70"));

    // Frees the path, so that the file can be created again. The catalogue is now missing from the
    // disk, which also differs from what was loaded, so the question about a changed file is
    // expected once more.
    QVERIFY(QDir(dossier.cheminDe(fichierAromes)).removeRecursively());
    // The bases are no longer named: their save succeeded and cleared their change.
    repondeur.attendreBoite(ModificationsNonEnregistrees::titre(), question(true, false, false),
                            QMessageBox::Warning, QMessageBox::Save);
    repondeur.attendreBoiteCommencant(SuiviCatalogue::titreQuestion(), QString(), QMessageBox::Warning,
                                      QMessageBox::Yes);
    repondeur.attendreBoite(titreModification, QStringLiteral("Liste d'arômes enregistrée."),
                            QMessageBox::Information);
    QVERIFY(fenetre.close());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // The removal made before the failed save was kept in memory and reaches the disk now: Abricot
    // is gone and Banane is still there.
    QVERIFY(!dossier.lire(fichierAromes).contains("Abricot"));
    QVERIFY(dossier.lire(fichierAromes).contains(texteSurDisque("[NOM]=Banane\n")));
}

QTEST_MAIN(TestFermeture)
#include "test_fermeture.moc"
