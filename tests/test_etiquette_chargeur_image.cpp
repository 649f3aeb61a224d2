// The shared picture loader: which files it reads and how (by their content,
// whatever their name), the memory limit, and the kept pictures that spare a
// decoding as long as the file on disk is unchanged.

#include "images/ChargeurImage.h"
#include "support/Fichiers.h"
#include "support/ImagesHostiles.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QImage imageDeuxCouleurs(const QSize& taille)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = taille.width() / 2; x < taille.width(); ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

QByteArray enFormat(const QImage& image, const char* format)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, format);
    return octets;
}

} // namespace

class TestEtiquetteChargeurImage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void formatReconnuAuContenu_data();
    void formatReconnuAuContenu();
    void pasUnFichier();
    void limiteMemoireLueSurLaTailleAnnoncee_data();
    void limiteMemoireLueSurLaTailleAnnoncee();
    void taillesMontrees_data();
    void taillesMontrees();
    void grandeImageJpegReduiteAuDecodage();
    void imageInchangeeDecodeeUneFois();
    void fichierChangeRelu();
    void echecJamaisGarde();

private:
    QTemporaryDir dossier;
    QString chemin(const QString& nom) const { return dossier.filePath(nom); }
};

void TestEtiquetteChargeurImage::init()
{
    ChargeurImage::viderCache();
}

void TestEtiquetteChargeurImage::formatReconnuAuContenu_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu");

    const QSize taille(40, 20);
    QTest::newRow("PNG en .png") << QStringLiteral("a.png") << ImagesHostiles::png(taille);
    QTest::newRow("JPEG en .JPEG") << QStringLiteral("b.JPEG") << ImagesHostiles::jpeg(taille);
    QTest::newRow("PNG en .jpg") << QStringLiteral("c.jpg") << ImagesHostiles::png(taille);
    QTest::newRow("JPEG en .png") << QStringLiteral("d.png") << ImagesHostiles::jpeg(taille);
    QTest::newRow("GIF en .jpg") << QStringLiteral("e.jpg") << ImagesHostiles::gif(taille);
    QTest::newRow("BMP en .png") << QStringLiteral("f.png") << ImagesHostiles::bmp(taille);
    QTest::newRow("PNG en .gif") << QStringLiteral("g.gif") << ImagesHostiles::png(taille);
    QTest::newRow("PNG sans extension") << QStringLiteral("h") << ImagesHostiles::png(taille);
    QTest::newRow("JPEG en extension inconnue") << QStringLiteral("i.photo") << ImagesHostiles::jpeg(taille);
}

// A picture is read as its content says, whatever its name: JPEG data under
// a ".png" name loads like any JPEG, at every size asked for.
void TestEtiquetteChargeurImage::formatReconnuAuContenu()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);

    ecrireFichier(chemin(nom), contenu);
    const QImage image = ChargeurImage::charger(chemin(nom)).toImage();
    QCOMPARE(image.size(), QSize(40, 20));
    // Red square at the top left, blue one beside it.
    QVERIFY(image.pixelColor(3, 3).red() > 200 && image.pixelColor(3, 3).blue() < 60);
    QVERIFY(image.pixelColor(11, 3).blue() > 200 && image.pixelColor(11, 3).red() < 60);
    QCOMPARE(ChargeurImage::chargerAjustee(chemin(nom)).size(), QSize(100, 50));
    QCOMPARE(ChargeurImage::chargerEtiree(chemin(nom), QSize(69, 69)).size(), QSize(69, 69));
}

void TestEtiquetteChargeurImage::pasUnFichier()
{
    QVERIFY(QDir(dossier.path()).mkpath(QStringLiteral("dossier.png")));
    for (const QString& nom : {QStringLiteral("dossier.png"), QStringLiteral("absent.png")}) {
        QVERIFY(ChargeurImage::charger(chemin(nom)).isNull());
        QVERIFY(ChargeurImage::chargerEtiree(chemin(nom), QSize(69, 69)).isNull());
    }
    QVERIFY(ChargeurImage::charger(QString()).isNull());
    // Resources are read like files.
    QCOMPARE(ChargeurImage::charger(QStringLiteral(":eliquid.png")).size(), QSize(100, 100));
}

void TestEtiquetteChargeurImage::limiteMemoireLueSurLaTailleAnnoncee_data()
{
    QTest::addColumn<quint32>("largeur");
    QTest::addColumn<quint32>("hauteur");
    QTest::addColumn<int>("profondeur");
    QTest::addColumn<bool>("essayeMontree"); // at the size shown
    QTest::addColumn<bool>("essayeEntiere"); // whole, and converted whole besides

    QTest::newRow("20000 x 20000 : 1.6 Go") << 20000u << 20000u << 8 << false << false;
    QTest::newRow("8193 x 8192 : juste au-delà") << 8193u << 8192u << 8 << false << false;
    QTest::newRow("8192 x 8192 : 256 Mo tout juste") << 8192u << 8192u << 8 << true << false;
    QTest::newRow("5792 x 5792 : 128 Mo, 256 converti") << 5792u << 5792u << 8 << true << true;
    QTest::newRow("16 bits 5793 x 5793 : juste au-delà") << 5793u << 5793u << 16 << false << false;
    QTest::newRow("16 bits 5792 x 5792 : 256 Mo") << 5792u << 5792u << 16 << true << false;
    QTest::newRow("100 x 100") << 100u << 100u << 8 << true << true;
}

// A picture that would take more than 256 MB to decode is refused before any
// decoding: a 16-bit PNG takes 8 bytes a pixel, and a picture kept whole is
// converted whole besides. Up to the limit, decoding is tried (and fails
// here, the data being absent).
void TestEtiquetteChargeurImage::limiteMemoireLueSurLaTailleAnnoncee()
{
    QFETCH(quint32, largeur);
    QFETCH(quint32, hauteur);
    QFETCH(int, profondeur);
    QFETCH(bool, essayeMontree);
    QFETCH(bool, essayeEntiere);

    const QString fichier = chemin(QStringLiteral("annonce.png"));
    ecrireFichier(fichier, ImagesHostiles::pngAnnoncant(largeur, hauteur, profondeur));
    int avant = ChargeurImage::nombreDecodages();
    QVERIFY(ChargeurImage::chargerAjustee(fichier).isNull());
    QCOMPARE(ChargeurImage::nombreDecodages() - avant, essayeMontree ? 1 : 0);
    avant = ChargeurImage::nombreDecodages();
    QVERIFY(ChargeurImage::charger(fichier).isNull());
    QCOMPARE(ChargeurImage::nombreDecodages() - avant, essayeEntiere ? 1 : 0);
}

void TestEtiquetteChargeurImage::taillesMontrees_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QSize>("ajustee");

    QTest::newRow("PNG 200 x 100") << QByteArray("PNG") << QSize(200, 100) << QSize(100, 50);
    QTest::newRow("PNG 100 x 200") << QByteArray("PNG") << QSize(100, 200) << QSize(50, 100);
    QTest::newRow("PNG 40 x 40 agrandie") << QByteArray("PNG") << QSize(40, 40) << QSize(100, 100);
    QTest::newRow("JPEG 400 x 300") << QByteArray("JPG") << QSize(400, 300) << QSize(100, 75);
    QTest::newRow("JPEG 50 x 30 agrandie") << QByteArray("JPG") << QSize(50, 30) << QSize(100, 60);
}

// The panel's picture fits 100 x 100 with its aspect ratio; the label's is
// stretched to its 69 x 69 frame. Both keep the picture's content where it
// was (red on the left, blue on the right).
void TestEtiquetteChargeurImage::taillesMontrees()
{
    QFETCH(QByteArray, format);
    QFETCH(QSize, taille);
    QFETCH(QSize, ajustee);

    const QString fichier = chemin(QStringLiteral("image.") + QString::fromLatin1(format).toLower());
    ecrireFichier(fichier, enFormat(imageDeuxCouleurs(taille), format.constData()));

    const QImage panneau = ChargeurImage::chargerAjustee(fichier, 100).toImage();
    QCOMPARE(panneau.size(), ajustee);
    const QImage etiquette = ChargeurImage::chargerEtiree(fichier, QSize(69, 69)).toImage();
    QCOMPARE(etiquette.size(), QSize(69, 69));
    for (const QImage& image : {panneau, etiquette}) {
        const QColor gauche = image.pixelColor(2, image.height() / 2);
        const QColor droite = image.pixelColor(image.width() - 3, image.height() / 2);
        QVERIFY2(gauche.red() > 200 && gauche.blue() < 60, qPrintable(gauche.name()));
        QVERIFY2(droite.blue() > 200 && droite.red() < 60, qPrintable(droite.name()));
    }
}

// A 12-megapixel photo comes out at the size shown, in one decoding each.
void TestEtiquetteChargeurImage::grandeImageJpegReduiteAuDecodage()
{
    const QString fichier = chemin(QStringLiteral("photo.jpg"));
    ecrireFichier(fichier, enFormat(imageDeuxCouleurs(QSize(4000, 3000)), "JPG"));
    const int avant = ChargeurImage::nombreDecodages();
    QCOMPARE(ChargeurImage::chargerEtiree(fichier, QSize(69, 69)).size(), QSize(69, 69));
    QCOMPARE(ChargeurImage::chargerAjustee(fichier, 100).size(), QSize(100, 75));
    QCOMPARE(ChargeurImage::nombreDecodages() - avant, 2);
}

void TestEtiquetteChargeurImage::imageInchangeeDecodeeUneFois()
{
    const QString fichier = chemin(QStringLiteral("fraise.png"));
    ecrireFichier(fichier, enFormat(imageDeuxCouleurs(QSize(80, 60)), "PNG"));
    const int avant = ChargeurImage::nombreDecodages();
    for (int fois = 0; fois < 5; ++fois) {
        QVERIFY(!ChargeurImage::charger(fichier).isNull());
        QVERIFY(!ChargeurImage::chargerAjustee(fichier).isNull());
        QVERIFY(!ChargeurImage::chargerEtiree(fichier, QSize(69, 69)).isNull());
    }
    // One decoding per size asked for, not one per call.
    QCOMPARE(ChargeurImage::nombreDecodages() - avant, 3);
}

// A picture replaced on disk is read again: another size, or the same size
// with another modification time.
void TestEtiquetteChargeurImage::fichierChangeRelu()
{
    const QString fichier = chemin(QStringLiteral("change.png"));
    ecrireFichier(fichier, enFormat(imageDeuxCouleurs(QSize(80, 60)), "PNG"));
    QCOMPARE(ChargeurImage::charger(fichier).size(), QSize(80, 60));

    ecrireFichier(fichier, enFormat(imageDeuxCouleurs(QSize(30, 20)), "PNG"));
    QCOMPARE(ChargeurImage::charger(fichier).size(), QSize(30, 20));

    // Same number of bytes, other picture, other time.
    QImage verte(30, 20, QImage::Format_RGB32);
    verte.fill(Qt::green);
    QByteArray octets = enFormat(verte, "PNG");
    const QByteArray anciens = enFormat(imageDeuxCouleurs(QSize(30, 20)), "PNG");
    QVERIFY(octets.size() <= anciens.size());
    octets.append(QByteArray(anciens.size() - octets.size(), '\0'));
    const QDateTime ancienneDate = QFileInfo(fichier).lastModified();
    ecrireFichier(fichier, octets);
    QFile modifie(fichier);
    QVERIFY(modifie.open(QIODevice::ReadWrite));
    QVERIFY(modifie.setFileTime(ancienneDate.addSecs(5), QFileDevice::FileModificationTime));
    modifie.close();
    QCOMPARE(ChargeurImage::charger(fichier).toImage().pixelColor(0, 0), QColor(Qt::green));
}

// A picture that fails is tried again at every call, and loads as soon as
// the file is right.
void TestEtiquetteChargeurImage::echecJamaisGarde()
{
    const QString fichier = chemin(QStringLiteral("abime.png"));
    ecrireFichier(fichier, ImagesHostiles::tronque(enFormat(imageDeuxCouleurs(QSize(10, 10)), "PNG"), 0.5));
    const int avant = ChargeurImage::nombreDecodages();
    QVERIFY(ChargeurImage::charger(fichier).isNull());
    QVERIFY(ChargeurImage::charger(fichier).isNull());
    QCOMPARE(ChargeurImage::nombreDecodages() - avant, 2);

    ecrireFichier(fichier, enFormat(imageDeuxCouleurs(QSize(10, 10)), "PNG"));
    QCOMPARE(ChargeurImage::charger(fichier).size(), QSize(10, 10));
}

QTEST_MAIN(TestEtiquetteChargeurImage)
#include "test_etiquette_chargeur_image.moc"
