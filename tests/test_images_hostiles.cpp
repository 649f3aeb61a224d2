// Hostile picture files, as a user may bring them: a few bytes announcing a
// picture of gigabytes, a JPEG or GIF cut off half-way, an empty file, a
// folder or a named pipe where a picture file is expected. Each is an
// unreadable picture: the loader gives nothing, without decoding it and
// without reserving its announced size; the label falls back on the default
// picture with its message, and the import refuses it with its own.

#include "app/MaFenetre.h"
#include "editing/FenAddArome.h"
#include "label/ChargeurImage.h"
#include "label/IntegriteImage.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/ImagesHostiles.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace ImagesHostiles;

namespace {

void ecrire(const QString& chemin, const QByteArray& contenu)
{
    QFile fichier(chemin);
    QVERIFY2(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(chemin));
    QCOMPARE(fichier.write(contenu), qint64(contenu.size()));
}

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
        ecrire(chemin, contenu);
    }
}

// Everything in a folder, files and folders, with the bytes of the files.
QMap<QString, QByteArray> contenuDossier(const QString& dossier)
{
    QMap<QString, QByteArray> contenu;
    for (const QFileInfo& info :
         QDir(dossier).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile fichier(info.filePath());
        if (info.isDir())
            contenu.insert(info.fileName(), QByteArray("<dossier>"));
        else if (!info.isFile())
            contenu.insert(info.fileName(), QByteArray("<ni fichier ni dossier>"));
        else
            contenu.insert(info.fileName(), fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray());
    }
    return contenu;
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
    QTest::newRow("fichier vide .png") << "fraise.png" << rien << "fichier" << false << true;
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
    void photoDecodeeALaTailleMontree();

    void init();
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
        ecrire(dossier.filePath(image.first), image.second);
        QVERIFY(!ChargeurImage::charger(dossier.filePath(image.first)).isNull());
    }

    const QList<QPair<QString, QByteArray>> hostiles = {
        {QStringLiteral("b.png"), pngAnnoncant(20000, 20000)},
        {QStringLiteral("c.png"), pngAnnoncant(100000, 100000)},
        {QStringLiteral("b.jpg"), jpegAnnoncant(16000, 16000)},
        {QStringLiteral("b.gif"), gifAnnoncant(16000, 16000)}};
    const qint64 avant = pointeMemoireVirtuelleKio();
    for (const auto& image : hostiles) {
        const QString chemin = dossier.filePath(image.first);
        ecrire(chemin, image.second);
        QVERIFY(ChargeurImage::charger(chemin).isNull());
        QVERIFY(ChargeurImage::chargerAjustee(chemin).isNull());
        QVERIFY(ChargeurImage::chargerEtiree(chemin, QSize(69, 69)).isNull());
    }
    const qint64 croissanceKio = pointeMemoireVirtuelleKio() - avant;
    QVERIFY2(croissanceKio < 128 * 1024, qPrintable(QStringLiteral("%1 Kio de plus").arg(croissanceKio)));
}

// A 12-megapixel photo (48 MB once decoded whole) shown in the label's frame
// and in the panel is decoded straight at a fraction of its size: the memory
// that a fresh process uses at its peak grows by a few megabytes only. The
// photo is made here, and loaded in a child process whose peak the making
// does not touch. (The JPEG decoder reserves address space for the whole
// picture without using it, so the used memory is what is measured.)
void TestImagesHostiles::photoDecodeeALaTailleMontree()
{
    if (pointeMemoireResidenteKio() < 0)
        QSKIP("this system does not tell the peak of a process's address space (/proc/self/status)");

    QTemporaryDir dossier;
    const QString photo = dossier.filePath(QStringLiteral("photo.jpg"));
    ecrire(photo, jpeg(QSize(4000, 3000)));

    QProcess enfant;
    enfant.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(argumentPointe), photo});
    QVERIFY(enfant.waitForFinished(60000));
    const QByteArray sortie = enfant.readAllStandardOutput().trimmed();
    QVERIFY2(enfant.exitStatus() == QProcess::NormalExit && enfant.exitCode() == 0,
             enfant.readAllStandardError().constData());
    bool lu = false;
    const qint64 croissanceKio = sortie.toLongLong(&lu);
    QVERIFY2(lu, sortie.constData());
    QVERIFY2(croissanceKio < 16 * 1024, qPrintable(QStringLiteral("%1 Kio de plus").arg(croissanceKio)));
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
}

// The checks let whole pictures through, with their content.
void TestImagesHostiles::imagesEntieresLues()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);

    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(nom);
    ecrire(chemin, contenu);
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
    ecrire(images + QStringLiteral("/eliquid.png"), png(QSize(30, 30)));
    poser(images, nom, contenu, genre);
    const auto imagesAvant = contenuDossier(images);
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
    QCOMPARE(contenuDossier(images), imagesAvant);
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
    ecrire(images + QStringLiteral("/eliquid.png"), png(QSize(30, 30)));
    poser(choix, nom, contenu, genre);
    const auto imagesAvant = contenuDossier(images);
    const QString choisi = choix + QLatin1Char('/') + nom;

    int numero = 1, note = 0;
    QString nomSaisi, marque, image;
    bool epuise = false, commande = false;
    float pourcentage = 0;
    const std::string dossierImages = (images + QLatin1Char('/')).toUtf8().toStdString();
    FenAddArome dialogue(&numero, &nomSaisi, &epuise, &commande, &marque, &pourcentage, &image, &note,
                         &dossierImages, {}, 0.025f, nullptr);

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(titreAjout, QStringLiteral("Le fichier image ") + choisi + QStringLiteral(" est illisible."),
                            QMessageBox::Critical);
    dialogue.importerImageChoisie(choisi);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(image, images + QStringLiteral("/eliquid.png"));
    QCOMPARE(trouver<QLabel>(&dialogue, "apercuImage")->pixmap(Qt::ReturnByValue).size(), QSize(100, 100));
    QCOMPARE(contenuDossier(images), imagesAvant);
}

// Run as a child with this argument and a picture, the test loads the
// picture as the label and the panel show it, and prints by how many
// kibibytes that raised the peak of the memory it used.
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
