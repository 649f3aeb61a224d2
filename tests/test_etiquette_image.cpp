// The flavour picture of the label as the composition gets it, with real
// files in a temporary picture folder: a picture under a name that says
// another format, shown as it is without any question; the fallback to the
// default picture with its message, once for a flavour and its picture and
// never while a name is typed; and a ".png" of the same name, another
// flavour's picture, never taken, touched or removed.

#include "app/MaFenetre.h"
#include "images/ChargeurImage.h"
#include "label/DessinEtiquette.h"
#include "support/ContenuEtiquetteType.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/Fichiers.h"
#include "support/RepondeurDialogues.h"
#include "support/TexteSurDisque.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString titreVide;
const QString nomArome = QStringLiteral("Fraise des bois");

QByteArray png(const QColor& gauche, const QColor& droite, const QSize& taille)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(gauche);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = taille.width() / 2; x < taille.width(); ++x)
            image.setPixelColor(x, y, droite);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

// PNG data, to be put under a name that says otherwise.
const QByteArray donneesPng = png(Qt::red, Qt::blue, QSize(60, 40));
// Another flavour's picture, already in the folder under the ".png" name.
const QByteArray pngExistant = png(Qt::green, Qt::yellow, QSize(30, 30));
const QByteArray illisible = QByteArrayLiteral("ceci n'est pas une image");

QByteArray jpegDe(const QByteArray& donnees)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImage::fromData(donnees).save(&tampon, "JPEG", 95);
    return octets;
}
const QByteArray donneesJpeg = jpegDe(donneesPng);

QString erreur(const QString& chemin)
{
    return QStringLiteral("Le fichier image ") + chemin + QStringLiteral(" de l'arôme ") + nomArome
           + QStringLiteral(" n'existe pas ou est illisible.");
}

QByteArray catalogueAromes(const QString& image)
{
    return QStringLiteral("[NUMERO]=12\n[NOM]=%1\n[FABRICANT]=Verger d'Odile\n[POURCENTAGE]=10\n"
                          "[IMAGE]=%2\n[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=4\n\n")
        .arg(nomArome, image)
        .toUtf8();
}

// One flavour whose picture is `image` in the picture folder, one base, one
// additive.
void preparerCatalogues(const DossierApplicationTemporaire& dossier, const QString& image)
{
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"), catalogueAromes(image));
    dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"),
                   "[NUMERO]=0\n[NOM]=Base 50/50\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n\n");
    dossier.ecrire(QStringLiteral("ressources/bases/alcools.txt"),
                   "[NOM]=Menthol\n[POURCENTAGE]=5\n[0STOCK]=0\n[COMMANDE]=0\n\n");
}

// The label the fixture's fields give, with `image` as the flavour picture.
QImage etiquetteAttendue(const QPixmap& image)
{
    ContenuEtiquette contenu = contenuEtiquetteType(0);
    contenu.nomArome = nomArome;
    QPixmap etiquette(QStringLiteral(":/etiquette.png"));
    QPainter peintre(&etiquette);
    dessinerEtiquette(peintre, contenu, image);
    peintre.end();
    return etiquette.toImage();
}

// The picture `octets` as the label draws it (read from a side file).
QPixmap imageEtiree(const QByteArray& octets)
{
    const QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("attendue.png"));
    QFile fichier(chemin);
    if (fichier.open(QIODevice::WriteOnly))
        fichier.write(octets);
    fichier.close();
    return ChargeurImage::chargerEtiree(chemin, QSize(69, 69));
}

QImage etiquetteMontree(const MaFenetre& fenetre)
{
    return fenetre.findChild<QLabel*>(QStringLiteral("apercuEtiquette"))->pixmap(Qt::ReturnByValue).toImage();
}

QImage imagePanneau(const MaFenetre& fenetre)
{
    return fenetre.findChild<QLabel*>(QStringLiteral("imageArome"))->pixmap(Qt::ReturnByValue).toImage();
}

// Files of the picture folder, default picture aside, with their bytes.
QMap<QString, QByteArray> fichiersImages(const DossierApplicationTemporaire& dossier)
{
    QMap<QString, QByteArray> fichiers = instantaneDossier(dossier.cheminDe(QStringLiteral("ressources/img")));
    fichiers.remove(QStringLiteral("eliquid.png"));
    return fichiers;
}

using Fichiers = QMap<QString, QByteArray>;

} // namespace

Q_DECLARE_METATYPE(Fichiers)

class TestEtiquetteImage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void imageOuRepli_data();
    void imageOuRepli();
    void imageManquanteSignaleeUneFois();
    void saisieSansMessage();
    void imageParDefautManquanteAussi();
    void imageLisibleSansMessage();
};

void TestEtiquetteImage::init()
{
    ChargeurImage::viderCache();
}

void TestEtiquetteImage::imageOuRepli_data()
{
    QTest::addColumn<QString>("image");            // picture file name in the record
    QTest::addColumn<Fichiers>("avant");           // picture folder before start-up
    QTest::addColumn<QByteArray>("imageDessinee"); // picture on the label; empty: the default, with the error

    const QString jpg = QStringLiteral("fraise.jpg");
    const QString png = QStringLiteral("fraise.png");
    const QString sansExtension = QStringLiteral("fraise");

    // Read as what they are, whatever their name.
    QTest::newRow("PNG sous .jpg") << jpg << Fichiers{{jpg, donneesPng}} << donneesPng;
    QTest::newRow("JPEG sous .png") << png << Fichiers{{png, donneesJpeg}} << donneesJpeg;
    QTest::newRow("PNG sans extension") << sansExtension << Fichiers{{sansExtension, donneesPng}} << donneesPng;
    // The ".png" of the same name is another flavour's picture: never
    // taken instead, whether the flavour's own picture can be read or not.
    QTest::newRow("PNG sous .jpg, .png d'un autre arôme")
        << jpg << Fichiers{{jpg, donneesPng}, {png, pngExistant}} << donneesPng;
    QTest::newRow("illisible, .png d'un autre arôme")
        << jpg << Fichiers{{jpg, illisible}, {png, pngExistant}} << QByteArray();
    QTest::newRow("sans extension illisible, .png d'un autre arôme")
        << sansExtension << Fichiers{{sansExtension, illisible}, {png, pngExistant}} << QByteArray();
    QTest::newRow("fichier manquant, .png d'un autre arôme") << jpg << Fichiers{{png, pngExistant}} << QByteArray();
    QTest::newRow("fichier manquant") << jpg << Fichiers{} << QByteArray();
    QTest::newRow("illisible") << jpg << Fichiers{{jpg, illisible}} << QByteArray();
}

// The label draws the flavour's own picture, or reports it and draws the
// default picture; no question is asked, and the picture folder and the
// catalogue are left as they were, at every composition.
void TestEtiquetteImage::imageOuRepli()
{
    QFETCH(QString, image);
    QFETCH(Fichiers, avant);
    QFETCH(QByteArray, imageDessinee);

    DossierApplicationTemporaire dossier;
    preparerCatalogues(dossier, image);
    for (auto it = avant.cbegin(); it != avant.cend(); ++it)
        dossier.ecrire(QStringLiteral("ressources/img/") + it.key(), it.value());
    const QString chemin = dossier.cheminDe(QStringLiteral("ressources/img/") + image);
    const QByteArray catalogue = dossier.lire(QStringLiteral("ressources/bases/aromes.txt"));

    RepondeurDialogues repondeur;
    if (imageDessinee.isEmpty())
        repondeur.attendreBoite(titreVide, erreur(chemin), QMessageBox::Critical);
    // The first label is composed by the constructor; the next one reports
    // nothing more (imageManquanteSignaleeUneFois).
    MaFenetre fenetre;
    QCOMPARE(fenetre.creerEtiquette(), false);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(fichiersImages(dossier), avant);
    QCOMPARE(dossier.lire(QStringLiteral("ressources/bases/aromes.txt")), catalogue);

    if (imageDessinee.isEmpty()) {
        const QString defaut = dossier.cheminDe(QStringLiteral("ressources/img/eliquid.png"));
        QCOMPARE(etiquetteMontree(fenetre), etiquetteAttendue(ChargeurImage::chargerEtiree(defaut, QSize(69, 69))));
        QCOMPARE(imagePanneau(fenetre), QImage(QStringLiteral(":eliquid.png")).convertToFormat(imagePanneau(fenetre).format()));
    } else {
        QCOMPARE(etiquetteMontree(fenetre), etiquetteAttendue(imageEtiree(imageDessinee)));
        // The panel shows the picture fitted to 100 x 100.
        QCOMPARE(imagePanneau(fenetre).size(), QImage::fromData(imageDessinee).size().scaled(100, 100, Qt::KeepAspectRatio));
    }
}

// A missing picture is reported once for its flavour, not at every
// composition (every step of the quantity, every change of selection);
// once the picture came back and went again, it is reported again. The
// label carries the default picture all along.
void TestEtiquetteImage::imageManquanteSignaleeUneFois()
{
    DossierApplicationTemporaire dossier;
    preparerCatalogues(dossier, QStringLiteral("disparue.png"));
    const QString chemin = dossier.cheminDe(QStringLiteral("ressources/img/disparue.png"));

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(titreVide, erreur(chemin), QMessageBox::Critical);
    MaFenetre fenetre;
    fenetre.findChild<QSpinBox*>(QStringLiteral("quantite"))->setValue(31);
    QCOMPARE(fenetre.creerEtiquette(), false);
    QCOMPARE(fenetre.creerEtiquette(), false);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(repondeur.nombreRepondus(), 1);
    QCOMPARE(etiquetteMontree(fenetre).size(), QSize(198, 71));

    dossier.ecrire(QStringLiteral("ressources/img/disparue.png"), donneesPng);
    QCOMPARE(fenetre.creerEtiquette(), false);
    QVERIFY(QFile::remove(chemin));
    repondeur.attendreBoite(titreVide, erreur(chemin), QMessageBox::Critical);
    QCOMPARE(fenetre.creerEtiquette(), false);
    QCOMPARE(fenetre.creerEtiquette(), false);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(repondeur.nombreRepondus(), 2);
}

// Typing a name recomposes the label at each letter. A picture that went
// missing meanwhile opens no box then (it would take the letters typed
// next): every letter reaches the field and the saved catalogue, and the
// report waits for the next composition that does not follow a keystroke.
void TestEtiquetteImage::saisieSansMessage()
{
    DossierApplicationTemporaire dossier;
    preparerCatalogues(dossier, QStringLiteral("fraise.png"));
    dossier.ecrire(QStringLiteral("ressources/img/fraise.png"), donneesPng);
    const QString chemin = dossier.cheminDe(QStringLiteral("ressources/img/fraise.png"));

    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QVERIFY(QFile::remove(chemin));
    ChargeurImage::viderCache();

    auto* nom = fenetre.findChild<QLineEdit*>(QStringLiteral("nomArome"));
    nom->setFocus();
    nom->selectAll();
    QTest::keyClicks(nom, QStringLiteral("Edited"));
    QTest::keyClicks(fenetre.findChild<QSpinBox*>(QStringLiteral("quantite")), QStringLiteral("5"));
    QTest::qWait(50);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(repondeur.nombreRepondus(), 0);
    QCOMPARE(nom->text(), QStringLiteral("Edited"));

    repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                            QStringLiteral("Enregistrez la liste pour conserver les modifications."),
                            QMessageBox::Information);
    fenetre.findChild<QPushButton*>(QStringLiteral("boutonModifierArome"))->click();
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"), QStringLiteral("Liste d'arômes enregistrée."),
                            QMessageBox::Information);
    fenetre.findChild<QPushButton*>(QStringLiteral("boutonSauverAromes"))->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(dossier.lire(QStringLiteral("ressources/bases/aromes.txt")).contains(texteSurDisque("[NOM]=Edited\n")));

    // The next composition that follows no keystroke reports the picture.
    QString erreurEdited = erreur(chemin);
    erreurEdited.replace(nomArome, QStringLiteral("Edited"));
    repondeur.attendreBoite(titreVide, erreurEdited, QMessageBox::Critical);
    QCOMPARE(fenetre.creerEtiquette(), false);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
}

// With the default picture file gone too, the label has no picture and all
// its texts.
void TestEtiquetteImage::imageParDefautManquanteAussi()
{
    DossierApplicationTemporaire dossier;
    preparerCatalogues(dossier, QStringLiteral("disparue.png"));
    const QString chemin = dossier.cheminDe(QStringLiteral("ressources/img/disparue.png"));

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(titreVide, erreur(chemin), QMessageBox::Critical);
    MaFenetre fenetre;
    QVERIFY(QFile::remove(dossier.cheminDe(QStringLiteral("ressources/img/eliquid.png"))));
    QCOMPARE(fenetre.creerEtiquette(), false);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(etiquetteMontree(fenetre), etiquetteAttendue(QPixmap()));
}

void TestEtiquetteImage::imageLisibleSansMessage()
{
    DossierApplicationTemporaire dossier;
    preparerCatalogues(dossier, QStringLiteral("fraise.png"));
    dossier.ecrire(QStringLiteral("ressources/img/fraise.png"), donneesPng);

    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    QCOMPARE(fenetre.creerEtiquette(), false);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(etiquetteMontree(fenetre), etiquetteAttendue(imageEtiree(donneesPng)));
    QCOMPARE(fichiersImages(dossier), (Fichiers{{QStringLiteral("fraise.png"), donneesPng}}));
}

QTEST_MAIN(TestEtiquetteImage)
#include "test_etiquette_image.moc"
