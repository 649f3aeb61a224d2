// The sheet of labels: how labels lie on the pages, the settings remembered
// in the data folder, and the "Planche d'étiquettes" dialog opened from the
// main window, with its preview, its PDF and its print.

#include "app/FichierReglages.h"
#include "app/MaFenetre.h"
#include "label/DispositionPlanche.h"
#include "label/FenPlanche.h"
#include "label/ReglagesPlanche.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/ProfilTemporaire.h"
#include "support/RenduPdf.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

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

QString enTexte(const ReglagesPlanche& r)
{
    return QStringLiteral("%1 étiquettes de %2 x %3, marges %4 / %5, écarts %6 / %7, traits %8")
        .arg(r.nombre)
        .arg(r.largeur)
        .arg(r.hauteur)
        .arg(r.margeHautBas)
        .arg(r.margeCotes)
        .arg(r.ecartColonnes)
        .arg(r.ecartLignes)
        .arg(r.traits);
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

} // namespace

Q_DECLARE_METATYPE(ReglagesPlanche)

class TestEtiquettePlanche : public QObject
{
    Q_OBJECT

private slots:
    void disposition_data();
    void disposition();
    void planchesDeFabricants_data();
    void planchesDeFabricants();
    void reglagesLus_data();
    void reglagesLus();
    void ecritureDesReglages_data();
    void ecritureDesReglages();
    void fenetreSuitLesChamps();
    void reglagesRetenusDUneFoisALAutre();
    void reglagesNonEnregistresSignales();
    void pdfNommeDApresLArome_data();
    void pdfNommeDApresLArome();
    void impressionParLeDialogue_data();
    void impressionParLeDialogue();
};

void TestEtiquettePlanche::disposition_data()
{
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QSizeF>("etiquette");
    QTest::addColumn<qreal>("marges");      // top and bottom, left and right
    QTest::addColumn<qreal>("ecarts");      // between columns, between rows
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("surDernierePage");
    QTest::addColumn<QRectF>("derniere");   // place of the last label

    const QSizeF a4(210, 297);
    const QSizeF etiquette(52.4, 18.8);
    QTest::newRow("A4 portrait, réglages par défaut")
        << a4 << etiquette << 10.0 << 2.0 << 39 << 3 << 13 << 1 << 39 << QRectF(118.8, 259.6, 52.4, 18.8);
    QTest::newRow("200 étiquettes sur six pages")
        << a4 << etiquette << 10.0 << 2.0 << 200 << 3 << 13 << 6 << 5 << QRectF(64.4, 30.8, 52.4, 18.8);
    QTest::newRow("A4 paysage") << QSizeF(297, 210) << etiquette << 10.0 << 2.0 << 45 << 5 << 9 << 1 << 45
                                << QRectF(227.6, 176.4, 52.4, 18.8);
    QTest::newRow("marges et écarts nuls")
        << a4 << etiquette << 0.0 << 0.0 << 61 << 4 << 15 << 2 << 1 << QRectF(0, 0, 52.4, 18.8);
    QTest::newRow("étiquettes remplissant la page au millimètre")
        << a4 << QSizeF(105, 148.5) << 0.0 << 0.0 << 4 << 2 << 2 << 1 << 4 << QRectF(105, 148.5, 105, 148.5);
    QTest::newRow("aucune étiquette demandée") << a4 << etiquette << 10.0 << 2.0 << 0 << 3 << 13 << 0 << 0 << QRectF();
    QTest::newRow("étiquette plus large que la page")
        << a4 << QSizeF(300, 18.8) << 10.0 << 2.0 << 24 << 0 << 0 << 0 << 0 << QRectF();
    QTest::newRow("marges plus grandes que la page")
        << a4 << etiquette << 110.0 << 2.0 << 24 << 0 << 0 << 0 << 0 << QRectF();
}

// Rows across the page from the top left margin corner, as many rows as fit,
// then the next page; a label that does not fit gives a message and not a
// single page.
void TestEtiquettePlanche::disposition()
{
    QFETCH(QSizeF, page);
    QFETCH(QSizeF, etiquette);
    QFETCH(qreal, marges);
    QFETCH(qreal, ecarts);
    QFETCH(int, nombre);
    QFETCH(int, pages);
    QFETCH(int, surDernierePage);
    QFETCH(QRectF, derniere);

    MesuresPlanche mesures;
    mesures.page = page;
    mesures.etiquette = etiquette;
    mesures.margeHautBas = mesures.margeCotes = marges;
    mesures.ecartColonnes = mesures.ecartLignes = ecarts;
    const DispositionPlanche disposition = disposerPlanche(mesures, nombre);

    QTEST(disposition.colonnes, "colonnes");
    QTEST(disposition.lignes, "lignes");
    QCOMPARE(disposition.pages.size(), pages);
    QCOMPARE(disposition.erreur.isEmpty(), disposition.parPage() > 0);
    if (pages == 0)
        return;
    QCOMPARE(disposition.pages.last().size(), surDernierePage);
    for (const QVector<QRectF>& surPage : disposition.pages) {
        QCOMPARE(surPage.first().topLeft(), QPointF(marges, marges));
        for (const QRectF& place : surPage)
            QVERIFY(QRectF(QPointF(marges, marges), page - QSizeF(2 * marges, 2 * marges))
                        .adjusted(-0.01, -0.01, 0.01, 0.01)
                        .contains(place));
    }
    const QRectF trouvee = disposition.pages.last().last();
    QVERIFY2(qAbs(trouvee.x() - derniere.x()) < 1e-6 && qAbs(trouvee.y() - derniere.y()) < 1e-6
                 && trouvee.size() == derniere.size(),
             qPrintable(QStringLiteral("%1, %2").arg(trouvee.x()).arg(trouvee.y())));
}

void TestEtiquettePlanche::planchesDeFabricants_data()
{
    QTest::addColumn<qreal>("margeHautBas");
    QTest::addColumn<qreal>("margeCotes");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("lignes");

    // 65 labels of 38.1 x 21.2 mm on A4, 2.5 mm between columns: 4.75 mm at
    // each side and 10.7 mm at the top and bottom fill the page exactly.
    QTest::newRow("marges de 4,75 mm") << 10.7 << 4.75 << 5 << 13;
    QTest::newRow("0,04 mm de trop en largeur : tient encore") << 10.7 << 4.77 << 5 << 13;
    QTest::newRow("0,06 mm de trop en largeur : une colonne de moins") << 10.7 << 4.78 << 4 << 13;
    QTest::newRow("0,04 mm de trop en hauteur : tient encore") << 10.72 << 4.75 << 5 << 13;
    QTest::newRow("0,06 mm de trop en hauteur : une ligne de moins") << 10.73 << 4.75 << 5 << 12;
    // The same margins brought to one decimal overrun the page by 0.1 mm.
    QTest::newRow("marges arrondies au dixième : une colonne de moins") << 10.7 << 4.8 << 4 << 13;
}

// A maker's sheet, given to the hundredth of a millimetre, lies as the maker
// says; an overrun of less than 0.05 mm, from figures the maker rounded,
// still fits.
void TestEtiquettePlanche::planchesDeFabricants()
{
    QFETCH(qreal, margeHautBas);
    QFETCH(qreal, margeCotes);

    MesuresPlanche mesures;
    mesures.etiquette = QSizeF(38.1, 21.2);
    mesures.margeHautBas = margeHautBas;
    mesures.margeCotes = margeCotes;
    mesures.ecartColonnes = 2.5;
    mesures.ecartLignes = 0;
    const DispositionPlanche disposition = disposerPlanche(mesures, 65);
    QTEST(disposition.colonnes, "colonnes");
    QTEST(disposition.lignes, "lignes");
}

void TestEtiquettePlanche::reglagesLus_data()
{
    QTest::addColumn<QByteArray>("contenu");   // null: no file; "/": a folder at its name
    QTest::addColumn<ReglagesPlanche>("attendus");

    const ReglagesPlanche defaut = reglagesPlancheParDefaut();
    QTest::newRow("pas de fichier") << QByteArray() << defaut;
    QTest::newRow("un dossier à son nom") << QByteArray("/") << defaut;

    ReglagesPlanche planche = defaut;
    planche.nombre = 24;
    planche.largeur = 70;
    planche.hauteur = 36;
    planche.margeHautBas = 4.5;
    planche.margeCotes = 0;
    planche.ecartColonnes = 0;
    planche.ecartLignes = 0;
    planche.traits = false;
    QTest::newRow("planche autocollante 3 x 8")
        << QByteArray("# Planche d'étiquettes de Brumelle\necart_colonnes=0\necart_lignes=0\nhauteur=36\n"
                      "largeur=70\nmarge_cotes=0\nmarge_haut_bas=4.5\nnombre=24\ntraits=0\n")
        << planche;

    ReglagesPlanche bornes = defaut;
    bornes.nombre = 200;
    bornes.largeur = 5;
    bornes.hauteur = 400;
    bornes.margeCotes = 100;
    bornes.ecartLignes = 50;
    QTest::newRow("hors limites ramenés aux bornes")
        << QByteArray("nombre=5000\nlargeur=-3\nhauteur=1e9\nmarge_cotes=250\necart_lignes=99\n") << bornes;

    // A decimal comma, as a file edited by hand on a French keyboard has it,
    // reads as a point.
    ReglagesPlanche autres = defaut;
    autres.nombre = 1;
    autres.largeur = 70.25;
    autres.hauteur = 36.5;
    QTest::newRow("lignes et valeurs étrangères")
        << QByteArray("\r\n  largeur = 70.254 \r\n# nombre=12\nnombre=-4\nhauteur=36,5\nmarge_haut_bas=nan\n"
                      "ecart_colonnes=inf\ntraits=oui\ninconnu=3\n=7\nsans egal\n")
        << autres;
}

// What the file says, within the dialog's ranges; the defaults for the rest
// and for a file that is not there or not a file.
void TestEtiquettePlanche::reglagesLus()
{
    QFETCH(QByteArray, contenu);
    QFETCH(ReglagesPlanche, attendus);

    DossierApplicationTemporaire dossier;
    const QString chemin = cheminReglagesPlanche();
    QCOMPARE(chemin, dossier.cheminDe(QStringLiteral("ressources/planche.ini")));
    if (contenu == "/")
        QVERIFY(QDir().mkpath(chemin));
    else if (!contenu.isNull())
        dossier.ecrire(QStringLiteral("ressources/planche.ini"), contenu);

    QCOMPARE(enTexte(lireReglagesPlanche(chemin)), enTexte(attendus));
}

void TestEtiquettePlanche::ecritureDesReglages_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("dossier manquant") << QStringLiteral("manquant");
    QTest::newRow("un dossier à ce nom") << QStringLiteral("dossier");
#ifdef Q_OS_UNIX
    QTest::newRow("disque plein") << QStringLiteral("plein");
#endif
    QTest::newRow("possible") << QStringLiteral("possible");
}

// The settings file is replaced whole or not at all, and reads back to what
// was written.
void TestEtiquettePlanche::ecritureDesReglages()
{
    QFETCH(QString, cas);

    QTemporaryDir dossier;
    QString chemin = dossier.filePath(QStringLiteral("planche.ini"));
    const QByteArray ancien = QByteArrayLiteral("nombre=12\n");
    if (cas == QLatin1String("manquant"))
        chemin = dossier.filePath(QStringLiteral("absent/planche.ini"));
    else if (cas == QLatin1String("dossier"))
        QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("planche.ini")));
    else {
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(ancien);
    }
    const QStringList avant = QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    ReglagesPlanche reglages = reglagesPlancheParDefaut();
    reglages.nombre = 24;
    reglages.largeur = 63.5;
    reglages.traits = false;
    bool ecrit = false;
    if (cas == QLatin1String("plein")) {
#ifdef Q_OS_UNIX
        // A file size limit below the file's size stands for a full disk.
        struct rlimit avantLimite;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &avantLimite), 0);
        struct rlimit limite = avantLimite;
        limite.rlim_cur = 40;
        const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
        ecrit = ecrireReglagesPlanche(chemin, reglages);
        setrlimit(RLIMIT_FSIZE, &avantLimite);
        std::signal(SIGXFSZ, ancienSignal);
#endif
    } else {
        ecrit = ecrireReglagesPlanche(chemin, reglages);
    }

    QCOMPARE(ecrit, cas == QLatin1String("possible"));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), avant);
    if (ecrit) {
        QCOMPARE(enTexte(lireReglagesPlanche(chemin)), enTexte(reglages));
    } else if (cas == QLatin1String("plein")) {
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        QCOMPARE(fichier.readAll(), ancien);
    }
}

// The defaults fill one A4 page; the text under the fields and the preview
// follow every change; labels that cannot fit give the reason, no page and
// no way to print.
void TestEtiquettePlanche::fenetreSuitLesChamps()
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
        auto* apercu = trouver<QPrintPreviewWidget>(&planche, "apercuPlanche");
        auto* imprimer = trouver<QPushButton>(&planche, "boutonImprimer");
        auto* pdf = trouver<QPushButton>(&planche, "boutonPdf");
        auto etat = [&] {
            return QStringLiteral("%1 | %2 | %3")
                .arg(texte->text())
                .arg(apercu->isVisibleTo(&planche) ? QStringLiteral("%1 pages").arg(apercu->pageCount())
                                                   : QStringLiteral("sans aperçu"))
                .arg(imprimer->isEnabled() && pdf->isEnabled() ? QStringLiteral("imprimable")
                                                               : QStringLiteral("bloquée"));
        };
        vus << planche.windowTitle()
            << (planche.parentWidget() == &fenetre ? QStringLiteral("sur la fenêtre") : QStringLiteral("ailleurs"))
            << QStringLiteral("%1 x %2 mm, %3").arg(trouver<QDoubleSpinBox>(&planche, "saisieLargeur")->value())
                   .arg(trouver<QDoubleSpinBox>(&planche, "saisieHauteur")->value())
                   .arg(trouver<QCheckBox>(&planche, "caseTraits")->isChecked())
            << etat();
        trouver<QSpinBox>(&planche, "saisieNombre")->setValue(80);
        vus << etat();
        trouver<QDoubleSpinBox>(&planche, "saisieLargeur")->setValue(300);
        vus << etat();
        trouver<QDoubleSpinBox>(&planche, "saisieLargeur")->setValue(52.4);
        vus << etat();
    });
    ouvrirPlanche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(vus, (QStringList{
                      titre, QStringLiteral("sur la fenêtre"), QStringLiteral("52.4 x 18.8 mm, 1"),
                      QStringLiteral("39 étiquettes par page (3 colonnes × 13 lignes), 1 page. | 1 pages | imprimable"),
                      QStringLiteral("39 étiquettes par page (3 colonnes × 13 lignes), 3 pages. | 3 pages | imprimable"),
                      QStringLiteral("Les étiquettes de 300 × 18,8 mm ne tiennent pas sur la page : il reste 190 × 277 "
                                     "mm entre les marges. | sans aperçu | bloquée"),
                      QStringLiteral("39 étiquettes par page (3 colonnes × 13 lignes), 3 pages. | 3 pages | imprimable")}));
}

// What the fields said when the dialog closed is what the next one shows;
// a dialog closed without a change writes nothing.
void TestEtiquettePlanche::reglagesRetenusDUneFoisALAutre()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    attendrePlanche(repondeur, [](FenPlanche&) {});
    ouvrirPlanche(fenetre);
    QVERIFY(!QFileInfo::exists(cheminReglagesPlanche()));

    attendrePlanche(repondeur, [](FenPlanche& planche) {
        trouver<QSpinBox>(&planche, "saisieNombre")->setValue(24);
        trouver<QDoubleSpinBox>(&planche, "saisieLargeur")->setValue(63.5);
        trouver<QDoubleSpinBox>(&planche, "saisieHauteur")->setValue(33.9);
        trouver<QDoubleSpinBox>(&planche, "saisieMargeHautBas")->setValue(13.1);
        trouver<QDoubleSpinBox>(&planche, "saisieMargeCotes")->setValue(4.75);
        trouver<QDoubleSpinBox>(&planche, "saisieEcartColonnes")->setValue(2.5);
        trouver<QDoubleSpinBox>(&planche, "saisieEcartLignes")->setValue(0);
        trouver<QCheckBox>(&planche, "caseTraits")->setChecked(false);
    });
    ouvrirPlanche(fenetre);
    QString relus;
    attendrePlanche(repondeur, [&](FenPlanche& planche) { relus = enTexte(planche.reglages()); });
    ouvrirPlanche(fenetre);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(relus, QStringLiteral("24 étiquettes de 63.5 x 33.9, marges 13.1 / 4.75, écarts 2.5 / 0, traits 0"));
    QVERIFY(FichierReglages::lire(cheminReglagesPlanche()).contains(QStringLiteral("marge_cotes")));
}

void TestEtiquettePlanche::reglagesNonEnregistresSignales()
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

void TestEtiquettePlanche::pdfNommeDApresLArome_data()
{
    QTest::addColumn<QString>("nom");        // typed into nomArome
    QTest::addColumn<QString>("propose");
    QTest::addColumn<bool>("possible");      // false: the PDF goes into a missing folder
    QTest::newRow("nom de l'arôme") << QStringLiteral("Fraise des bois") << QStringLiteral("Fraise des bois.pdf")
                                    << true;
    QTest::newRow("barre dans le nom") << QStringLiteral("Fraise/Kiwi") << QStringLiteral("Fraise_Kiwi.pdf") << true;
    QTest::newRow("dossier manquant") << QStringLiteral("Fraise des bois") << QStringLiteral("Fraise des bois.pdf")
                                      << false;
}

// "Enregistrer en PDF" proposes the flavour's name in the export folder,
// made before the dialog opens, and writes the preview's pages; a PDF that
// cannot be written is reported, naming it, and leaves nothing.
void TestEtiquettePlanche::pdfNommeDApresLArome()
{
    QFETCH(QString, nom);
    QFETCH(QString, propose);
    QFETCH(bool, possible);

    DossierApplicationTemporaire dossier;
    preparer(dossier);
    ProfilTemporaire profil;
    MaFenetre fenetre;
    trouver<QLineEdit>(&fenetre, "nomArome")->setText(nom);
    const QString chemin =
        possible ? profil.exports() + QStringLiteral("/planche.pdf") : profil.exports() + QStringLiteral("/absent/planche.pdf");

    RepondeurDialogues repondeur;
    QStringList vus;
    attendrePlanche(
        repondeur,
        [](FenPlanche& planche) {
            trouver<QSpinBox>(&planche, "saisieNombre")->setValue(45);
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
    QCOMPARE(pages.size(), 2);
    // The label last composed, 45 times (a name typed with setText is not
    // composed: only the file's name follows it).
    const QString texte = textePdf(chemin);
    QCOMPARE(texte.count(QStringLiteral("Fraise des bois")), 45);
    QCOMPARE(texte.count(QStringLiteral("Nicotine 5.4")), 45);
}

void TestEtiquettePlanche::impressionParLeDialogue_data()
{
    QTest::addColumn<bool>("possible");   // false: printing into a missing folder
    QTest::newRow("imprimée") << true;
    QTest::newRow("impossible") << false;
}

// "Imprimer" goes through Qt's print dialog (here printing to a PDF file, as
// with no printer installed) and prints the preview's pages; a print that
// cannot start is reported.
void TestEtiquettePlanche::impressionParLeDialogue()
{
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
        [](FenPlanche& planche) {
            trouver<QSpinBox>(&planche, "saisieNombre")->setValue(24);
            presserPlusTard(planche, "boutonImprimer");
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
    QCOMPARE(textePdf(chemin).count(QStringLiteral("Fraise des bois")), 24);
}

QTEST_MAIN(TestEtiquettePlanche)
#include "test_etiquette_planche.moc"
