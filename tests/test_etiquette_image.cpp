// The flavour picture of the label as the composition gets it, with real
// files in a temporary picture folder: the repair of a picture that loads
// only under a ".png" name (Yes and No), the fallback to the default picture
// with its message, and a ".png" that was there before and must survive.

#include "app/MaFenetre.h"
#include "label/ChargeurImage.h"
#include "label/CheminReparation.h"
#include "label/DessinEtiquette.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/RepondeurDialogues.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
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
// Another picture, already in the folder under the ".png" name.
const QByteArray pngExistant = png(Qt::green, Qt::yellow, QSize(30, 30));
const QByteArray illisible = QByteArrayLiteral("ceci n'est pas une image");

QString question()
{
    return QStringLiteral("Erreur corrigée sur le fichier image de l'arome ") + nomArome
           + QStringLiteral("\nVoulez vous sauvegarder la base ?");
}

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
    ContenuEtiquette contenu;
    contenu.nomArome = nomArome;
    contenu.affichageArome = 0;
    contenu.numeroArome = 12;
    contenu.marqueArome = QStringLiteral("Verger d'Odile");
    contenu.nomAlcool = QStringLiteral("Menthol");
    contenu.melange.quantite = 30;
    contenu.melange.pourcentageArome = 10;
    contenu.melange.pourcentageAlcool = 5;
    contenu.melange.tauxPGBase = 50;
    contenu.melange.tauxVGBase = 50;
    contenu.melange.nicotineBase = 6;
    contenu.melange.volumeGoutte = 0.025f;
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
    QMap<QString, QByteArray> fichiers;
    const QDir img(dossier.cheminDe(QStringLiteral("ressources/img")));
    for (const QString& nom : img.entryList(QDir::Files))
        if (nom != QLatin1String("eliquid.png"))
            fichiers.insert(nom, dossier.lire(QStringLiteral("ressources/img/") + nom));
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
    void nomDeReparation_data();
    void nomDeReparation();
    void reparationOuRepli_data();
    void reparationOuRepli();
    void ouiRenvoieVraiEtNonRevientAChaqueComposition();
    void ouiSansSauvegardeGardeLAncienFichier();
    void imageManquanteSignaleeAChaqueComposition();
    void imageParDefautManquanteAussi();
    void imageLisibleSansMessage();
};

void TestEtiquetteImage::init()
{
    ChargeurImage::viderCache();
}

void TestEtiquetteImage::nomDeReparation_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("attendu");

    QTest::newRow("extension remplacée") << "/app/ressources/img/fraise.jpg" << "/app/ressources/img/fraise.png";
    QTest::newRow("dernière extension seule") << "/img/fraise.des.bois.jpeg" << "/img/fraise.des.bois.png";
    QTest::newRow("déjà .png") << "/img/fraise.png" << "/img/fraise.png";
    QTest::newRow("sans point") << "/img/fraise" << "/img/fraise.png";
    QTest::newRow("point dans un dossier seulement") << "/home/o.dile/img/fraise" << "/home/o.dile/img/fraise.png";
    QTest::newRow("séparateurs Windows") << "C:\\Brumelle.1\\img\\fraise" << "C:\\Brumelle.1\\img\\fraise.png";
    QTest::newRow("nom finissant par un point") << "/img/fraise." << "/img/fraise.png";
}

void TestEtiquetteImage::nomDeReparation()
{
    QFETCH(QString, chemin);
    QTEST(cheminReparation(chemin), "attendu");
}

void TestEtiquetteImage::reparationOuRepli_data()
{
    QTest::addColumn<QString>("image");            // picture file name in the record
    QTest::addColumn<Fichiers>("avant");           // picture folder before start-up
    QTest::addColumn<int>("reponse");              // Yes, No, or Ok for the error
    QTest::addColumn<Fichiers>("apres");           // picture folder afterwards
    QTest::addColumn<QString>("imageEnregistree"); // [IMAGE] of aromes.txt afterwards
    QTest::addColumn<QByteArray>("imageDessinee"); // picture on the label; empty: the default

    const QString jpg = QStringLiteral("fraise.jpg");
    const QString png = QStringLiteral("fraise.png");
    const int oui = QMessageBox::Yes;
    const int non = QMessageBox::No;
    const int ok = QMessageBox::Ok;

    QTest::newRow("PNG sous .jpg, oui")
        << jpg << Fichiers{{jpg, donneesPng}} << oui << Fichiers{{png, donneesPng}} << png << donneesPng;
    QTest::newRow("PNG sous .jpg, non")
        << jpg << Fichiers{{jpg, donneesPng}} << non << Fichiers{{jpg, donneesPng}} << jpg << donneesPng;
    QTest::newRow("fichier manquant") << jpg << Fichiers{} << ok << Fichiers{} << jpg << QByteArray();
    QTest::newRow("illisible sous tout nom")
        << jpg << Fichiers{{jpg, illisible}} << ok << Fichiers{{jpg, illisible}} << jpg << QByteArray();

    // A ".png" that was there before: never overwritten, never removed; the
    // question is about the picture it holds.
    QTest::newRow(".png existant, PNG sous .jpg, oui")
        << jpg << Fichiers{{jpg, donneesPng}, {png, pngExistant}} << oui << Fichiers{{png, pngExistant}}
        << png << pngExistant;
    QTest::newRow(".png existant, PNG sous .jpg, non")
        << jpg << Fichiers{{jpg, donneesPng}, {png, pngExistant}} << non
        << Fichiers{{jpg, donneesPng}, {png, pngExistant}} << jpg << pngExistant;
    QTest::newRow(".png existant, illisible sous .jpg, non")
        << jpg << Fichiers{{jpg, illisible}, {png, pngExistant}} << non
        << Fichiers{{jpg, illisible}, {png, pngExistant}} << jpg << pngExistant;
    QTest::newRow(".png existant illisible aussi")
        << jpg << Fichiers{{jpg, illisible}, {png, illisible}} << ok
        << Fichiers{{jpg, illisible}, {png, illisible}} << jpg << QByteArray();

    // A name without any "." gets ".png" appended.
    QTest::newRow("sans extension, .png existant, oui")
        << QStringLiteral("fraise") << Fichiers{{QStringLiteral("fraise"), illisible}, {png, pngExistant}} << oui
        << Fichiers{{png, pngExistant}} << png << pngExistant;
    QTest::newRow("sans extension, illisible")
        << QStringLiteral("fraise") << Fichiers{{QStringLiteral("fraise"), illisible}} << ok
        << Fichiers{{QStringLiteral("fraise"), illisible}} << QStringLiteral("fraise") << QByteArray();
}

void TestEtiquetteImage::reparationOuRepli()
{
    QFETCH(QString, image);
    QFETCH(Fichiers, avant);
    QFETCH(int, reponse);
    QFETCH(Fichiers, apres);
    QFETCH(QString, imageEnregistree);
    QFETCH(QByteArray, imageDessinee);

    DossierApplicationTemporaire dossier;
    preparerCatalogues(dossier, image);
    for (auto it = avant.cbegin(); it != avant.cend(); ++it)
        dossier.ecrire(QStringLiteral("ressources/img/") + it.key(), it.value());
    const QString chemin = dossier.cheminDe(QStringLiteral("ressources/img/") + image);

    RepondeurDialogues repondeur;
    if (reponse == QMessageBox::Ok) {
        repondeur.attendreBoite(titreVide, erreur(chemin), QMessageBox::Critical);
    } else {
        repondeur.attendreBoite(titreVide, question(), QMessageBox::Warning,
                                QMessageBox::StandardButton(reponse));
        if (reponse == QMessageBox::Yes)
            repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                                    QStringLiteral("Liste d'arômes enregistrée."), QMessageBox::Information);
    }

    // The first label is composed by the constructor.
    MaFenetre fenetre;
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(fichiersImages(dossier), apres);
    QVERIFY(dossier.lire(QStringLiteral("ressources/bases/aromes.txt"))
                .contains(QStringLiteral("[IMAGE]=%1\n").arg(imageEnregistree).toUtf8()));

    if (imageDessinee.isEmpty()) {
        const QString defaut = dossier.cheminDe(QStringLiteral("ressources/img/eliquid.png"));
        QCOMPARE(etiquetteMontree(fenetre), etiquetteAttendue(ChargeurImage::chargerEtiree(defaut, QSize(69, 69))));
        QCOMPARE(imagePanneau(fenetre), QImage(QStringLiteral(":eliquid.png")).convertToFormat(imagePanneau(fenetre).format()));
    } else {
        QCOMPARE(etiquetteMontree(fenetre), etiquetteAttendue(imageEtiree(imageDessinee)));
        // The panel shows the picture found under the ".png" name, fitted
        // to 100 x 100.
        QCOMPARE(imagePanneau(fenetre).size(), QImage::fromData(imageDessinee).size().scaled(100, 100, Qt::KeepAspectRatio));
    }
}

// Yes on a later composition gives true, which spares the add dialog its
// reminder; No leaves everything as it was, so the question comes back.
void TestEtiquetteImage::ouiRenvoieVraiEtNonRevientAChaqueComposition()
{
    DossierApplicationTemporaire dossier;
    preparerCatalogues(dossier, QStringLiteral("fraise.jpg"));
    dossier.ecrire(QStringLiteral("ressources/img/fraise.jpg"), donneesPng);
    const QByteArray catalogueAvant = dossier.lire(QStringLiteral("ressources/bases/aromes.txt"));

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(titreVide, question(), QMessageBox::Warning, QMessageBox::No);
    MaFenetre fenetre;
    repondeur.attendreBoite(titreVide, question(), QMessageBox::Warning, QMessageBox::No);
    QCOMPARE(fenetre.creerEtiquette(), false);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(dossier.lire(QStringLiteral("ressources/bases/aromes.txt")), catalogueAvant);

    repondeur.attendreBoite(titreVide, question(), QMessageBox::Warning, QMessageBox::Yes);
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"), QStringLiteral("Liste d'arômes enregistrée."),
                            QMessageBox::Information);
    QCOMPARE(fenetre.creerEtiquette(), true);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(fichiersImages(dossier), (Fichiers{{QStringLiteral("fraise.png"), donneesPng}}));

    // Repaired: the next composition is silent.
    QCOMPARE(fenetre.creerEtiquette(), false);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(etiquetteMontree(fenetre), etiquetteAttendue(imageEtiree(donneesPng)));
}

// Yes when the catalogue cannot be saved: the old file stays beside the copy,
// since the catalogue on disk still names it, and the result is false so that
// the add dialog still reminds the user to save.
void TestEtiquetteImage::ouiSansSauvegardeGardeLAncienFichier()
{
    DossierApplicationTemporaire dossier;
    preparerCatalogues(dossier, QStringLiteral("fraise.jpg"));
    dossier.ecrire(QStringLiteral("ressources/img/fraise.jpg"), donneesPng);

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(titreVide, question(), QMessageBox::Warning, QMessageBox::No);
    MaFenetre fenetre;
    QVERIFY(QDir(dossier.cheminDe(QStringLiteral("ressources/bases"))).removeRecursively());

    repondeur.attendreBoite(titreVide, question(), QMessageBox::Warning, QMessageBox::Yes);
    repondeur.attendreBoite(titreVide,
                            QStringLiteral("Modification non prise en compte, vérifier l'accès au fichier ")
                                + dossier.cheminDe(QStringLiteral("ressources/bases/aromes.txt")),
                            QMessageBox::Critical);
    QCOMPARE(fenetre.creerEtiquette(), false);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(fichiersImages(dossier), (Fichiers{{QStringLiteral("fraise.jpg"), donneesPng},
                                                {QStringLiteral("fraise.png"), donneesPng}}));
}

// A missing picture is reported at every composition, such as every step of
// the quantity, and the label carries the default picture.
void TestEtiquetteImage::imageManquanteSignaleeAChaqueComposition()
{
    DossierApplicationTemporaire dossier;
    preparerCatalogues(dossier, QStringLiteral("disparue.png"));
    const QString chemin = dossier.cheminDe(QStringLiteral("ressources/img/disparue.png"));

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(titreVide, erreur(chemin), QMessageBox::Critical);
    MaFenetre fenetre;
    repondeur.attendreBoite(titreVide, erreur(chemin), QMessageBox::Critical);
    fenetre.findChild<QSpinBox*>(QStringLiteral("quantite"))->setValue(31);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(repondeur.nombreRepondus(), 2);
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
    repondeur.attendreBoite(titreVide, erreur(chemin), QMessageBox::Critical);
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
