// Where the program keeps PARAM.INI and its data folder: beside the executable
// in a portable folder, in the user's own folder when the executable's folder
// cannot be written (a system-wide installation). The probe of the folder, the
// seeding of the user's folder, the forced decision, and the real thing: a
// copy of this test started as an unprivileged user from an installation it
// cannot write to, which runs the whole window there.

#include "app/DonneesUtilisateur.h"
#include "app/DossierInscriptible.h"
#include "app/Emplacements.h"
#include "app/MaFenetre.h"
#include "support/DebloqueurTube.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/Enfant.h"
#include "support/Fichiers.h"
#include "support/LimiteTaille.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMap>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

// Set for a second start of the child, which only opens the window.
const char* const variableDemarrageSuivant = "BRUMELLE_TEST_DEMARRAGE_SUIVANT";
// Under Wine, the steps of this side that tests/windows/installation_protegee_wine.sh
// has the test make before and after it starts the child as another user:
// "poser" lays the installation, "verifier" checks where everything went,
// the user's data folder being given in variableUtilisateur.
const char* const variableEtape = "BRUMELLE_TEST_INSTALLATION_ETAPE";
const char* const variableUtilisateur = "BRUMELLE_TEST_INSTALLATION_UTILISATEUR";

// The unprivileged user and group the child runs as when the test is root.
const int utilisateurLimite = Enfant::utilisateurSansRoot;

QStringList fichiersNonModifiables(const QString& racine)
{
    QStringList fichiers;
    QDirIterator it(racine, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!(QFile::permissions(it.filePath()) & QFile::WriteOwner))
            fichiers << it.filePath();
    }
    return fichiers;
}

void fixerPermissions(const QString& chemin, QFile::Permissions permissions)
{
    if (!QFile::setPermissions(chemin, permissions))
        qFatal("cannot set the permissions of %s", qPrintable(chemin));
}

const QFile::Permissions lectureSeule = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions dossierOuvert = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                                         | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup
                                         | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
const QFile::Permissions dossierFerme = dossierOuvert & ~(QFile::WriteOwner | QFile::WriteUser);

// An installation as `cmake --install` lays it, read-only files included.
void poserInstallation(const QString& programme, bool avecParametres)
{
    ecrireFichier(programme + "/ressources/bases/aromes.txt", "arômes installés");
    ecrireFichier(programme + "/ressources/img/photo.png", "photo installée");
    ecrireFichier(programme + "/ressources/img/vignettes/.index", "fichier caché installé");
    fixerPermissions(programme + "/ressources/bases/aromes.txt", lectureSeule);
    fixerPermissions(programme + "/ressources/img/photo.png", lectureSeule);
    if (avecParametres) {
        ecrireFichier(programme + "/PARAM.INI", "options installées");
        fixerPermissions(programme + "/PARAM.INI", lectureSeule);
    }
}

#ifdef Q_OS_UNIX
// `racine` and everything below it, hidden entries included.
QStringList arbre(const QString& racine)
{
    QStringList chemins{racine};
    QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        chemins << it.next();
    return chemins;
}

// Every folder of `racine`, `racine` included.
QStringList dossiersDe(const QString& racine)
{
    QStringList dossiers{racine};
    QDirIterator it(racine, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        dossiers << it.next();
    return dossiers;
}
#endif

const QByteArray deuxAromes = QByteArrayLiteral(
    "[NUMERO]=1\n[NOM]=Abricot\n[FABRICANT]=Verger\n[POURCENTAGE]=10\n[IMAGE]=eliquid.png\n"
    "[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=3\n\n"
    "[NUMERO]=2\n[NOM]=Cassis\n[FABRICANT]=Verger\n[POURCENTAGE]=6\n[IMAGE]=eliquid.png\n"
    "[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=4\n\n");
const QByteArray uneBase = QByteArrayLiteral(
    "[NUMERO]=0\n[NOM]=Base 50/50\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n\n");
const QByteArray unAdditif = QByteArrayLiteral("[NOM]=Sucralose\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n\n");
const QByteArray parametresInstalles = QByteArrayLiteral("[QUANTITE]=42\r\n\r\n[VOLGOUTTE]=0.025\r\n\r\n[AFFICHAGE AROME]=0\r\n");
const QByteArray aromeSauvegarde = QByteArrayLiteral(
    "[NUMERO]=9\n[NOM]=Sauvegardé\n[FABRICANT]=Verger\n[POURCENTAGE]=5\n[IMAGE]=eliquid.png\n"
    "[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=1\n\n");

// The installation that the child starts from, under `base`: the program's
// folder "programme" (options, catalogues, pictures; with
// `fichierIllisible`, a file and a folder that will be closed to the child)
// and a backup to restore, "sauvegarde/Brumelle_save". The executable is
// copied in by the caller.
void poserInstallationReelle(const QString& base, bool fichierIllisible)
{
    const QString programme = base + "/programme";
    ecrireFichier(programme + "/PARAM.INI", parametresInstalles);
    ecrireFichier(programme + "/ressources/bases/aromes.txt", deuxAromes);
    ecrireFichier(programme + "/ressources/bases/bases.txt", uneBase);
    ecrireFichier(programme + "/ressources/bases/alcools.txt", unAdditif);
    QDir().mkpath(programme + "/ressources/img");
    QFile::copy(":/eliquid.png", programme + "/ressources/img/eliquid.png");
    if (fichierIllisible) {
        ecrireFichier(programme + "/ressources/img/secret.png", "illisible");
        ecrireFichier(programme + "/ressources/img/prive/carnet.png", "carnet");
    }
    ecrireFichier(base + "/sauvegarde/Brumelle_save/bases/aromes.txt", aromeSauvegarde);
}

// Where the child's work went: in the data folder (the program's folder when
// `portable`, the user's folder `utilisateur` otherwise) its catalogue saved,
// then the backup restored over it, the data from before kept aside beside
// it; nothing in the user's folder of a portable copy. A portable copy opened
// read-only (`enLectureSeule`) is as it was laid, and no user's folder was
// made in its place.
void verifierInstallationReelle(const QString& programme, const QString& utilisateur, bool portable,
                                bool enLectureSeule)
{
    if (enLectureSeule) {
        QCOMPARE(lireFichier(programme + "/ressources/bases/aromes.txt"), deuxAromes);
        QCOMPARE(lireFichier(programme + "/PARAM.INI"), parametresInstalles);
        QCOMPARE(QDir(programme).entryList({"ressources-avant-restauration-*"}, QDir::Dirs | QDir::Hidden),
                 QStringList());
        QVERIFY(!QFileInfo::exists(utilisateur));
        return;
    }
    const QString application = portable ? programme : utilisateur;
    QCOMPARE(lireFichier(application + "/ressources/bases/aromes.txt"), aromeSauvegarde);
    QCOMPARE(lireFichier(application + "/PARAM.INI"), parametresInstalles);
    const QStringList misesDeCote = QDir(application).entryList({"ressources-avant-restauration-*"}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(misesDeCote.size(), 1);
    QVERIFY(lireFichier(application + "/" + misesDeCote[0] + "/bases/aromes.txt").contains("[NOM]=Cassis"));
    if (portable) {
        QVERIFY(!QFileInfo::exists(utilisateur));
        return;
    }
    QCOMPARE(lireFichier(utilisateur + "/ressources/bases/bases.txt"), uneBase);
    QVERIFY(QFileInfo(utilisateur + "/ressources/img/eliquid.png").isFile());
    QCOMPARE(QFileInfo::exists(utilisateur + "/ressources/img/secret.png"), false);
}

} // namespace

class TestInstallationProtegee : public QObject
{
    Q_OBJECT

private slots:
    void sondeEcriture_data();
    void sondeEcriture();
    void marqueDeLInstallateur();
    void amorcage_data();
    void amorcage();
    void fichierInstalleIllisible();
    void niFichierNiDossierInstalles();
    void copieIncompleteReprise_data();
    void copieIncompleteReprise();
    void listeDeCopieQuiNEstPasUneListe_data();
    void listeDeCopieQuiNEstPasUneListe();
    void dispositionImposee();
    void chaqueEnregistrementRefuseEnLectureSeule_data();
    void chaqueEnregistrementRefuseEnLectureSeule();
    void installationReelle_data();
    void installationReelle();
};

void TestInstallationProtegee::sondeEcriture_data()
{
    QTest::addColumn<QString>("relatif");
    QTest::addColumn<bool>("attendu");
    QTest::newRow("dossier") << QString() << true;
    QTest::newRow("dossier absent") << QStringLiteral("absent") << false;
    QTest::newRow("fichier") << QStringLiteral("fichier") << false;
}

void TestInstallationProtegee::sondeEcriture()
{
    // A folder the user cannot write to is tried for real in
    // installationReelle.
    QFETCH(QString, relatif);
    QFETCH(bool, attendu);
    QTemporaryDir racine;
    ecrireFichier(racine.filePath("fichier"), "pas un dossier");
    const QString chemin = relatif.isEmpty() ? racine.path() : racine.filePath(relatif);

    QCOMPARE(dossierAccepteEcriture(chemin), attendu);
    // The probe leaves nothing behind.
    QCOMPARE(QDir(racine.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"fichier"});
}

// A folder laid by the Windows installer is never the data folder, even
// when the user may write to it.
void TestInstallationProtegee::marqueDeLInstallateur()
{
    QTemporaryDir racine;
    QVERIFY(Emplacements::dossierPortable(racine.path()));
    ecrireFichier(racine.filePath(Emplacements::nomMarqueInstallateur()), "installé");
    QVERIFY(dossierAccepteEcriture(racine.path()));
    QVERIFY(!Emplacements::dossierPortable(racine.path()));
}

void TestInstallationProtegee::amorcage_data()
{
    QTest::addColumn<bool>("donneesDejaLa");
    QTest::addColumn<bool>("parametresDejaLa");
    QTest::addColumn<bool>("parametresInstalles");
    QTest::newRow("premier démarrage") << false << false << true;
    QTest::newRow("sans PARAM.INI installé") << false << false << false;
    QTest::newRow("données déjà là") << true << false << true;
    QTest::newRow("options déjà là") << false << true << true;
    QTest::newRow("démarrage suivant") << true << true << true;
}

void TestInstallationProtegee::amorcage()
{
    QFETCH(bool, donneesDejaLa);
    QFETCH(bool, parametresDejaLa);
    QFETCH(bool, parametresInstalles);
    QTemporaryDir racine;
    const QString programme = racine.filePath("programme");
    const QString utilisateur = racine.filePath("partage/Brumelle");
    poserInstallation(programme, parametresInstalles);
    if (donneesDejaLa)
        ecrireFichier(utilisateur + "/ressources/bases/aromes.txt", "mes arômes");
    if (parametresDejaLa)
        ecrireFichier(utilisateur + "/PARAM.INI", "mes options");
    const QMap<QString, QByteArray> installees = instantaneDossier(programme + "/ressources");
    const QMap<QString, QByteArray> miennes = instantaneDossier(utilisateur + "/ressources");

    const CopieDepart copie = preparerDossierUtilisateur(programme, utilisateur);
    QCOMPARE(copie.nonCopies, QStringList());
    QVERIFY(!QFileInfo::exists(utilisateur + "/" + nomCopieDepartIncomplete));

    // What the user already has is kept as it is, nothing installed mixed in.
    QCOMPARE(instantaneDossier(utilisateur + "/ressources"), donneesDejaLa ? miennes : installees);
    const QByteArray parametres = parametresDejaLa      ? QByteArray("mes options")
                                  : parametresInstalles ? QByteArray("options installées")
                                                        : QByteArray("<absent>");
    QCOMPARE(lireFichier(utilisateur + "/PARAM.INI"), parametres);
    // The user may change the copies; no temporary folder is left.
    QCOMPARE(fichiersNonModifiables(utilisateur), QStringList());
    QCOMPARE(QDir(utilisateur).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(".ressources"),
             QStringList());
    // The installation is only read.
    QCOMPARE(lireFichier(programme + "/ressources/bases/aromes.txt"), QByteArray("arômes installés"));
}

void TestInstallationProtegee::fichierInstalleIllisible()
{
#ifndef Q_OS_UNIX
    QSKIP("needs Unix permissions");
#else
    if (::geteuid() == 0)
        QSKIP("root reads every file: installationReelle tries it as an unprivileged user");
    QTemporaryDir racine;
    const QString programme = racine.filePath("programme");
    const QString utilisateur = racine.filePath("Brumelle");
    poserInstallation(programme, true);
    ecrireFichier(programme + "/ressources/img/secret.png", "illisible");
    fixerPermissions(programme + "/ressources/img/secret.png", {});

    // Reported, and everything else is copied all the same.
    QCOMPARE(preparerDossierUtilisateur(programme, utilisateur).nonCopies,
             QStringList{"ressources/img/secret.png"});
    QCOMPARE(lireFichier(utilisateur + "/ressources/bases/aromes.txt"), QByteArray("arômes installés"));
    QCOMPARE(lireFichier(utilisateur + "/PARAM.INI"), QByteArray("options installées"));
    QVERIFY(!QFileInfo::exists(utilisateur + "/ressources/img/secret.png"));
#endif
}

// What the installation holds beside files and folders (a link to a folder,
// a broken link, a named pipe) is none of the user's data: left out without
// a word, so that no start names it or tries it again, not even when the
// list of files still to copy names it (the pipe, opened, would keep the
// start waiting). A link to a file gives the user a file of their own.
void TestInstallationProtegee::niFichierNiDossierInstalles()
{
#ifndef Q_OS_UNIX
    QSKIP("links and named pipes are made with Unix calls");
#else
    QTemporaryDir racine;
    const QString programme = racine.filePath("programme");
    const QString utilisateur = racine.filePath("partage/Brumelle");
    poserInstallation(programme, true);
    const QString img = programme + "/ressources/img";
    ecrireFichier(racine.filePath("ailleurs/photos/loin.png"), "loin");
    ecrireFichier(racine.filePath("ailleurs/etiquette.png"), "étiquette partagée");
    QVERIFY(QFile::link(racine.filePath("ailleurs/photos"), img + "/photos"));
    QVERIFY(QFile::link(racine.filePath("ailleurs/etiquette.png"), img + "/etiquette.png"));
    QVERIFY(QFile::link(racine.filePath("nulle-part.png"), img + "/brisee.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(img + "/tube").constData(), 0600), 0);
    DebloqueurTube debloqueur(img + "/tube");

    const QString liste = utilisateur + "/" + nomCopieDepartIncomplete;
    const QString copiees = utilisateur + "/ressources/img";
    const QStringList attendues{"etiquette.png", "photo.png", "vignettes"};
    const QDir::Filters tout = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QCOMPARE(preparerDossierUtilisateur(programme, utilisateur).nonCopies, QStringList());
    QVERIFY(!QFileInfo::exists(liste));
    QCOMPARE(QDir(copiees).entryList(tout), attendues);
    QVERIFY(!QFileInfo(copiees + "/etiquette.png").isSymLink());
    QCOMPARE(lireFichier(copiees + "/etiquette.png"), QByteArray("étiquette partagée"));

    ecrireFichier(liste, "ressources/img/tube\n");
    QCOMPARE(preparerDossierUtilisateur(programme, utilisateur).nonCopies, QStringList());
    QVERIFY(!debloqueur.aDuDebloquer());
    QVERIFY(!QFileInfo::exists(liste));
    QCOMPARE(QDir(copiees).entryList(tout), attendues);
#endif
}

void TestInstallationProtegee::copieIncompleteReprise_data()
{
    QTest::addColumn<QString>("entreDeux"); // what happens between the two starts
    QTest::newRow("rien") << QStringLiteral("rien");
    QTest::newRow("un fichier de l'utilisateur à sa place") << QStringLiteral("sien");
    QTest::newRow("dossier retiré par l'utilisateur") << QStringLiteral("dossier retiré");
    QTest::newRow("toujours impossible") << QStringLiteral("limite");
}

// A first start copies all it can and writes down what it could not; the
// next start copies those files only, and nothing of the user's is replaced
// or brought back.
void TestInstallationProtegee::copieIncompleteReprise()
{
#ifndef Q_OS_UNIX
    QSKIP("needs a file size limit");
#else
    QFETCH(QString, entreDeux);
    QTemporaryDir racine;
    const QString programme = racine.filePath("programme");
    const QString utilisateur = racine.filePath("partage/Brumelle");
    poserInstallation(programme, true);
    // A file size limit below this picture makes its copy fail, as a full
    // disk would, root or not.
    const QByteArray grande(64 * 1024, 'g');
    ecrireFichier(programme + "/ressources/img/vignettes/grande.png", grande);
    ecrireFichier(programme + "/ressources/img/vignettes/petite.png", "petite");

    auto preparerSousLimite = [&] {
        const LimiteTaille limite(16 * 1024);
        return preparerDossierUtilisateur(programme, utilisateur);
    };
    const QString grandeChezLUtilisateur = utilisateur + "/ressources/img/vignettes/grande.png";
    const QString liste = utilisateur + "/" + nomCopieDepartIncomplete;

    // First start: everything but the large picture, and it is said.
    CopieDepart copie = preparerSousLimite();
    QCOMPARE(copie.nonCopies, QStringList{"ressources/img/vignettes/grande.png"});
    QCOMPARE(copie.causes.value(copie.nonCopies.value(0)),
             QStringLiteral("écriture interrompue (fichier trop grand pour ce disque)"));
    QVERIFY(copie.repriseAuProchainDemarrage);
    QVERIFY(!QFileInfo::exists(grandeChezLUtilisateur));
    QCOMPARE(lireFichier(utilisateur + "/ressources/img/vignettes/petite.png"), QByteArray("petite"));
    QCOMPARE(lireFichier(utilisateur + "/PARAM.INI"), QByteArray("options installées"));

    // Meanwhile the user changes a catalogue and removes a picture.
    ecrireFichier(utilisateur + "/ressources/bases/aromes.txt", "mes arômes");
    QVERIFY(QFile::remove(utilisateur + "/ressources/img/photo.png"));
    if (entreDeux == "sien")
        ecrireFichier(grandeChezLUtilisateur, "ma grande image");
    if (entreDeux == "dossier retiré")
        QVERIFY(QDir(utilisateur + "/ressources/img/vignettes").removeRecursively());

    // Next start.
    copie = entreDeux == "limite" ? preparerSousLimite() : preparerDossierUtilisateur(programme, utilisateur);
    const QByteArray attendue = entreDeux == "sien"   ? QByteArray("ma grande image")
                                : entreDeux == "rien" ? grande
                                                      : QByteArray("<absent>");
    QCOMPARE(lireFichier(grandeChezLUtilisateur), attendue);
    QCOMPARE(lireFichier(utilisateur + "/ressources/bases/aromes.txt"), QByteArray("mes arômes"));
    QVERIFY(!QFileInfo::exists(utilisateur + "/ressources/img/photo.png"));
    QCOMPARE(QFileInfo::exists(utilisateur + "/ressources/img/vignettes"), entreDeux != "dossier retiré");
    if (entreDeux == "limite") {
        QCOMPARE(copie.nonCopies, QStringList{"ressources/img/vignettes/grande.png"});
        QVERIFY(copie.repriseAuProchainDemarrage);
        return;
    }
    QCOMPARE(copie.nonCopies, QStringList());
    QVERIFY(!QFileInfo::exists(liste));

    // Once everything was there, a file the user removes stays removed.
    QFile::remove(grandeChezLUtilisateur);
    QCOMPARE(preparerDossierUtilisateur(programme, utilisateur).nonCopies, QStringList());
    QVERIFY(!QFileInfo::exists(grandeChezLUtilisateur));
    QVERIFY(!QFileInfo::exists(utilisateur + "/ressources/img/photo.png"));
#endif
}

void TestInstallationProtegee::listeDeCopieQuiNEstPasUneListe_data()
{
    QTest::addColumn<QString>("genre");
#ifdef Q_OS_UNIX
    QTest::newRow("tube nommé") << QStringLiteral("tube");
#endif
    QTest::newRow("dossier") << QStringLiteral("dossier");
    QTest::newRow("plus grande que la limite") << QStringLiteral("grande");
}

// The list of files still to copy lies in the user's folder, where anything
// may stand at its name: a named pipe would keep the start waiting for ever
// (the guard lets it go after a few seconds, and the test fails), a huge
// file would take its size in memory. Neither is read: nothing is copied
// from it, and the start goes on.
void TestInstallationProtegee::listeDeCopieQuiNEstPasUneListe()
{
    QFETCH(QString, genre);
    QTemporaryDir racine;
    const QString programme = racine.filePath("programme");
    const QString utilisateur = racine.filePath("partage/Brumelle");
    poserInstallation(programme, true);
    QCOMPARE(preparerDossierUtilisateur(programme, utilisateur).nonCopies, QStringList());
    // The user removed a picture; a list naming it would bring it back.
    const QString photo = utilisateur + "/ressources/img/photo.png";
    QVERIFY(QFile::remove(photo));
    const QString liste = utilisateur + "/" + nomCopieDepartIncomplete;
    if (genre == "tube") {
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(liste).constData(), 0600), 0);
#endif
    } else if (genre == "dossier") {
        QVERIFY(QDir().mkpath(liste));
    } else {
        ecrireFichier(liste, "ressources/img/photo.png\n" + QByteArray(tailleMaximaleCopieIncomplete, '\n'));
    }
    DebloqueurTube debloqueur(genre == "tube" ? liste : QString());

    QCOMPARE(preparerDossierUtilisateur(programme, utilisateur).nonCopies, QStringList());
    QVERIFY(!debloqueur.aDuDebloquer());
    QVERIFY(!QFileInfo::exists(photo));
    // What holds nothing to copy is gone; a folder stays, harmless.
    QCOMPARE(QFileInfo::exists(liste), genre == "dossier");
}

void TestInstallationProtegee::dispositionImposee()
{
    // The user's data location points at a folder of the test's own: a
    // temporary XDG_DATA_HOME on Linux; on Windows, Qt's test locations,
    // "qttest" under %LOCALAPPDATA%.
#ifdef Q_OS_WIN
    QStandardPaths::setTestModeEnabled(true);
    const QString utilisateur = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Brumelle";
    QVERIFY2(utilisateur.startsWith(QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA")) + "/"),
             qPrintable(utilisateur));
    QVERIFY(QDir(utilisateur).removeRecursively());
#else
    QTemporaryDir partage;
    const QByteArray ancien = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(partage.path()));
    const QString utilisateur = partage.path() + "/Brumelle";
#endif
    QCOMPARE(Emplacements::dossierUtilisateur(), utilisateur);

    Emplacements::imposerInstallationPortable(false);
    QVERIFY(!Emplacements::installationPortable());
    QCOMPARE(Emplacements::dossierApplication(), utilisateur);
    QCOMPARE(Emplacements::fichierParametres(), utilisateur + "/PARAM.INI");
    QCOMPARE(Emplacements::dossierCatalogues(), utilisateur + "/ressources/bases/");
    QCOMPARE(Emplacements::dossierImages(), utilisateur + "/ressources/img/");
    QVERIFY(QFileInfo(utilisateur).isDir());
    {
        // A redirected application folder wins over both layouts.
        DossierApplicationTemporaire dossier;
        QCOMPARE(Emplacements::dossierApplication(), dossier.chemin());
    }

    Emplacements::imposerInstallationPortable(true);
    QVERIFY(Emplacements::installationPortable());
    QCOMPARE(Emplacements::dossierApplication(), QCoreApplication::applicationDirPath());
    QCOMPARE(Emplacements::fichierParametres(), QCoreApplication::applicationDirPath() + "/PARAM.INI");

#ifdef Q_OS_WIN
    QDir(utilisateur).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
#else
    if (ancien.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", ancien);
#endif
}

void TestInstallationProtegee::chaqueEnregistrementRefuseEnLectureSeule_data()
{
    QTest::addColumn<QString>("bouton");       // of the main window
    QTest::addColumn<QString>("dansDialogue"); // then, in the dialog it opens: a button, or "" to close it
    QTest::addColumn<QString>("champ");        // a field of the dialog changed first, if any
    QTest::addColumn<QString>("quoi");

    QTest::newRow("arômes") << "boutonSauverAromes"
                            << ""
                            << ""
                            << "La liste d'arômes n'a pas été enregistrée.";
    QTest::newRow("bases") << "boutonSauverBases"
                           << ""
                           << ""
                           << "La liste de bases n'a pas été enregistrée.";
    QTest::newRow("additifs") << "boutonSauverAlcools"
                              << ""
                              << ""
                              << "La liste d'additifs n'a pas été enregistrée.";
    QTest::newRow("restauration") << "boutonRestaurer"
                                  << ""
                                  << ""
                                  << "Aucune sauvegarde n'a été restaurée.";
    QTest::newRow("options") << "boutonOptions"
                             << "boutonSauver"
                             << ""
                             << "Les options n'ont pas été enregistrées.";
    QTest::newRow("planche") << "boutonPlanche"
                             << ""
                             << "saisieNombre"
                             << "Les réglages de la planche n'ont pas été enregistrés.";
    QTest::newRow("boosters") << "boutonPreparation"
                              << ""
                              << "caseBoosters"
                              << "Les réglages des boosters n'ont pas été enregistrés.";
    QTest::newRow("noter la préparation") << "boutonPreparation"
                                          << "boutonNoter"
                                          << ""
                                          << "La préparation n'a pas été notée.";
    QTest::newRow("image importée") << "boutonAjouterArome"
                                    << "boutonImage"
                                    << ""
                                    << "L'image n'a pas été importée.";
}

// Data opened read-only: every save says that nothing can be saved, naming
// the folder and why, and writes nothing. (installationReelle opens a real
// folder that cannot be written; here the read-only state is imposed on a
// folder that could be, so that a save that forgot to ask would show.)
void TestInstallationProtegee::chaqueEnregistrementRefuseEnLectureSeule()
{
    QFETCH(QString, bouton);
    QFETCH(QString, dansDialogue);
    QFETCH(QString, champ);
    QFETCH(QString, quoi);

    DossierApplicationTemporaire dossier;
    ecrireFichier(dossier.cheminDe("ressources/bases/aromes.txt"), deuxAromes);
    ecrireFichier(dossier.cheminDe("ressources/bases/bases.txt"), uneBase);
    ecrireFichier(dossier.cheminDe("ressources/bases/alcools.txt"), unAdditif);
    // Boosters on, their bottles counted: a note would lower the count.
    ecrireFichier(dossier.cheminDe("ressources/boosters.ini"), "actifs=1\nstock_flacons=3\n");
    ecrireFichier(dossier.cheminDe("sauvegarde/Brumelle_save/bases/aromes.txt"), aromeSauvegarde);
    struct LectureSeuleImposee
    {
        LectureSeuleImposee() { Emplacements::imposerLectureSeule(QStringLiteral("disque en lecture seule")); }
        ~LectureSeuleImposee() { Emplacements::imposerLectureSeule(QString()); }
    } imposee;
    RepondeurDialogues repondeur;
    {
        repondeur.attendreBoiteCommencant(QStringLiteral("Données en lecture seule"),
                                          QStringLiteral("Vos données sont dans le dossier de Brumelle, ")
                                              + QDir::toNativeSeparators(dossier.chemin())
                                              + QStringLiteral(", mais il ne peut pas être écrit en ce moment "
                                                               "(disque en lecture seule)."),
                                          QMessageBox::Warning, QMessageBox::Open);
        MaFenetre fenetre;
        QVERIFY(!fenetre.demarrageInterrompu());
        const QMap<QString, QByteArray> avant = instantaneDossier(dossier.chemin());

        if (bouton != "boutonSauverAromes" && bouton != "boutonSauverBases" && bouton != "boutonSauverAlcools"
            && bouton != "boutonRestaurer") {
            repondeur.attendreDialogue([dansDialogue, champ](QWidget* dialogue) {
                if (auto* nombre = dialogue->findChild<QSpinBox*>(champ))
                    nombre->setValue(nombre->value() + 1);
                if (auto* caseACocher = dialogue->findChild<QCheckBox*>(champ))
                    caseACocher->toggle();
                auto* d = qobject_cast<QDialog*>(dialogue);
                QPushButton* dedans = dansDialogue.isEmpty() ? nullptr : dialogue->findChild<QPushButton*>(dansDialogue);
                QTimer::singleShot(0, d, [d, dedans] {
                    if (dedans)
                        dedans->click();
                    d->reject();
                });
            });
        }
        repondeur.attendreBoite(
            QStringLiteral("Enregistrement impossible"),
            QStringLiteral("Vos données sont ouvertes en lecture seule : le dossier ")
                + QDir::toNativeSeparators(dossier.chemin())
                + QStringLiteral(" ne peut pas être écrit (disque en lecture seule), rien ne peut y être "
                                 "enregistré.\n\n")
                + quoi,
            QMessageBox::Critical);
        trouver<QPushButton>(&fenetre, qPrintable(bouton))->click();
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        QCOMPARE(instantaneDossier(dossier.chemin()), avant);
    }
}

void TestInstallationProtegee::installationReelle_data()
{
    QTest::addColumn<bool>("portable");
    QTest::addColumn<bool>("fichierIllisible");
    // A portable copy its user cannot write to at this start: the answer to
    // the question, "ouvrir" (read-only) or "quitter".
    QTest::addColumn<QString>("lectureSeuleRepondue");
    // The child is started with the name of its row: plain ASCII.
    QTest::newRow("protegee") << false << false << QString();
    QTest::newRow("portable") << true << false << QString();
    QTest::newRow("protegee-fichier-illisible") << false << true << QString();
    QTest::newRow("lecture-seule") << true << false << QStringLiteral("ouvrir");
    QTest::newRow("lecture-seule-quitter") << true << false << QStringLiteral("quitter");
}

// The test runs twice. Here it lays an installation with a copy of this very
// executable, owned by root (or read-only when the test is not root), and
// starts that copy as a user who cannot write to it, with a home folder of its
// own. The child finds its layout, opens the window, saves a catalogue and
// restores a backup; back here the test checks where everything went. When
// the installation holds a file and a folder the user cannot read, the window
// names them at once; they are copied at the next start, once readable.
//
// A portable copy that its user cannot write to at this start (a USB stick
// mounted read-only, rights changed) is its user's own (installed for no
// one else): the window says so before anything else, naming the folder and
// why, and opens the data read-only or quits. Read-only, every save says
// why it cannot be made, and nothing is written anywhere: no other folder is
// seeded in its place.
void TestInstallationProtegee::installationReelle()
{
    QFETCH(bool, portable);
    QFETCH(bool, fichierIllisible);
    QFETCH(QString, lectureSeuleRepondue);

    const QString racineEnfant = Enfant::dossierEnfant();
    const QString etape = qEnvironmentVariable(variableEtape);
    if (etape == QLatin1String("poser")) {
        poserInstallationReelle(racineEnfant, fichierIllisible);
        return;
    }
    if (etape == QLatin1String("verifier")) {
        verifierInstallationReelle(racineEnfant + "/programme",
                                   QDir::fromNativeSeparators(qEnvironmentVariable(variableUtilisateur)), portable,
                                   !lectureSeuleRepondue.isEmpty());
        return;
    }
    if (!racineEnfant.isEmpty()) {
        // In the child, with the real application folder and the real user
        // data location: on Windows the user's local application data,
        // %LOCALAPPDATA%\Brumelle.
        const QString programme = racineEnfant + "/programme";
#ifdef Q_OS_WIN
        const QString utilisateur = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA")) + "/Brumelle";
#else
        const QString utilisateur = QDir::homePath() + "/.local/share/Brumelle";
#endif
        const QString sauvegarde = racineEnfant + "/sauvegarde/Brumelle_save";
        QCOMPARE(Emplacements::dossierProgramme(), programme);
        QCOMPARE(Emplacements::installationPortable(), portable);
        QCOMPARE(Emplacements::lectureSeule(), !lectureSeuleRepondue.isEmpty());
        QCOMPARE(Emplacements::dossierApplication(), portable ? programme : utilisateur);

        RepondeurDialogues repondeur;
        if (!lectureSeuleRepondue.isEmpty()) {
            repondeur.attendreBoite(
                QStringLiteral("Données en lecture seule"),
                QStringLiteral("Vos données sont dans le dossier de Brumelle, ") + QDir::toNativeSeparators(programme)
                    + QStringLiteral(", mais il ne peut pas être écrit en ce moment (accès refusé).\n\nBrumelle "
                                     "peut les ouvrir en lecture seule : vous pourrez les consulter et composer vos "
                                     "étiquettes, mais rien ne pourra y être enregistré. Sinon, quittez, rendez ce "
                                     "dossier inscriptible (clé USB protégée en écriture, droits du dossier) et "
                                     "relancez Brumelle."),
                QMessageBox::Warning, lectureSeuleRepondue == "ouvrir" ? QMessageBox::Open : QMessageBox::Close);
            MaFenetre fenetre;
            QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
            QCOMPARE(fenetre.demarrageInterrompu(), lectureSeuleRepondue == "quitter");
            if (fenetre.demarrageInterrompu())
                return;
            QCOMPARE(trouver<QSpinBox>(&fenetre, "quantite")->value(), 42);
            QCOMPARE(trouver<QComboBox>(&fenetre, "choixArome")->count(), 2);
            const QString refus = QStringLiteral("Vos données sont ouvertes en lecture seule : le dossier ")
                                  + QDir::toNativeSeparators(programme)
                                  + QStringLiteral(" ne peut pas être écrit (accès refusé), rien ne peut y être "
                                                   "enregistré.\n\n");
            repondeur.attendreBoite(QStringLiteral("Enregistrement impossible"),
                                    refus + QStringLiteral("La liste d'arômes n'a pas été enregistrée."),
                                    QMessageBox::Critical);
            trouver<QPushButton>(&fenetre, "boutonSauverAromes")->click();
            repondeur.attendreBoite(QStringLiteral("Enregistrement impossible"),
                                    refus + QStringLiteral("Aucune sauvegarde n'a été restaurée."),
                                    QMessageBox::Critical);
            trouver<QPushButton>(&fenetre, "boutonRestaurer")->click();
            QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
            return;
        }
        const bool demarrageSuivant = qEnvironmentVariableIsSet(variableDemarrageSuivant);
        if (fichierIllisible && !demarrageSuivant)
            repondeur.attendreBoite(
                QStringLiteral("Données de départ incomplètes"),
                QStringLiteral("Ces fichiers de départ n'ont pas pu être copiés dans votre dossier de données ")
                    + utilisateur
                    + QStringLiteral(" :\nressources/img/prive/ : contenu illisible (accès refusé)\n"
                                     "ressources/img/secret.png : lecture impossible (accès refusé)\n"
                                     "Brumelle essaiera de les copier au prochain démarrage,"
                                     " sans remplacer aucun de vos fichiers."),
                QMessageBox::Critical);
        MaFenetre fenetre;
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        if (demarrageSuivant)
            return;
        // The installed options and catalogue, read from where the layout says.
        QCOMPARE(trouver<QSpinBox>(&fenetre, "quantite")->value(), 42);
        QCOMPARE(trouver<QComboBox>(&fenetre, "choixArome")->count(), 2);

        repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                                QStringLiteral("Liste d'arômes enregistrée."), QMessageBox::Information);
        trouver<QPushButton>(&fenetre, "boutonSauverAromes")->click();
        repondeur.attendreDialogue([sauvegarde](QWidget* dialogue) {
            auto* fichiers = qobject_cast<QFileDialog*>(dialogue);
            if (!fichiers) {
                dialogue->close();
                return;
            }
            fichiers->setDirectory(sauvegarde);
            static_cast<QDialog*>(fichiers)->accept();
        });
        repondeur.attendreBoiteCommencant(QStringLiteral("Restauration terminée"),
                                          QStringLiteral("Le dossier ") + sauvegarde
                                              + QStringLiteral(" a été restauré."),
                                          QMessageBox::Information);
        trouver<QPushButton>(&fenetre, "boutonRestaurer")->click();
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        return;
    }

#ifndef Q_OS_UNIX
    QSKIP("the other user and the folder closed to it are made from Linux: under Wine, "
          "tests/windows/installation_protegee_wine.sh runs this test as its steps (test "
          "installation_protegee_wine)");
#else
    const bool root = ::geteuid() == 0;
    if (Enfant::sansRootImpossible())
        QSKIP("as root, needs setpriv to run the child as an unprivileged user");
    // A folder the user cannot write to and that is the user's own is a
    // portable copy, read-only at this start: an installation for every
    // user belongs to another user, which only root can lay.
    if (!root && !portable)
        QSKIP("an installation for every user belongs to another user: only root can lay one");

    QTemporaryDir racine;
    // The child sees its folder through the executable's real path.
    const QString base = QFileInfo(racine.path()).canonicalFilePath();
    const QString programme = base + "/programme";
    const QString maison = base + "/maison";
    const QString utilisateur = maison + "/.local/share/Brumelle";
    const QString executable = programme + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY(QDir().mkpath(programme));
    QVERIFY(QDir().mkpath(maison));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), executable));
    fixerPermissions(executable, dossierOuvert);
    poserInstallationReelle(base, fichierIllisible);
    QVERIFY(QFileInfo(programme + "/ressources/img/eliquid.png").isFile());
    if (fichierIllisible)
        fixerPermissions(programme + "/ressources/img/secret.png", {});

    // Everyone may read everything but the unreadable file (and folder, made
    // so when the child starts). Who may write
    // where: as root, the installation stays root's and the child is another
    // user; otherwise the installation's folders are made read-only.
    for (const QString& chemin : arbre(racine.path())) {
        if (QFileInfo(chemin).isDir())
            fixerPermissions(chemin, dossierOuvert);
        else if (QFileInfo(chemin).fileName() != "secret.png")
            fixerPermissions(chemin, QFile::permissions(chemin) | lectureSeule);
    }
    const QStringList dossiersProgramme = dossiersDe(programme);
    if (root) {
        QStringList aDonner = arbre(maison);
        if (portable)
            aDonner << arbre(programme);
        for (const QString& chemin : aDonner)
            QVERIFY2(::chown(QFile::encodeName(chemin).constData(), utilisateurLimite, utilisateurLimite) == 0,
                     qPrintable(chemin));
    }
    const QMap<QString, QByteArray> installation = instantaneDossier(programme);

    // Starts the child and waits for its end; the installation's folders are
    // open again afterwards.
    auto demarrer = [&](bool demarrageSuivant, QByteArray& sortie) {
        if ((!root && !portable) || !lectureSeuleRepondue.isEmpty()) {
            for (const QString& dossier : dossiersProgramme)
                fixerPermissions(dossier, dossierFerme);
        }
        if (fichierIllisible && !demarrageSuivant)
            fixerPermissions(programme + "/ressources/img/prive", {});
        Enfant::Limites limites;
        limites.sansRoot = true;
        limites.executable = executable;
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            limites.environnement.insert(QLatin1String(variable), QString());
        limites.environnement.insert("HOME", maison);
        if (demarrageSuivant)
            limites.environnement.insert(variableDemarrageSuivant, "1");
        const QString erreur = Enfant::lancer(
            {QStringLiteral("installationReelle:") + QString::fromUtf8(QTest::currentDataTag())}, base, limites);
        sortie = erreur.toUtf8();
        for (const QString& dossier : dossiersProgramme)
            fixerPermissions(dossier, dossierOuvert);
        return erreur.isEmpty();
    };
    QByteArray sortie;
    QVERIFY2(demarrer(false, sortie), sortie.constData());

    verifierInstallationReelle(programme, utilisateur, portable, !lectureSeuleRepondue.isEmpty());
    if (QTest::currentTestFailed())
        return;
    if (!portable || !lectureSeuleRepondue.isEmpty()) {
        // The installation is exactly as it was laid.
        QCOMPARE(instantaneDossier(programme), installation);
        if (root && lectureSeuleRepondue.isEmpty())
            QCOMPARE(QFileInfo(utilisateur + "/ressources/bases/bases.txt").ownerId(), uint(utilisateurLimite));
    }

    if (fichierIllisible) {
        // The next start, once the installation can be read, copies what the
        // first one missed, and nothing else.
        QVERIFY(QFileInfo::exists(utilisateur + "/" + nomCopieDepartIncomplete));
        fixerPermissions(programme + "/ressources/img/secret.png", lectureSeule);
        QMap<QString, QByteArray> attendu = instantaneDossier(utilisateur + "/ressources");
        attendu.insert("img/secret.png", "illisible");
        attendu.insert("img/prive/carnet.png", "carnet");
        QVERIFY2(demarrer(true, sortie), sortie.constData());
        QCOMPARE(instantaneDossier(utilisateur + "/ressources"), attendu);
        QVERIFY(!QFileInfo::exists(utilisateur + "/" + nomCopieDepartIncomplete));
    }
#endif
}

int main(int argc, char* argv[])
{
    // The folder dialog of the restore is Qt's own, so that the test can
    // answer it.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    TestInstallationProtegee test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_installation_protegee.moc"
