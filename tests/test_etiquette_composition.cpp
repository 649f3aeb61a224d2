// The label composed by the window: what the fields hold at the moment of
// composition (edits not applied included), the display mode of PARAM.INI,
// the additive check box, and the bare template when no flavour is selected.

#include "app/MaFenetre.h"
#include "images/ChargeurImage.h"
#include "label/DessinEtiquette.h"
#include "support/ContenuEtiquetteType.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/RepondeurDialogues.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QtTest>

namespace {

// Builds the text of PARAM.INI for one test. The drop volume goes in as written, so "0" puts a
// zero volume in the file. The defaults must agree with what contenuEtiquetteType() holds, since
// the expected labels start from it: 10% of 30 ml is 3 ml, and 3 / 0.025 gives 120 drops.
QByteArray parametres(int mode, const QByteArray& goutte = "0.025")
{
    return "[QUANTITE]=30\r\n\r\n[VOLGOUTTE]=" + goutte + "\r\n\r\n[AFFICHAGE AROME]=" + QByteArray::number(mode)
           + "\r\n";
}

// Must run before the window is built, because the constructor already composes a label from these
// files. The first entry of each catalogue has to match contenuDeDepart(). The second flavour
// differs in name, number and percentage, so a label made from the wrong entry would not compare
// equal. PARAM.INI is left to the caller; without avecAromes, no flavour file is written.
void preparer(const DossierApplicationTemporaire& dossier, bool avecAromes = true)
{
    // Not square on purpose of the test: 90 x 60 has to be stretched to reach the 69 x 69 frame.
    QImage image(90, 60, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    dossier.ecrire(QStringLiteral("ressources/img/fraise.png"), octets);
    if (avecAromes)
        dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"),
                       "[NUMERO]=12\n[NOM]=Fraise des bois\n[FABRICANT]=Verger d'Odile\n[POURCENTAGE]=10\n"
                       "[IMAGE]=fraise.png\n[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=4\n\n"
                       "[NUMERO]=3\n[NOM]=Menthe\n[FABRICANT]=Givre\n[POURCENTAGE]=8\n"
                       "[IMAGE]=fraise.png\n[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=4\n\n");
    dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"),
                   "[NUMERO]=0\n[NOM]=Base 50/50\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n\n");
    dossier.ecrire(QStringLiteral("ressources/bases/alcools.txt"),
                   "[NOM]=Menthol\n[POURCENTAGE]=5\n[0STOCK]=0\n[COMMANDE]=0\n\n");
}

// Finds a child by object name and type together, so a widget of that name but of another class
// counts as missing. qFatal then stops the whole run with the name, where a null pointer would
// crash at the caller without saying which widget was absent.
template <typename Widget>
Widget* widget(const MaFenetre& fenetre, const char* nom)
{
    auto* trouve = fenetre.findChild<Widget*>(QLatin1String(nom));
    if (!trouve)
        qFatal("widget introuvable : %s", nom);
    return trouve;
}

QImage etiquetteMontree(const MaFenetre& fenetre)
{
    return widget<QLabel>(fenetre, "apercuEtiquette")->pixmap(Qt::ReturnByValue).toImage();
}

// Draws the expected label on a fresh copy of the template with dessinerEtiquette() itself. The
// comparisons therefore judge the content and picture the window gathered; the position and font
// of each text are checked in TestEtiquetteDessin.
QImage dessinee(const ContenuEtiquette& contenu, const QPixmap& image)
{
    QPixmap etiquette(QStringLiteral(":/etiquette.png"));
    QPainter peintre(&etiquette);
    dessinerEtiquette(peintre, contenu, image);
    // The painter lets go of the pixmap before its pixels are read.
    peintre.end();
    return etiquette.toImage();
}

ContenuEtiquette contenuDeDepart(int mode)
{
    return contenuEtiquetteType(mode);
}

} // namespace

// In each test the folder is declared first and the window last: the files exist when the
// constructor reads them, and the window is destroyed before the folder.
class TestEtiquetteComposition : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void etiquetteDeDepart_data();
    void etiquetteDeDepart();
    void champsLusAuMomentDeLaComposition_data();
    void champsLusAuMomentDeLaComposition();
    void volumeGoutteNulDuFichier();
    void catalogueVideDonneLeModeleNu();
    void aucuneEntreeChoisieDonneLeModeleNu();
};

// Qt Test calls this before each test function and each data row. The loader's kept pictures
// outlive a window, so they are dropped here to keep the rows independent.
void TestEtiquetteComposition::init()
{
    ChargeurImage::viderCache();
}

void TestEtiquetteComposition::etiquetteDeDepart_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("numéro") << 0;
    QTest::newRow("marque") << 1;
    QTest::newRow("rien") << 2;
    QTest::newRow("autre valeur") << 9;
}

// The constructor composes the first label from the first entries, in the
// display mode of PARAM.INI.
void TestEtiquetteComposition::etiquetteDeDepart()
{
    QFETCH(int, mode);

    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("PARAM.INI"), parametres(mode));
    preparer(dossier);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    // The exact comparison needs the same scaled pixels on both sides, so the picture comes from
    // the loader at the frame's size instead of being scaled here.
    const QPixmap image = ChargeurImage::chargerEtiree(dossier.cheminDe(QStringLiteral("ressources/img/fraise.png")), QSize(69, 69));
    QCOMPARE(etiquetteMontree(fenetre), dessinee(contenuDeDepart(mode), image));
    // Two null images would compare equal; the size shows that the template was really there.
    QCOMPARE(etiquetteMontree(fenetre).size(), QSize(198, 71));
}

void TestEtiquetteComposition::champsLusAuMomentDeLaComposition_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("additif");
    QTest::newRow("numéro, additif") << 0 << true;
    QTest::newRow("marque, sans additif") << 1 << false;
    QTest::newRow("marque, additif") << 1 << true;
    QTest::newRow("rien, additif") << 2 << true;
}

// Every figure and text comes from the fields as they are, applied or not:
// name, brand, number, percentages, PG/VG, nicotine, quantity, additive.
void TestEtiquetteComposition::champsLusAuMomentDeLaComposition()
{
    QFETCH(int, mode);
    QFETCH(bool, additif);

    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("PARAM.INI"), parametres(mode));
    preparer(dossier);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;

    // All other fields are changed before the quantity, whose change triggers the composition: a
    // field set after it would be missing from the label. The quantity must also really change,
    // here from 30 to 10, since a spin box emits nothing when given the value it already has.
    widget<QLineEdit>(fenetre, "nomArome")->setText(QStringLiteral("Fraise écrasée du jardin"));
    widget<QLineEdit>(fenetre, "marqueArome")->setText(QStringLiteral("Maison"));
    widget<QSpinBox>(fenetre, "numeroArome")->setValue(45);
    widget<QDoubleSpinBox>(fenetre, "pourcentageArome")->setValue(15);
    widget<QSpinBox>(fenetre, "pgBase")->setValue(30);
    widget<QDoubleSpinBox>(fenetre, "nicotineBase")->setValue(1.5);
    widget<QLineEdit>(fenetre, "nomAlcool")->setText(QStringLiteral("Sucralose"));
    widget<QDoubleSpinBox>(fenetre, "pourcentageAlcool")->setValue(2.5);
    widget<QCheckBox>(fenetre, "activerAlcool")->setChecked(additif);
    // A change of quantity composes the label by itself.
    widget<QSpinBox>(fenetre, "quantite")->setValue(10);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    ContenuEtiquette attendu = contenuDeDepart(mode);
    attendu.nomArome = QStringLiteral("Fraise écrasée du jardin");
    attendu.marqueArome = QStringLiteral("Maison");
    attendu.numeroArome = 45;
    attendu.additifActif = additif;
    attendu.nomAlcool = QStringLiteral("Sucralose");
    // With these figures the flavour takes 15% of 10 ml, 1.5 ml or 60 drops of 0.025 ml, and the
    // additive 0.25 ml or 10 drops.
    attendu.melange.quantite = 10;
    attendu.melange.pourcentageArome = 15;
    attendu.melange.pourcentageAlcool = 2.5;
    attendu.melange.tauxPGBase = 30;
    // The test sets only the PG field, to 30; the VG share has to follow as the remainder to 100.
    attendu.melange.tauxVGBase = 70;
    attendu.melange.nicotineBase = 1.5;
    const QPixmap image = ChargeurImage::chargerEtiree(dossier.cheminDe(QStringLiteral("ressources/img/fraise.png")), QSize(69, 69));
    QCOMPARE(etiquetteMontree(fenetre), dessinee(attendu, image));

    // The catalogue itself was not touched.
    QCOMPARE(widget<QComboBox>(fenetre, "choixArome")->itemText(0), QStringLiteral("Fraise des bois"));
}

// A drop volume of 0 in PARAM.INI: no drop count anywhere, no failure.
void TestEtiquetteComposition::volumeGoutteNulDuFichier()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("PARAM.INI"), parametres(0, "0"));
    preparer(dossier);
    MaFenetre fenetre;
    // With the additive on, both lines that carry a drop count are drawn, so both meet the zero
    // volume.
    widget<QCheckBox>(fenetre, "activerAlcool")->setChecked(true);
    // The result is false here, with an empty catalogue and with no entry selected alike, so it is
    // the image that tells these cases apart.
    QCOMPARE(fenetre.creerEtiquette(), false);

    ContenuEtiquette attendu = contenuDeDepart(0);
    attendu.additifActif = true;
    attendu.melange.volumeGoutte = 0.0f;
    const QPixmap image = ChargeurImage::chargerEtiree(dossier.cheminDe(QStringLiteral("ressources/img/fraise.png")), QSize(69, 69));
    QCOMPARE(etiquetteMontree(fenetre), dessinee(attendu, image));
}

void TestEtiquetteComposition::catalogueVideDonneLeModeleNu()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier, false);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    QCOMPARE(fenetre.creerEtiquette(), false);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // QImage equality also depends on the pixel format, and the format read from the file may
    // differ from the one the pixmap gives back; converting leaves only the pixels to compare.
    QCOMPARE(etiquetteMontree(fenetre), QImage(QStringLiteral(":/etiquette.png")).convertToFormat(etiquetteMontree(fenetre).format()));
}

// A selector left without a current entry while the list holds flavours:
// the label is the bare template, as for an empty list, and nothing is read
// from the list.
void TestEtiquetteComposition::aucuneEntreeChoisieDonneLeModeleNu()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    // Even a picture that would ask a question stays silent.
    dossier.ecrire(QStringLiteral("ressources/img/fraise.png"), "abîmée");
    RepondeurDialogues repondeur;
    // Announced before the window exists, because the constructor composes with the first flavour
    // and meets the damaged picture at once.
    repondeur.attendreBoiteCommencant(QString(), QStringLiteral("Le fichier image "), QMessageBox::Critical);
    MaFenetre fenetre;
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    auto* choix = widget<QComboBox>(fenetre, "choixArome");
    {
        // Blocking the signals keeps the window from reacting to the change, so the explicit call
        // below is what composes without a current entry.
        const QSignalBlocker bloqueur(choix);
        choix->setCurrentIndex(-1);
    }
    // The list is still full, which sets this case apart from the empty catalogue.
    QCOMPARE(choix->count(), 2);
    QCOMPARE(fenetre.creerEtiquette(), false);
    // The loader does not keep failures, so loading the damaged picture again would fail again; no
    // second box is expected.
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(etiquetteMontree(fenetre), QImage(QStringLiteral(":/etiquette.png")).convertToFormat(etiquetteMontree(fenetre).format()));
}

QTEST_MAIN(TestEtiquetteComposition)
#include "test_etiquette_composition.moc"
