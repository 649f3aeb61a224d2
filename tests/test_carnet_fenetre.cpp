// The mixing journal and the stock from the window: the stock fields of the
// panels, noting a bottle from the preparation sheet (the journal entry, the
// stock taken, the bottles of boosters taken, the questions, a failure
// between the writes), and the journal's window.

#include "app/Emplacements.h"
#include "app/MaFenetre.h"
#include "catalogue/StockMl.h"
#include "editing/ChampStock.h"
#include "journal/Carnet.h"
#include "journal/EcritureGroupee.h"
#include "journal/FenCarnet.h"
#include "label/FenPreparation.h"
#include "label/ReglagesBoosters.h"
#include "planche/FenPlanche.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/Enfant.h"
#include "support/EntreesCatalogue.h"
#include "support/RepondeurDialogues.h"
#include "support/TexteSurDisque.h"
#include "support/TrouverWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <cstdlib>

namespace {

// These paths are relative to the root of the temporary application folder. The tests hand them to
// lire, ecrire and cheminDe of that folder, while preparer joins them to the root itself.
const QString aromesTxt = QStringLiteral("ressources/bases/aromes.txt");
const QString basesTxt = QStringLiteral("ressources/bases/bases.txt");
const QString alcoolsTxt = QStringLiteral("ressources/bases/alcools.txt");
const QString carnetTxt = QStringLiteral("ressources/carnet.txt");
const QString boostersIni = QStringLiteral("ressources/boosters.ini");

// The boosters' settings file with 20 mg/ml boosters in 10 ml bottles, on,
// and `stock` among its lines ("stock_flacons=3\n", or nothing).
QByteArray reglagesBoosters(const QByteArray& stock)
{
    // The count goes between two other settings, not at the end, so a test that compares the whole
    // file also proves that the count was rewritten in its place and that the lines around it kept
    // their bytes. With an empty `stock` the file simply has no count line, which stands for
    // boosters that are not counted.
    return "# Boosters de nicotine de Brumelle\nactifs=1\nflacon=10\nforce=20\npg_vg_separes=0\n" + stock
           + "taux_pg=50\n";
}

// A flavour record with stock lines after its usual ones.
QByteArray aromeAvecStock(const QString& nom, const QByteArray& lignes)
{
    // 12 is the flavour's number, found again in numeroArome once a bottle is noted, and "10" its
    // usual percentage, from which the doses of the tests follow: 30 ml at 10 % takes 3 ml of
    // flavour.
    QByteArray octets = EntreesCatalogue::arome(12, nom, QStringLiteral("Maison Lune"), QStringLiteral("10"));
    // The last byte is the newline of the blank line that closes the record. It is taken off so
    // that the added lines fall inside the record, then put back after them; appended as they are,
    // they would come after the record's end.
    octets.chop(1);
    return octets + lignes + "\n";
}

// Fraise des bois, 12 ml left, alert at 5 ml, 7 days of steeping; a 50/50
// base at 6 mg with 100 ml; an additive that tracks nothing.
void preparer(const QString& racine, const QByteArray& stockArome = "[STOCKML]=12\n[SEUILML]=5\n[MATURATION]=7\n")
{
    // QFile::open creates no folder, so ressources/bases must exist under `racine` before this
    // runs. A QVERIFY or QCOMPARE that fails here returns from the lambda alone: the failure is
    // recorded, and preparer goes on with the next file.
    const auto ecrire = [&racine](const QString& relatif, const QByteArray& octets) {
        QFile fichier(racine + QLatin1Char('/') + relatif);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        QCOMPARE(fichier.write(octets), octets.size());
    };
    ecrire(aromesTxt, aromeAvecStock(QStringLiteral("Fraise des bois"), stockArome));
    // A base at 6 mg/ml with 100 ml of stock, but neither threshold nor steeping time. Its closing
    // newline is cut for the same reason as in aromeAvecStock, so that [STOCKML] belongs to the
    // record.
    QByteArray base = EntreesCatalogue::base(QStringLiteral("Base 50/50"), 50, 6);
    base.chop(1);
    ecrire(basesTxt, base + "[STOCKML]=100\n\n");
    // No stock line at all: the fields of this additive must read "Non suivi", and noting a bottle
    // must leave its file alone.
    ecrire(alcoolsTxt, EntreesCatalogue::alcool(QStringLiteral("Menthol"), QStringLiteral("1")));
}

// Opens the preparation sheet, types `note`, presses "Noter la préparation"
// and closes the sheet once the recording is over, after `apres` has seen it.
void attendreNote(RepondeurDialogues& repondeur, const QString& note,
                  const std::function<void(FenPreparation&)>& apres = {})
{
    // This call just registers the answer and returns; the sheet opens later, when ouvrirFiche
    // presses the button. The note and the action are therefore captured by copy, as the
    // parameters are gone by the time the answer runs.
    repondeur.attendreDialogue([note, apres](QWidget* w) {
        // The sheet is held through a QPointer because the click below runs nested event loops for
        // its message boxes: if the sheet were destroyed meanwhile, the pointer turns null and the
        // later steps are skipped.
        QPointer<FenPreparation> fiche = qobject_cast<FenPreparation*>(w);
        if (!fiche) {
            w->close();
            return;
        }
        trouver<QLineEdit>(fiche, "noteCarnet")->setText(note);
        // The click waits for the next turn of the event loop. Pressed inside this answer, it
        // would open its message boxes while the answerer is still busy with the sheet, and they
        // would not be answered.
        QTimer::singleShot(0, fiche, [fiche, apres] {
            auto* bouton = trouver<QPushButton>(fiche, "boutonNoter");
            QVERIFY(bouton->isEnabled());
            bouton->click();
            // click() comes back once the recording and its boxes are over. At this point the
            // sheet still shows what the recording left in it, which is what `apres` looks at
            // before the sheet is closed.
            if (fiche && apres)
                apres(*fiche);
            if (fiche)
                fiche->reject();
        });
    });
}

void ouvrirFiche(MaFenetre& fenetre)
{
    // The click does not return until the sheet has been closed, so the sheet and the boxes that
    // follow have to be registered with the answerer before this call. What comes after it can
    // check files and fields straight away.
    trouver<QPushButton>(&fenetre, "boutonPreparation")->click();
}

QString lotDuJour(int sequence)
{
    // A batch is the day followed by a sequence number within that day: the first bottle of 2
    // January 2026 is 20260102-1, the second 20260102-2.
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') + QString::number(sequence);
}

QVector<EntreeCarnet> carnetSurDisque()
{
    // The journal is read again from the disk, not from the window, so the tests see what was
    // really written. The result of lire is not looked at: with no journal on the disk the list
    // stays empty, which noterInterrompu counts on for the steps that note nothing.
    QVector<EntreeCarnet> entrees;
    Carnet::lire(Carnet::chemin(), entrees);
    return entrees;
}

EntreeCarnet entree(const QString& lot, const QDateTime& date, const QString& arome, const QString& base,
                    const QString& note)
{
    // A complete entry that the tests then alter field by field. Quantities are in hundredths of a
    // millilitre, so 2000 is 20 ml. The ratio and the nicotine are those of a 50/50 base at 6
    // mg/ml with 10 % of flavour; percentage, ratio and nicotine are texts, as the journal keeps
    // them.
    EntreeCarnet e;
    e.date = date;
    e.lot = lot;
    e.nomArome = arome;
    e.marqueArome = QStringLiteral("Maison Lune");
    e.nomBase = base;
    e.quantiteCentiemes = 2000;
    e.pourcentageArome = QStringLiteral("10");
    e.ratio = QStringLiteral("55/45");
    e.nicotine = QStringLiteral("5.4");
    e.note = note;
    // Ready on the day it was made, as for a flavour with no steeping time. A test that needs a
    // bottle still steeping moves this date.
    e.pretLe = date.date();
    return e;
}

// Expects the journal's window and hands it to `action`, which closes it
// or lets a button close it.
void attendreCarnet(RepondeurDialogues& repondeur, const std::function<void(FenCarnet&)>& action)
{
    // The action runs inside the answer itself. One that presses a button opening another dialog
    // has to defer the click with a zero timer, as attendreNote does, or that dialog finds the
    // answerer still busy. A window of another type is closed so that the test fails on its report
    // instead of waiting.
    repondeur.attendreDialogue([action](QWidget* w) {
        auto* carnet = qobject_cast<FenCarnet*>(w);
        if (!carnet) {
            w->close();
            return;
        }
        action(*carnet);
    });
}

} // namespace

// The tests share no state through this class: a slot builds its own temporary folder, files and
// window, so it can run alone or in another order. Qt Test runs the private slots as tests and
// takes those ending in _data as the tables of rows for the slot of the same name, so a helper
// must not be declared among them.
class TestCarnetFenetre : public QObject
{
    Q_OBJECT

private slots:
    void champsStock();
    void champIntouche();
    void ajoutAvecStock();

    void noterLaPreparation();
    void valeursGardees();
    void stockInsuffisant_data();
    void stockInsuffisant();
    void modificationsNonEnregistrees_data();
    void modificationsNonEnregistrees();
    void catalogueChangeAilleurs();
    void boosters_data();
    void boosters();
    void reglagesBoostersIllisibles();
    void panneEntreLesEcritures_data();
    // The name of this slot is also written as text in its body, to run the same row in a child
    // process. Renaming the slot means changing that text too; the same goes for noterInterrompu.
    void panneEntreLesEcritures();
    void carnetIllisible_data();
    void carnetIllisible();

    void noterInterrompu_data();
    void noterInterrompu();
    void repriseImpossible_data();
    void repriseImpossible();

    void fenetreCarnet();
    void supprimerEtModifierNote();
    void preparationIllisible();
    void ecrituresRefusees();
    void refaireCeMelange();
    void refaireUneQuantiteDecimale();
    void etiquettesNonFaitesComptees();
};

// Follows the stock fields from the file to the panel, from the panel to the list in memory, and
// from there back to the file. Applying a change and saving the list are two separate steps with
// their own boxes, so the file is looked at after the save alone.
void TestCarnetFenetre::champsStock()
{
    // The order matters here and in the other tests: the folder first, then the files in it, then
    // the window, which reads the catalogues as it is built. Being destroyed in reverse, the
    // window is gone before its folder is.
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    MaFenetre fenetre;
    auto* stock = trouver<QDoubleSpinBox>(&fenetre, "stockArome");
    QCOMPARE(stock->value(), 12.0);
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "seuilArome")->value(), 5.0);
    QCOMPARE(trouver<QSpinBox>(&fenetre, "maturationArome")->value(), 7);
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "stockBase")->value(), 100.0);
    // Not tracked: its own words.
    auto* stockAlcool = trouver<QDoubleSpinBox>(&fenetre, "stockAlcool");
    QCOMPARE(stockAlcool->text(), QStringLiteral("Non suivi"));
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "seuilAlcool")->text(), QStringLiteral("Non suivi"));

    // A stock brought to 0 ticks "Épuisé", raised again unticks it; typed
    // with a decimal comma.
    RepondeurDialogues repondeur;
    // The box is registered before the click, since the click does not return until the box has
    // been answered. Registered afterwards, the answer would come too late.
    const auto appliquer = [&] {
        repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                                QStringLiteral("Enregistrez la liste pour conserver les modifications."),
                                QMessageBox::Information);
        trouver<QPushButton>(&fenetre, "boutonModifierArome")->click();
    };
    // Tracked but empty, which is not the same as untracked: 0 is a quantity and marks the flavour
    // as used up, whereas "Non suivi" lies below 0.
    stock->setValue(0);
    appliquer();
    QVERIFY(trouver<QCheckBox>(&fenetre, "epuiseArome")->isChecked());
    // Selecting the text first makes the typed characters replace the 0 shown instead of joining
    // it.
    stock->selectAll();
    QTest::keyClicks(stock, QStringLiteral("7,5"));
    // Makes the field take the typed text as its value now, without relying on a change of focus
    // or the Enter key.
    stock->interpretText();
    QCOMPARE(stock->value(), 7.5);
    appliquer();
    QVERIFY(!trouver<QCheckBox>(&fenetre, "epuiseArome")->isChecked());
    // Back to "Non suivi": the entry no longer tracks its stock.
    trouver<QDoubleSpinBox>(&fenetre, "seuilArome")->setValue(-1);
    // The threshold was set to -1, the value the field shows as "Non suivi". Once applied, the
    // flavour has no threshold, and the saved record below has no [SEUILML] line where it used to
    // read 5.
    appliquer();
    // Checked before the next phase so that a missing or unexpected box is reported where it
    // happened. The report gives the reason, which a bare failed condition would not.
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    repondeur.attendreBoite(QStringLiteral("Modification effectuée"), QStringLiteral("Liste d'arômes enregistrée."),
                            QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonSauverAromes")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    const QByteArray octets = dossier.lire(aromesTxt);
    // Typed as 7,5 but written as 7.5: the file has a decimal point whatever the user types. The
    // record ends the file because it is the catalogue's single flavour, which lets endsWith also
    // prove that nothing follows its blank line.
    QVERIFY2(octets.endsWith(texteSurDisque("[NOTE]=0\n[STOCKML]=7.5\n[MATURATION]=7\n\n")), octets.constData());
}

void TestCarnetFenetre::champIntouche()
{
    // A stock beyond what the field shows, left as it is, keeps its value.
    DossierApplicationTemporaire dossier;
    // Five million millilitres is more than the field can display, so the number in the field
    // differs from the one in the file. If applying copied the fields blindly, the lower number
    // would replace the real stock.
    preparer(dossier.chemin(), "[STOCKML]=5000000.25\n");
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                            QStringLiteral("Enregistrez la liste pour conserver les modifications."),
                            QMessageBox::Information);
    // The brand is the one thing changed. Applying still goes through the whole panel, stock field
    // included, which is how an untouched field could do harm.
    trouver<QLineEdit>(&fenetre, "marqueArome")->setText(QStringLiteral("Autre"));
    trouver<QPushButton>(&fenetre, "boutonModifierArome")->click();
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"), QStringLiteral("Liste d'arômes enregistrée."),
                            QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonSauverAromes")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // The quarter of a millilitre at the end matters as much as the size: the text comes back with
    // its decimals. The new brand in the same record shows that the change itself did go through.
    QVERIFY(dossier.lire(aromesTxt).endsWith(texteSurDisque("[FABRICANT]=Autre\n[POURCENTAGE]=10\n[IMAGE]=eliquid.png\n"
                                                            "[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=0\n[STOCKML]=5000000.25\n\n")));
}

void TestCarnetFenetre::ajoutAvecStock()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    // The widgets are looked up with findChild because a missing one then gives a null pointer,
    // and the dialog can be closed. Left open, it would keep the click on boutonAjouterBase from
    // ever returning.
    repondeur.attendreDialogue([](QWidget* w) {
        auto* saisieNom = w->findChild<QLineEdit*>(QStringLiteral("saisieNom"));
        auto* stock = w->findChild<QDoubleSpinBox*>(QStringLiteral("saisieStock"));
        if (!saisieNom || !stock) {
            w->close();
            return;
        }
        // A product starts untracked when it is added: a stock has to be entered for the program
        // to count it.
        QCOMPARE(stock->text(), QStringLiteral("Non suivi"));
        saisieNom->setText(QStringLiteral("Base 70/30"));
        stock->setValue(250);
        w->findChild<QDoubleSpinBox*>(QStringLiteral("saisieSeuil"))->setValue(50);
        // The add button is pressed before the dialog is closed, while the values typed are still
        // in its fields.
        w->findChild<QPushButton*>(QStringLiteral("boutonAjouter"))->click();
        static_cast<QDialog*>(w)->accept();
    });
    repondeur.attendreBoite(QStringLiteral("Ajout effectué"),
                            QStringLiteral("Enregistrez la liste pour conserver la base."), QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonAjouterBase")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // The base just added becomes the one chosen, so the stock fields of the panel now show its
    // 250 ml and its alert at 50 ml, not the 100 ml of the base that was chosen before.
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixBase")->currentText(), QStringLiteral("Base 70/30"));
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "stockBase")->value(), 250.0);
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "seuilBase")->value(), 50.0);
}

// The plain course of noting: one bottle checked in the report, the journal, the files and the
// panels, then a second one to check that it starts from the stock left by the first.
void TestCarnetFenetre::noterLaPreparation()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    // Kept to compare the whole file afterwards: rewriting a catalogue from which nothing is taken
    // would risk its content for no gain.
    const QByteArray alcoolsAvant = dossier.lire(alcoolsTxt);
    MaFenetre fenetre;
    trouver<QSpinBox>(&fenetre, "quantite")->setValue(30);

    // 30 ml at 10 %: 3 ml of flavour, 27 of base; the additive is off.
    RepondeurDialogues repondeur;
    attendreNote(repondeur, QStringLiteral("pour Noël"));
    // Seven days after today, from the [MATURATION]=7 that preparer gives the flavour. The base
    // has no steeping time and plays no part in the date.
    const QDate prete = QDate::currentDate().addDays(7);
    // The text is compared whole. 12 ml less 3 leaves 9, and 100 less 27 leaves 73; the additive
    // has no line, being neither used nor tracked. Decimals and dates are those of the French
    // interface, not of the files.
    repondeur.attendreBoite(QStringLiteral("Noter la préparation"),
                            QStringLiteral("Préparation notée au carnet, lot %1, prête le %2.\n\nStock restant :\n"
                                           "Fraise des bois : 9 ml\nBase 50/50 : 73 ml")
                                .arg(lotDuJour(1), prete.toString(QStringLiteral("dd/MM/yyyy"))),
                            QMessageBox::Information);
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    const QVector<EntreeCarnet> carnet = carnetSurDisque();
    QCOMPARE(carnet.size(), 1);
    const EntreeCarnet& e = carnet.first();
    QCOMPARE(e.lot, lotDuJour(1));
    QCOMPARE(e.nomArome, QStringLiteral("Fraise des bois"));
    QCOMPARE(e.marqueArome, QStringLiteral("Maison Lune"));
    QCOMPARE(e.numeroArome, 12);
    QCOMPARE(e.nomBase, QStringLiteral("Base 50/50"));
    // The additive box is off in the window, so the entry names none, although the catalogue holds
    // Menthol and the panel has it chosen.
    QVERIFY(e.nomAlcool.isEmpty());
    // Hundredths of a millilitre again: 3000 is the 30 ml asked for, and the two ingredients
    // below, 300 and 2700, add up to it.
    QCOMPARE(e.quantiteCentiemes, qint64(3000));
    QCOMPARE(e.pourcentageArome, QStringLiteral("10"));
    // Nine tenths of the bottle is 50/50 base, which gives 45 and 45; the tenth of flavour counts
    // on the first side, hence 55/45. The nicotine is diluted the same way: 6 mg/ml times 0.9 is
    // 5.4.
    QCOMPARE(e.ratio, QStringLiteral("55/45"));
    QCOMPARE(e.nicotine, QStringLiteral("5.4"));
    QCOMPARE(e.ingredients.size(), 2);
    QCOMPARE(e.ingredients[0].centiemes, qint64(300));
    QCOMPARE(e.ingredients[1].centiemes, qint64(2700));
    QCOMPARE(e.note, QStringLiteral("pour Noël"));
    QCOMPARE(e.pretLe, prete);
    // The entry takes the time of the recording, so an exact value cannot be expected. Two minutes
    // leave room for a slow machine, and qAbs accepts a difference in either direction.
    QVERIFY(qAbs(e.date.secsTo(QDateTime::currentDateTime())) < 120);

    // The stock went down in the files and in the panels; the additive's
    // catalogue, which tracks nothing, was not written.
    QVERIFY(dossier.lire(aromesTxt).contains(texteSurDisque("[STOCKML]=9\n[SEUILML]=5\n[MATURATION]=7\n\n")));
    // The base had a stock line and nothing else to keep after it, so the lowered stock is
    // followed directly by the record's blank line.
    QVERIFY(dossier.lire(basesTxt).contains(texteSurDisque("[STOCKML]=73\n\n")));
    QCOMPARE(dossier.lire(alcoolsTxt), alcoolsAvant);
    // The panels are refreshed along with the files. If they still showed 12 and 100, applying a
    // later change from them would bring the old stock back.
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "stockArome")->value(), 9.0);
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "stockBase")->value(), 73.0);

    // A second bottle the same day takes the next batch number.
    repondeur.attendreDialogue([](QWidget* w) {
        QPointer<FenPreparation> fiche = qobject_cast<FenPreparation*>(w);
        // Deferred for the same reason as in attendreNote: the box that reports the second bottle
        // has to find the answerer free.
        QTimer::singleShot(0, w, [fiche] {
            trouver<QPushButton>(fiche, "boutonNoter")->click();
            // Noted once, the sheet cannot note the same bottle again.
            QVERIFY(!trouver<QPushButton>(fiche, "boutonNoter")->isEnabled());
            fiche->reject();
        });
    });
    // The beginning of the text is enough here: the new point is the batch number, which must end
    // in 2, not in 1, with the first bottle already in the journal.
    repondeur.attendreBoiteCommencant(QStringLiteral("Noter la préparation"),
                                      QStringLiteral("Préparation notée au carnet, lot ") + lotDuJour(2),
                                      QMessageBox::Information);
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(carnetSurDisque().size(), 2);
    // 9 ml less another 3: the second bottle is taken from the stock the first one left, not from
    // the 12 ml read when the window opened.
    QVERIFY(dossier.lire(aromesTxt).contains(texteSurDisque("[STOCKML]=6\n")));
}

void TestCarnetFenetre::valeursGardees()
{
    // Noting a bottle rewrites aromes.txt: what the flavour cannot hold as
    // written goes back as it was, but for the stock taken from, written as
    // the flavour holds it, to the hundredth: 12.345 ml is held as 12.35,
    // less 3 ml is 9.35. The ready date takes the steeping time the flavour
    // holds: a hundred years at most.
    DossierApplicationTemporaire dossier;
    // Three values that the flavour cannot hold as written: a stock with three decimals, a
    // threshold with a decimal comma and three decimals, and a steeping time beyond the maximum.
    // The fields show the value held, and the texts have to survive a rewrite of the file.
    preparer(dossier.chemin(), "[STOCKML]=12.345\n[SEUILML]=0,125\n[MATURATION]=999999999\n");
    MaFenetre fenetre;
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "stockArome")->value(), 12.35);
    QCOMPARE(trouver<QSpinBox>(&fenetre, "maturationArome")->value(), StockMl::maturationMaximale);
    // The fields say what the file keeps.
    QVERIFY(trouver<QDoubleSpinBox>(&fenetre, "stockArome")->toolTip().endsWith(ChampStock::texteGarde("12.345")));
    // The tooltip is where the user learns that the 12.35 or the capped number of days shown is
    // not what the file says. ChampStock::texteGarde builds that sentence from the original text.
    QVERIFY(trouver<QSpinBox>(&fenetre, "maturationArome")->toolTip().endsWith(ChampStock::texteGarde("999999999")));
    trouver<QSpinBox>(&fenetre, "quantite")->setValue(30);
    RepondeurDialogues repondeur;
    attendreNote(repondeur, QString());
    repondeur.attendreBoiteCommencant(QStringLiteral("Noter la préparation"),
                                      QStringLiteral("Préparation notée au carnet, lot %1, prête le %2.")
                                          .arg(lotDuJour(1), QDate::currentDate()
                                                                 .addDays(StockMl::maturationMaximale)
                                                                 .toString(QStringLiteral("dd/MM/yyyy"))),
                                      QMessageBox::Information);
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // Of the three lines only the stock has changed text, because 3 ml were taken from it. The
    // other two keep their exact characters, comma included, although the whole catalogue was
    // written again.
    QVERIFY2(dossier.lire(aromesTxt).endsWith(
                 texteSurDisque("[NOTE]=0\n[STOCKML]=9.35\n[SEUILML]=0,125\n[MATURATION]=999999999\n\n")),
             dossier.lire(aromesTxt).constData());

    // Applied with the steeping time changed, and saved: that one is
    // written as typed, the threshold left alone still as it was.
    trouver<QSpinBox>(&fenetre, "maturationArome")->setValue(10);
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                            QStringLiteral("Enregistrez la liste pour conserver les modifications."),
                            QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonModifierArome")->click();
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"), QStringLiteral("Liste d'arômes enregistrée."),
                            QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonSauverAromes")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // Changing one field replaces the text of that field alone. The threshold still reads 0,125,
    // not the value rounded to the hundredth that its field shows, and the stock stays at the 9.35
    // written by the note.
    QVERIFY2(dossier.lire(aromesTxt).endsWith(texteSurDisque("[STOCKML]=9.35\n[SEUILML]=0,125\n[MATURATION]=10\n\n")),
             dossier.lire(aromesTxt).constData());
    // Field and file now agree on the steeping time, so its tooltip has nothing more to explain,
    // while that of the threshold still quotes the text of the file.
    QVERIFY(!trouver<QSpinBox>(&fenetre, "maturationArome")->toolTip().contains(QStringLiteral("Dans le fichier")));
    QVERIFY(trouver<QDoubleSpinBox>(&fenetre, "seuilArome")->toolTip().endsWith(ChampStock::texteGarde("0,125")));
}

void TestCarnetFenetre::stockInsuffisant_data()
{
    QTest::addColumn<bool>("continuer");
    QTest::newRow("annuler") << false;
    QTest::newRow("noter quand meme") << true;
}

void TestCarnetFenetre::stockInsuffisant()
{
    QFETCH(bool, continuer);
    DossierApplicationTemporaire dossier;
    // 2 ml where the bottle needs 3. With no other stock line, a single product is short and the
    // question names just that one.
    preparer(dossier.chemin(), "[STOCKML]=2\n");
    const QByteArray aromesAvant = dossier.lire(aromesTxt);
    const QByteArray basesAvant = dossier.lire(basesTxt);
    MaFenetre fenetre;
    trouver<QSpinBox>(&fenetre, "quantite")->setValue(30);

    RepondeurDialogues repondeur;
    attendreNote(repondeur, QString());
    // The question comes before the recording: at this point neither the journal nor a catalogue
    // has been touched, so Cancel has nothing to undo.
    repondeur.attendreBoite(QStringLiteral("Stock insuffisant"),
                            QStringLiteral("Il ne reste que 2 ml de Fraise des bois : la préparation en demande 3 ml."
                                           "\n\nNoter la préparation quand même ? Ce stock passera à 0 ml et sera "
                                           "marqué « Épuisé »."),
                            QMessageBox::Warning, continuer ? QMessageBox::Yes : QMessageBox::Cancel);
    // The report is expected after Yes alone. Registered for Cancel as well, it would never open,
    // and the check of the answerer would fail.
    if (continuer)
        repondeur.attendreBoiteCommencant(QStringLiteral("Noter la préparation"),
                                          QStringLiteral("Préparation notée au carnet"), QMessageBox::Information);
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    if (!continuer) {
        // After Cancel the journal has not even been created, and both catalogues keep their
        // bytes, the base included, though it had enough stock.
        QVERIFY(!QFile::exists(dossier.cheminDe(carnetTxt)));
        QCOMPARE(dossier.lire(aromesTxt), aromesAvant);
        QCOMPARE(dossier.lire(basesTxt), basesAvant);
        QVERIFY(!trouver<QCheckBox>(&fenetre, "epuiseArome")->isChecked());
        return;
    }
    QCOMPARE(carnetSurDisque().size(), 1);
    // The stock stops at 0. Plain subtraction would give 2 - 3 = -1, and -1 is what the fields
    // read as "Non suivi": the product would silently stop being tracked. [0STOCK]=1 is the
    // used-up mark that the warning announced.
    QVERIFY(dossier.lire(aromesTxt).contains(texteSurDisque("[0STOCK]=1\n[COMMANDE]=0\n[NOTE]=0\n[STOCKML]=0\n\n")));
    QVERIFY(trouver<QCheckBox>(&fenetre, "epuiseArome")->isChecked());
}

void TestCarnetFenetre::modificationsNonEnregistrees_data()
{
    QTest::addColumn<bool>("accepter");
    QTest::newRow("annuler") << false;
    QTest::newRow("enregistrer et noter") << true;
}

// Taking stock rewrites a whole catalogue from the list in memory, so changes applied there but
// not yet saved would go to the disk with it. The user is asked first, and both answers are
// tested.
void TestCarnetFenetre::modificationsNonEnregistrees()
{
    QFETCH(bool, accepter);
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    const QByteArray aromesAvant = dossier.lire(aromesTxt);
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                            QStringLiteral("Enregistrez la liste pour conserver les modifications."),
                            QMessageBox::Information);
    // Applied but not saved: the rating of 4 is in the window's list and not in the file. That
    // difference is what makes noting ask its question.
    trouver<QSpinBox>(&fenetre, "noteArome")->setValue(4);
    trouver<QPushButton>(&fenetre, "boutonModifierArome")->click();

    attendreNote(repondeur, QString());
    // The question names the list concerned. The bases also lose stock, but they have no unsaved
    // change, so a single question is expected.
    repondeur.attendreBoite(QStringLiteral("Modifications non enregistrées"),
                            QStringLiteral("Noter la préparation enregistre le stock dans le fichier de la liste "
                                           "d'arômes, qui a d'autres modifications non enregistrées : elles seraient "
                                           "enregistrées avec lui.\n\nEnregistrer ces modifications et noter la "
                                           "préparation ?"),
                            QMessageBox::Warning, accepter ? QMessageBox::Yes : QMessageBox::Cancel);
    if (accepter)
        repondeur.attendreBoiteCommencant(QStringLiteral("Noter la préparation"),
                                          QStringLiteral("Préparation notée au carnet"), QMessageBox::Information);
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    if (accepter) {
        // One write carries both the pending rating and the lowered stock. The quantity is the one
        // the window starts with: going from 12 to 9 means 3 ml taken, so 30 ml at 10 %.
        QVERIFY(dossier.lire(aromesTxt).contains(texteSurDisque("[NOTE]=4\n[STOCKML]=9\n")));
        QCOMPARE(carnetSurDisque().size(), 1);
    } else {
        // After Cancel the pending change has not slipped into the file, no journal exists, and
        // the stock in memory is still 12: it is not lowered ahead of the answer.
        QCOMPARE(dossier.lire(aromesTxt), aromesAvant);
        QVERIFY(!QFile::exists(dossier.cheminDe(carnetTxt)));
        QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "stockArome")->value(), 12.0);
    }
}

// A catalogue that another program wrote since the window read it is not
// replaced by the window's list to take the stock: nothing is written, not
// even the catalogues before it, and the stock in memory stays.
void TestCarnetFenetre::catalogueChangeAilleurs()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    const QByteArray aromesAvant = dossier.lire(aromesTxt);
    MaFenetre fenetre;
    trouver<QSpinBox>(&fenetre, "quantite")->setValue(30);
    // The other program's version has a different stock and one more base. Writing the window's
    // list over it would lose both, the 250 ml and the Base 70/30.
    QByteArray ailleurs = EntreesCatalogue::base(QStringLiteral("Base 50/50"), 50, 6);
    ailleurs.chop(1);
    ailleurs += "[STOCKML]=250\n\n" + EntreesCatalogue::base(QStringLiteral("Base 70/30"), 30, 3);
    // Written after the window was built, so the list in memory is now out of date without the
    // window having been told. Written earlier, it would simply have been read.
    dossier.ecrire(basesTxt, ailleurs);

    RepondeurDialogues repondeur;
    attendreNote(repondeur, QString());
    // The box tells the user which file is concerned and which list to save first. Here the
    // refusal has no way round from the sheet, unlike the short stock, which asks a question.
    repondeur.attendreBoite(QStringLiteral("Noter la préparation"),
                            QStringLiteral("La préparation n'a pas été notée : le fichier %1 a changé depuis que "
                                           "Brumelle l'a lu, ou n'a pas pu être lu, et son stock ne peut pas y être "
                                           "retiré sans le remplacer.\n\nEnregistrez d'abord la liste de bases, "
                                           "puis notez la préparation.")
                                .arg(Emplacements::dossierCatalogues() + QStringLiteral("bases.txt")),
                            QMessageBox::Warning);
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(dossier.lire(basesTxt), ailleurs);
    // The flavours' file had not changed and could have been written, yet it is intact: the check
    // covers the catalogues concerned before the first of them is replaced.
    QCOMPARE(dossier.lire(aromesTxt), aromesAvant);
    QVERIFY(!QFile::exists(dossier.cheminDe(carnetTxt)));
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "stockArome")->value(), 12.0);
}

void TestCarnetFenetre::boosters_data()
{
    QTest::addColumn<QByteArray>("stock"); // the count of bottles kept in boosters.ini
    QTest::addColumn<int>("reponse");      // to "Stock insuffisant"; 0: not asked
    QTest::addColumn<QByteArray>("apres"); // the count written; null: the file keeps its bytes
    QTest::addColumn<QString>("restant");  // the boosters' line of the report, if any
    QTest::addColumn<qint64>("champ");     // the count the sheet shows once noted

    // 3 bottles less 0.81 leaves 2.19. The same number appears in three forms: with a point in the
    // file, with a comma in the report, and as 219 hundredths in the sheet's field.
    QTest::newRow("comptés") << QByteArray("stock_flacons=3\n") << 0 << QByteArray("stock_flacons=2.19\n")
                             << QStringLiteral("Boosters : 2,19 flacons") << qint64(219);
    // Half a bottle is less than the 0.81 needed, so the question comes. Refused, it leaves 50
    // hundredths in the field and no line to expect in a report.
    QTest::newRow("pas assez, annuler") << QByteArray("stock_flacons=0.5\n") << int(QMessageBox::Cancel)
                                        << QByteArray() << QString() << qint64(50);
    // Accepted, the count stops at 0 instead of going to -0.31, as a stock in millilitres does.
    QTest::newRow("pas assez, noter quand même") << QByteArray("stock_flacons=0.5\n") << int(QMessageBox::Yes)
                                                 << QByteArray("stock_flacons=0\n")
                                                 << QStringLiteral("Boosters : 0 flacon") << qint64(0);
    // With no count line there is nothing to run short of: no question, no line in the report, and
    // no count added to the file. The boosters still go into the bottle, and the journal still
    // names them.
    QTest::newRow("non comptés") << QByteArray() << 0 << QByteArray() << QString() << StockMl::nonSuivi;
}

// With boosters, a bottle takes the nicotine-free base from the base and
// the bottles of boosters its sheet says from the count kept, when it is
// counted: 30 ml at 10 % and 6 mg is 8.1 ml of 20 mg/ml boosters, 0.81 of a
// 10 ml bottle, and 18.9 ml of base. A count that would go below none asks
// first, as a stock does, and stops at none; the order list then names the
// boosters. The sheet shows the count left and leaves it as noted when it
// closes.
void TestCarnetFenetre::boosters()
{
    QFETCH(QByteArray, stock);
    QFETCH(int, reponse);
    QFETCH(QByteArray, apres);
    QFETCH(QString, restant);
    QFETCH(qint64, champ);

    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    dossier.ecrire(boostersIni, reglagesBoosters(stock));
    const QByteArray aromesAvant = dossier.lire(aromesTxt);
    MaFenetre fenetre;
    // How the quantities come about: 27 ml of base at 6 mg/ml is 162 mg of nicotine. At 20 mg/ml
    // that is 8.1 ml of boosters, or 0.81 of a 10 ml bottle, and the other 18.9 ml is base,
    // leaving 81.1 of its 100 ml.
    trouver<QSpinBox>(&fenetre, "quantite")->setValue(30);

    RepondeurDialogues repondeur;
    // Starts at a number that differs from the counts 219, 50 and 0 of the rows, so a reading that
    // never took place cannot pass for one of them.
    qint64 montre = -2;
    // Read after the click and before the sheet closes, for the field goes away with the sheet.
    // The variable is captured by reference, which holds because ouvrirFiche returns before it
    // goes out of scope.
    attendreNote(repondeur, QString(), [&montre](FenPreparation& fiche) {
        montre = ChampStock::valeur(trouver<QDoubleSpinBox>(&fiche, "stockBoosters"));
    });
    if (reponse != 0)
        repondeur.attendreBoite(QStringLiteral("Stock insuffisant"),
                                QStringLiteral("Il ne reste que 0,5 flacon de boosters : la préparation en demande "
                                               "0,81 flacon.\n\nNoter la préparation quand même ? Ce stock passera à "
                                               "0 flacon."),
                                QMessageBox::Warning, QMessageBox::StandardButton(reponse));
    // A refused question ends the recording without a report. In the other rows the boosters' line
    // is added at the end of the report, and just when they are counted.
    if (reponse != QMessageBox::Cancel)
        repondeur.attendreBoite(
            QStringLiteral("Noter la préparation"),
            QStringLiteral("Préparation notée au carnet, lot %1, prête le %2.\n\nStock restant :\n"
                           "Fraise des bois : 9 ml\nBase 50/50 : 81,1 ml")
                    .arg(lotDuJour(1), QDate::currentDate().addDays(7).toString(QStringLiteral("dd/MM/yyyy")))
                + (restant.isEmpty() ? QString() : QLatin1Char('\n') + restant),
            QMessageBox::Information);
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(montre, champ);

    if (reponse == QMessageBox::Cancel) {
        // Closing the sheet could write its settings too, so the comparison also shows that the
        // refusal and the closing together left the file's bytes alone.
        QCOMPARE(dossier.lire(boostersIni), reglagesBoosters(stock));
        QCOMPARE(dossier.lire(aromesTxt), aromesAvant);
        QVERIFY(!QFile::exists(dossier.cheminDe(carnetTxt)));
        return;
    }
    // A null `apres` means that the bytes of the beginning are expected. isNull and not isEmpty is
    // asked because the column separates "not rewritten" from a text. Comparing the whole file
    // also shows that closing the sheet did not put back the count it had opened with.
    QCOMPARE(dossier.lire(boostersIni), reglagesBoosters(apres.isNull() ? stock : apres));
    const QVector<EntreeCarnet> carnet = carnetSurDisque();
    QCOMPARE(carnet.size(), 1);
    // The journal keeps the strength, the ratio and the share of a bottle as text, so an old entry
    // still tells what went into it once the settings have changed.
    QCOMPARE(carnet[0].boosters, QStringLiteral("Boosters : 20 mg/ml, 50/50 (0,81 flacon)"));
    QVERIFY(dossier.lire(basesTxt).contains(texteSurDisque("[STOCKML]=81.1\n")));

    // The order list names the boosters once none is left.
    QString liste;
    // The flavour has 9 ml left for an alert at 5, and the base has no threshold: neither belongs
    // on the order list. Whether there is a list at all then depends on the boosters alone, hence
    // the two outcomes expected.
    if (apres == "stock_flacons=0\n") {
        repondeur.attendreDialogue([&liste](QWidget* w) {
            if (auto* zone = w->findChild<QTextEdit*>(QStringLiteral("zoneTexte")))
                liste = zone->toPlainText();
            // The list window has to be closed from here: the click that opened it returns once it
            // is gone, and the text is checked after that.
            w->close();
        });
    } else {
        repondeur.attendreBoite(QStringLiteral("Recherche terminée"), QStringLiteral("Aucun produit à commander"),
                                QMessageBox::Information);
    }
    trouver<QPushButton>(&fenetre, "boutonListeCommande")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // The headings of the other kinds stay in the text with nothing under them, so the comparison
    // also shows that no other product was listed.
    if (apres == "stock_flacons=0\n")
        QCOMPARE(liste, QStringLiteral("Arômes :\n\nBases :\n\nAdditifs :\n\nBoosters :\n"
                                       "20 mg/ml, 50/50, flacons de 10 ml   (reste 0 flacon)\n"));
}

// A boosters' settings file that cannot be replaced (a folder at its name)
// stops the note before anything is written, naming the file; the sheet
// then says, as it closes, that it could not keep its settings.
void TestCarnetFenetre::reglagesBoostersIllisibles()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    // A folder in the place of the file makes opening or replacing it fail whatever the rights of
    // the user running the tests, which a read-only file would not do for an administrator.
    QVERIFY(QDir().mkpath(dossier.cheminDe(boostersIni)));
    const QByteArray aromesAvant = dossier.lire(aromesTxt);
    const QByteArray basesAvant = dossier.lire(basesTxt);
    MaFenetre fenetre;
    trouver<QSpinBox>(&fenetre, "quantite")->setValue(30);

    RepondeurDialogues repondeur;
    // attendreNote does not fit here: the boosters must be switched on and counted before the
    // click, and the button is expected to behave differently after it.
    repondeur.attendreDialogue([](QWidget* w) {
        QPointer<FenPreparation> fiche = qobject_cast<FenPreparation*>(w);
        if (!fiche) {
            w->close();
            return;
        }
        trouver<QCheckBox>(fiche, "caseBoosters")->setChecked(true);
        // A count of 3 makes the note depend on the settings file: the bottles used have to be
        // written there, and it is this write that cannot be done.
        trouver<QDoubleSpinBox>(fiche, "stockBoosters")->setValue(3);
        QTimer::singleShot(0, fiche, [fiche] {
            trouver<QPushButton>(fiche, "boutonNoter")->click();
            // Still enabled, as nothing was noted and the user can try again once the file is
            // accessible. After a success the button is disabled instead, as noterLaPreparation
            // checks.
            QVERIFY(trouver<QPushButton>(fiche, "boutonNoter")->isEnabled());
            fiche->reject();
        });
    });
    // Two boxes name the same file for two reasons, and they are registered in the order they
    // open: first the note that failed at the click, then the settings that could not be kept when
    // the sheet closed.
    repondeur.attendreBoite(QStringLiteral("Noter la préparation"),
                            QStringLiteral("La préparation n'a pas été notée, vérifier l'accès au fichier ")
                                + cheminReglagesBoosters()
                                + QStringLiteral("\n\nLe carnet et le stock sont restés tels qu'ils étaient."),
                            QMessageBox::Critical);
    repondeur.attendreBoite(QStringLiteral("Fiche de préparation"),
                            QStringLiteral("Réglages des boosters non enregistrés, vérifier l'accès au fichier ")
                                + cheminReglagesBoosters(),
                            QMessageBox::Critical);
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(dossier.lire(aromesTxt), aromesAvant);
    QCOMPARE(dossier.lire(basesTxt), basesAvant);
    QVERIFY(!QFile::exists(dossier.cheminDe(carnetTxt)));
    // The list in memory has its 12 ml too. Lowered in spite of the failure, it would have gone to
    // the disk at the next save, with no bottle in the journal to match.
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "stockArome")->value(), 12.0);
}

void TestCarnetFenetre::panneEntreLesEcritures_data()
{
    // The flavour's stock lines, and whether the list is saved after the
    // failure: a stock held to the hundredth but written with more decimals
    // gets its text back with its value, and is saved as it was written.
    // Without saving, the flavours' file holds lines the list does not write
    // again.
    QTest::addColumn<QByteArray>("stockArome");
    QTest::addColumn<bool>("enregistrerApres");
    // This row makes the flavours' file larger than the limit given to the child, and the next one
    // uses 12.001 ml. Held to the hundredth, 12.001 is 12, so the child can expect 12.0 in the
    // field for both.
    QTest::newRow("lignes sans cle") << QByteArray("[STOCKML]=12\n[SEUILML]=5\n[MATURATION]=7\n") << false;
    QTest::newRow("stock tel qu'il était écrit")
        << QByteArray("[STOCKML]=12.001\n[SEUILML]=5\n[MATURATION]=7\n") << true;
}

// A disk that fills up while noting changes none of the files: the new
// journal, written beside the old one before anything is replaced, does not
// fit, and the catalogues, the boosters' settings and the journal stay as
// they were, the lists in memory with their stock.
void TestCarnetFenetre::panneEntreLesEcritures()
{
#ifndef Q_OS_UNIX
    QSKIP("The file-size limit of a child process needs a POSIX shell.");
#else
    QFETCH(QByteArray, stockArome);
    QFETCH(bool, enregistrerApres);
    // The same function runs in two processes. In the child a folder is given and the first part
    // runs under the size limit; in the parent it is empty, and the second part prepares the
    // files, launches the child and compares what it left.
    const QString racineEnfant = Enfant::dossierEnfant();
    if (!racineEnfant.isEmpty()) {
        // The child has to point to the parent's folder before building its window, since the
        // window reads the catalogues in its constructor.
        Emplacements::redirigerDossierApplication(racineEnfant);
        MaFenetre fenetre;
        trouver<QSpinBox>(&fenetre, "quantite")->setValue(30);
        RepondeurDialogues repondeur;
        attendreNote(repondeur, QString());
        // The file named is the journal, which shows where the recording stopped: the new
        // catalogues and boosters' settings are small enough for the limit, and the journal is the
        // one that is not.
        repondeur.attendreBoite(QStringLiteral("Noter la préparation"),
                                QStringLiteral("La préparation n'a pas été notée, vérifier l'accès au fichier ")
                                    + Carnet::chemin()
                                    + QStringLiteral("\n\nLe carnet et le stock sont restés tels qu'ils étaient."),
                                QMessageBox::Critical);
        ouvrirFiche(fenetre);
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "stockArome")->value(), 12.0);
        if (!enregistrerApres)
            return;
        // Saved now, the list writes what it read: its stock as it was
        // written too.
        repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                                QStringLiteral("Liste d'arômes enregistrée."), QMessageBox::Information);
        // The save runs under the same limit but writes a small file. Its result is checked by the
        // parent, which compares the flavours' file with the bytes it had at first: a stock
        // written as 12 instead of 12.001 would show there.
        trouver<QPushButton>(&fenetre, "boutonSauverAromes")->click();
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        return;
    }

    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin(), stockArome);
    dossier.ecrire(boostersIni, reglagesBoosters("stock_flacons=3\n"));
    if (!enregistrerApres) {
        // 1200 lines of 56 bytes make about 67 kB, over the 50 kB limit. Writing these old bytes
        // back from the child would fail, so this row passes only if the flavours' file is left in
        // place, not replaced and then restored.
        QByteArray sansCle;
        for (int i = 0; i < 1200; ++i)
            sansCle += "remarque sans clé, laissée là par un autre programme\n";
        dossier.ecrire(aromesTxt, sansCle + dossier.lire(aromesTxt));
    }
    // A journal of some 120 kB, above the limit; the catalogues' new bytes
    // far below.
    QVector<EntreeCarnet> anciennes;
    for (int i = 0; i < 400; ++i)
        anciennes << entree(QStringLiteral("20260101-%1").arg(i + 1), QDateTime(QDate(2026, 1, 1), QTime(10, 0)),
                            QStringLiteral("Fraise des bois"), QStringLiteral("Base 50/50"),
                            QStringLiteral("une note assez longue pour que le carnet pèse son poids, %1").arg(i));
    QVERIFY(Carnet::ecrire(dossier.cheminDe(carnetTxt), anciennes));
    const QByteArray carnetAvant = dossier.lire(carnetTxt);
    // Guards the test's own premise. Should entries become shorter one day, the journal might fit
    // under the limit, and the failure this test needs would no longer happen.
    QVERIFY(carnetAvant.size() > 100 * 1024);
    const QByteArray aromesAvant = dossier.lire(aromesTxt);
    // True for the row with the added lines and false for the other, which has to stay below the
    // limit because its child saves the list again.
    QCOMPARE(aromesAvant.size() > 50 * 1024, !enregistrerApres);
    const QByteArray basesAvant = dossier.lire(basesTxt);

    Enfant::Limites limites;
    // The shell's file-size limit counts blocks of 512 bytes: 100 of them make 51200 bytes.
    // Existing larger files are not affected until the child tries to write one of that size.
    limites.blocsFichier = 100; // 50 kB
    // Runs this test again in a child, restricted to the current row by its tag, written as Qt
    // Test expects it on the command line: function, colon, tag. An empty text means that the
    // child passed.
    const QString erreur = Enfant::lancer(
        {QStringLiteral("panneEntreLesEcritures:") + QString::fromUtf8(QTest::currentDataTag())}, dossier.chemin(),
        limites);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    QCOMPARE(dossier.lire(aromesTxt), aromesAvant);
    QCOMPARE(dossier.lire(basesTxt), basesAvant);
    QCOMPARE(dossier.lire(boostersIni), reglagesBoosters("stock_flacons=3\n"));
    QCOMPARE(dossier.lire(carnetTxt), carnetAvant);
    // Three catalogues and nothing else: the new versions written beside them before the journal
    // failed have been cleared away.
    QCOMPARE(QDir(dossier.cheminDe(QStringLiteral("ressources/bases"))).entryList(QDir::Files).size(), 3);
    // The same check one folder up, for the new journal, the new settings and the marker, whose
    // names end in "brumelle-nouveau" and ".json". A marker left there would make the next start
    // look for a write to finish.
    QCOMPARE(QDir(dossier.cheminDe(QStringLiteral("ressources"))).entryList({QStringLiteral("*brumelle-nouveau"), QStringLiteral("*.json")}, QDir::Files),
             QStringList());
#endif
}

void TestCarnetFenetre::carnetIllisible_data()
{
    QTest::addColumn<bool>("ajouter");
    QTest::newRow("annuler") << false;
    QTest::newRow("ajouter") << true;
}

// A journal that is there but holds no record it can read is never written
// to without asking, and what it holds is kept; its window does not open on
// it.
void TestCarnetFenetre::carnetIllisible()
{
    QFETCH(bool, ajouter);
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    // Text without one key: the file exists and can be opened, but no record can be found in it.
    // That differs from a missing journal, which is created without a question.
    const QByteArray illisible = "des notes prises à la main, sans une seule clé\n";
    dossier.ecrire(carnetTxt, illisible);
    const QByteArray aromesAvant = dossier.lire(aromesTxt);
    MaFenetre fenetre;

    RepondeurDialogues repondeur;
    // Opening the journal gives a single box and no window, so no FenCarnet is expected here. The
    // box says that the file is left alone, which the last comparisons confirm.
    repondeur.attendreBoite(QStringLiteral("Carnet de préparations"),
                            QStringLiteral("Le carnet de préparations %1 ne peut pas être lu. Il est laissé tel "
                                           "qu'il est.")
                                .arg(Carnet::chemin()),
                            QMessageBox::Critical);
    trouver<QPushButton>(&fenetre, "boutonCarnet")->click();
    attendreNote(repondeur, QString());
    // Noting asks where viewing refuses, because adding a record needs no understanding of what
    // comes before it.
    repondeur.attendreBoite(QStringLiteral("Carnet illisible"),
                            QStringLiteral("Le carnet de préparations %1 ne tient aucune préparation que Brumelle "
                                           "sache lire.\n\nY ajouter cette préparation ? Ce qu'il contient déjà est "
                                           "gardé tel quel.")
                                .arg(Carnet::chemin()),
                            QMessageBox::Warning, ajouter ? QMessageBox::Yes : QMessageBox::Cancel);
    if (ajouter)
        repondeur.attendreBoiteCommencant(QStringLiteral("Noter la préparation"),
                                          QStringLiteral("Préparation notée au carnet, lot ") + lotDuJour(1),
                                          QMessageBox::Information);
    ouvrirFiche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    if (ajouter) {
        QCOMPARE(carnetSurDisque().size(), 1);
        // The new record starts right after the old text, whose bytes are all still there. Its
        // first key opens a line of its own because the old text ends with a newline.
        QVERIFY(dossier.lire(carnetTxt).startsWith(illisible + "[DATE]="));
    } else {
        // Refusing leaves the stock alone as well: an unrecorded bottle must not lower it.
        QCOMPARE(dossier.lire(carnetTxt), illisible);
        QCOMPARE(dossier.lire(aromesTxt), aromesAvant);
    }
}

void TestCarnetFenetre::noterInterrompu_data()
{
    // Noting writes three files: the flavours and the bases whose stock goes
    // down, and the journal. The step after which the program dies: 1, the
    // marker in preparation; 2 to 4, each new file beside its target; 5, the
    // marker validated; 6 to 8, each file put in place; 9, the marker
    // removed.
    QTest::addColumn<int>("etape");
    // One row for a step, since the outcome changes along the way: up to 4 nothing has been
    // decided, from 5 on the bottle counts as noted, and after 9 there is nothing left to recover.
    for (int etape = 1; etape <= 9; ++etape)
        QTest::addRow("etape %d", etape) << etape;
}

// The program killed at any moment of noting a bottle: the next start finds
// the journal and every stock agreeing (the bottle noted and the stocks
// lowered, or neither) and says which.
void TestCarnetFenetre::noterInterrompu()
{
    QFETCH(int, etape);
    // Tells the death wanted at the given step from other ends of the child. A test failure, a
    // crash or a step that never came gives another code, and the parent then shows the child's
    // output.
    const int codeArrete = 42;
    const QString racineEnfant = Enfant::dossierEnfant();
    if (!racineEnfant.isEmpty()) {
        Emplacements::redirigerDossierApplication(racineEnfant);
        MaFenetre fenetre;
        trouver<QSpinBox>(&fenetre, "quantite")->setValue(30);
        // The watcher is called with the number of the step just done. std::_Exit ends the process
        // on the spot, without destructors or flushing, so what stays on the disk is what a killed
        // program leaves, half-made files and lock included.
        EcritureGroupee::surveillerEtapes([etape, codeArrete](int vue) {
            if (vue == etape)
                std::_Exit(codeArrete);
        });
        RepondeurDialogues repondeur;
        attendreNote(repondeur, QStringLiteral("interrompue"));
        ouvrirFiche(fenetre);
        // Reached just when the step did not come and the recording ran to its end. Leaving with
        // the failure code keeps the parent from taking that for the interruption it wanted.
        std::_Exit(Enfant::codeEchec);
    }

    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    const Enfant::Fin fin = Enfant::executer(
        {QStringLiteral("noterInterrompu:") + QString::fromUtf8(QTest::currentDataTag())}, dossier.chemin(),
        Enfant::Limites());
    QVERIFY2(fin.code == codeArrete, qPrintable(fin.sortie));

    // The validated marker is the point of no return. Before it, the new files are dropped and the
    // old ones stay; from it on, the next start finishes putting them in place. Stopped at 6, for
    // instance, with one file replaced, the two others follow.
    const bool notee = etape >= 5;
    RepondeurDialogues repondeur;
    // At step 9 the marker is gone and the files are in place: the recording was complete, so the
    // next start has nothing to report.
    if (etape < 9)
        repondeur.attendreBoiteCommencant(
            QStringLiteral("Préparation interrompue"),
            notee ? QStringLiteral("Brumelle s'est arrêté pendant qu'il notait une préparation, après l'avoir "
                                   "décidée. Elle est maintenant notée : le carnet et le stock en tiennent compte "
                                   "tous les deux.")
                  : QStringLiteral("Brumelle s'est arrêté pendant qu'il notait une préparation, avant de l'écrire. "
                                   "Elle n'a pas été notée : le carnet et le stock sont restés tels qu'ils étaient."),
            QMessageBox::Information);
    // The recovery takes place while the window is being built, which is why its box is registered
    // first and why the panels already show the recovered stock below.
    MaFenetre fenetre;
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // 30 ml at 10 %: 3 ml of flavour, 27 ml of base.
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "stockArome")->value(), notee ? 9.0 : 12.0);
    // Flavour, base and journal are checked together: what must not happen is a mixture, such as a
    // lowered flavour with no bottle in the journal.
    QCOMPARE(trouver<QDoubleSpinBox>(&fenetre, "stockBase")->value(), notee ? 73.0 : 100.0);
    const QVector<EntreeCarnet> carnet = carnetSurDisque();
    QCOMPARE(carnet.size(), notee ? 1 : 0);
    if (notee)
        QCOMPARE(carnet[0].note, QStringLiteral("interrompue"));
    // Nothing left behind but the lock of the window open now.
    QStringList restes;
    // Both folders are searched, hidden files included, for new versions not put in place and for
    // the marker of a write under way. The names found are collected so that a failure lists them.
    for (const QString& relatif : {QStringLiteral("ressources"), QStringLiteral("ressources/bases")})
        for (const QString& nom : QDir(dossier.cheminDe(relatif)).entryList(QDir::Files | QDir::Hidden))
            if (nom.contains(QLatin1String("brumelle-nouveau")) || nom.contains(QLatin1String("en-cours")))
                restes << nom;
    QCOMPARE(restes, QStringList());
}

void TestCarnetFenetre::repriseImpossible_data()
{
    QTest::addColumn<bool>("lectureSeule");
    QTest::newRow("marque abimee") << false;
    QTest::newRow("lecture seule") << true;
}

// A write left half-way that cannot be finished at this start (its marker
// damaged, or the data open read-only) is said, and everything is left as it
// is for the next start.
void TestCarnetFenetre::repriseImpossible()
{
    QFETCH(bool, lectureSeule);
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    const QString marque = QStringLiteral("ressources/ecriture-en-cours.json");
    const QString nouveau = QStringLiteral("ressources/carnet.txt.brumelle-nouveau");
    // In the read-only row the marker is well formed, so that being read-only is the one obstacle.
    // In the other row it is cut short and cannot be parsed, though the folder can be written.
    const QByteArray octetsMarque = lectureSeule ? QByteArray("{\"etat\": \"en préparation\", \"fichiers\": "
                                                              "[{\"cible\": \"carnet.txt\"}]}")
                                                 : QByteArray("{ coupé");
    dossier.ecrire(marque, octetsMarque);
    // A new journal waiting to be put in place. It must still be there afterwards: removed or
    // installed on a guess, the bottle could be lost or noted without its stock.
    dossier.ecrire(nouveau, "[DATE]=2026-12-18T10:00:00\n");
    // The read-only state belongs to the whole program, not to a window. Tying it to a local
    // object takes it back even when a failed check leaves the test early; otherwise the tests
    // that follow would inherit it.
    struct LectureSeuleImposee
    {
        explicit LectureSeuleImposee(bool imposee)
        {
            if (imposee)
                Emplacements::imposerLectureSeule(QStringLiteral("disque en lecture seule"));
        }
        ~LectureSeuleImposee() { Emplacements::imposerLectureSeule(QString()); }
    } imposee(lectureSeule);

    RepondeurDialogues repondeur;
    // Read-only data gives two boxes: the warning that offers to open it as it is, answered with
    // Open, then the one about the interrupted write. With a damaged marker the second kind alone
    // appears, as an error.
    if (lectureSeule) {
        repondeur.attendreBoiteCommencant(QStringLiteral("Données en lecture seule"),
                                          QStringLiteral("Vos données sont dans le dossier de Brumelle"),
                                          QMessageBox::Warning, QMessageBox::Open);
        repondeur.attendreBoite(QStringLiteral("Préparation interrompue"),
                                QStringLiteral("Brumelle s'est arrêté pendant qu'il notait une préparation, et le "
                                               "dossier de données est ouvert en lecture seule : le carnet et le "
                                               "stock peuvent ne pas s'accorder. L'écriture sera terminée au "
                                               "prochain démarrage où le dossier peut être écrit (%1).")
                                    .arg(dossier.cheminDe(marque)),
                                QMessageBox::Warning);
    } else {
        repondeur.attendreBoite(QStringLiteral("Préparation interrompue"),
                                QStringLiteral("Brumelle s'est arrêté pendant qu'il notait une préparation, et "
                                               "l'écriture ne peut pas être terminée : vérifier l'accès au fichier "
                                               "%1\n\nLe carnet et le stock peuvent ne pas s'accorder. Brumelle "
                                               "réessaiera au prochain démarrage.")
                                    .arg(dossier.cheminDe(marque)),
                                QMessageBox::Critical);
    }
    MaFenetre fenetre;
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // Marker and new file are compared byte for byte, and the journal has not appeared: a later
    // start finds the same material to finish from.
    QCOMPARE(dossier.lire(marque), octetsMarque);
    QCOMPARE(dossier.lire(nouveau), QByteArray("[DATE]=2026-12-18T10:00:00\n"));
    QVERIFY(!QFile::exists(dossier.cheminDe(carnetTxt)));
}

void TestCarnetFenetre::fenetreCarnet()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    const QDateTime hier = QDateTime::currentDateTime().addDays(-1);
    // Given from oldest to newest, the reverse of the order the window must show. The three differ
    // in lot, flavour, base and note, so that a search can single out one or two of them.
    QVector<EntreeCarnet> entrees = {
        entree("20260101-1", QDateTime(QDate(2026, 1, 1), QTime(9, 0)), "Fraise des bois", "Base 50/50", "douce"),
        entree("20260102-1", QDateTime(QDate(2026, 1, 2), QTime(9, 0)), "Crème brûlée", "Base 50/50", ""),
        entree("20260103-1", QDateTime(QDate(2026, 1, 3), QTime(9, 0)), "Menthe", "Base Sud", "FRAÎCHE")};
    // Still steeping for three days counted from today, so the state column has a date to show.
    // The others were ready on the day they were made, now past, and read "prête".
    entrees[1].pretLe = QDate::currentDate().addDays(3);
    QVERIFY(Carnet::ecrire(dossier.cheminDe(carnetTxt), entrees));

    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    QVector<EntreeCarnet> etiquettes;
    QStringList vus;
    attendreCarnet(repondeur, [&](FenCarnet& carnet) {
        // Listens to the signal beside the window that opens the sheet of labels, to keep the
        // entries exactly as the journal sends them. The list is copied, as it is compared after
        // the journal has closed.
        connect(&carnet, &FenCarnet::imprimerEtiquettes, &carnet,
                [&etiquettes](const QVector<EntreeCarnet>& choisies) { etiquettes = choisies; });
        auto* table = trouver<QTableView>(&carnet, "tableCarnet");
        auto* modele = table->model();
        // Newest first.
        QCOMPARE(modele->rowCount(), 3);
        for (int ligne = 0; ligne < 3; ++ligne)
            vus << modele->index(ligne, 1).data().toString();
        // Row 1 is the middle entry in either order, here the one still steeping. Row 2, the
        // oldest, serves for the other state and for the nicotine, stored as 5.4 and shown with a
        // comma.
        QCOMPARE(modele->index(1, 5).data().toString(),
                 QStringLiteral("prête le ") + entrees[1].pretLe.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(modele->index(2, 5).data().toString(), QStringLiteral("prête"));
        QCOMPARE(modele->index(2, 4).data().toString(), QStringLiteral("5,4 mg/ml"));

        // The search ignores case and accents, and looks at the note too.
        auto* recherche = trouver<QLineEdit>(&carnet, "rechercheCarnet");
        QTest::keyClicks(recherche, QStringLiteral("CREME"));
        // The row count of the table's own model goes down, so the rows seen, the selection and
        // the export below all follow the search.
        QCOMPARE(modele->rowCount(), 1);
        QCOMPARE(modele->index(0, 2).data().toString(), QStringLiteral("Crème brûlée (Maison Lune)"));
        recherche->setText(QStringLiteral("fraiche"));
        // Finds "FRAÎCHE" in the note of the Menthe, and not "Fraise des bois", which shares no
        // more than its first letters.
        QCOMPARE(modele->rowCount(), 1);
        QCOMPARE(modele->index(0, 1).data().toString(), QStringLiteral("20260103-1"));
        recherche->setText(QStringLiteral("base 50"));
        // Part of a base's name is enough: the two bottles made with Base 50/50 match, the one
        // with Base Sud does not. This search stays in force for the export and the labels.
        QCOMPARE(modele->rowCount(), 2);

        // The CSV holds the bottles shown.
        const QString csv = dossier.cheminDe(QStringLiteral("carnet.csv"));
        QVERIFY(carnet.exporterVers(csv));
        const QByteArray octets = dossier.lire(QStringLiteral("carnet.csv"));
        // The file starts with the UTF-8 byte order mark. The literal is cut in two because a
        // hexadecimal escape takes as many hexadecimal digits as follow: joined, \xBF would
        // swallow the D and the a of "Date".
        QVERIFY(octets.startsWith("\xEF\xBB\xBF"
                                  "Date;Lot;"));
        // Three line ends are the header and the two bottles that match the search, out of three
        // in the journal. The comma in 5,4 is no separator, since the fields are separated by
        // semicolons.
        QCOMPARE(octets.count("\r\n"), 3);
        QVERIFY(octets.contains(";5,4;"));

        // The labels of the bottles selected. Pressed once this answer has
        // returned, so that the answerer answers the sheet it opens.
        table->selectAll();
        QPushButton* etiquettesChoisies = trouver<QPushButton>(&carnet, "boutonEtiquettes");
        QTimer::singleShot(0, etiquettesChoisies, [etiquettesChoisies] { etiquettesChoisies->click(); });
    });
    // ...open the sheet of labels on them, each with its batch...
    QStringList lots;
    // The second dialog of the click on boutonCarnet: the lots are collected from the sheet's
    // lines and compared at the end, once the windows have closed.
    repondeur.attendreDialogue([&lots](QWidget* w) {
        if (auto* planche = qobject_cast<FenPlanche*>(w))
            for (const LignePlanche& ligne : planche->planche().lignes)
                lots << ligne.pied.lot;
        w->close();
    });
    // ...and the journal window, back in front once the sheet is closed.
    attendreCarnet(repondeur, [](FenCarnet& carnet) { carnet.accept(); });
    trouver<QPushButton>(&fenetre, "boutonCarnet")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(vus, QStringList({"20260103-1", "20260102-1", "20260101-1"}));
    // The labels come in the order of the table, newest first, and without the bottle that the
    // search had hidden, though all the rows were selected.
    QCOMPARE(lots, QStringList({"20260102-1", "20260101-1"}));
    QCOMPARE(etiquettes.size(), 2);
    QCOMPARE(etiquettes[0], entrees[1]);
    QCOMPARE(etiquettes[1], entrees[0]);
}

// Changing a note and deleting a bottle change that bottle's lines only: a
// journal also kept by hand (a comment, a key the program does not know,
// Windows line ends) keeps the rest byte for byte.
void TestCarnetFenetre::supprimerEtModifierNote()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    const QVector<EntreeCarnet> entrees = {
        entree("20260101-1", QDateTime(QDate(2026, 1, 1), QTime(9, 0)), "Fraise des bois", "Base 50/50", "douce"),
        entree("20260102-1", QDateTime(QDate(2026, 1, 2), QTime(9, 0)), "Menthe", "Base 50/50", "")};
    // The price is a key the program does not know, placed inside the record and before the note,
    // where rebuilding the record from its known fields would lose it.
    const QByteArray fraise = Carnet::octets({entrees[0]}).replace("[NOTE]=", "[PRIX]=4,50\n[NOTE]=");
    const QByteArray menthe = Carnet::octets({entrees[1]});
    // The line without a key stands between the two records, just before the one that will be
    // deleted, so a deletion that begins too early would take it along. The line ends are
    // converted last, over the whole text, hand-written lines included.
    const QByteArray aLaMain = QByteArray("# tenu aussi à la main\n\n" + fraise + "ligne sans clé\n" + menthe)
                                   .replace("\n", "\r\n");
    dossier.ecrire(carnetTxt, aLaMain);
    const QByteArray aromesAvant = dossier.lire(aromesTxt);

    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    QByteArray apresNote;
    attendreCarnet(repondeur, [&](FenCarnet& carnet) {
        // The newest is selected at first.
        QTimer::singleShot(0, &carnet, [&] {
            trouver<QPushButton>(&carnet, "boutonModifierNote")->click();
            // Read between the two actions: the deletion that follows removes the changed record,
            // and with it the proof that the note was written properly.
            apresNote = dossier.lire(carnetTxt);
            // Pressed twice on purpose: the first question is answered Cancel, the second Yes.
            // That the same lot is named both times shows that the refusal deleted nothing and
            // kept the selection.
            trouver<QPushButton>(&carnet, "boutonSupprimer")->click();
            trouver<QPushButton>(&carnet, "boutonSupprimer")->click();
            carnet.accept();
        });
    });
    // The dialog opened by boutonModifierNote comes before the two questions, so its answer is
    // registered ahead of theirs.
    repondeur.attendreDialogue([](QWidget* w) {
        auto* saisie = qobject_cast<QInputDialog*>(w);
        if (!saisie) {
            w->close();
            return;
        }
        saisie->setTextValue(QStringLiteral("trop sucrée"));
        saisie->accept();
    });
    repondeur.attendreBoite(QStringLiteral("Supprimer"),
                            QStringLiteral("Supprimer la préparation du lot 20260102-1 (Menthe) du carnet ?\n\n"
                                           "Le stock n'est pas rendu."),
                            QMessageBox::Warning, QMessageBox::Cancel);
    repondeur.attendreBoite(QStringLiteral("Supprimer"),
                            QStringLiteral("Supprimer la préparation du lot 20260102-1 (Menthe) du carnet ?\n\n"
                                           "Le stock n'est pas rendu."),
                            QMessageBox::Warning, QMessageBox::Yes);
    trouver<QPushButton>(&fenetre, "boutonCarnet")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QByteArray noteChangee = aLaMain;
    // The record of the Menthe starts at its date. This position serves both expectations: where
    // to look for the note that changes, and where the file must end after the deletion.
    const qsizetype debutMenthe = aLaMain.indexOf("[DATE]=2026-01-02");
    // Nine bytes are the seven of "[NOTE]=" and the two of the Windows line end. The new line
    // keeps that same line end, as the program must.
    noteChangee.replace(aLaMain.indexOf("[NOTE]=\r\n", debutMenthe), 9, "[NOTE]=trop sucrée\r\n");
    QCOMPARE(apresNote, noteChangee);
    // The deleted record was the last one, so what remains is the beginning of the original, up to
    // that record: comment, price and keyless line are all still there.
    QCOMPARE(dossier.lire(carnetTxt), aLaMain.left(debutMenthe));
    const QVector<EntreeCarnet> restantes = carnetSurDisque();
    QCOMPARE(restantes.size(), 1);
    QCOMPARE(restantes[0].note, entrees[0].note);
    QCOMPARE(restantes[0].lot, entrees[0].lot);
    // Deleting a bottle does not give its stock back, as the question says, so the flavours' file
    // must not have been written.
    QCOMPARE(dossier.lire(aromesTxt), aromesAvant);
}

// A bottle the journal cannot read whole is shown with what was read of it,
// marked and counted apart, and its label is not made.
void TestCarnetFenetre::preparationIllisible()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    QVector<EntreeCarnet> entrees = {
        entree("20260101-1", QDateTime(QDate(2026, 1, 1), QTime(9, 0)), "Fraise des bois", "Base 50/50", "")};
    // A dose written by hand with a decimal comma reads the same.
    entrees[0].pourcentageArome = QStringLiteral("12,5");
    // 31 February does not exist, so the date cannot be read, while the lot, the flavour, the base
    // and the quantity can. The record is therefore incomplete, not absent.
    dossier.ecrire(carnetTxt, Carnet::octets(entrees)
                                  + "[DATE]=2026-02-31T10:00:00\n[LOT]=20260231-1\n[AROME]=Citron\n"
                                    "[BASE]=Base 50/50\n[QUANTITE]=12.5\n\n");
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    attendreCarnet(repondeur, [&](FenCarnet& carnet) {
        auto* modele = trouver<QTableView>(&carnet, "tableCarnet")->model();
        QCOMPARE(trouver<QLabel>(&carnet, "texteNombre")->text(), QStringLiteral("2 préparation(s), dont 1 illisible"));
        // The date cannot be read: last, marked.
        QCOMPARE(modele->index(1, 0).data().toString(), QStringLiteral("illisible"));
        // What could be read is still shown, in the usual form: the 12.5 of the file becomes "12,5
        // ml".
        QCOMPARE(modele->index(1, 1).data().toString(), QStringLiteral("20260231-1"));
        QCOMPARE(modele->index(1, 3).data().toString(), QStringLiteral("12,5 ml"));
        // The tooltip of the damaged record quotes its raw line, so the user can find what to
        // correct; that of a sound record starts with the flavour.
        QVERIFY(modele->index(1, 2).data(Qt::ToolTipRole).toString().contains(QStringLiteral("[DATE]=2026-02-31T10:00:00")));
        QVERIFY(modele->index(0, 2).data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("Fraise des bois")));
        carnet.accept();
    });
    trouver<QPushButton>(&fenetre, "boutonCarnet")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    // Its label cannot be made; the other one's can.
    repondeur.attendreBoite(QStringLiteral("Imprimer les étiquettes"),
                            QStringLiteral("Ces préparations ne peuvent pas être lues entières dans le carnet, ou "
                                           "leur quantité n'est pas un nombre entier de ml : leur étiquette ne peut "
                                           "pas être faite.\nCitron (lot 20260231-1)"),
                            QMessageBox::Information);
    // Both start at values that no sheet gives, so that a sheet which never opened is noticed.
    int lignes = -1;
    double dose = -1;
    repondeur.attendreDialogue([&](QWidget* w) {
        if (auto* planche = qobject_cast<FenPlanche*>(w)) {
            lignes = planche->planche().lignes.size();
            // value(0) gives a default line when the list is empty, so a sheet without lines fails
            // the comparisons below instead of stopping the program.
            dose = planche->planche().lignes.value(0).etiquette.contenu.melange.pourcentageArome;
        }
        w->close();
    });
    // Called directly with both entries, the sound one and the damaged one. The box about the one
    // left out opens first, then the sheet with the other.
    fenetre.imprimerEtiquettesDuCarnet(carnetSurDisque());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(lignes, 1);
    // The dose written "12,5" is read as twelve and a half; a conversion that knows just the
    // decimal point would not have found it.
    QCOMPARE(dose, 12.5);
}

// A CSV export or a deletion whose file cannot be written says so, naming
// the file; the journal's window keeps showing the entry not deleted.
void TestCarnetFenetre::ecrituresRefusees()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    const QVector<EntreeCarnet> entrees = {
        entree("20260101-1", QDateTime(QDate(2026, 1, 1), QTime(9, 0)), "Fraise des bois", "Base 50/50", ""),
        entree("20260102-1", QDateTime(QDate(2026, 1, 2), QTime(9, 0)), "Menthe", "Base 50/50", "")};
    QVERIFY(Carnet::ecrire(dossier.cheminDe(carnetTxt), entrees));

    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    int lignesApres = -1;
    attendreCarnet(repondeur, [&](FenCarnet& carnet) {
        // Deferred so that the boxes opened by the export and the deletion find the answerer free.
        QTimer::singleShot(0, &carnet, [&] {
            QVERIFY(!carnet.exporterVers(dossier.cheminDe(QStringLiteral("absent/carnet.csv"))));
            // Something takes the journal's place once the window has read it.
            QVERIFY(QFile::remove(dossier.cheminDe(carnetTxt)));
            // A folder now bears the journal's name: the file cannot be opened or replaced there,
            // although the window still holds the two entries it read earlier.
            QVERIFY(QDir().mkdir(dossier.cheminDe(carnetTxt)));
            trouver<QPushButton>(&carnet, "boutonSupprimer")->click();
            // Counted right after the refused deletion, while the window is open. Taking the row
            // away before the write succeeded would show a deletion that the disk knows nothing
            // of.
            lignesApres = trouver<QTableView>(&carnet, "tableCarnet")->model()->rowCount();
            carnet.accept();
        });
    });
    repondeur.attendreBoite(QStringLiteral("Carnet de préparations"),
                            QStringLiteral("Fichier CSV non enregistré, vérifier l'accès au fichier ")
                                + dossier.cheminDe(QStringLiteral("absent/carnet.csv")),
                            QMessageBox::Critical);
    // Answered Yes, so that the deletion is really tried and meets the folder; the error box comes
    // after it and names the journal.
    repondeur.attendreBoite(QStringLiteral("Supprimer"),
                            QStringLiteral("Supprimer la préparation du lot 20260102-1 (Menthe) du carnet ?\n\n"
                                           "Le stock n'est pas rendu."),
                            QMessageBox::Warning, QMessageBox::Yes);
    repondeur.attendreBoite(QStringLiteral("Carnet de préparations"),
                            QStringLiteral("Carnet non modifié, vérifier l'accès au fichier ") + Carnet::chemin(),
                            QMessageBox::Critical);
    trouver<QPushButton>(&fenetre, "boutonCarnet")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(lignesApres, 2);
}

void TestCarnetFenetre::refaireCeMelange()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    // One part of the mixture is missing from the catalogues and the others are there. 5000
    // hundredths is 50 ml, a whole number, so the quantity calls for no remark.
    EntreeCarnet disparue = entree("20260102-1", QDateTime(QDate(2026, 1, 2), QTime(9, 0)), "Fraise des bois",
                                   "Base disparue", "");
    disparue.nomAlcool = QStringLiteral("Menthol");
    disparue.quantiteCentiemes = 5000;
    QVERIFY(Carnet::ecrire(dossier.cheminDe(carnetTxt), {disparue}));

    MaFenetre fenetre;
    // Set apart from the 50 ml of the entry, so that finding 50 afterwards can come from the
    // journal alone.
    trouver<QSpinBox>(&fenetre, "quantite")->setValue(10);
    RepondeurDialogues repondeur;
    attendreCarnet(repondeur, [](FenCarnet& carnet) {
        // Nothing closes the journal here: the button does it, and the click on boutonCarnet below
        // would not return otherwise.
        QTimer::singleShot(0, &carnet, [&carnet] { trouver<QPushButton>(&carnet, "boutonRefaire")->click(); });
    });
    // The missing base does not stop the rest: it is named, and the flavour, the additive and the
    // quantity are chosen all the same.
    repondeur.attendreBoite(QStringLiteral("Refaire ce mélange"),
                            QStringLiteral("N'existe plus dans les catalogues : la base « Base disparue ». Le reste "
                                           "du mélange est choisi."),
                            QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonCarnet")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixArome")->currentText(), QStringLiteral("Fraise des bois"));
    QCOMPARE(trouver<QSpinBox>(&fenetre, "quantite")->value(), 50);
    // The entry names an additive, so its box gets ticked, having been off when the window opened,
    // and Menthol is chosen.
    QVERIFY(trouver<QCheckBox>(&fenetre, "activerAlcool")->isChecked());
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixAlcool")->currentText(), QStringLiteral("Menthol"));
}

// The window's quantity is whole: a bottle noted by hand at 12.5 ml is made
// again at 13 ml, and the user is told.
void TestCarnetFenetre::refaireUneQuantiteDecimale()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    EntreeCarnet decimale = entree("20260102-1", QDateTime(QDate(2026, 1, 2), QTime(9, 0)), "Fraise des bois",
                                   "Base 50/50", "");
    // 1250 hundredths is 12.5 ml, halfway between two whole quantities; the half goes up, to 13.
    decimale.quantiteCentiemes = 1250;
    QVERIFY(Carnet::ecrire(dossier.cheminDe(carnetTxt), {decimale}));

    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    attendreCarnet(repondeur, [](FenCarnet& carnet) {
        QTimer::singleShot(0, &carnet, [&carnet] { trouver<QPushButton>(&carnet, "boutonRefaire")->click(); });
    });
    repondeur.attendreBoite(QStringLiteral("Refaire ce mélange"),
                            QStringLiteral("La quantité notée, 12,5 ml, n'est pas un nombre entier de ml : la "
                                           "quantité choisie est 13 ml."),
                            QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonCarnet")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // The window has to agree with the message: the quantity announced as chosen is the one the
    // field holds.
    QCOMPARE(trouver<QSpinBox>(&fenetre, "quantite")->value(), 13);
}

// The bottles whose label cannot be made are named ten at most, then
// counted, however many the journal sends.
void TestCarnetFenetre::etiquettesNonFaitesComptees()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier.chemin());
    // These entries are never written to a journal: they go straight to the function that makes
    // the labels, which is handed a list and looks up the bases in the catalogue.
    QVector<EntreeCarnet> sansBase;
    QStringList noms;
    for (int i = 1; i <= 12; ++i) {
        sansBase << entree(QStringLiteral("20260102-%1").arg(i), QDateTime(QDate(2026, 1, 2), QTime(9, 0)),
                           QStringLiteral("Fraise des bois"), QStringLiteral("Base disparue"), QString());
        // The first ten names are kept for the expected text; lots 11 and 12 make up the "2
        // autres" at its end. With twelve entries the limit is passed by two, which tells the
        // count of the rest from the total.
        if (i <= 10)
            noms << QStringLiteral("Fraise des bois (lot 20260102-%1)").arg(i);
    }
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    repondeur.attendreBoite(QStringLiteral("Imprimer les étiquettes"),
                            QStringLiteral("La base de ces préparations n'existe plus dans le catalogue : leur "
                                           "étiquette ne peut pas être faite.\n")
                                + noms.join(QLatin1Char('\n')) + QStringLiteral("\n… et 2 autres."),
                            QMessageBox::Information);
    // None of the twelve can be given a label, so no answer is registered for a sheet of labels:
    // the box is the whole outcome.
    fenetre.imprimerEtiquettesDuCarnet(sansBase);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
}

// Written out instead of using QTEST_MAIN, to set an attribute first: the dialogs must be Qt's own
// widgets, which the answerer can find and press, and not those of the system.
int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The arguments reach Qt Test through qExec below. That is how a child process, launched with
    // a function and a row's tag, runs that single row of this same program.
    QApplication application(argc, argv);
    TestCarnetFenetre test;
    // Gives Qt Test the source folder of this test, which QTEST_MAIN would have done by itself.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_carnet_fenetre.moc"
