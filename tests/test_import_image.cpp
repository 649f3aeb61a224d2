// The import of a flavour picture against real files: a picture folder and a
// folder of chosen files in a temporary folder. The file logic is driven
// directly; the dialog's part (question, error box, preview, a cancelled
// choice) through FenAddArome.

#include "editing/FenAddArome.h"
#include "editing/ImportImage.h"
#include "images/ChargeurImage.h"
#include "support/ImagesHostiles.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"
#include "support/ValeursAjoutArome.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray imageEnOctets(int largeur, int hauteur, Qt::GlobalColor couleur, const char* format)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(couleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, format);
    return octets;
}

const QByteArray pngRouge = imageEnOctets(20, 10, Qt::red, "PNG");
const QByteArray pngBleu = imageEnOctets(10, 20, Qt::blue, "PNG");
const QByteArray jpegVert = imageEnOctets(16, 16, Qt::green, "JPEG");
const QByteArray illisible = QByteArrayLiteral("ceci n'est pas une image\n");

// A picture folder ("img/") and a folder to choose files from ("choix/").
class Dossiers
{
public:
    Dossiers(const QString& nomDossierImages = QStringLiteral("img"))
        : images(racine.path() + QLatin1Char('/') + nomDossierImages + QLatin1Char('/'))
        , choix(racine.path() + QStringLiteral("/choix/"))
    {
        QDir().mkpath(images);
        QDir().mkpath(choix);
        ecrire(images + QStringLiteral("eliquid.png"), pngBleu);
    }

    static void ecrire(const QString& chemin, const QByteArray& contenu)
    {
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
    }

    static QByteArray lire(const QString& chemin)
    {
        QFile fichier(chemin);
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }

    // The picture folder's files, default picture left out.
    QStringList fichiersImages() const
    {
        QStringList fichiers = QDir(images).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        fichiers.removeOne(QStringLiteral("eliquid.png"));
        return fichiers;
    }

    QTemporaryDir racine;
    QString images;
    QString choix;
};

// Answers the replace question and counts how often it was asked.
struct Question
{
    bool reponse;
    int posee = 0;
    std::function<bool()> fonction()
    {
        return [this]() {
            ++posee;
            return reponse;
        };
    }
};

} // namespace

class TestImportImage : public QObject
{
    Q_OBJECT

private slots:
    void nouveauFichier();
    void nomDejaPris_data();
    void nomDejaPris();
    void choisiDansLeDossierImages_data();
    void choisiDansLeDossierImages();
    void fichierIllisible_data();
    void fichierIllisible();
    void pngDuMemeNomJamaisPris_data();
    void pngDuMemeNomJamaisPris();
    void imageMalNommeeGardeeTelleQuelle_data();
    void imageMalNommeeGardeeTelleQuelle();
    void nomsNettoyes_data();
    void nomsNettoyes();

    void apercu_data();
    void apercu();
    void questionEtErreurDansLeDialogue();
    void choixAnnule();
};

void TestImportImage::nouveauFichier()
{
    Dossiers d;
    Dossiers::ecrire(d.choix + QStringLiteral("fraise.jpg"), jpegVert);
    Question question{true};

    const ImportImage::Resultat r = ImportImage::importer(d.choix + QStringLiteral("fraise.jpg"), d.images, question.fonction());

    QCOMPARE(r.cheminImage, d.images + QStringLiteral("fraise.jpg"));
    QVERIFY(!r.illisible);
    QCOMPARE(question.posee, 0);
    QCOMPARE(Dossiers::lire(r.cheminImage), jpegVert);
    QCOMPARE(Dossiers::lire(d.choix + QStringLiteral("fraise.jpg")), jpegVert);
    QCOMPARE(d.fichiersImages(), QStringList{QStringLiteral("fraise.jpg")});
}

void TestImportImage::nomDejaPris_data()
{
    QTest::addColumn<bool>("remplacer");
    QTest::newRow("Oui") << true;
    QTest::newRow("Non") << false;
}

// Yes puts the chosen file in place of the old one, No keeps the old one;
// either way the flavour uses the file of the picture folder.
void TestImportImage::nomDejaPris()
{
    QFETCH(bool, remplacer);

    Dossiers d;
    Dossiers::ecrire(d.images + QStringLiteral("fraise.png"), pngRouge);
    Dossiers::ecrire(d.choix + QStringLiteral("fraise.png"), pngBleu);
    Question question{remplacer};

    const ImportImage::Resultat r = ImportImage::importer(d.choix + QStringLiteral("fraise.png"), d.images, question.fonction());

    QCOMPARE(question.posee, 1);
    QVERIFY(!r.illisible);
    QCOMPARE(r.cheminImage, d.images + QStringLiteral("fraise.png"));
    QCOMPARE(Dossiers::lire(r.cheminImage), remplacer ? pngBleu : pngRouge);
    QCOMPARE(d.fichiersImages(), QStringList{QStringLiteral("fraise.png")});
    QCOMPARE(Dossiers::lire(d.choix + QStringLiteral("fraise.png")), pngBleu);
}

void TestImportImage::choisiDansLeDossierImages_data()
{
    QTest::addColumn<bool>("remplacer");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<bool>("lisible");

    QTest::newRow("lisible, Oui") << true << pngRouge << true;
    QTest::newRow("lisible, Non") << false << pngRouge << true;
    QTest::newRow("illisible, Oui") << true << illisible << false;
    QTest::newRow("illisible, Non") << false << illisible << false;
}

// A file chosen from the picture folder itself is asked about like any
// existing name, and is never touched, even when it cannot be read.
void TestImportImage::choisiDansLeDossierImages()
{
    QFETCH(bool, remplacer);
    QFETCH(QByteArray, contenu);
    QFETCH(bool, lisible);

    Dossiers d;
    const QString chemin = d.images + QStringLiteral("rose.png");
    Dossiers::ecrire(chemin, contenu);
    Question question{remplacer};

    const ImportImage::Resultat r = ImportImage::importer(chemin, d.images, question.fonction());

    QCOMPARE(question.posee, 1);
    QCOMPARE(r.illisible, !lisible);
    QCOMPARE(r.cheminImage, lisible ? chemin : d.images + QStringLiteral("eliquid.png"));
    QCOMPARE(Dossiers::lire(chemin), contenu);
    QCOMPARE(d.fichiersImages(), QStringList{QStringLiteral("rose.png")});
}

void TestImportImage::fichierIllisible_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("dejaLa"); // empty: no file of that name yet
    QTest::addColumn<bool>("remplacer");

    QTest::newRow("nouveau") << QStringLiteral("bruit.jpg") << QByteArray() << true;
    QTest::newRow("nouveau, sans point") << QStringLiteral("bruit") << QByteArray() << true;
    // No keeps the file already there, which cannot be read either.
    QTest::newRow("nom pris, Non") << QStringLiteral("bruit.jpg") << illisible + "ancien" << false;
    QTest::newRow("nom pris, Oui") << QStringLiteral("bruit.jpg") << jpegVert << true;
}

// A file that no reader can decode: the copies this import made are removed,
// the picture that was there before stays (a replaced one comes back), and the
// flavour gets the default picture.
void TestImportImage::fichierIllisible()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, dejaLa);
    QFETCH(bool, remplacer);

    Dossiers d;
    if (!dejaLa.isEmpty())
        Dossiers::ecrire(d.images + nom, dejaLa);
    Dossiers::ecrire(d.choix + nom, illisible);
    Question question{remplacer};

    const ImportImage::Resultat r = ImportImage::importer(d.choix + nom, d.images, question.fonction());

    QVERIFY(r.illisible);
    QCOMPARE(r.cheminImage, d.images + QStringLiteral("eliquid.png"));
    QCOMPARE(question.posee, dejaLa.isEmpty() ? 0 : 1);
    if (dejaLa.isEmpty()) {
        QCOMPARE(d.fichiersImages(), QStringList());
    } else {
        QCOMPARE(d.fichiersImages(), QStringList{nom});
        QCOMPARE(Dossiers::lire(d.images + nom), dejaLa);
    }
    QCOMPARE(Dossiers::lire(d.choix + nom), illisible);
}

void TestImportImage::pngDuMemeNomJamaisPris_data()
{
    QTest::addColumn<QString>("dossierImages");
    QTest::addColumn<QString>("nom");

    QTest::newRow("menthe.jpg") << QStringLiteral("img") << QStringLiteral("menthe.jpg");
    QTest::newRow("sans point") << QStringLiteral("img") << QStringLiteral("menthe");
    QTest::newRow("sans point, dossier à point") << QStringLiteral("img.v2") << QStringLiteral("menthe");
}

// An unreadable file whose name with ".png" is already in the picture folder,
// readable: that picture is another one, which the import neither uses nor
// touches; the flavour gets the default picture and the copy goes.
void TestImportImage::pngDuMemeNomJamaisPris()
{
    QFETCH(QString, dossierImages);
    QFETCH(QString, nom);

    Dossiers d(dossierImages);
    Dossiers::ecrire(d.images + QStringLiteral("menthe.png"), pngRouge);
    Dossiers::ecrire(d.choix + nom, illisible);
    Question question{true};

    const ImportImage::Resultat r = ImportImage::importer(d.choix + nom, d.images, question.fonction());

    QVERIFY(r.illisible);
    QCOMPARE(r.cheminImage, d.images + QStringLiteral("eliquid.png"));
    QCOMPARE(Dossiers::lire(d.images + QStringLiteral("menthe.png")), pngRouge);
    QCOMPARE(d.fichiersImages(), QStringList{QStringLiteral("menthe.png")});
    QCOMPARE(question.posee, 0);
}

void TestImportImage::imageMalNommeeGardeeTelleQuelle_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("contenu");

    QTest::newRow("PNG en .jpg") << QStringLiteral("fraise.jpg") << pngRouge;
    QTest::newRow("JPEG en .png") << QStringLiteral("fraise.png") << jpegVert;
    QTest::newRow("GIF en .jpg") << QStringLiteral("fraise.jpg") << ImagesHostiles::gif(QSize(16, 16));
    QTest::newRow("BMP en .png") << QStringLiteral("fraise.png") << ImagesHostiles::bmp(QSize(16, 16));
}

// A picture whose name says another format is read as what it is: copied
// under its own name and used, without any other copy.
void TestImportImage::imageMalNommeeGardeeTelleQuelle()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, contenu);

    Dossiers d;
    Dossiers::ecrire(d.choix + nom, contenu);
    Question question{true};

    const ImportImage::Resultat r = ImportImage::importer(d.choix + nom, d.images, question.fonction());

    QVERIFY(!r.illisible);
    QCOMPARE(r.cheminImage, d.images + nom);
    QCOMPARE(Dossiers::lire(r.cheminImage), contenu);
    QCOMPARE(d.fichiersImages(), QStringList{nom});
}

void TestImportImage::nomsNettoyes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("propre");

    QTest::newRow("saut de ligne") << QStringLiteral("fraise\ndes bois.png") << QStringLiteral("fraise des bois.png");
    QTest::newRow("CR LF") << QStringLiteral("fraise\r\ndes bois.png") << QStringLiteral("fraise des bois.png");
    QTest::newRow("tabulation et caractère 1")
        << QStringLiteral("fraise\tdes\x01"
                          "bois.png")
        << QStringLiteral("fraise des bois.png");
    QTest::newRow("contrôle C1 et DEL") << QStringLiteral("fraise\u0085des\u007Fbois.png")
                                        << QStringLiteral("fraise des bois.png");
    QTest::newRow("à côté d'un blanc") << QStringLiteral("fraise \n des bois.png")
                                       << QStringLiteral("fraise  des bois.png");
    QTest::newRow("au début, à la fin, avant l'extension")
        << QStringLiteral("\nfraise\n.png\n") << QStringLiteral("fraise.png");
    QTest::newRow("rien d'autre avant l'extension") << QStringLiteral("\r\n.png") << QStringLiteral("image.png");
    QTest::newRow("rien d'autre") << QStringLiteral("\n") << QStringLiteral("image");
    QTest::newRow("nom propre") << QStringLiteral(".fraise des  bois.png") << QStringLiteral(".fraise des  bois.png");
}

// A file name holding control characters (the catalogue keeps a name on one
// line) is copied under a clean name, which the flavour points at; the file
// chosen is left as it was.
void TestImportImage::nomsNettoyes()
{
    QFETCH(QString, nom);
    QFETCH(QString, propre);

    QCOMPARE(ImportImage::nomPropre(nom), propre);
#ifdef Q_OS_WIN
    for (const QChar c : nom) {
        if (c.unicode() < 0x20)
            QSKIP("a Windows file name cannot hold a character below U+0020: only the clean name is "
                  "checked here");
    }
#endif

    Dossiers d;
    Dossiers::ecrire(d.choix + nom, pngRouge);
    Question question{true};
    const ImportImage::Resultat r = ImportImage::importer(d.choix + nom, d.images, question.fonction());
    QVERIFY(!r.illisible);
    QCOMPARE(r.cheminImage, d.images + propre);
    QCOMPARE(Dossiers::lire(r.cheminImage), pngRouge);
    QCOMPARE(d.fichiersImages(), QStringList{propre});
    QCOMPARE(Dossiers::lire(d.choix + nom), pngRouge);
}

void TestImportImage::apercu_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<QSize>("taille");

    QTest::newRow("200 x 100") << 200 << 100 << QSize(100, 50);
    QTest::newRow("100 x 200") << 100 << 200 << QSize(50, 100);
    QTest::newRow("40 x 40") << 40 << 40 << QSize(100, 100);
}

void TestImportImage::apercu()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(QSize, taille);

    Dossiers d;
    const QString choisi = d.choix + QStringLiteral("image.png");
    Dossiers::ecrire(choisi, imageEnOctets(largeur, hauteur, Qt::yellow, "PNG"));

    ValeursAjoutArome valeurs(d.images);
    const QScopedPointer<FenAddArome> ajout(valeurs.creerDialogue());
    FenAddArome& dialogue = *ajout;
    const QString& image = valeurs.image;
    QCOMPARE(image, d.images + QStringLiteral("eliquid.png"));

    dialogue.importerImageChoisie(choisi);
    QCOMPARE(image, d.images + QStringLiteral("image.png"));
    QCOMPARE(trouver<QLabel>(&dialogue, "apercuImage")->pixmap(Qt::ReturnByValue).size(), taille);
}

// The dialog asks the question over itself, and reports an unreadable file
// with the chosen path; the preview then shows the default picture.
void TestImportImage::questionEtErreurDansLeDialogue()
{
    Dossiers d;
    Dossiers::ecrire(d.images + QStringLiteral("fraise.png"), pngRouge);
    Dossiers::ecrire(d.choix + QStringLiteral("fraise.png"), pngBleu);
    Dossiers::ecrire(d.choix + QStringLiteral("bruit.gif"), illisible);

    ValeursAjoutArome valeurs(d.images);
    const QScopedPointer<FenAddArome> ajout(valeurs.creerDialogue());
    FenAddArome& dialogue = *ajout;
    const QString& image = valeurs.image;
    auto* apercu = trouver<QLabel>(&dialogue, "apercuImage");
    const QImage apercuParDefaut = apercu->pixmap(Qt::ReturnByValue).toImage();

    RepondeurDialogues repondeur;
    const QString titre = QStringLiteral("Ajout d'un arôme");
    repondeur.attendreBoite(titre, QStringLiteral("Le fichier existe déjà. Voulez vous le remplacer ?"),
                            QMessageBox::Warning, QMessageBox::No);
    dialogue.importerImageChoisie(d.choix + QStringLiteral("fraise.png"));
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(image, d.images + QStringLiteral("fraise.png"));
    QCOMPARE(Dossiers::lire(image), pngRouge);
    QCOMPARE(apercu->pixmap(Qt::ReturnByValue).size(), QSize(100, 50));

    repondeur.attendreBoite(titre,
                            QStringLiteral("Le fichier image ") + d.choix
                                + QStringLiteral("bruit.gif est illisible."),
                            QMessageBox::Critical);
    dialogue.importerImageChoisie(d.choix + QStringLiteral("bruit.gif"));
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(image, d.images + QStringLiteral("eliquid.png"));
    QCOMPARE(apercu->pixmap(Qt::ReturnByValue).toImage(), apercuParDefaut);
    QCOMPARE(d.fichiersImages(), QStringList{QStringLiteral("fraise.png")});
}

// Cancelling the file dialog changes nothing: no question, no copy, the
// picture path and the preview as they were.
void TestImportImage::choixAnnule()
{
    Dossiers d;
    Dossiers::ecrire(d.choix + QStringLiteral("fraise.png"), pngRouge);

    ValeursAjoutArome valeurs(d.images);
    const QScopedPointer<FenAddArome> ajout(valeurs.creerDialogue());
    FenAddArome& dialogue = *ajout;
    const QString& image = valeurs.image;
    dialogue.importerImageChoisie(d.choix + QStringLiteral("fraise.png"));
    const QString imageAvant = image;
    const QImage apercuAvant = trouver<QLabel>(&dialogue, "apercuImage")->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(imageAvant, d.images + QStringLiteral("fraise.png"));

    RepondeurDialogues repondeur;
    QString titreFichiers;
    repondeur.attendreDialogue([&titreFichiers](QWidget* fichiers) {
        titreFichiers = fichiers->windowTitle();
        QVERIFY(qobject_cast<QFileDialog*>(fichiers));
        qobject_cast<QDialog*>(fichiers)->reject();
    });
    trouver<QPushButton>(&dialogue, "boutonImage")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(titreFichiers, QStringLiteral("Sélectionner une image"));
    QCOMPARE(image, imageAvant);
    QCOMPARE(trouver<QLabel>(&dialogue, "apercuImage")->pixmap(Qt::ReturnByValue).toImage(), apercuAvant);
    QCOMPARE(d.fichiersImages(), QStringList{QStringLiteral("fraise.png")});

    dialogue.importerImageChoisie(QString());
    QCOMPARE(image, imageAvant);
}

QTEST_MAIN(TestImportImage)
#include "test_import_image.moc"
