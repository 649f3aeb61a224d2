/*
 * Checks how PARAM.INI settings are read and written, first as plain text, then through whole
 * start-ups. The text tests call lireParametres and texteParametres directly, with no window. The
 * start-up tests build a MaFenetre over a temporary application folder, then look at its widgets
 * and at the files left on disk. Order matters there: the folder is prepared first, expected boxes
 * are announced next, and the window comes last because its constructor does the start-up work.
 */
#include "app/CopieRessource.h"
#include "app/MaFenetre.h"
#include "app/Parametres.h"
#include "support/DebloqueurTube.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/RepondeurDialogues.h"

#include <QFile>
#include <QFileInfo>
#include <QSpinBox>
#include <QTextStream>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

Parametres lireTexte(const QByteArray& texte)
{
    // The stream reads through a pointer to this array, so the array is declared first and
    // outlives it.
    QByteArray copie = texte;
    QTextStream flux(&copie, QIODevice::ReadOnly);
    return lireParametres(flux);
}
} // namespace

// QtTest pairs a slot with the one of the same name ending in _data, which supplies its rows;
// rename both together.
class TestParametres : public QObject
{
    Q_OBJECT

private slots:
    void lecture_data();
    void lecture();
    void texteEcritDuDefaut();
    void fichierManquantRecreeEtModifiable();
    void fichierIllisibleArreteLeProgramme_data();
    void fichierIllisibleArreteLeProgramme();
    void fichierALaLimiteLu();
    void imageParDefautPoseeDansLeDossier();
};

void TestParametres::lecture_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<int>("quantite");
    QTest::addColumn<float>("goutte");
    QTest::addColumn<int>("affichage");

    QTest::newRow("défaut embarqué") << parametresParDefaut << 30 << 0.025f << 0;
    // A key that is absent or not recognised falls back to 0, 0.025 and 0. The fallback quantity
    // is therefore not the 30 of the embedded default text.
    QTest::newRow("fins de ligne LF") << QByteArray("[QUANTITE]=45\n[VOLGOUTTE]=0.05\n[AFFICHAGE AROME]=1\n")
                                      << 45 << 0.05f << 1;
    // A blank before the = keeps the key from being recognised, so the result is 0 and not 45.
    QTest::newRow("blancs autour du =") << QByteArray("[QUANTITE] = 45\n") << 0 << 0.025f << 0;
    QTest::newRow("virgule décimale") << QByteArray("[VOLGOUTTE]=0,05\n") << 0 << 0.05f << 0;
    QTest::newRow("dernière ligne gagne") << QByteArray("[QUANTITE]=10\n\n[QUANTITE]=20\n") << 20 << 0.025f << 0;
    QTest::newRow("sans quantité") << QByteArray("[VOLGOUTTE]=0.03\n") << 0 << 0.03f << 0;
    QTest::newRow("clé seule") << QByteArray("[QUANTITE]\n") << 0 << 0.025f << 0;
    QTest::newRow("autre ordre et lignes parasites")
        << QByteArray("# notes\n[AFFICHAGE AROME]=2\n\n\nblabla\n[VOLGOUTTE]=0.04\n[QUANTITE]=60\n")
        << 60 << 0.04f << 2;
    // The reader passes out-of-range numbers on unchanged, here 7 and below 150, so its callers
    // can't rely on a range.
    QTest::newRow("mode hors limites gardé") << QByteArray("[AFFICHAGE AROME]=7\n") << 0 << 0.025f << 7;
    QTest::newRow("quantité hors limites gardée") << QByteArray("[QUANTITE]=150\n") << 150 << 0.025f << 0;
}

void TestParametres::lecture()
{
    QFETCH(QByteArray, texte);
    QFETCH(int, quantite);
    QFETCH(float, goutte);
    QFETCH(int, affichage);

    const Parametres lus = lireTexte(texte);
    QCOMPARE(lus.quantiteDefaut, quantite);
    // QCOMPARE wants the same type on both sides and compares floats with a tolerance, hence the
    // float column.
    QCOMPARE(lus.volumeGoutte, goutte);
    QCOMPARE(lus.affichageArome, affichage);
}

void TestParametres::texteEcritDuDefaut()
{
    // Written through a text-mode file, the dialog's text gives the embedded
    // default's bytes with the platform's line ends.
    QCOMPARE(texteParametres(30, 0.025, 0).toLatin1(),
             QByteArray(parametresParDefaut).replace("\r\n", "\n"));
    QCOMPARE(texteParametres(99, 0.05, 2),
             QStringLiteral("[QUANTITE]=99\n\n[VOLGOUTTE]=0.05\n\n[AFFICHAGE AROME]=2\n"));
    // A whole drop volume is written without decimals: 1.0 gives "1".
    QCOMPARE(texteParametres(0, 1.0, 1),
             QStringLiteral("[QUANTITE]=0\n\n[VOLGOUTTE]=1\n\n[AFFICHAGE AROME]=1\n"));
}

void TestParametres::fichierManquantRecreeEtModifiable()
{
    DossierApplicationTemporaire dossier(false);
    const QString chemin = dossier.cheminDe(QStringLiteral("PARAM.INI"));
    RepondeurDialogues repondeur;
    // Announced before the window exists, since the box opens during construction.
    repondeur.attendreBoite(QStringLiteral("Fichier introuvable"),
                            QStringLiteral("Le fichier ") + chemin
                                + QStringLiteral(" n'a pas été trouvé.\nCréation d'un fichier PARAM.INI par défaut."),
                            QMessageBox::Information);
    MaFenetre fenetre;
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(!fenetre.demarrageInterrompu());

    QCOMPARE(dossier.lire(QStringLiteral("PARAM.INI")), parametresParDefaut);
    // The three entries take 13 + 17 + 19 = 49 bytes, and five CRLF line ends add 10.
    QCOMPARE(parametresParDefaut.size(), 59);
    // A file copied out of Qt resources can keep their read-only permissions, which would block
    // later saves.
    QVERIFY(QFileInfo(chemin).permissions() & QFile::WriteOwner);
    QCOMPARE(fenetre.findChild<QSpinBox*>(QStringLiteral("quantite"))->value(), 30);
}

// A PARAM.INI that exists but is no regular file, or is larger than the
// limit, gets the program's own warning at once: no blocking, no crash.
void TestParametres::fichierIllisibleArreteLeProgramme_data()
{
    QTest::addColumn<QString>("genre");
    QTest::newRow("dossier") << "dossier";
    QTest::newRow("tube nommé") << "tube";
    QTest::newRow("trop grand") << "trop grand";
}

void TestParametres::fichierIllisibleArreteLeProgramme()
{
    QFETCH(QString, genre);
    DossierApplicationTemporaire dossier(false);
    const QString chemin = dossier.cheminDe(QStringLiteral("PARAM.INI"));
    if (genre == QLatin1String("dossier")) {
        QVERIFY(QDir(dossier.chemin()).mkdir(QStringLiteral("PARAM.INI")));
    } else if (genre == QLatin1String("tube")) {
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
#else
        QSKIP("named pipes are made with mkfifo");
#endif
    } else {
        // Sparse: the file takes no room on disk.
        dossier.ecrire(QStringLiteral("PARAM.INI"), parametresParDefaut);
        // The content stays valid and only the size is one byte over, so size alone causes the
        // refusal.
        QVERIFY(QFile(chemin).resize(tailleMaximaleParametres + 1));
    }
    RepondeurDialogues repondeur;
    repondeur.attendreBoite(QStringLiteral("Fichier illisible"),
                            QStringLiteral("Le fichier ") + chemin
                                + QStringLiteral(" n'est pas accessible.\nSortie de l'application."),
                            QMessageBox::Warning);
    // Opening a named pipe for reading blocks until a writer appears. The helper keeps a
    // regression from hanging the run, and only the pipe row gives it a path.
    DebloqueurTube debloqueur(genre == QLatin1String("tube") ? chemin : QString());
    MaFenetre fenetre;
    QVERIFY2(!debloqueur.aDuDebloquer(), "start-up waited on the named pipe");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    // The constructor returns even when start-up is abandoned, so the caller has to ask; the
    // window then stays hidden and has no child widgets.
    QVERIFY(fenetre.demarrageInterrompu());
    QVERIFY(!fenetre.isVisible());
    QVERIFY(fenetre.findChildren<QWidget*>().isEmpty());
}

// A PARAM.INI right at the limit is read: its settings, then blanks.
void TestParametres::fichierALaLimiteLu()
{
    QVERIFY(tailleMaximaleParametres >= 1024 * 1024);
    DossierApplicationTemporaire dossier(false);
    QByteArray contenu = QByteArrayLiteral("[QUANTITE]=45\r\n[VOLGOUTTE]=0.05\r\n[AFFICHAGE AROME]=1\r\n");
    // The settings take 15 + 18 + 21 = 54 bytes and spaces fill the rest, to exactly the limit.
    // They follow the last line end, so they can't alter a value.
    contenu.append(QByteArray(static_cast<int>(tailleMaximaleParametres) - contenu.size(), ' '));
    dossier.ecrire(QStringLiteral("PARAM.INI"), contenu);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(!fenetre.demarrageInterrompu());
    // 45 differs from the default 30, which proves that the file was read.
    QCOMPARE(fenetre.findChild<QSpinBox*>(QStringLiteral("quantite"))->value(), 45);
}

void TestParametres::imageParDefautPoseeDansLeDossier()
{
    DossierApplicationTemporaire dossier;
    // Data sub-folders lost: start-up lays them again and puts the default
    // picture in place, writable.
    QVERIFY(QDir(dossier.cheminDe(QStringLiteral("ressources"))).removeRecursively());
    // Held by pointer so that this window can be destroyed before the second start.
    auto fenetre = std::make_unique<MaFenetre>();
    const QString image = dossier.cheminDe(QStringLiteral("ressources/img/eliquid.png"));
    QVERIFY(QFileInfo(image).isFile());
    QVERIFY(QFileInfo(image).permissions() & QFile::WriteOwner);
    QVERIFY(QFileInfo(dossier.cheminDe(QStringLiteral("ressources/bases"))).isDir());
    // Decoding the picture shows that its content arrived, not merely a file of that name.
    QVERIFY(!QImage(image).isNull());

    // At the next start, an existing picture of that name is left as it is.
    fenetre.reset();
    // These bytes are no picture, so the test also shows that an undecodable file is kept.
    dossier.ecrire(QStringLiteral("ressources/img/eliquid.png"), QByteArrayLiteral("à moi"));
    MaFenetre seconde;
    QCOMPARE(dossier.lire(QStringLiteral("ressources/img/eliquid.png")), QByteArrayLiteral("à moi"));
}

QTEST_MAIN(TestParametres)
#include "test_parametres.moc"
