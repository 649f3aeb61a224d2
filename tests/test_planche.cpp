// The "Planche d'étiquettes" dialog opened from the main window: its sheets,
// its first free place, its list of labels, its settings remembered from
// one time to the next, its preview, its PDF, its print and its printer's
// offset.

#include "app/FichierReglages.h"
#include "app/MaFenetre.h"
#include "journal/Carnet.h"
#include "planche/ApercuPlanche.h"
#include "planche/FenPlanche.h"
#include "planche/ImpressionPlanche.h"
#include "planche/PlanPlanche.h"
#include "planche/ReglagesPlanche.h"
#include "support/ContenuEtiquetteType.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/Fichiers.h"
#include "support/ImagesPdf.h"
#include "support/ProfilTemporaire.h"
#include "support/RenduPdf.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QString titre = QStringLiteral("Planche d'étiquettes");

void preparer(const DossierApplicationTemporaire& dossier)
{
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"),
                   "[NUMERO]=12\n[NOM]=Fraise des bois\n[FABRICANT]=Verger d'Odile\n[POURCENTAGE]=10\n"
                   "[IMAGE]=eliquid.png\n[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=4\n\n");
    dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"),
                   "[NUMERO]=0\n[NOM]=Base 50/50\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n\n");
}

// What the dialog shows of its sheet: the chosen sheet, whether its fields
// can be typed, and their figures.
QString feuille(FenPlanche& planche)
{
    auto valeur = [&](const char* nom) { return QString::number(trouver<QDoubleSpinBox>(&planche, nom)->value()); };
    auto compte = [&](const char* nom) { return QString::number(trouver<QSpinBox>(&planche, nom)->value()); };
    return QStringLiteral("%1 (%2) : %3 x %4, %5 x %6, marges %7 / %8, pas %9 x %10")
        .arg(trouver<QComboBox>(&planche, "choixModelePlanche")->currentText(),
             trouver<QDoubleSpinBox>(&planche, "saisieLargeur")->isEnabled() ? QStringLiteral("saisie")
                                                                             : QStringLiteral("fixée"),
             valeur("saisieLargeur"), valeur("saisieHauteur"), compte("saisieColonnes"), compte("saisieLignes"),
             valeur("saisieMargeGauche"), valeur("saisieMargeHaut"), valeur("saisiePasHorizontal"))
        .arg(valeur("saisiePasVertical"));
}

void choisirModele(FenPlanche& planche, const QString& nom)
{
    auto* choix = trouver<QComboBox>(&planche, "choixModelePlanche");
    const int indice = choix->findText(nom);
    QVERIFY2(indice >= 0, qPrintable(nom));
    choix->setCurrentIndex(indice);
}

// The lines of the list as the table shows them: name, count, footer.
QStringList lignesMontrees(FenPlanche& planche)
{
    const QAbstractItemModel* modele = trouver<QTableView>(&planche, "listeEtiquettes")->model();
    auto texte = [modele](int ligne, int colonne) { return modele->index(ligne, colonne).data().toString(); };
    QStringList lignes;
    for (int l = 0; l < modele->rowCount(); ++l)
        lignes << texte(l, 0) + QStringLiteral(" | ") + texte(l, 1) + QStringLiteral(" | ") + texte(l, 2);
    return lignes;
}

LignePlanche ligneDuCarnet(const QString& nom, int nicotine, int nombre, const QString& lot)
{
    LignePlanche ligne;
    ligne.etiquette.nue = false;
    ligne.etiquette.contenu = contenuEtiquetteType(0);
    ligne.etiquette.contenu.nomArome = nom;
    ligne.etiquette.contenu.melange.nicotineBase = nicotine;
    ligne.nombre = nombre;
    ligne.pied = PiedEtiquette{lot, QDate(2026, 12, 1), QDate(2026, 12, 15)};
    return ligne;
}

// Expects the sheet dialog: `action` uses it; the dialog is closed after it
// unless `fermer` is false (the action then closes it, or leaves a later
// expectation to do so). A dialog the action opens must be opened from the
// event loop (QTimer::singleShot), after the action has returned.
void attendrePlanche(RepondeurDialogues& repondeur, const std::function<void(FenPlanche&)>& action,
                     bool fermer = true)
{
    repondeur.attendreDialogue([action, fermer](QWidget* w) {
        auto* planche = qobject_cast<FenPlanche*>(w);
        if (!planche) {
            w->close();
            return;
        }
        action(*planche);
        if (fermer)
            planche->reject();
    });
}

// Presses `nom` in the sheet dialog once the event loop runs again.
void presserPlusTard(FenPlanche& planche, const char* nom)
{
    QPushButton* bouton = trouver<QPushButton>(&planche, nom);
    QTimer::singleShot(0, bouton, [bouton] { bouton->click(); });
}

void ouvrirPlanche(MaFenetre& fenetre)
{
    trouver<QPushButton>(&fenetre, "boutonPlanche")->click();
}

// `lignes` lines of `nombre` copies of the journal's bottle, each its own
// batch.
QVector<LignePlanche> bouteilles(int lignes, int nombre)
{
    QVector<LignePlanche> resultat;
    for (int l = 0; l < lignes; ++l)
        resultat << ligneDuCarnet(QStringLiteral("Menthe"), 3, nombre, QStringLiteral("L-%1").arg(l + 1));
    return resultat;
}

// What the progress window of the sheet dialog showed, and "Annuler"
// pressed on it once it shows: it is polled while the work runs, as the
// window hands events on at each page.
class AnnulerProgression : public QObject
{
public:
    explicit AnnulerProgression(QWidget* fenetre)
    {
        minuterie.setInterval(5);
        connect(&minuterie, &QTimer::timeout, this, [this, fenetre] {
            auto* progression = fenetre->findChild<QProgressDialog*>(QStringLiteral("progressionPlanche"));
            if (!progression || !progression->isVisible() || !vue.isEmpty())
                return;
            auto* annuler = progression->findChild<QPushButton*>();
            vue = QStringList{progression->windowTitle(), progression->labelText(),
                              annuler ? annuler->text() : QString(),
                              QString::number(progression->windowModality() == Qt::WindowModal)};
            progression->cancel();
        });
        minuterie.start();
    }

    QStringList vue;

private:
    QTimer minuterie;
};

} // namespace

class TestPlanche : public QObject
{
    Q_OBJECT

private slots:
    void fenetreSuitLesChamps();
    void departChoisiSurLePlan();
    void listeDesEtiquettes();
    void etiquettesDuCarnet();
    void bouteillesNoteesAuCarnet();
    void preteApresMaturation();
    void reglagesRetenusDUneFoisALAutre();
    void reglagesNonEnregistresSignales();
    void pdfNommeDApresLArome_data();
    void pdfNommeDApresLArome();
    void impressionParLeDialogue_data();
    void impressionParLeDialogue();
    void decalageImprimePasDansLePdf();
    void pageDeCalibrage();
    void apercuDesSeulesPagesVues();
    void remarquesCoupeesADix();
    void pdfAnnule();
    void impressionAnnulee();
};

// A new user's sheet is the Avery L7160, a full page of the window's label;
// a maker's sheet fixes the fields, "Personnalisée" gives back the figures
// typed; the text under the fields and the preview follow every change, and
// labels that cannot fit give the reason, no page and no way to print.
void TestPlanche::fenetreSuitLesChamps()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    MaFenetre fenetre;
    // Right under "Imprimer l'étiquette" in the label column.
    auto* colonne = trouver<QWidget>(&fenetre, "panneauEtiquette")->layout();
    QCOMPARE(colonne->indexOf(trouver<QWidget>(&fenetre, "boutonPlanche")),
             colonne->indexOf(trouver<QWidget>(&fenetre, "boutonImprimer")) + 1);

    RepondeurDialogues repondeur;
    QStringList vus;
    attendrePlanche(repondeur, [&](FenPlanche& planche) {
        auto* texte = trouver<QLabel>(&planche, "texteDisposition");
        auto* apercu = trouver<ApercuPlanche>(&planche, "apercuPlanche");
        auto* imprimer = trouver<QPushButton>(&planche, "boutonImprimer");
        auto* pdf = trouver<QPushButton>(&planche, "boutonPdf");
        auto etat = [&] {
            return QStringLiteral("%1 | %2 | %3")
                .arg(texte->text())
                .arg(apercu->isVisibleTo(&planche) ? QStringLiteral("%1 pages").arg(apercu->nombrePages())
                                                   : QStringLiteral("sans aperçu"))
                .arg(imprimer->isEnabled() && pdf->isEnabled() ? QStringLiteral("imprimable")
                                                               : QStringLiteral("bloquée"));
        };
        vus << planche.windowTitle()
            << (planche.parentWidget() == &fenetre ? QStringLiteral("sur la fenêtre") : QStringLiteral("ailleurs"))
            << feuille(planche) << etat();
        trouver<QSpinBox>(&planche, "saisieNombre")->setValue(50);
        vus << etat();
        choisirModele(planche, QStringLiteral("Personnalisée"));
        vus << feuille(planche) << etat();
        trouver<QDoubleSpinBox>(&planche, "saisieLargeur")->setValue(300);
        vus << etat();
        trouver<QDoubleSpinBox>(&planche, "saisiePasHorizontal")->setValue(302);
        vus << etat();
        trouver<QDoubleSpinBox>(&planche, "saisieLargeur")->setValue(50);
        trouver<QDoubleSpinBox>(&planche, "saisiePasHorizontal")->setValue(48);
        vus << etat();
        choisirModele(planche, QStringLiteral("Herma 4608"));
        vus << feuille(planche) << etat();
        choisirModele(planche, QStringLiteral("Personnalisée"));
        vus << feuille(planche);
    });
    ouvrirPlanche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(vus,
             (QStringList{
                 titre, QStringLiteral("sur la fenêtre"),
                 QStringLiteral("Avery L7160 (fixée) : 63.5 x 38.1, 3 x 7, marges 7.2 / 15.15, pas 66.04 x 38.1"),
                 QStringLiteral("21 étiquettes par page (3 colonnes × 7 lignes), 1 page. | 1 pages | imprimable"),
                 QStringLiteral("21 étiquettes par page (3 colonnes × 7 lignes), 3 pages. | 3 pages | imprimable"),
                 QStringLiteral("Personnalisée (saisie) : 52.4 x 18.8, 0 x 0, marges 10 / 10, pas 54.4 x 20.8"),
                 QStringLiteral("39 étiquettes par page (3 colonnes × 13 lignes), 2 pages.\nPas de place pour le pied : "
                                "l'étiquette remplit sa place sur cette planche. | 2 pages | imprimable"),
                 QStringLiteral("Le pas horizontal (54,4 mm) est plus court que la largeur d'une étiquette (300 mm) : "
                                "les étiquettes se chevaucheraient. | sans aperçu | bloquée"),
                 QStringLiteral("Les étiquettes de 300 × 18,8 mm ne tiennent pas sur la page : il reste 190 × 277 "
                                "mm entre les marges. | sans aperçu | bloquée"),
                 QStringLiteral("Le pas horizontal (48 mm) est plus court que la largeur d'une étiquette (50 mm) : "
                                "les étiquettes se chevaucheraient. | sans aperçu | bloquée"),
                 QStringLiteral("Herma 4608 (fixée) : 48.3 x 25.4, 4 x 11, marges 8.5 / 8.5, pas 48.3 x 25.4"),
                 QStringLiteral("44 étiquettes par page (4 colonnes × 11 lignes), 2 pages.\nFaute de place dans le "
                                "pied (texte de 6 pt au moins), sont omis : l'avertissement nicotine (50 "
                                "étiquettes). | 2 pages | imprimable"),
                 QStringLiteral("Personnalisée (saisie) : 50 x 18.8, 0 x 0, marges 10 / 10, pas 48 x 20.8")}));
}

// The first free place is typed, or clicked on the picture of the sheet,
// where the places before it are greyed; the labels flow from it onto the
// next page, in the preview as in the PDF.
void TestPlanche::departChoisiSurLePlan()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    QStringList vus;
    attendrePlanche(repondeur, [&](FenPlanche& planche) {
        auto* plan = trouver<PlanPlanche>(&planche, "planDepart");
        auto* depart = trouver<QSpinBox>(&planche, "saisieDepart");
        planche.show();
        QVERIFY(QTest::qWaitForWindowExposed(&planche));
        // Place 20: third row from the bottom, middle column.
        QTest::mouseClick(plan, Qt::LeftButton, Qt::NoModifier, plan->cadrePlace(20).center().toPoint());
        vus << QString::number(depart->value()) << trouver<QLabel>(&planche, "texteDisposition")->text()
            << QString::number(trouver<ApercuPlanche>(&planche, "apercuPlanche")->nombrePages());
        // A click beside the sheet's places changes nothing.
        QTest::mouseClick(plan, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
        depart->setValue(3);
        vus << QString::number(planche.planche().depart)
            << QString::number(plan->placeA(plan->cadrePlace(3).center()));
        // Greyed before the first free place, tinted where the labels go.
        const QImage image = plan->grab().toImage();
        auto teinte = [&](int place) { return image.pixelColor(plan->cadrePlace(place).center().toPoint()); };
        vus << QString::number(qGray(teinte(1).rgb()) < 220) << QString::number(teinte(3).blue() > teinte(3).red())
            << QString::number(teinte(1) == teinte(2));
    });
    ouvrirPlanche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(vus, (QStringList{QStringLiteral("20"),
                               QStringLiteral("21 étiquettes par page (3 colonnes × 7 lignes), 2 pages, à partir de la "
                                              "place 20."),
                               QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("1"),
                               QStringLiteral("1"), QStringLiteral("1")}));
}

// "Ajouter l'étiquette actuelle" adds the window's label; a line's count is
// changed in its field, a line removed; the sheet prints the lines in their
// order, each as many times as its count.
void TestPlanche::listeDesEtiquettes()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    QStringList vus;
    attendrePlanche(repondeur, [&](FenPlanche& planche) {
        auto* nombre = trouver<QSpinBox>(&planche, "saisieNombre");
        auto* table = trouver<QTableView>(&planche, "listeEtiquettes");
        vus << lignesMontrees(planche);
        planche.ajouterEtiquettes({ligneDuCarnet(QStringLiteral("Menthe"), 3, 4, QStringLiteral("L-7"))});
        nombre->setValue(5);
        trouver<QPushButton>(&planche, "boutonAjouterActuelle")->click();
        vus << lignesMontrees(planche) << QString::number(planche.planche().nombre());
        table->selectRow(0);
        trouver<QPushButton>(&planche, "boutonRetirerLigne")->click();
        vus << lignesMontrees(planche) << QString::number(planche.planche().nombre())
            << QString::number(table->currentIndex().row());
        trouver<QPushButton>(&planche, "boutonRetirerLigne")->click();
        vus << QString::number(table->model()->rowCount());
        trouver<QPushButton>(&planche, "boutonRetirerLigne")->click();
        vus << QString::number(table->model()->rowCount()) << trouver<QLabel>(&planche, "texteDisposition")->text()
            << QString::number(trouver<QPushButton>(&planche, "boutonImprimer")->isEnabled());
    });
    ouvrirPlanche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    const QString aujourdhui = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(vus, (QStringList{
                      QStringLiteral("Fraise des bois, 30 ml | 21 | mélange du ") + aujourdhui,
                      QStringLiteral("Fraise des bois, 30 ml | 21 | mélange du ") + aujourdhui,
                      QStringLiteral("Menthe, 30 ml | 5 | lot L-7, mélange du 01/12/2026, prête le 15/12/2026"),
                      QStringLiteral("Fraise des bois, 30 ml | 21 | mélange du ") + aujourdhui,
                      QStringLiteral("47"),
                      QStringLiteral("Menthe, 30 ml | 5 | lot L-7, mélange du 01/12/2026, prête le 15/12/2026"),
                      QStringLiteral("Fraise des bois, 30 ml | 21 | mélange du ") + aujourdhui,
                      QStringLiteral("26"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                      QStringLiteral("Aucune étiquette à imprimer : ajoutez l'étiquette actuelle."),
                      QStringLiteral("0")}));
}

// The label of the window is ready once its flavour has steeped: the
// flavour's steeping time gives its "prête le" date.
void TestPlanche::preteApresMaturation()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"),
                   "[NUMERO]=12\n[NOM]=Fraise des bois\n[FABRICANT]=Verger d'Odile\n[POURCENTAGE]=10\n"
                   "[IMAGE]=eliquid.png\n[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=4\n[MATURATION]=14\n\n");
    ProfilTemporaire profil;
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    QStringList vus;
    attendrePlanche(repondeur, [&](FenPlanche& planche) { vus << lignesMontrees(planche); });
    trouver<QPushButton>(&fenetre, "boutonPlanche")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    const QString format = QStringLiteral("dd/MM/yyyy");
    QCOMPARE(vus, QStringList{QStringLiteral("Fraise des bois, 30 ml | 21 | mélange du %1, prête le %2")
                                  .arg(QDate::currentDate().toString(format),
                                       QDate::currentDate().addDays(14).toString(format))});
}


// Bottles noted in the journal go on the sheet as they were made (their
// quantity and doses, with the base as the catalogue holds it), each with its
// footer; one whose base is gone is left out, and said.
void TestPlanche::bouteillesNoteesAuCarnet()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    ProfilTemporaire profil;
    MaFenetre fenetre;

    EntreeCarnet notee;
    notee.date = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
    notee.lot = QStringLiteral("20261201-1");
    notee.nomArome = QStringLiteral("Fraise des bois");
    notee.marqueArome = QStringLiteral("Verger d'Odile");
    notee.numeroArome = 12;
    notee.nomBase = QStringLiteral("Base 50/50");
    notee.quantiteCentiemes = 5000;
    notee.pourcentageArome = QStringLiteral("12.5");
    notee.pretLe = QDate(2026, 12, 15);
    EntreeCarnet sansBase = notee;
    sansBase.lot = QStringLiteral("20261201-2");
    sansBase.nomBase = QStringLiteral("Base disparue");

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(QStringLiteral("Imprimer les étiquettes"),
                            QStringLiteral("La base de ces préparations n'existe plus dans le catalogue : leur "
                                           "étiquette ne peut pas être faite.\nFraise des bois (lot 20261201-2)"),
                            QMessageBox::Information);
    QStringList vus;
    Planche vue;
    attendrePlanche(repondeur, [&](FenPlanche& planche) {
        vus << lignesMontrees(planche);
        vue = planche.planche();
    });
    fenetre.imprimerEtiquettesDuCarnet({notee, sansBase});
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(vus, QStringList{QStringLiteral(
                      "Fraise des bois, 50 ml | 1 | lot 20261201-1, mélange du 01/12/2026, prête le 15/12/2026")});
    QCOMPARE(vue.lignes.size(), 1);
    const ContenuEtiquette& contenu = vue.lignes.first().etiquette.contenu;
    QCOMPARE(contenu.melange.pourcentageArome, 12.5);
    QCOMPARE(contenu.melange.tauxPGBase, 50);
    QCOMPARE(contenu.melange.nicotineBase, 6.0);
    QCOMPARE(contenu.numeroArome, 12);
    QVERIFY(!vue.lignes.first().etiquette.nue);
}


// The journal's "Imprimer les étiquettes" opens the sheet on its bottles,
// each with its count and its footer, the window's label at hand; the PDF
// is named after their flavour when they share one.
void TestPlanche::etiquettesDuCarnet()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    ProfilTemporaire profil;
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    QStringList vus;
    attendrePlanche(
        repondeur, [&](FenPlanche& planche) {
            vus << lignesMontrees(planche) << QString::number(planche.planche().nombre())
                << trouver<QLabel>(&planche, "texteDisposition")->text();
            presserPlusTard(planche, "boutonPdf");
        },
        false);
    repondeur.attendreDialogue([&](QWidget* w) {
        auto* dialogue = qobject_cast<QFileDialog*>(w);
        if (!dialogue) {
            w->close();
            return;
        }
        vus << QFileInfo(dialogue->selectedFiles().value(0)).fileName();
        static_cast<QDialog*>(dialogue)->reject();
    });
    attendrePlanche(repondeur, [](FenPlanche&) {});
    fenetre.imprimerEtiquettes({ligneDuCarnet(QStringLiteral("Menthe"), 3, 2, QStringLiteral("L-1")),
                                ligneDuCarnet(QStringLiteral("Menthe"), 12, 300, QStringLiteral("L-2"))});
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(vus, (QStringList{
                      QStringLiteral("Menthe, 30 ml | 2 | lot L-1, mélange du 01/12/2026, prête le 15/12/2026"),
                      QStringLiteral("Menthe, 30 ml | 200 | lot L-2, mélange du 01/12/2026, prête le 15/12/2026"),
                      QStringLiteral("202"),
                      QStringLiteral("21 étiquettes par page (3 colonnes × 7 lignes), 10 pages."),
                      QStringLiteral("Menthe.pdf")}));
}

// What the dialog showed when it closed is what the next one shows: the
// sheet, the first free place, the printer's offset, the footer's boxes;
// a dialog closed without a change writes nothing.
void TestPlanche::reglagesRetenusDUneFoisALAutre()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    attendrePlanche(repondeur, [](FenPlanche&) {});
    ouvrirPlanche(fenetre);
    QVERIFY(!QFileInfo::exists(cheminReglagesPlanche()));

    auto etat = [](FenPlanche& planche) {
        return QStringList{feuille(planche),
                           QString::number(trouver<QSpinBox>(&planche, "saisieDepart")->value()),
                           QString::number(trouver<QDoubleSpinBox>(&planche, "saisieDecalageX")->value()),
                           QString::number(trouver<QDoubleSpinBox>(&planche, "saisieDecalageY")->value()),
                           QString::number(trouver<QCheckBox>(&planche, "casePiedLot")->isChecked()),
                           QString::number(trouver<QCheckBox>(&planche, "casePiedAvertissement")->isChecked()),
                           QString::number(trouver<QSpinBox>(&planche, "saisieNombre")->value())};
    };
    QStringList avant;
    attendrePlanche(repondeur, [&](FenPlanche& planche) {
        choisirModele(planche, QStringLiteral("Personnalisée"));
        trouver<QDoubleSpinBox>(&planche, "saisieLargeur")->setValue(63.5);
        trouver<QDoubleSpinBox>(&planche, "saisieMargeGauche")->setValue(4.75);
        choisirModele(planche, QStringLiteral("Herma 4103"));
        trouver<QSpinBox>(&planche, "saisieNombre")->setValue(12);
        trouver<QSpinBox>(&planche, "saisieDepart")->setValue(4);
        trouver<QDoubleSpinBox>(&planche, "saisieDecalageX")->setValue(-1.5);
        trouver<QDoubleSpinBox>(&planche, "saisieDecalageY")->setValue(0.7);
        trouver<QCheckBox>(&planche, "casePiedLot")->setChecked(false);
        avant = etat(planche);
    });
    ouvrirPlanche(fenetre);
    QStringList relus;
    QString personnalisee;
    attendrePlanche(repondeur, [&](FenPlanche& planche) {
        relus = etat(planche);
        choisirModele(planche, QStringLiteral("Personnalisée"));
        personnalisee = feuille(planche);
    });
    ouvrirPlanche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(relus, avant);
    QCOMPARE(avant.value(0), QStringLiteral("Herma 4103 (fixée) : 63.5 x 38.1, 3 x 7, marges 6.75 / 15.5, pas 66.5 x 38.1"));
    QCOMPARE(personnalisee, QStringLiteral("Personnalisée (saisie) : 63.5 x 18.8, 0 x 0, marges 4.75 / 10, pas 54.4 x 20.8"));
    const QMap<QString, QString> fichier = FichierReglages::lire(cheminReglagesPlanche());
    QCOMPARE(fichier.value(QStringLiteral("modele"), QStringLiteral("absent")), QString());
    QCOMPARE(fichier.value(QStringLiteral("marge_gauche")), QStringLiteral("4.75"));
}

void TestPlanche::reglagesNonEnregistresSignales()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    QVERIFY(QDir().mkpath(cheminReglagesPlanche()));
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    attendrePlanche(
        repondeur,
        [](FenPlanche& planche) {
            trouver<QSpinBox>(&planche, "saisieNombre")->setValue(24);
            presserPlusTard(planche, "boutonFermer");
        },
        false);
    // Said as the dialog closes.
    repondeur.attendreBoite(titre,
                            QStringLiteral("Réglages de la planche non enregistrés, vérifier l'accès au fichier ")
                                + cheminReglagesPlanche(),
                            QMessageBox::Critical);
    ouvrirPlanche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(QFileInfo(cheminReglagesPlanche()).isDir());
}

void TestPlanche::pdfNommeDApresLArome_data()
{
    QTest::addColumn<QString>("nom"); // typed into nomArome
    QTest::addColumn<QString>("propose");
    QTest::addColumn<bool>("possible"); // false: the PDF goes into a missing folder
    QTest::newRow("nom de l'arôme") << QStringLiteral("Fraise des bois") << QStringLiteral("Fraise des bois.pdf")
                                    << true;
    QTest::newRow("barre dans le nom") << QStringLiteral("Fraise/Kiwi") << QStringLiteral("Fraise_Kiwi.pdf") << true;
    QTest::newRow("dossier manquant") << QStringLiteral("Fraise des bois") << QStringLiteral("Fraise des bois.pdf")
                                      << false;
}

// "Enregistrer en PDF" proposes the flavour's name in the export folder,
// made before the dialog opens, and writes the preview's pages; a PDF that
// cannot be written is reported, naming it, and leaves nothing.
void TestPlanche::pdfNommeDApresLArome()
{
    QFETCH(QString, nom);
    QFETCH(QString, propose);
    QFETCH(bool, possible);

    DossierApplicationTemporaire dossier;
    preparer(dossier);
    ProfilTemporaire profil;
    MaFenetre fenetre;
    trouver<QLineEdit>(&fenetre, "nomArome")->setText(nom);
    const QString chemin = possible ? profil.exports() + QStringLiteral("/planche.pdf") : profil.exports() + QStringLiteral("/absent/planche.pdf");

    RepondeurDialogues repondeur;
    QStringList vus;
    attendrePlanche(
        repondeur,
        [](FenPlanche& planche) {
            trouver<QSpinBox>(&planche, "saisieNombre")->setValue(45); // 21 + 21 + 3
            presserPlusTard(planche, "boutonPdf");
        },
        false);
    repondeur.attendreEnregistrementSous(chemin, &vus);
    if (!possible)
        repondeur.attendreBoite(titre, QStringLiteral("PDF non enregistré, vérifier l'accès au fichier ") + chemin,
                                QMessageBox::Critical);
    attendrePlanche(repondeur, [](FenPlanche&) {});
    ouvrirPlanche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(vus, (QStringList{QStringLiteral("Enregistrer en PDF"), profil.exports() + QLatin1Char('/') + propose,
                               QStringLiteral("PDF (*.pdf)")}));

    if (!possible) {
        QVERIFY(!QFileInfo::exists(QFileInfo(chemin).path()));
        return;
    }
    QString erreur;
    SAUTER_SANS_RELECTURE_PDF();
    const QVector<QImage> pages = pagesPdf(chemin, 20, false, &erreur);
    QVERIFY2(!pages.isEmpty(), qPrintable(erreur));
    QCOMPARE(pages.size(), 3);
    // The label last composed, 45 times (a name typed with setText is not
    // composed: only the file's name follows it).
    const QString texte = textePdf(chemin);
    QCOMPARE(texte.count(QStringLiteral("Fraise des bois")), 45);
    QCOMPARE(texte.count(QStringLiteral("Nicotine 5.4")), 45);
}

void TestPlanche::impressionParLeDialogue_data()
{
    QTest::addColumn<QByteArray>("bouton");
    QTest::addColumn<bool>("possible"); // false: printing into a missing folder
    QTest::newRow("imprimée") << QByteArray("boutonImprimer") << true;
    QTest::newRow("impossible") << QByteArray("boutonImprimer") << false;
    QTest::newRow("calibrage imprimé") << QByteArray("boutonCalibrage") << true;
    QTest::newRow("calibrage impossible") << QByteArray("boutonCalibrage") << false;
}

// "Imprimer" and "Page de calibrage" go through Qt's print dialog (here
// printing to a PDF file, as with no printer installed) and print the
// preview's pages, or the calibration page; a print that cannot start is
// reported.
void TestPlanche::impressionParLeDialogue()
{
    QFETCH(QByteArray, bouton);
    QFETCH(bool, possible);
#ifdef Q_OS_WIN
    QSKIP("the file to print into is typed in Qt's own print dialog, which Windows replaces by its own "
          "(with no printer installed, the window's own print test checks the message given instead)");
#endif

    DossierApplicationTemporaire dossier;
    preparer(dossier);
    QTemporaryDir sortie;
    const QString chemin = possible ? sortie.filePath(QStringLiteral("planche.pdf"))
                                    : sortie.filePath(QStringLiteral("absent/planche.pdf"));
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    attendrePlanche(
        repondeur,
        [bouton](FenPlanche& planche) {
            trouver<QSpinBox>(&planche, "saisieNombre")->setValue(21);
            presserPlusTard(planche, bouton.constData());
        },
        false);
    repondeur.attendreImpressionPdf(chemin);
    if (!possible)
        repondeur.attendreBoite(titre, QStringLiteral("Impression impossible, vérifier l'accès au fichier ") + chemin,
                                QMessageBox::Critical);
    attendrePlanche(repondeur, [](FenPlanche&) {});
    ouvrirPlanche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    if (!possible) {
        QVERIFY(!QFileInfo::exists(QFileInfo(chemin).path()));
        return;
    }
    QCOMPARE(pagesPdf(chemin, 20, false).size(), 1);
    const QString texte = textePdf(chemin);
    if (bouton == "boutonCalibrage") {
        QVERIFY2(texte.simplified().contains(QStringLiteral("Page de calibrage : Avery L7160")), qPrintable(texte));
        QVERIFY(!texte.contains(QStringLiteral("Fraise des bois")));
    } else {
        QCOMPARE(texte.count(QStringLiteral("Fraise des bois")), 21);
    }
}

// The printer's offset moves every label of a print by as much, and leaves
// the PDF, which is exact, where the sheet says.
void TestPlanche::decalageImprimePasDansLePdf()
{
    DossierApplicationTemporaire dossier;
    QTemporaryDir sortie;
    const QString pdf = sortie.filePath(QStringLiteral("exact.pdf"));
    const QString imprime = sortie.filePath(QStringLiteral("imprime.pdf"));
    FenPlanche planche(EtiquetteComposee(), PiedEtiquette(), QStringLiteral("Fraise"), nullptr);
    planche.ajouterEtiquettes({ligneDuCarnet(QStringLiteral("Menthe"), 3, 5, QStringLiteral("L-1"))});
    trouver<QDoubleSpinBox>(&planche, "saisieDecalageX")->setValue(-1.5);
    trouver<QDoubleSpinBox>(&planche, "saisieDecalageY")->setValue(0.7);
    const Planche valeurs = planche.planche();
    const QPointF decalage(planche.reglages().decalageX, planche.reglages().decalageY);
    QCOMPARE(decalage, QPointF(-1.5, 0.7));

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setPageLayout(planche.imprimanteApercu().pageLayout());
    imprimante.setFullPage(true);
    imprimante.setOutputFileName(imprime);
    QVERIFY(ImpressionPlanche::imprimer(imprimante, valeurs, decalage));
    imprimante.setOutputFileName(pdf);
    QVERIFY(ImpressionPlanche::imprimer(imprimante, valeurs, QPointF()));

    QString erreur;
    const QVector<QVector<QRectF>> exactes = imagesPdf(pdf, &erreur);
    const QVector<QVector<QRectF>> decalees = imagesPdf(imprime, &erreur);
    QVERIFY2(exactes.size() == 1 && decalees.size() == 1, qPrintable(erreur));
    QCOMPARE(decalees.first().size(), exactes.first().size());
    QVERIFY(!exactes.first().isEmpty());
    // Avery L7160, place 1: the label at the paper's 7.2, 15.15 mm.
    QVERIFY(qAbs(exactes.first().first().x() - 7.2) < 0.01 && qAbs(exactes.first().first().y() - 15.15) < 0.01);
    for (int i = 0; i < exactes.first().size(); ++i) {
        const QPointF ecart = decalees.first().at(i).topLeft() - exactes.first().at(i).topLeft();
        QVERIFY2(qAbs(ecart.x() + 1.5) < 0.01 && qAbs(ecart.y() - 0.7) < 0.01,
                 qPrintable(QStringLiteral("%1, %2").arg(ecart.x()).arg(ecart.y())));
    }
}

// "Page de calibrage" prints one page: the outline of every place of the
// chosen sheet, the rulers and how to read them, moved by the offset.
void TestPlanche::pageDeCalibrage()
{
    QTemporaryDir sortie;
    const QString chemin = sortie.filePath(QStringLiteral("calibrage.pdf"));
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setFullPage(true);
    imprimante.setOutputFileName(chemin);
    const ModelesPlanche::Catalogue origine = ModelesPlanche::dOrigine();
    const GeometriePlanche l7160 = origine.modeles.at(origine.indice(QStringLiteral("Avery L7160"))).geometrie;
    QVERIFY(ImpressionPlanche::imprimerCalibrage(imprimante, l7160, QStringLiteral("Avery L7160"), QPointF(1, -0.5)));

    SAUTER_SANS_RELECTURE_PDF();
    const QVector<QImage> pages = pagesPdf(chemin, 50, true);
    QCOMPARE(pages.size(), 1);
    const QString texte = textePdf(chemin).simplified();
    QVERIFY2(texte.contains(QStringLiteral("Page de calibrage : Avery L7160")), qPrintable(texte));
    QVERIFY2(texte.contains(QStringLiteral("Décalage appliqué : horizontal +1,0 mm, vertical -0,5 mm.")),
             qPrintable(texte));
    const qreal pixelsParMm = 50 / 25.4;
    const QImage& page = pages.first();
    auto encre = [&](qreal x, qreal y) {
        return qGray(page.pixel(qRound(x * pixelsParMm), qRound(y * pixelsParMm))) < 128;
    };
    // The outline of place 2, 1 mm right and 0.5 mm up: dark at its left
    // edge, white in the gap before it and inside it.
    const qreal gauche = 7.2 + 66.04 + 1;
    const qreal milieu = 15.15 - 0.5 + 19;
    QVERIFY(encre(gauche, milieu));
    QVERIFY(!encre(gauche - 1.2, milieu));
    QVERIFY(!encre(gauche + 2, milieu));
}

// 50,000 labels make 2,381 pages: the preview draws the two or three in
// view, each once while it stays there, and after a change only those
// again; End shows the last, Home the first. Each page holds its own
// labels, from the first free place.
void TestPlanche::apercuDesSeulesPagesVues()
{
    DossierApplicationTemporaire dossier;
    FenPlanche planche(EtiquetteComposee(), PiedEtiquette(), QStringLiteral("Menthe"), nullptr);
    planche.ajouterEtiquettes(QVector<LignePlanche>(250, ligneDuCarnet(QStringLiteral("Menthe"), 3, 200,
                                                                       QStringLiteral("L-1"))));
    trouver<QSpinBox>(&planche, "saisieDepart")->setValue(20);
    planche.resize(1000, 700);
    planche.show();
    QVERIFY(QTest::qWaitForWindowExposed(&planche));
    auto* apercu = trouver<ApercuPlanche>(&planche, "apercuPlanche");
    QCOMPARE(apercu->nombrePages(), 2382);
    QCOMPARE(trouver<QLabel>(&planche, "texteDisposition")->text().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("21 étiquettes par page (3 colonnes × 7 lignes), 2382 pages, à partir de la place 20."));

    // The pages in view: those whose frame meets the viewport.
    auto enVue = [apercu] {
        int pages = 0;
        for (int page = 0; page < apercu->nombrePages(); ++page)
            pages += apercu->cadrePage(page).intersects(apercu->viewport()->rect());
        return pages;
    };
    const QImage vue = apercu->viewport()->grab().toImage();
    const int premieres = apercu->pagesDessinees();
    QVERIFY2(premieres >= 1 && premieres == enVue(), qPrintable(QString::number(premieres)));
    apercu->viewport()->grab();
    QCOMPARE(apercu->pagesDessinees(), premieres);

    // Page 1 of the Avery L7160 from place 20: place 1 is white, place 20
    // holds a label.
    const QRect page = apercu->cadrePage(0);
    const qreal pixelsParMm = page.width() / 210.0;
    auto encre = [&](qreal xMm, qreal yMm) {
        const QPointF point = (QPointF(page.topLeft()) + QPointF(xMm, yMm) * pixelsParMm) * vue.devicePixelRatio();
        return qGray(vue.pixel(point.toPoint())) < 200;
    };
    const QRectF place1(7.2, 15.15, 63.5, 38.1);
    const QRectF place20(7.2 + 66.04, 15.15 + 6 * 38.1, 63.5, 38.1);
    bool videEnPlace1 = true;
    bool encreEnPlace20 = false;
    for (qreal x = 2; x < 60; x += 1)
        for (qreal y = 2; y < 18; y += 1) {
            videEnPlace1 = videEnPlace1 && !encre(place1.x() + x, place1.y() + y);
            encreEnPlace20 = encreEnPlace20 || encre(place20.x() + x, place20.y() + y);
        }
    QVERIFY(videEnPlace1);
    QVERIFY(encreEnPlace20);

    // A change of a count: the pages in view again, and no other.
    trouver<QSpinBox>(&planche, "saisieNombre")->setValue(199);
    apercu->viewport()->grab();
    QCOMPARE(apercu->pagesDessinees(), premieres + enVue());

    // End, from the keyboard, shows the last page; Home the first again.
    const int avant = apercu->pagesDessinees();
    QTest::keyClick(apercu, Qt::Key_End);
    apercu->viewport()->grab();
    QVERIFY(apercu->cadrePage(apercu->nombrePages() - 1).intersects(apercu->viewport()->rect()));
    QVERIFY2(apercu->pagesDessinees() - avant <= enVue(), qPrintable(QString::number(apercu->pagesDessinees())));
    QTest::keyClick(apercu, Qt::Key_Home);
    QCOMPARE(apercu->cadrePage(0).top(), 10);
}

// A planches.txt of 1,000 sheets left out, and one of a name of thousands
// of letters: the dialog shows ten remarks and how many more there are, all
// of them in the box of "Toutes les remarques…", and keeps a size that fits
// a screen.
void TestPlanche::remarquesCoupeesADix()
{
    DossierApplicationTemporaire dossier;
    QByteArray fichier = "[NOM]=" + QByteArray(5000, 'N')
                         + "\n[LARGEUR]=50\n[HAUTEUR]=20\n[COLONNES]=3\n[LIGNES]=12\n[MARGE GAUCHE]=10\n"
                           "[MARGE HAUT]=12\n[PAS HORIZONTAL]=60\n[PAS VERTICAL]=22\n\n";
    for (int i = 1; i <= 1000; ++i)
        fichier += "[NOM]=Planche rejetée numéro " + QByteArray::number(i) + " au nom assez long\n"
                   + "[LARGEUR]=4\n\n";
    dossier.ecrire(QStringLiteral("ressources/bases/planches.txt"), fichier);

    FenPlanche planche(EtiquetteComposee(), PiedEtiquette(), QStringLiteral("Menthe"), nullptr);
    planche.show();
    QVERIFY(QTest::qWaitForWindowExposed(&planche));
    const QStringList montrees = trouver<QLabel>(&planche, "texteModeles")->text().split(QLatin1Char('\n'));
    QCOMPARE(montrees.size(), 11);
    QCOMPARE(montrees.first(), QStringLiteral("« Planche rejetée numéro 1 au nom assez long » est "
                                              "ignorée : [LARGEUR] doit être une longueur de 5 à 400 mm."));
    QVERIFY(montrees.at(9).startsWith(QStringLiteral("« Planche rejetée numéro 10 au")));
    QCOMPARE(montrees.last(), QStringLiteral("… et 990 autres."));
    // The dialog as large as with no remark, but for a few lines and the
    // button.
    const QSize taille = planche.sizeHint().expandedTo(planche.minimumSizeHint());
    QSize sansRemarque;
    {
        DossierApplicationTemporaire autre;
        FenPlanche vierge(EtiquetteComposee(), PiedEtiquette(), QStringLiteral("Menthe"), nullptr);
        sansRemarque = vierge.sizeHint().expandedTo(vierge.minimumSizeHint());
    }
    QVERIFY2(taille.height() < sansRemarque.height() + 200 && taille.width() < sansRemarque.width() + 50,
             qPrintable(QStringLiteral("%1 x %2 (sans remarque : %3 x %4)")
                            .arg(taille.width())
                            .arg(taille.height())
                            .arg(sansRemarque.width())
                            .arg(sansRemarque.height())));

    RepondeurDialogues repondeur;
    QStringList toutes;
    repondeur.attendreDialogue([&](QWidget* w) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        if (!boite) {
            w->close();
            return;
        }
        toutes << boite->windowTitle() << boite->text() << boite->detailedText().split(QLatin1Char('\n'));
        boite->accept();
    });
    QTimer::singleShot(0, trouver<QPushButton>(&planche, "boutonRemarques"), &QPushButton::click);
    QTRY_VERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(toutes.size(), 1002);
    QCOMPARE(toutes.at(0), titre);
    QCOMPARE(toutes.at(1), QStringLiteral("Le fichier des planches a donné 1\u202f000 remarques ; les voici toutes."));
    QVERIFY(toutes.at(1001).startsWith(QStringLiteral("« Planche rejetée numéro 1000 au")));
    // The sheet of the long name is offered, its name whole.
    QCOMPARE(trouver<QComboBox>(&planche, "choixModelePlanche")->findText(QString(5000, QLatin1Char('N'))), 1);
}

// "Annuler" on the progress window of "Enregistrer en PDF" stops it: no
// file is written, the one there before stays byte for byte, nothing is left
// beside it, and nothing is reported.
void TestPlanche::pdfAnnule()
{
    DossierApplicationTemporaire dossier;
    ProfilTemporaire profil;
    const QString chemin = profil.exports() + QStringLiteral("/planche.pdf");
    ecrireFichier(chemin, "%PDF-1.4 le PDF d'hier\n");
    const QMap<QString, QByteArray> avant = instantaneDossier(profil.exports());

    FenPlanche planche(EtiquetteComposee(), PiedEtiquette(), QStringLiteral("Menthe"), nullptr);
    planche.ajouterEtiquettes(bouteilles(20, 200)); // 191 pages
    planche.show();
    QVERIFY(QTest::qWaitForWindowExposed(&planche));
    RepondeurDialogues repondeur;
    repondeur.attendreDialogue([&](QWidget* w) {
        auto* dialogue = qobject_cast<QFileDialog*>(w);
        if (!dialogue) {
            w->close();
            return;
        }
        dialogue->setOption(QFileDialog::DontConfirmOverwrite);
        dialogue->selectFile(chemin);
        static_cast<QDialog*>(dialogue)->accept();
    });
    AnnulerProgression annuler(&planche);
    trouver<QPushButton>(&planche, "boutonPdf")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(annuler.vue.mid(0, 1), QStringList{titre});
    QVERIFY2(annuler.vue.value(1).contains(QRegularExpression(QStringLiteral("^Enregistrement du PDF : page \\d+ sur 191…$"))),
             qPrintable(annuler.vue.join(QLatin1Char('|'))));
    QCOMPARE(annuler.vue.mid(2), (QStringList{QStringLiteral("Annuler"), QStringLiteral("1")}));
    QCOMPARE(instantaneDossier(profil.exports()), avant);
}

// "Annuler" on the progress window of "Imprimer" stops sending pages: the
// print (here into a PDF file, as with no printer) holds fewer pages than
// the sheet, and nothing is reported.
void TestPlanche::impressionAnnulee()
{
#ifdef Q_OS_WIN
    QSKIP("the file to print into is typed in Qt's own print dialog, which Windows replaces by its own");
#endif
    DossierApplicationTemporaire dossier;
    QTemporaryDir sortie;
    const QString chemin = sortie.filePath(QStringLiteral("planche.pdf"));
    FenPlanche planche(EtiquetteComposee(), PiedEtiquette(), QStringLiteral("Menthe"), nullptr);
    planche.ajouterEtiquettes(bouteilles(20, 200)); // 191 pages
    planche.show();
    QVERIFY(QTest::qWaitForWindowExposed(&planche));
    RepondeurDialogues repondeur;
    repondeur.attendreImpressionPdf(chemin);
    AnnulerProgression annuler(&planche);
    trouver<QPushButton>(&planche, "boutonImprimer")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY2(annuler.vue.value(1).startsWith(QStringLiteral("Impression : page ")),
             qPrintable(annuler.vue.join(QLatin1Char('|'))));
    SAUTER_SANS_RELECTURE_PDF();
    if (QFileInfo::exists(chemin)) {
        QString erreur;
        const QVector<QImage> pages = pagesPdf(chemin, 10, false, &erreur);
        QVERIFY2(pages.size() < 191, qPrintable(QString::number(pages.size()) + erreur));
    }
}

QTEST_MAIN(TestPlanche)
#include "test_planche.moc"
