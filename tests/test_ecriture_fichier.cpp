// The one way the program writes a file whole (EcritureFichier): every byte
// reaches the device or the write says it failed, a copy tells a failed read
// from a failed write, and a file is replaced by a complete one or left as it
// was. The device-level rows run in process on a device that refuses writes
// (or reads) after a number of bytes; the file-level rows on a real disk,
// where a file size limit makes the disk full in process. Each writer of the
// program keeps its own real-disk row in test_pannes_ecriture.

#include "catalogue/EcritureFichier.h"
#include "support/AppareilDefaillant.h"
#include "support/Fichiers.h"
#include "support/LimiteTaille.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>


namespace {

QByteArray octetsDeTaille(int taille)
{
    QByteArray octets(taille, '\0');
    for (int i = 0; i < taille; ++i)
        octets[i] = static_cast<char>('a' + i % 26);
    return octets;
}


// Names in `dossier` other than those given: a temporary file left behind.
QStringList restes(const QString& dossier, const QStringList& attendus)
{
    QStringList noms = QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& nom : attendus)
        noms.removeAll(nom);
    return noms;
}

} // namespace

Q_DECLARE_METATYPE(EcritureFichier::Panne)

class TestEcritureFichier : public QObject
{
    Q_OBJECT

private slots:
    void ecrireTout_data();
    void ecrireTout();
    void copierTout_data();
    void copierTout();
    void remplacer_data();
    void remplacer();
    void copierNouveau();
    void copierNouveauNeRemplaceRien_data();
    void copierNouveauNeRemplaceRien();
};

void TestEcritureFichier::ecrireTout_data()
{
    QTest::addColumn<int>("limite");
    QTest::addColumn<bool>("reussie");

    QTest::newRow("tout passe") << 5000 << true;
    QTest::newRow("refusé dès le premier octet") << 0 << false;
    QTest::newRow("coupé au milieu") << 2500 << false;
    QTest::newRow("le dernier octet refusé") << 4999 << false;
}

// A device that takes fewer bytes than it was given is a failed write, to the
// last byte.
void TestEcritureFichier::ecrireTout()
{
    QFETCH(int, limite);
    QFETCH(bool, reussie);
    const QByteArray octets = octetsDeTaille(5000);
    AppareilDefaillant appareil(limite);
    QVERIFY(appareil.open(QIODevice::WriteOnly));

    QCOMPARE(EcritureFichier::ecrireTout(appareil, octets), reussie);
    QCOMPARE(appareil.ecrits(), octets.left(limite));
}

void TestEcritureFichier::copierTout_data()
{
    QTest::addColumn<int>("taille");
    QTest::addColumn<int>("limiteLecture");
    QTest::addColumn<int>("limiteEcriture");
    QTest::addColumn<EcritureFichier::Panne>("panne");

    // 200 KiB: several of the copy's blocks.
    const int grand = 200 * 1024;
    QTest::newRow("sans panne") << grand << grand << grand << EcritureFichier::Panne::Aucune;
    QTest::newRow("source vide") << 0 << 0 << 0 << EcritureFichier::Panne::Aucune;
    QTest::newRow("écriture refusée au troisième bloc") << grand << grand << 150 * 1024
                                                        << EcritureFichier::Panne::Ecriture;
    QTest::newRow("écriture refusée au dernier octet") << grand << grand << grand - 1
                                                       << EcritureFichier::Panne::Ecriture;
    QTest::newRow("lecture refusée au troisième bloc") << grand << 150 * 1024 << grand
                                                       << EcritureFichier::Panne::Lecture;
    QTest::newRow("lecture refusée d'emblée") << grand << 0 << grand << EcritureFichier::Panne::Lecture;
}

void TestEcritureFichier::copierTout()
{
    QFETCH(int, taille);
    QFETCH(int, limiteLecture);
    QFETCH(int, limiteEcriture);
    QFETCH(EcritureFichier::Panne, panne);
    const QByteArray source = octetsDeTaille(taille);
    AppareilDefaillant entree(limiteLecture, source);
    AppareilDefaillant sortie(limiteEcriture);
    QVERIFY(entree.open(QIODevice::ReadOnly));
    QVERIFY(sortie.open(QIODevice::WriteOnly));

    QCOMPARE(EcritureFichier::copierTout(entree, sortie), panne);
    if (panne == EcritureFichier::Panne::Aucune)
        QCOMPARE(sortie.ecrits(), source);
}

void TestEcritureFichier::remplacer_data()
{
    QTest::addColumn<QString>("relatif");
    QTest::addColumn<int>("limiteTaille");
    QTest::addColumn<bool>("reussie");

    QTest::newRow("sans panne") << QStringLiteral("fichier.txt") << 0 << true;
    QTest::newRow("dossier absent") << QStringLiteral("absent/fichier.txt") << 0 << false;
    QTest::newRow("un dossier à la place du fichier") << QStringLiteral("dossier") << 0 << false;
#ifdef Q_OS_UNIX
    // The file's buffer takes the bytes: only the flush finds the disk full.
    QTest::newRow("disque plein au dernier octet") << QStringLiteral("fichier.txt") << 3999 << false;
    QTest::newRow("disque plein dès le début") << QStringLiteral("fichier.txt") << 1 << false;
#endif
}

// The file is the new one, whole, or the old one; never a temporary file left.
void TestEcritureFichier::remplacer()
{
    QFETCH(QString, relatif);
    QFETCH(int, limiteTaille);
    QFETCH(bool, reussie);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QByteArray ancien = "ancien contenu\n";
    const QByteArray nouveau = octetsDeTaille(4000);
    ecrireFichier(dossier.filePath(QStringLiteral("fichier.txt")), ancien);
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("dossier")));
    const QString chemin = dossier.filePath(relatif);

    bool resultat = false;
    {
#ifdef Q_OS_UNIX
        std::unique_ptr<LimiteTaille> limite;
        if (limiteTaille > 0)
            limite = std::make_unique<LimiteTaille>(static_cast<rlim_t>(limiteTaille));
#else
        Q_UNUSED(limiteTaille) // the rows with a limit are Unix ones
#endif
        resultat = EcritureFichier::remplacer(chemin, nouveau);
    }

    QCOMPARE(resultat, reussie);
    QCOMPARE(lireFichier(dossier.filePath(QStringLiteral("fichier.txt"))), reussie ? nouveau : ancien);
    QVERIFY(QFileInfo(dossier.filePath(QStringLiteral("dossier"))).isDir());
    QCOMPARE(restes(dossier.path(), {QStringLiteral("fichier.txt"), QStringLiteral("dossier")}), QStringList());
}

// A copy has the source's bytes and the permissions asked for; a read-only
// resource gives a writable copy when asked.
void TestEcritureFichier::copierNouveau()
{
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString copie = dossier.filePath(QStringLiteral("eliquid.png"));
    const QFileDevice::Permissions droits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                            | QFileDevice::WriteUser;

    QVERIFY(EcritureFichier::copierNouveau(QStringLiteral(":/eliquid.png"), copie, droits));
    QCOMPARE(lireFichier(copie), lireFichier(QStringLiteral(":/eliquid.png")));
#ifdef Q_OS_UNIX
    QCOMPARE(QFile::permissions(copie), droits);
#endif
    QCOMPARE(restes(dossier.path(), {QStringLiteral("eliquid.png")}), QStringList());

#ifdef Q_OS_UNIX
    // Cut short by a full disk: no copy at all.
    const QString coupee = dossier.filePath(QStringLiteral("coupee.png"));
    bool resultat = true;
    {
        LimiteTaille limite(100);
        resultat = EcritureFichier::copierNouveau(copie, coupee);
    }
    QVERIFY(!resultat);
    QCOMPARE(restes(dossier.path(), {QStringLiteral("eliquid.png")}), QStringList());
#endif
}

void TestEcritureFichier::copierNouveauNeRemplaceRien_data()
{
    QTest::addColumn<bool>("lien");

    QTest::newRow("un fichier") << false;
#ifdef Q_OS_UNIX
    QTest::newRow("un lien vers rien") << true;
#endif
}

// What is at the destination stays: a file, or a link (never followed).
void TestEcritureFichier::copierNouveauNeRemplaceRien()
{
    QFETCH(bool, lien);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString source = dossier.filePath(QStringLiteral("source.txt"));
    const QString destination = dossier.filePath(QStringLiteral("destination.txt"));
    const QString pointe = dossier.filePath(QStringLiteral("pointe.txt"));
    ecrireFichier(source, "source\n");
    if (lien)
        QVERIFY(QFile::link(pointe, destination));
    else
        ecrireFichier(destination, "déjà là\n");

    QVERIFY(!EcritureFichier::copierNouveau(source, destination));
    if (lien) {
        QVERIFY(QFileInfo(destination).isSymLink());
        QVERIFY(!QFileInfo::exists(pointe));
    } else {
        QCOMPARE(lireFichier(destination), QByteArray("déjà là\n"));
    }
}

QTEST_GUILESS_MAIN(TestEcritureFichier)
#include "test_ecriture_fichier.moc"
