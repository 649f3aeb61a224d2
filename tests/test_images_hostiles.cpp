// Hostile picture files, as a user may bring them: a few bytes announcing a
// picture of gigabytes (in any format, inside an icon file, or on a GIF's
// screen), a JPEG of thousands of scans, a JPEG or GIF cut off half-way, an
// empty file, a folder or a named pipe where a picture file is expected.
// Each is an unreadable picture: the loader gives nothing, without decoding
// it and without reserving its announced size; the label falls back on the
// default picture with its message, and the import refuses it with its own.
// Large pictures that decoding at the size shown keeps small are read.

#include "app/MaFenetre.h"
#include "editing/FenAddArome.h"
#include "editing/ImportImage.h"
#include "images/ChargeurImage.h"
#include "images/CoutDecodage.h"
#include "images/IntegriteImage.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/Fichiers.h"
#include "support/ImagesHostiles.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"
#include "support/ValeursAjoutArome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace ImagesHostiles;

namespace {

// Lays the hostile `nom` in `dossier`, of the kind `genre`: a "fichier"
// holding `contenu`, a "dossier", or a "tube" (a named pipe, which blocks
// whoever opens it for reading until something writes to it).
void poser(const QString& dossier, const QString& nom, const QByteArray& contenu, const QString& genre)
{
    const QString chemin = dossier + QLatin1Char('/') + nom;
    if (genre == QLatin1String("dossier")) {
        QVERIFY(QDir(dossier).mkpath(nom));
    } else if (genre == QLatin1String("tube")) {
#ifdef Q_OS_UNIX
        QCOMPARE(mkfifo(QFile::encodeName(chemin).constData(), 0644), 0);
#else
        QSKIP("named pipes are made here on Unix only");
#endif
    } else {
        ecrireFichier(chemin, contenu);
    }
}

// A peak of this process's memory, in kibibytes, as Linux tells it in
// /proc/self/status; -1 where the system does not tell. "VmPeak:" is the
// address space ever reserved (a picture buffer counts as soon as it is
// allocated), "VmHWM:" the memory ever actually used.
qint64 pointeMemoireKio(const QByteArray& cle)
{
    QFile etat(QStringLiteral("/proc/self/status"));
    if (!etat.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& ligne : etat.readAll().split('\n'))
        if (ligne.startsWith(cle))
            return ligne.mid(cle.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

qint64 pointeMemoireVirtuelleKio()
{
    return pointeMemoireKio("VmPeak:");
}

qint64 pointeMemoireResidenteKio()
{
    return pointeMemoireKio("VmHWM:");
}

// The rows shared by the loader, the label and the import: every way a
// picture file can be hostile. `qtSeulLirait`: Qt's own reader would still
// make a picture of it, so refusing it is this program's doing.
// `decodageTente`: the loader hands it to the decoder, which fails.
void lignesHostiles()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("genre");
    QTest::addColumn<bool>("qtSeulLirait");
    QTest::addColumn<bool>("decodageTente");

    const QByteArray rien;
    QTest::newRow("PNG annonçant 100000 x 100000")
        << "fraise.png" << pngAnnoncant(100000, 100000) << "fichier" << false << false;
    QTest::newRow("PNG annonçant 20000 x 20000")
        << "fraise.png" << pngAnnoncant(20000, 20000) << "fichier" << false << false;
    QTest::newRow("JPEG annonçant 16000 x 16000")
        << "fraise.jpg" << jpegAnnoncant(16000, 16000) << "fichier" << false << false;
    QTest::newRow("GIF annonçant 16000 x 16000")
        << "fraise.gif" << gifAnnoncant(16000, 16000) << "fichier" << false << false;
    // What the picture announces is not what is decoded: the PNG inside an
    // icon file whose directory says 256 x 256, whatever its name says...
    const QByteArray icone = ico(pngAnnoncant(20000, 20000));
    QTest::newRow("ICO contenant un PNG de 20000 x 20000") << "fraise.ico" << icone << "fichier" << false << false;
    QTest::newRow("même ICO sans extension") << "fraise" << icone << "fichier" << false << false;
    QTest::newRow("même ICO en .png") << "fraise.png" << icone << "fichier" << false << false;
    // ...8 bytes a pixel for a 16-bit PNG...
    QTest::newRow("PNG 16 bits annonçant 6000 x 6000")
        << "fraise.png" << pngAnnoncant(6000, 6000, 16) << "fichier" << false << false;
    // ...a GIF's screen, and its picture, decoded whole even off the screen...
    QTest::newRow("GIF de 10 x 10 sur un écran de 16000 x 16000")
        << "fraise.gif" << gifSurEcran(QSize(16000, 16000), QSize(10, 10)) << "fichier" << false << false;
    QTest::newRow("GIF de 30000 x 30000 sur un écran de 100 x 100")
        << "fraise.gif" << gifSurEcran(QSize(100, 100), QSize(30000, 30000)) << "fichier" << true << false;
    // ...a BMP whose rows run from the top, which announces a negative height...
    QTest::newRow("BMP de haut en bas annonçant 16000 x 16000")
        << "fraise.bmp" << bmpAnnoncant(16000, -16000) << "fichier" << false << false;
    // ...and the coefficients of a whole progressive JPEG, decoded at any
    // size, each walked at every scan.
    QTest::newRow("JPEG progressif de 12000 x 12000")
        << "fraise.jpg" << jpegUni(QSize(12000, 12000), 3) << "fichier" << false << false;
    QTest::newRow("JPEG de 5000 passes")
        << "fraise.jpg" << jpegUni(QSize(16, 16), 5000) << "fichier" << true << false;
    QTest::newRow("JPEG tronqué à moitié")
        << "fraise.jpg" << tronque(jpeg(QSize(200, 150)), 0.5) << "fichier" << true << false;
    QTest::newRow("JPEG progressif tronqué")
        << "fraise.jpg" << tronque(jpeg(QSize(200, 150), true), 0.7) << "fichier" << true << false;
    QTest::newRow("JPEG sans ses deux derniers octets")
        << "fraise.jpg" << jpeg(QSize(200, 150)).chopped(2) << "fichier" << true << false;
    QTest::newRow("GIF tronqué à moitié")
        << "fraise.gif" << tronque(gif(QSize(64, 64)), 0.5) << "fichier" << true << false;
    // The PNG reader finds these by itself, once it has tried.
    QTest::newRow("PNG tronqué à moitié")
        << "fraise.png" << tronque(png(QSize(200, 150)), 0.5) << "fichier" << false << true;
    QTest::newRow("fichier vide .png") << "fraise.png" << rien << "fichier" << false << false;
    QTest::newRow("fichier vide .jpg") << "fraise.jpg" << rien << "fichier" << false << false;
    QTest::newRow("dossier nommé .jpg") << "fraise.jpg" << rien << "dossier" << false << false;
    QTest::newRow("dossier nommé .png") << "fraise.png" << rien << "dossier" << false << false;
#ifdef Q_OS_UNIX
    QTest::newRow("tube nommé .jpg") << "fraise.jpg" << rien << "tube" << false << false;
#endif
}

const char argumentPointe[] = "--pointe-du-chargement";
const QString titreAjout = QStringLiteral("Ajout d'un arôme");
const QString nomArome = QStringLiteral("Fraise des bois");

} // namespace

class TestImagesHostiles : public QObject
{
    Q_OBJECT

private slots:
    // First, while the peak of this process is still its start-up's.
    void memoireBornee();
    void memoireDuChargement_data();
    void memoireDuChargement();

    void init();
    void coutDuDecodage_data();
    void coutDuDecodage();
    void grandesPhotosLues_data();
    void grandesPhotosLues();
    void jpegComplet_data();
    void jpegComplet();
    void gifComplet_data();
    void gifComplet();
    void imagesEntieresLues_data();
    void imagesEntieresLues();
    void chargeurRefuse_data();
    void chargeurRefuse();
    void etiquetteSurImageHostile_data();
    void etiquetteSurImageHostile();
    void importDImageHostile_data();
    void importDImageHostile();
};

void TestImagesHostiles::init()
{
    ChargeurImage::viderCache();
}

// Pictures announcing up to 1.6 GB once decoded (short of the 2 GB that Qt
// refuses by itself) are turned down without reserving their size: the peak
// of the address space does not move by more than a decoded picture the size
// of the memory limit would take.
void TestImagesHostiles::memoireBornee()
{
    if (pointeMemoireVirtuelleKio() < 0)
        QSKIP("this system does not tell the peak of a process's address space (/proc/self/status)");

    QTemporaryDir dossier;
    // The decoders of each format are loaded before the measure starts.
    const QList<QPair<QString, QByteArray>> ordinaires = {
        {QStringLiteral("a.png"), png(QSize(16, 16))},
        {QStringLiteral("a.jpg"), jpeg(QSize(16, 16))},
        {QStringLiteral("a.gif"), gif(QSize(16, 16))}};
    for (const auto& image : ordinaires) {
        ecrireFichier(dossier.filePath(image.first), image.second);
        QVERIFY(!ChargeurImage::charger(dossier.filePath(image.first)).isNull());
    }

    const QList<QPair<QString, QByteArray>> hostiles = {
        {QStringLiteral("b.png"), pngAnnoncant(20000, 20000)},
        {QStringLiteral("c.png"), pngAnnoncant(100000, 100000)},
        {QStringLiteral("d.png"), pngAnnoncant(9000, 9000, 16)},
        {QStringLiteral("b.ico"), ico(pngAnnoncant(20000, 20000))},
        {QStringLiteral("b.jpg"), jpegAnnoncant(16000, 16000)},
        {QStringLiteral("c.jpg"), jpegUni(QSize(16000, 16000), 2)},
        {QStringLiteral("b.gif"), gifAnnoncant(16000, 16000)},
        {QStringLiteral("c.gif"), gifSurEcran(QSize(16000, 16000), QSize(10, 10))},
        {QStringLiteral("b.bmp"), bmpAnnoncant(16000, -16000)}};
    const qint64 avant = pointeMemoireVirtuelleKio();
    for (const auto& image : hostiles) {
        const QString chemin = dossier.filePath(image.first);
        ecrireFichier(chemin, image.second);
        QVERIFY(ChargeurImage::charger(chemin).isNull());
        QVERIFY(ChargeurImage::chargerAjustee(chemin).isNull());
        QVERIFY(ChargeurImage::chargerEtiree(chemin, QSize(69, 69)).isNull());
    }
    const qint64 croissanceKio = pointeMemoireVirtuelleKio() - avant;
    QVERIFY2(croissanceKio < 128 * 1024, qPrintable(QStringLiteral("%1 Kio de plus").arg(croissanceKio)));
}

void TestImagesHostiles::memoireDuChargement_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu");

    // 48 MB once decoded whole.
    QTest::newRow("photo de 12 mégapixels") << "photo.jpg" << jpeg(QSize(4000, 3000));
    // 160 MB of text for 300 KB of file, which Qt's reader keeps and joins.
    const QByteArray textes = pngAvecTextes(QSize(40, 40), 40, 4000000);
    QTest::newRow("PNG de 40 textes compressés de 4 Mo") << "textes.png" << textes;
    QTest::newRow("ICO d'un PNG de 40 textes compressés de 4 Mo") << "textes.ico" << ico(textes);
}

// A 12-megapixel photo shown in the label's frame and in the panel is
// decoded straight at a fraction of its size; a PNG's texts, which make
// nothing of the picture, are not read at all. Either way the memory that
// a fresh process uses at its peak grows by a few megabytes only. The
// picture is made here, and loaded in a child process whose peak the making
// does not touch. (The JPEG decoder reserves address space for the whole
// picture without using it, so the used memory is what is measured.)
void TestImagesHostiles::memoireDuChargement()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);

    if (pointeMemoireResidenteKio() < 0)
        QSKIP("this system does not tell the peak of a process's address space (/proc/self/status)");

    QTemporaryDir dossier;
    const QString image = dossier.filePath(nom);
    ecrireFichier(image, contenu);

    QProcess enfant;
    enfant.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(argumentPointe), image});
    QVERIFY(enfant.waitForFinished(60000));
    const QByteArray sortie = enfant.readAllStandardOutput().trimmed();
    QVERIFY2(enfant.exitStatus() == QProcess::NormalExit && enfant.exitCode() == 0,
             enfant.readAllStandardError().constData());
    bool lu = false;
    const qint64 croissanceKio = sortie.toLongLong(&lu);
    QVERIFY2(lu, sortie.constData());
    QVERIFY2(croissanceKio < 16 * 1024, qPrintable(QStringLiteral("%1 Kio de plus").arg(croissanceKio)));
}

void TestImagesHostiles::coutDuDecodage_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QSize>("demandee");    // invalid: the picture at its own size
    QTest::addColumn<QByteArray>("format"); // empty: not judged, refused
    QTest::addColumn<qint64>("memoire");
    QTest::addColumn<bool>("acceptable");

    const QSize entiere;
    const QSize etiquette(69, 69);
    const auto mo = [](qint64 largeur, qint64 hauteur, int octets) { return largeur * hauteur * octets; };

    QTest::newRow("PNG 1000 x 1000") << pngAnnoncant(1000, 1000) << entiere << QByteArray("png")
                                     << mo(1000, 1000, 4) << true;
    QTest::newRow("PNG 16 bits 1000 x 1000") << pngAnnoncant(1000, 1000, 16) << entiere << QByteArray("png")
                                             << mo(1000, 1000, 8) << true;
    QTest::newRow("PNG 16 bits 6000 x 6000") << pngAnnoncant(6000, 6000, 16) << etiquette << QByteArray("png")
                                             << mo(6000, 6000, 8) << false;
    // The reader copies the entry (here the few bytes of its header) first.
    const QByteArray pngIcone = pngAnnoncant(20000, 20000);
    QTest::newRow("ICO contenant un PNG de 20000 x 20000") << ico(pngIcone) << etiquette << QByteArray("ico")
                                                           << mo(20000, 20000, 4) + pngIcone.size() << false;
    const QByteArray png16Icone = pngAnnoncant(300, 300, 16);
    QTest::newRow("ICO contenant un PNG 16 bits de 300 x 300") << ico(png16Icone) << entiere << QByteArray("ico")
                                                               << mo(300, 300, 8) + png16Icone.size() << true;
    // A BMP entry holds the picture and its mask: twice its height.
    QByteArray enteteBmp(40, char(0));
    qToLittleEndian(quint32(40), enteteBmp.data());
    qToLittleEndian(qint32(3000), enteteBmp.data() + 4);
    qToLittleEndian(qint32(6000), enteteBmp.data() + 8);
    QTest::newRow("ICO contenant un BMP de 3000 x 3000") << ico(enteteBmp) << entiere << QByteArray("ico")
                                                         << mo(3000, 3000, 8) + enteteBmp.size() << true;
    QTest::newRow("GIF de 10 x 10 sur un écran de 16000 x 16000")
        << gifSurEcran(QSize(16000, 16000), QSize(10, 10)) << etiquette << QByteArray("gif")
        << mo(16000, 16000, 4) << false;
    QTest::newRow("GIF de 3000 x 5 sur un écran de 0 x 5")
        << gifSurEcran(QSize(0, 5), QSize(3000, 5)) << entiere << QByteArray("gif") << mo(3000, 5, 4) << true;
    // Small in memory, but its whole picture is decoded.
    QTest::newRow("GIF de 30000 x 30000 sur un écran de 100 x 100")
        << gifSurEcran(QSize(100, 100), QSize(30000, 30000)) << etiquette << QByteArray("gif")
        << mo(100, 100, 4) << false;
    QTest::newRow("BMP de haut en bas 16000 x 16000") << bmpAnnoncant(16000, -16000) << etiquette
                                                      << QByteArray("bmp") << mo(16000, 16000, 4) << false;
    QTest::newRow("BMP 1000 x 1000") << bmp(QSize(1000, 1000)) << entiere << QByteArray("bmp")
                                     << mo(1000, 1000, 4) << true;
    QTest::newRow("PPM 1000 x 1000") << QByteArray("P6 1000 1000 255\n") << entiere << QByteArray("ppm")
                                     << mo(1000, 1000, 4) << true;
    QTest::newRow("XPM 300 x 200") << QByteArray("/* XPM */\nstatic char *a[] = {\n\"300 200 1 1\",\n\". c red\",\n};\n")
                                   << entiere << QByteArray("xpm") << mo(300, 200, 4) << true;

    // A sequential JPEG is decoded at 1/8 of its size and scaled to the
    // size asked; at its own size it is refused.
    const QByteArray photo = jpegUni(QSize(9000, 8000));
    QTest::newRow("JPEG 9000 x 8000 pour l'étiquette")
        << photo << etiquette << QByteArray("jpeg") << mo(1125, 1000, 4) + mo(69, 69, 4) << true;
    QTest::newRow("JPEG 9000 x 8000 entier") << photo << entiere << QByteArray("jpeg") << mo(9000, 8000, 4) << false;
    // Progressive: 128 bytes a block for the whole picture besides,
    // 1.5 blocks a 8 x 8 square in 4:2:0.
    QTest::newRow("JPEG progressif 8000 x 8000 pour l'étiquette")
        << jpegUni(QSize(8000, 8000), 3) << etiquette << QByteArray("jpeg")
        << mo(1000, 1000, 4) + mo(69, 69, 4) + qint64(1000 * 1000 * 3 / 2) * 128 << true;
    QTest::newRow("JPEG progressif 12000 x 12000 pour l'étiquette")
        << jpegUni(QSize(12000, 12000), 3) << etiquette << QByteArray("jpeg")
        << mo(1500, 1500, 4) + mo(69, 69, 4) + qint64(1500 * 1500 * 3 / 2) * 128 << false;
    QTest::newRow("JPEG progressif 2000 x 2000 de 100 passes")
        << jpegUni(QSize(2000, 2000), 100) << etiquette << QByteArray("jpeg")
        << mo(250, 250, 4) + mo(69, 69, 4) + qint64(250 * 250 * 3 / 2) * 128 << true;
    QTest::newRow("JPEG progressif 32 x 32 de 101 passes")
        << jpegUni(QSize(32, 32), 101) << etiquette << QByteArray("jpeg")
        << mo(32, 32, 4) + mo(69, 69, 4) + qint64(4 * 4 * 3 / 2) * 128 << false;
    // 100 passes over 16 million pixels: 25 million blocks.
    QTest::newRow("JPEG progressif 4000 x 4000 de 100 passes")
        << jpegUni(QSize(4000, 4000), 100) << etiquette << QByteArray("jpeg")
        << mo(500, 500, 4) + mo(69, 69, 4) + qint64(500 * 500 * 3 / 2) * 128 << false;

    // Comments, EXIF data and colour profile are kept, comments several
    // times over: counted at 6 bytes a byte.
    const QByteArray petite = jpeg(QSize(16, 16));
    const QByteArray commentaire = QByteArray("\xFF\xFE\xFF\xFF", 4) + QByteArray(65533, 'a');
    QByteArray commentee = petite.left(2);
    for (int i = 0; i < 10; ++i)
        commentee += commentaire;
    commentee += petite.mid(2);
    QTest::newRow("JPEG de 10 commentaires de 64 Ko")
        << commentee << entiere << QByteArray("jpeg") << mo(16, 16, 4) + 6 * 10 * 65533 << true;

    // A frame announcing more than its data holds, formats not judged here.
    QTest::newRow("JPEG annonçant 16000 x 16000") << jpegAnnoncant(16000, 16000) << etiquette << QByteArray()
                                                  << qint64(0) << false;
    QTest::newRow("ICO contenant un PNG de 4 milliards de pixels de côté")
        << ico(pngAnnoncant(0xFAFFFFEFu, 0xFFFFFBEFu)) << entiere << QByteArray() << qint64(0) << false;
    QTest::newRow("SVG") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>")
                         << entiere << QByteArray() << qint64(0) << false;
    QTest::newRow("pas une image") << QByteArray("ceci n'est pas une image") << entiere << QByteArray() << qint64(0)
                                   << false;
}

// What decoding will cost, read from the bytes alone, for each format: the
// picture its decoder really makes, and for a JPEG the size it decodes at,
// its coefficients, its scans and blocks.
void TestImagesHostiles::coutDuDecodage()
{
    QFETCH(QByteArray, octets);
    QFETCH(QSize, demandee);
    QFETCH(QByteArray, format);
    QFETCH(qint64, memoire);
    QFETCH(bool, acceptable);

    const CoutDecodage::Description description = CoutDecodage::decrire(octets);
    QCOMPARE(description.format, format);
    if (!format.isEmpty())
        QCOMPARE(CoutDecodage::memoire(description, demandee), memoire);
    QCOMPARE(CoutDecodage::acceptable(description, demandee), acceptable);
}

void TestImagesHostiles::grandesPhotosLues_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QSize>("taille");

    // 288 MB once decoded whole.
    QTest::newRow("photo de 9000 x 8000") << jpegUni(QSize(9000, 8000)) << QSize(9000, 8000);
    // 72 MB of coefficients kept whole.
    QTest::newRow("photo progressive de 6000 x 4000") << jpegUni(QSize(6000, 4000), 3) << QSize(6000, 4000);
}

// A large photo, too large to be decoded whole, is read at the size shown:
// in the panel, in the label and by the import.
void TestImagesHostiles::grandesPhotosLues()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QSize, taille);

    QTemporaryDir racine;
    const QString images = racine.filePath(QStringLiteral("img/"));
    QVERIFY(QDir().mkpath(images));
    ecrireFichier(racine.filePath(QStringLiteral("photo.jpg")), contenu);

    const ImportImage::Resultat importee = ImportImage::importer(racine.filePath(QStringLiteral("photo.jpg")), images, [] { return true; });
    QVERIFY(!importee.illisible);
    QCOMPARE(importee.cheminImage, images + QStringLiteral("photo.jpg"));
    QCOMPARE(ChargeurImage::chargerAjustee(importee.cheminImage).size(), taille.scaled(100, 100, Qt::KeepAspectRatio));
    QCOMPARE(ChargeurImage::chargerEtiree(importee.cheminImage, QSize(69, 69)).size(), QSize(69, 69));
    // Grey, as made.
    QCOMPARE(ChargeurImage::chargerEtiree(importee.cheminImage, QSize(69, 69)).toImage().pixelColor(30, 30).red(), 128);
}

void TestImagesHostiles::jpegComplet_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("complet");

    const QByteArray entier = jpeg(QSize(120, 80));
    const QByteArray progressif = jpeg(QSize(120, 80), true);
    QTest::newRow("entier") << entier << true;
    QTest::newRow("progressif entier") << progressif << true;
    QTest::newRow("suivi d'autres octets") << entier + QByteArray(300, 'x') << true;
    QTest::newRow("octets parasites entre deux segments")
        << entier.left(2) + QByteArray("\x00\x11", 2) + entier.mid(2) << true;
    QTest::newRow("sans marque de fin") << entier.chopped(2) << false;
    QTest::newRow("tronqué dans les données") << tronque(entier, 0.8) << false;
    QTest::newRow("progressif tronqué entre deux passes") << tronque(progressif, 0.6) << false;
    QTest::newRow("tronqué dans l'en-tête") << entier.left(40) << false;
    QTest::newRow("marque de début seule") << QByteArray("\xFF\xD8", 2) << false;
    QTest::newRow("vide") << QByteArray() << false;
    QTest::newRow("pas un JPEG") << QByteArray("ceci n'est pas une image") << false;
    QTest::newRow("segment plus long que le fichier")
        << QByteArray("\xFF\xD8\xFF\xE0\x7F\xFF\x00\x00\xFF\xD9", 10) << false;

    // A thumbnail, whole with its own end marker, inside a header segment
    // before a main picture that is cut off: its end marker does not count.
    const QByteArray vignette = jpeg(QSize(8, 8));
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(((vignette.size() + 2) >> 8) & 0xFF));
    segment.append(char((vignette.size() + 2) & 0xFF));
    segment.append(vignette);
    QTest::newRow("vignette entière, image tronquée")
        << entier.left(2) + segment + tronque(entier.mid(2), 0.8) << false;
    QTest::newRow("vignette entière, image entière") << entier.left(2) + segment + entier.mid(2) << true;
}

void TestImagesHostiles::jpegComplet()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, complet);
    QCOMPARE(IntegriteImage::jpegComplet(octets), complet);
}

void TestImagesHostiles::gifComplet_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("complet");

    const QByteArray entier = gif(QSize(64, 64));
    QTest::newRow("entier") << entier << true;
    QTest::newRow("sans l'octet final") << entier.chopped(1) << true;
    QTest::newRow("suivi d'autres octets") << entier + QByteArray(50, 'x') << true;
    QTest::newRow("sans la fin de ses données") << entier.chopped(2) << false;
    QTest::newRow("tronqué dans les données") << tronque(entier, 0.5) << false;
    QTest::newRow("tronqué dans la table des couleurs") << entier.left(20) << false;
    QTest::newRow("en-tête seul") << entier.left(13 + 12) << false;
    QTest::newRow("vide") << QByteArray() << false;
    QTest::newRow("pas un GIF") << QByteArray("ceci n'est pas une image") << false;
}

void TestImagesHostiles::gifComplet()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, complet);
    QCOMPARE(IntegriteImage::gifComplet(octets), complet);
}

void TestImagesHostiles::imagesEntieresLues_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu");

    QTest::newRow("JPEG") << "a.jpg" << jpeg(QSize(120, 80));
    QTest::newRow("JPEG progressif") << "a.jpeg" << jpeg(QSize(120, 80), true);
    QTest::newRow("JPEG suivi d'autres octets") << "a.jpg" << jpeg(QSize(120, 80)) + QByteArray(100, '\0');
    QTest::newRow("GIF") << "a.gif" << gif(QSize(120, 80));
    QTest::newRow("GIF sans l'octet final") << "a.gif" << gif(QSize(120, 80)).chopped(1);
    QTest::newRow("PNG") << "a.png" << png(QSize(120, 80));
    QTest::newRow("JPEG sans extension") << "a" << jpeg(QSize(120, 80));
    QTest::newRow("BMP") << "a.bmp" << bmp(QSize(120, 80));
    QTest::newRow("ICO contenant un PNG") << "a.ico" << ico(png(QSize(120, 80)));
    QTest::newRow("PNG avec des textes") << "a.png" << pngAvecTextes(QSize(120, 80), 3, 1000);
    QTest::newRow("ICO d'un PNG avec des textes") << "a.ico" << ico(pngAvecTextes(QSize(120, 80), 3, 1000));
}

// The checks let whole pictures through, with their content.
void TestImagesHostiles::imagesEntieresLues()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(nom);
    ecrireFichier(chemin, contenu);
    const QImage image = ChargeurImage::charger(chemin).toImage();
    QCOMPARE(image.size(), QSize(120, 80));
    // Red square at the top left, blue one beside it.
    QVERIFY(image.pixelColor(3, 3).red() > 200 && image.pixelColor(3, 3).blue() < 60);
    QVERIFY(image.pixelColor(11, 3).blue() > 200 && image.pixelColor(11, 3).red() < 60);
    QCOMPARE(ChargeurImage::chargerEtiree(chemin, QSize(69, 69)).size(), QSize(69, 69));
}

void TestImagesHostiles::chargeurRefuse_data()
{
    lignesHostiles();
}

// Nothing comes out of a hostile file, whatever the size asked for; a file
// announcing too much, cut off or not a file at all is not even decoded.
void TestImagesHostiles::chargeurRefuse()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, genre);
    QFETCH(bool, qtSeulLirait);
    QFETCH(bool, decodageTente);

    QTemporaryDir dossier;
    poser(dossier.path(), nom, contenu, genre);
    const QString chemin = dossier.filePath(nom);

    if (qtSeulLirait) {
#ifdef Q_OS_WIN
        QEXPECT_FAIL("JPEG de 5000 passes",
                     "Qt for Windows decodes JPEG with its own libjpeg-turbo (2.1.1), which gives up on "
                     "this file by itself",
                     Continue);
#endif
        QImageReader lecteur(chemin);
        QVERIFY2(!lecteur.read().isNull(), "Qt's reader alone should still make a picture of it");
    }

    const int avant = ChargeurImage::nombreDecodages();
    QVERIFY(ChargeurImage::charger(chemin).isNull());
    QVERIFY(ChargeurImage::chargerAjustee(chemin).isNull());
    QVERIFY(ChargeurImage::chargerEtiree(chemin, QSize(69, 69)).isNull());
    QCOMPARE(ChargeurImage::nombreDecodages() - avant, decodageTente ? 3 : 0);
}

void TestImagesHostiles::etiquetteSurImageHostile_data()
{
    lignesHostiles();
}

// A flavour whose picture is hostile: the label reports it with its own
// message, the panel and the label take the default picture, and nothing is
// left in the picture folder nor changed in the catalogue.
void TestImagesHostiles::etiquetteSurImageHostile()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, genre);

    DossierApplicationTemporaire dossier;
    const QByteArray catalogue = QStringLiteral("[NUMERO]=12\n[NOM]=%1\n[FABRICANT]=Verger\n[POURCENTAGE]=10\n"
                                                "[IMAGE]=%2\n[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=4\n\n")
                                     .arg(nomArome, nom)
                                     .toUtf8();
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"), catalogue);
    dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"),
                   "[NUMERO]=0\n[NOM]=Base 50/50\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n\n");
    const QString images = dossier.cheminDe(QStringLiteral("ressources/img"));
    ecrireFichier(images + QStringLiteral("/eliquid.png"), png(QSize(30, 30)));
    poser(images, nom, contenu, genre);
    const auto imagesAvant = instantaneDossier(images);
    const QString chemin = images + QLatin1Char('/') + nom;

    RepondeurDialogues repondeur;
    const QString message = QStringLiteral("Le fichier image ") + chemin + QStringLiteral(" de l'arôme ") + nomArome
                            + QStringLiteral(" n'existe pas ou est illisible.");
    repondeur.attendreBoite(QString(), message, QMessageBox::Critical);
    MaFenetre fenetre;
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    const QImage panneau = trouver<QLabel>(&fenetre, "imageArome")->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(panneau, QImage(QStringLiteral(":eliquid.png")).convertToFormat(panneau.format()));
    // The default picture, blue and red squares, stands in the label's frame.
    const QImage etiquette = trouver<QLabel>(&fenetre, "apercuEtiquette")->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(etiquette.pixelColor(3, 3), QColor(255, 0, 0));
    QCOMPARE(instantaneDossier(images), imagesAvant);
    QCOMPARE(dossier.lire(QStringLiteral("ressources/bases/aromes.txt")), catalogue);
}

void TestImagesHostiles::importDImageHostile_data()
{
    lignesHostiles();
}

// Importing a hostile file: the import's own message naming the chosen file,
// the default picture for the flavour, and the picture folder as it was.
void TestImagesHostiles::importDImageHostile()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, genre);

    QTemporaryDir racine;
    const QString images = racine.filePath(QStringLiteral("img"));
    const QString choix = racine.filePath(QStringLiteral("choix"));
    QVERIFY(QDir().mkpath(images));
    QVERIFY(QDir().mkpath(choix));
    ecrireFichier(images + QStringLiteral("/eliquid.png"), png(QSize(30, 30)));
    poser(choix, nom, contenu, genre);
    const auto imagesAvant = instantaneDossier(images);
    const QString choisi = choix + QLatin1Char('/') + nom;

    ValeursAjoutArome valeurs(images + QLatin1Char('/'));
    const QScopedPointer<FenAddArome> ajout(valeurs.creerDialogue());
    FenAddArome& dialogue = *ajout;
    const QString& image = valeurs.image;

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(titreAjout, QStringLiteral("Le fichier image ") + choisi + QStringLiteral(" est illisible."),
                            QMessageBox::Critical);
    dialogue.importerImageChoisie(choisi);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(image, images + QStringLiteral("/eliquid.png"));
    QCOMPARE(trouver<QLabel>(&dialogue, "apercuImage")->pixmap(Qt::ReturnByValue).size(), QSize(100, 100));
    QCOMPARE(instantaneDossier(images), imagesAvant);
}

// Run as a child with this argument and a picture, the test loads the
// picture as the label and the panel show it, and prints by how many
// kibibytes that raised the peak of the memory it used (exit code 3 when the
// picture does not load).
int pointeDuChargement(const QString& chemin)
{
    // The JPEG decoder is loaded before the measure starts.
    QTemporaryDir dossier;
    const QString petite = dossier.filePath(QStringLiteral("petite.jpg"));
    QFile fichier(petite);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(jpeg(QSize(16, 16))) <= 0)
        return 2;
    fichier.close();
    if (ChargeurImage::chargerEtiree(petite, QSize(69, 69)).isNull())
        return 2;

    const qint64 avant = pointeMemoireResidenteKio();
    const bool charge = !ChargeurImage::chargerEtiree(chemin, QSize(69, 69)).isNull()
                        && !ChargeurImage::chargerAjustee(chemin, 100).isNull();
    const qint64 apres = pointeMemoireResidenteKio();
    if (!charge)
        return 3;
    std::printf("%lld\n", static_cast<long long>(apres - avant));
    return 0;
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], argumentPointe) == 0)
        return pointeDuChargement(application.arguments().at(2));

    TestImagesHostiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_images_hostiles.moc"
