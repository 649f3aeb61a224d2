// Backup and restore of the data folder, in temporary folders: the folder
// copy itself (mirror, failures, links, progress, a destination blind to
// case, what is already in the destination, kept or replaced), the refusal of folders that overlap, and both buttons driven through
// their folder dialogs, down to a copy that fails half-way for want of space,
// what cannot be read, links on either side and read-only files.
//
// Where the user's rights matter (a folder that cannot be listed, a
// read-only file), the button is clicked in a child process, this same
// executable started again as the user nobody (`setpriv`): root reads and
// writes through any permission.

#include "app/Emplacements.h"
#include "app/MaFenetre.h"
#include "backup/ChevauchementDossiers.h"
#include "backup/CopieDossier.h"
#include "backup/EmplacementsSauvegarde.h"
#include "backup/ProgressionCopie.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/Enfant.h"
#include "support/Fichiers.h"
#include "support/LimiteTaille.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#endif

namespace {

// Every file and folder below `racine`, hidden ones included, links not
// followed; folders end with "/".
QStringList arborescence(const QString& racine)
{
    QStringList chemins;
    QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(racine);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        chemins << base.relativeFilePath(info.filePath()) + (info.isDir() && !info.isSymLink() ? "/" : "");
    }
    chemins.sort();
    return chemins;
}

// A flavour catalogue of one record, told apart from others by its name: a
// file without any record would be reported at start-up. Its picture is the
// default one, which start-up puts in place.
QByteArray aromes(const char* nom)
{
    return QByteArray("[NOM]=") + nom + "\n[IMAGE]=eliquid.png\n\n";
}

// A small data folder: the three catalogues, pictures, a hidden file and a
// hidden folder, and a folder three levels deep.
void poserDonnees(const QString& dossier, const QByteArray& aromes)
{
    ecrireFichier(dossier + "/bases/aromes.txt", aromes);
    ecrireFichier(dossier + "/bases/bases.txt", "[NUMERO]=0\n[NOM]=Base 50/50\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n\n");
    ecrireFichier(dossier + "/bases/alcools.txt", "[NOM]=Koolada\n[POURCENTAGE]=0.5\n[0STOCK]=0\n[COMMANDE]=0\n\n");
    ecrireFichier(dossier + "/img/fraise.png", "image de fraise");
    ecrireFichier(dossier + "/.reglages", "caché");
    ecrireFichier(dossier + "/.cache/vignette", "caché aussi");
    ecrireFichier(dossier + "/a/b/c/profond.txt", "trois niveaux");
}

const QStringList arbreDonnees = {
    ".cache/",
    ".cache/vignette",
    ".reglages",
    "a/",
    "a/b/",
    "a/b/c/",
    "a/b/c/profond.txt",
    "bases/",
    "bases/alcools.txt",
    "bases/aromes.txt",
    "bases/bases.txt",
    "img/",
    "img/fraise.png",
};

// The same once the window has started on it: the default picture is added.
QStringList arbreDonneesEtImageParDefaut()
{
    QStringList arbre = arbreDonnees;
    arbre << "img/eliquid.png";
    arbre.sort();
    return arbre;
}

// What the folder dialog was asked with, for checking once it is closed.
struct DialogueDossier
{
    bool vu = false;
    bool dialogueDeFichiers = false;
    QString titre;
    QFileDialog::Options options;
};

// Answers the folder dialog with `dossier`, or cancels it when `dossier` is
// empty.
std::function<void(QWidget*)> repondreDossier(const QString& dossier, DialogueDossier* vu = nullptr)
{
    return [dossier, vu](QWidget* dialogue) {
        auto* fichiers = qobject_cast<QFileDialog*>(dialogue);
        if (vu) {
            vu->vu = true;
            vu->dialogueDeFichiers = fichiers != nullptr;
            vu->titre = dialogue->windowTitle();
            if (fichiers)
                vu->options = fichiers->options();
        }
        if (!fichiers || dossier.isEmpty()) {
            dialogue->close();
            return;
        }
        fichiers->setDirectory(dossier);
        static_cast<QDialog*>(fichiers)->accept();
    };
}

void cliquer(MaFenetre& fenetre, const char* bouton)
{
    trouver<QPushButton>(&fenetre, bouton)->click();
}

QStringList copiesAvantRestauration(const QString& dossierApplication)
{
    return QDir(dossierApplication)
        .entryList({QStringLiteral("ressources-avant-restauration-*")}, QDir::AllEntries | QDir::NoDotAndDotDot);
}

QString texteRestauration(const QString& dossier, const QString& copie)
{
    return QStringLiteral("Le dossier ") + dossier
           + QStringLiteral(" a été restauré.\nRedémarrer Brumelle pour charger ces données\n"
                            "Les données d'avant la restauration sont conservées dans ")
           + copie + QLatin1Char('.');
}

QString texteChevauchement(const QString& dossier, const QString& donnees)
{
    return QStringLiteral("Le dossier ") + dossier + QStringLiteral(" et le dossier des données ") + donnees
           + QStringLiteral(" se recouvrent : c'est le même dossier, ou l'un se trouve dans l'autre.\n"
                            "Rien n'a été copié. Veuillez choisir un autre dossier.");
}

const QString titreIntrouvables = QStringLiteral("Fichiers introuvables");

QString texteIntrouvables(const QString& dossier)
{
    return QStringLiteral("Le dossier ") + dossier
           + QStringLiteral(" ne contient pas de données à restaurer.\nVeuillez selectionner le dossier Brumelle_save");
}

bool liensSymboliquesPossibles()
{
#ifdef Q_OS_UNIX
    return true;
#else
    return false;
#endif
}

using Enfant::estRoot;

// The fixture of the tests that click in a child process:
//   <racine>/application/PARAM.INI, ressources/   the program and its data
//   <racine>/choisi/Brumelle_save/                 an older backup
QString dossierDonnees(const QString& racine) { return racine + "/application/ressources"; }
QString dossierSauvegarde(const QString& racine) { return racine + "/choisi/Brumelle_save"; }

[[maybe_unused]] void poserApplication(const QString& racine)
{
    ecrireFichier(racine + "/application/PARAM.INI", parametresParDefaut);
    poserDonnees(dossierDonnees(racine), aromes("arômes récents"));
    poserDonnees(dossierSauvegarde(racine), aromes("arômes sauvegardés"));
}

// Clicks "Exporter la base" (choosing <racine>/choisi) or "Restaurer la base"
// (choosing the backup) for the application folder of the fixture, and
// expects one box titled `titre`, or none when it is empty. Gives the boxes
// seen, and what went wrong first when a box was not the one expected.
QStringList cliquerSauvegardeOuRestauration(const QString& racine, const QString& operation, const QString& titre)
{
    Emplacements::redirigerDossierApplication(racine + "/application");
    QStringList vues;
    {
        MaFenetre fenetre;
        RepondeurDialogues repondeur;
        const bool sauvegarde = operation == "sauvegarde";
        repondeur.attendreDialogue(repondreDossier(sauvegarde ? racine + "/choisi" : dossierSauvegarde(racine)));
        if (!titre.isEmpty())
            repondeur.attendreBoiteCommencant(
                titre, QString(), titre.endsWith("terminée") ? QMessageBox::Information : QMessageBox::Critical);
        cliquer(fenetre, sauvegarde ? "boutonExporter" : "boutonRestaurer");
        vues = repondeur.boitesVues();
        if (!repondeur.toutEstRepondu())
            vues.prepend("ERREUR : " + repondeur.rapport());
    }
    Emplacements::redirigerDossierApplication(QString());
    return vues;
}

// Everything below `racine` open to every user, so that a child running as
// nobody can go through it and write anywhere.
void ouvrirATous(const QString& racine)
{
    QFile::setPermissions(racine, QFileDevice::Permissions(0x7777));
    QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isSymLink())
            QFile::setPermissions(it.filePath(), QFileDevice::Permissions(it.fileInfo().isDir() ? 0x7777 : 0x6666));
    }
}

// Everything writable again by its owner, so that the temporary folder can
// go whoever runs the tests.
[[maybe_unused]] void rendreEffacable(const QString& racine)
{
    QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!it.fileInfo().isSymLink())
            QFile::setPermissions(it.filePath(), it.fileInfo().permissions() | QFileDevice::WriteOwner
                                                     | QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
}

} // namespace

class TestSauvegarde : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // The folder copy.
    void copieMiroirEtMiseAJour();
    void filtreEtRecursivite();
    void echecsNommesEtAncienFichierGarde();
    void ceQuiEstDejaLa_data();
    void ceQuiEstDejaLa();
    void copieCoupeeEnCours_data();
    void copieCoupeeEnCours();
    void dossiersLies();
    void destinationSansCasse_data();
    void destinationSansCasse();
    void progression();
    void chevauchement_data();
    void chevauchement();
    void nomDeLaCopieAvantRestauration();

    // The two buttons.
    void sauvegarde();
    void restaurationDeLaSauvegarde();
    void restaurationRefuseePourLeParent();
    void dialoguesAnnules();
    void sauvegardeDansLesDonneesRefusee_data();
    void sauvegardeDansLesDonneesRefusee();
    void restaurationChevauchanteRefusee_data();
    void restaurationChevauchanteRefusee();
    void catalogueIntrouvable();
    void dossierRelocalise();
    void sauvegardeIncompleteNommee();
    void copieInterrompue_data();
    void copieInterrompue();
    void dossierDeDonneesLie_data();
    void dossierDeDonneesLie();
    void rienOmisEnSilence_data();
    void rienOmisEnSilence();
    void liensDansLaSauvegarde_data();
    void liensDansLaSauvegarde();
    void fichierEnLectureSeule_data();
    void fichierEnLectureSeule();

private:
    // The boxes that the click of the current test row shows, clicked in a
    // child process as the user nobody: the child is this executable, run
    // again on the same row with `racine` as its folder (support/Enfant).
    QStringList cliquerCommeNobody(const QString& racine);

    QByteArray profilDeDepart;
    bool profilDefini = false;
    // The mounts of this test are its own, unseen by the rest of the system.
    bool montagesPrives = false;
};

void TestSauvegarde::initTestCase()
{
    // No relocated data unless a test asks for it.
    profilDefini = qEnvironmentVariableIsSet("USERPROFILE");
    profilDeDepart = qgetenv("USERPROFILE");
    qunsetenv("USERPROFILE");
#ifdef Q_OS_LINUX
    // A mount namespace of this process's own, every mount private to it, so
    // that a file system mounted here goes with the process.
    montagesPrives = estRoot() && Enfant::dossierEnfant().isEmpty() && unshare(CLONE_NEWNS) == 0
                     && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
#endif
}

void TestSauvegarde::cleanupTestCase()
{
    if (profilDefini)
        qputenv("USERPROFILE", profilDeDepart);
}

// The tree is mirrored level by level, hidden files included; a destination
// that already holds some files gets them replaced and keeps the others.
void TestSauvegarde::copieMiroirEtMiseAJour()
{
    QTemporaryDir racine;
    const QString source = racine.filePath("source");
    const QString destination = racine.filePath("destination");
    poserDonnees(source, aromes("arômes du jour"));
    ecrireFichier(destination + "/bases/aromes.txt", aromes("arômes d'hier, en plus long que ceux du jour"));
    ecrireFichier(destination + "/en-trop.txt", "gardé");

    std::vector<std::pair<int, int>> suivi;
    OptionsCopie options;
    options.suivi = [&](int fait, int total) { suivi.emplace_back(fait, total); };
    const RapportCopie rapport = copierArborescence(source, destination, options);

    QVERIFY2(rapport.complet(), qPrintable(decrireEchecs(rapport).join('\n')));
    QCOMPARE(rapport.fichiersCopies, 7);
    QStringList attendu = arbreDonnees;
    attendu << "en-trop.txt";
    attendu.sort();
    QCOMPARE(arborescence(destination), attendu);
    QCOMPARE(lireFichier(destination + "/bases/aromes.txt"), aromes("arômes du jour"));
    QCOMPARE(lireFichier(destination + "/a/b/c/profond.txt"), QByteArray("trois niveaux"));
    QCOMPARE(lireFichier(destination + "/.cache/vignette"), QByteArray("caché aussi"));
    QCOMPARE(lireFichier(destination + "/en-trop.txt"), QByteArray("gardé"));
    // The source is never touched.
    QCOMPARE(arborescence(source), arbreDonnees);

    // Progress: 0 first, then one step per file, up to the total.
    QCOMPARE(int(suivi.size()), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(suivi[i], std::make_pair(i, 7));
}

void TestSauvegarde::filtreEtRecursivite()
{
    QTemporaryDir racine;
    const QString source = racine.filePath("source");
    poserDonnees(source, aromes("arômes"));

    OptionsCopie unNiveau;
    unNiveau.recursif = false;
    const RapportCopie seul = copierArborescence(source, racine.filePath("seul"), unNiveau);
    QVERIFY(seul.complet());
    QCOMPARE(arborescence(racine.filePath("seul")), QStringList{".reglages"});

    OptionsCopie seulementTextes;
    seulementTextes.filtre = "*.txt";
    const RapportCopie textes = copierArborescence(source, racine.filePath("textes"), seulementTextes);
    QVERIFY(textes.complet());
    QCOMPARE(arborescence(racine.filePath("textes")),
             (QStringList{".cache/", "a/", "a/b/", "a/b/c/", "a/b/c/profond.txt", "bases/", "bases/alcools.txt",
                          "bases/aromes.txt", "bases/bases.txt", "img/"}));
}

// What cannot be copied is named, the rest is copied, and the file or folder
// in the way is left as it was.
void TestSauvegarde::echecsNommesEtAncienFichierGarde()
{
    QTemporaryDir racine;
    const QString source = racine.filePath("source");
    const QString destination = racine.filePath("destination");
    poserDonnees(source, aromes("arômes"));
    // A folder where a file goes, and a file where a folder goes.
    ecrireFichier(destination + "/bases/aromes.txt/dedans", "gardé");
    ecrireFichier(destination + "/img", "un fichier nommé img");

    const RapportCopie rapport = copierArborescence(source, destination);

    QCOMPARE(rapport.echecs.size(), 2);
    QCOMPARE(rapport.echecs[0].chemin, destination + "/bases/aromes.txt");
    QCOMPARE(rapport.echecs[1].chemin, destination + "/img");
    QCOMPARE(rapport.fichiersCopies, 5);
    const QStringList lignes = decrireEchecs(rapport);
    QCOMPARE(lignes.size(), 2);
    QVERIFY(lignes[0].startsWith(destination + "/bases/aromes.txt : "));
    QCOMPARE(lireFichier(destination + "/bases/aromes.txt/dedans"), QByteArray("gardé"));
    QCOMPARE(lireFichier(destination + "/img"), QByteArray("un fichier nommé img"));
    QCOMPARE(lireFichier(destination + "/bases/bases.txt"), lireFichier(source + "/bases/bases.txt"));
    QCOMPARE(lireFichier(destination + "/a/b/c/profond.txt"), QByteArray("trois niveaux"));
    // No temporary copy is left behind.
    QCOMPARE(QDir(destination + "/bases").entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A destination that cannot be created at all.
    ecrireFichier(racine.filePath("fichier"), "x");
    const RapportCopie impossible = copierArborescence(source, racine.filePath("fichier/sous"));
    QCOMPARE(impossible.echecs.size(), 1);
    QCOMPARE(decrireEchecs(impossible).value(0),
             racine.filePath("fichier/sous") + " : dossier impossible à créer (dossier introuvable : un fichier porte son nom)");
    QCOMPARE(impossible.fichiersCopies, 0);
}

void TestSauvegarde::ceQuiEstDejaLa_data()
{
    QTest::addColumn<QString>("place"); // where the source has a file, or a folder ("img")
    QTest::addColumn<QString>("pose");  // what stands there in the destination
    QTest::addColumn<bool>("garder");   // keeping what exists, or replacing it
    QTest::addColumn<QByteArray>("lu"); // read there afterwards (in "img": its fraise.png)
    QTest::addColumn<QString>("nomme"); // the one failure named, a folder's with "/"

    const QString fichier = "bases/aromes.txt";
    const QByteArray nouveau = aromes("arômes du jour");
    const QByteArray absent = "<absent>";
    QTest::newRow("rien, remplacé") << fichier << "rien" << false << nouveau << "";
    QTest::newRow("rien, gardé") << fichier << "rien" << true << nouveau << "";
    QTest::newRow("fichier, remplacé") << fichier << "fichier" << false << nouveau << "";
    QTest::newRow("fichier, gardé") << fichier << "fichier" << true << QByteArray("ancien") << "";
    QTest::newRow("dossier à la place du fichier, remplacé") << fichier << "dossier" << false << absent << fichier;
    QTest::newRow("dossier à la place du fichier, gardé") << fichier << "dossier" << true << absent << "";
    QTest::newRow("fichier à la place du dossier, remplacé") << "img"
                                                             << "fichier" << false << absent << "img/";
    QTest::newRow("fichier à la place du dossier, gardé") << "img"
                                                          << "fichier" << true << absent << "img/";
    QTest::newRow("dossier, remplacé") << "img"
                                       << "dossier" << false << QByteArray("image de fraise") << "";
    QTest::newRow("dossier, gardé") << "img"
                                    << "dossier" << true << QByteArray("ancienne") << "";
#ifdef Q_OS_UNIX
    QTest::newRow("lien vers un fichier, remplacé") << fichier << "lien vers un fichier" << false << nouveau << "";
    QTest::newRow("lien vers un fichier, gardé") << fichier << "lien vers un fichier" << true << QByteArray("à côté") << "";
    QTest::newRow("lien brisé, remplacé") << fichier << "lien brisé" << false << nouveau << "";
    QTest::newRow("lien brisé, gardé") << fichier << "lien brisé" << true << absent << "";
    QTest::newRow("lien vers un dossier, remplacé") << "img"
                                                    << "lien vers un dossier" << false << QByteArray("image de fraise") << "";
    QTest::newRow("lien vers un dossier, gardé") << "img"
                                                 << "lien vers un dossier" << true << QByteArray("à côté") << "";
#endif
}

// What stands in the destination where the source has a file or a folder. A
// copy that replaces puts the source's there, never writing through a link;
// one that keeps what exists leaves it as it is and names none of it (a link
// to a folder is that folder). Either way the rest arrives, what the links
// point to is untouched, and only what cannot be copied is named.
void TestSauvegarde::ceQuiEstDejaLa()
{
    QFETCH(QString, place);
    QFETCH(QString, pose);
    QFETCH(bool, garder);
    QFETCH(QByteArray, lu);
    QFETCH(QString, nomme);
    QTemporaryDir racine;
    const QString source = racine.filePath("source");
    const QString destination = racine.filePath("destination");
    const QString ailleurs = racine.filePath("ailleurs");
    poserDonnees(source, aromes("arômes du jour"));
    ecrireFichier(ailleurs + "/notes.txt", "à côté");
    ecrireFichier(ailleurs + "/photos/fraise.png", "à côté");
    const QMap<QString, QByteArray> avantAilleurs = instantaneDossier(ailleurs);

    const QString ici = destination + "/" + place;
    QVERIFY(QDir().mkpath(QFileInfo(ici).path()));
    if (pose == "fichier")
        ecrireFichier(ici, "ancien");
    else if (pose == "dossier")
        ecrireFichier(ici + (place == "img" ? "/fraise.png" : "/dedans"), "ancienne");
    else if (pose == "lien vers un fichier")
        QVERIFY(QFile::link(ailleurs + "/notes.txt", ici));
    else if (pose == "lien brisé")
        QVERIFY(QFile::link(ailleurs + "/absent.txt", ici));
    else if (pose == "lien vers un dossier")
        QVERIFY(QFile::link(ailleurs + "/photos", ici));

    OptionsCopie options;
    options.garderExistants = garder;
    const RapportCopie rapport = copierArborescence(source, destination, options);

    QStringList nommes;
    for (const EchecCopie& echec : rapport.echecs)
        nommes << echec.relatif + (echec.dossier ? "/" : "");
    QCOMPARE(nommes, nomme.isEmpty() ? QStringList() : QStringList{nomme});
    QCOMPARE(lireFichier(place == "img" ? ici + "/fraise.png" : ici), lu);
    const bool lien = pose.startsWith("lien");
    QCOMPARE(QFileInfo(ici).isSymLink(), lien && garder);
    QCOMPARE(rapport.liensRemplaces, lien && !garder ? QStringList{ici} : QStringList());
    QCOMPARE(instantaneDossier(ailleurs), avantAilleurs);
    QCOMPARE(lireFichier(destination + "/bases/bases.txt"), lireFichier(source + "/bases/bases.txt"));
    QCOMPARE(lireFichier(destination + "/a/b/c/profond.txt"), QByteArray("trois niveaux"));
}

void TestSauvegarde::copieCoupeeEnCours_data()
{
    QTest::addColumn<bool>("garder");
    QTest::newRow("en remplaçant") << false;
    QTest::newRow("en gardant ce qui existe") << true;
}

// The disk fills up half-way through a file: that file is named, the one it
// was to replace is still whole (keeping what exists, none appears), no
// temporary copy is left, and the files after it are copied all the same.
void TestSauvegarde::copieCoupeeEnCours()
{
#ifndef Q_OS_UNIX
    QSKIP("needs a file size limit");
#else
    QFETCH(bool, garder);
    QTemporaryDir racine;
    const QString source = racine.filePath("source");
    const QString destination = racine.filePath("destination");
    ecrireFichier(source + "/img/a.png", "avant");
    ecrireFichier(source + "/img/grande.png", QByteArray(64 * 1024, 'g'));
    ecrireFichier(source + "/img/z.png", "après");
    ecrireFichier(source + "/bases/aromes.txt", aromes("arômes"));
    const QByteArray ancienne = "ancienne, entière";
    if (!garder)
        ecrireFichier(destination + "/img/grande.png", ancienne);

    OptionsCopie options;
    options.garderExistants = garder;
    RapportCopie rapport;
    {
        const LimiteTaille limite(16 * 1024);
        rapport = copierArborescence(source, destination, options);
    }

    const QStringList echecs = decrireEchecs(rapport);
    QCOMPARE(echecs.size(), 1);
    QVERIFY2(echecs[0].startsWith(destination + "/img/grande.png : écriture interrompue ("), qPrintable(echecs[0]));
    QCOMPARE(rapport.fichiersCopies, 3);
    QCOMPARE(lireFichier(destination + "/img/grande.png"), garder ? QByteArray("<absent>") : ancienne);
    QCOMPARE(lireFichier(destination + "/img/z.png"), QByteArray("après"));
    QCOMPARE(lireFichier(destination + "/bases/aromes.txt"), aromes("arômes"));
    QCOMPARE(QDir(destination + "/img").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             garder ? (QStringList{"a.png", "z.png"}) : (QStringList{"a.png", "grande.png", "z.png"}));
#endif
}

// A folder reached through a link is copied as a folder. A link back up the
// tree, or to a folder already copied, is not followed, and named: the copy
// ends.
void TestSauvegarde::dossiersLies()
{
    if (!liensSymboliquesPossibles())
        QSKIP("symbolic links to folders need a Unix system here");
    QTemporaryDir racine;
    const QString source = racine.filePath("source");
    poserDonnees(source, aromes("arômes"));
    // The pictures and the catalogues live elsewhere.
    QVERIFY(QDir().mkpath(racine.filePath("ailleurs")));
    for (const QString dossier : {"img", "bases"}) {
        QVERIFY(QDir().rename(source + "/" + dossier, racine.filePath("ailleurs/") + dossier));
        QVERIFY(QFile::link(racine.filePath("ailleurs/") + dossier, source + "/" + dossier));
    }
    QVERIFY(QFile::link(source, source + "/img/boucle"));
    QVERIFY(QFile::link(racine.path(), source + "/a/vers-la-racine"));
    QVERIFY(QFile::link(racine.filePath("ailleurs/bases"), source + "/a/b/encore-les-bases"));

    const QString copie = racine.filePath("copie");
    const RapportCopie rapport = copierArborescence(source, copie);

    QCOMPARE(arborescence(copie), arbreDonnees);
    QCOMPARE(lireFichier(copie + "/bases/aromes.txt"), aromes("arômes"));
    QCOMPARE(lireFichier(copie + "/img/fraise.png"), QByteArray("image de fraise"));
    QStringList omis;
    for (const EchecCopie& echec : rapport.echecs) {
        QVERIFY(echec.omis);
        omis << echec.relatif + " : " + echec.raison.section(" (", 0, 0);
    }
    QCOMPARE(omis, (QStringList{"a/b/encore-les-bases : lien vers un dossier déjà copié",
                                "a/vers-la-racine : lien vers un dossier qui contient celui-ci",
                                "img/boucle : lien vers un dossier déjà copié"}));
}

// Two files whose names differ only by case go to the same file on a
// destination blind to case: the second is named, not copied over the first.
// That destination is a FAT file system, mounted with fusefat in a mount
// namespace of the test's own.
void TestSauvegarde::destinationSansCasse_data()
{
    QTest::addColumn<bool>("fat");
    QTest::newRow("sensible à la casse") << false;
    QTest::newRow("FAT") << true;
}

void TestSauvegarde::destinationSansCasse()
{
    QFETCH(bool, fat);
    QTemporaryDir racine;
    const QString source = racine.filePath("source");
    ecrireFichier(source + "/img/Fraise.png", "majuscule");
    ecrireFichier(source + "/img/fraise.png", "minuscule");
    ecrireFichier(source + "/Notes/a.txt", "N");
    ecrireFichier(source + "/notes/a.txt", "n");
    ecrireFichier(source + "/notes/b.txt", "b");
    const QString disque = racine.filePath("disque");
    QDir().mkpath(disque);

    struct Montage
    {
        QProcess fusefat;
        QString point;
        ~Montage()
        {
#ifdef Q_OS_LINUX
            if (!point.isEmpty())
                umount2(QFile::encodeName(point).constData(), MNT_DETACH);
#endif
            if (fusefat.state() != QProcess::NotRunning && !fusefat.waitForFinished(5000))
                fusefat.kill();
        }
    } montage;
    if (fat) {
        const QString mkfs = QStandardPaths::findExecutable("mkfs.vfat", {"/usr/sbin", "/sbin", "/usr/bin"});
        const QString fusefat = QStandardPaths::findExecutable("fusefat");
        if (!montagesPrives || mkfs.isEmpty() || fusefat.isEmpty() || !QFileInfo::exists("/dev/fuse"))
            QSKIP("a FAT file system needs Linux, root, a mount namespace of the test's own, /dev/fuse, "
                  "mkfs.vfat (dosfstools) and fusefat");
        const QString image = racine.filePath("fat.img");
        QFile fichier(image);
        QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.resize(4 * 1024 * 1024));
        fichier.close();
        QCOMPARE(QProcess::execute(mkfs, {"-n", "BRUMELLE", image}), 0);
        montage.fusefat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        montage.fusefat.start(fusefat, {"-f", "-o", "rw+", image, disque});
        QVERIFY(montage.fusefat.waitForStarted());
        for (int essai = 0; essai < 100 && QStorageInfo(disque).fileSystemType() != "fuse.fusefat"; ++essai)
            QTest::qWait(50);
        QCOMPARE(QStorageInfo(disque).fileSystemType(), QByteArray("fuse.fusefat"));
        montage.point = disque;
    }

    const QString destination = disque + "/Brumelle_save";
    const RapportCopie rapport = copierArborescence(source, destination);

    if (!fat) {
        QVERIFY2(rapport.complet(), qPrintable(decrireEchecs(rapport).join('\n')));
        QCOMPARE(lireFichier(destination + "/img/fraise.png"), QByteArray("minuscule"));
        QCOMPARE(lireFichier(destination + "/notes/a.txt"), QByteArray("n"));
        return;
    }
    QCOMPARE(rapport.fichiersCopies, 3);
    QCOMPARE(rapport.echecs.size(), 2);
    QCOMPARE(rapport.echecs[0].chemin, destination + "/img/fraise.png");
    QVERIFY(rapport.echecs[0].raison.contains("img/Fraise.png"));
    QCOMPARE(rapport.echecs[1].chemin, destination + "/notes/a.txt");
    QCOMPARE(lireFichier(destination + "/img/Fraise.png"), QByteArray("majuscule"));
    QCOMPARE(lireFichier(destination + "/Notes/a.txt"), QByteArray("N"));
    QCOMPARE(lireFichier(destination + "/notes/b.txt"), QByteArray("b"));
}

// The progress window comes only when the copy lasts, and is gone at its end.
void TestSauvegarde::progression()
{
    QTemporaryDir racine;
    const QString source = racine.filePath("source");
    poserDonnees(source, aromes("arômes"));
    QWidget fenetre;

    {
        ProgressionCopie rapide(&fenetre, "Copie");
        bool vue = false;
        OptionsCopie options;
        options.suivi = [&](int fait, int total) {
            rapide.avancer(fait, total);
            vue = vue || rapide.dialogue()->isVisible();
        };
        copierArborescence(source, racine.filePath("rapide"), options);
        QVERIFY(!vue);
    }

    ProgressionCopie lente(&fenetre, "Copie de source vers lente", 100);
    QCOMPARE(lente.dialogue()->objectName(), QStringLiteral("progressionCopie"));
    QCOMPARE(lente.dialogue()->parentWidget(), &fenetre);
    QCOMPARE(lente.dialogue()->labelText(), QStringLiteral("Copie de source vers lente"));
    bool vue = false;
    bool modale = false;
    OptionsCopie options;
    options.suivi = [&](int fait, int total) {
        lente.avancer(fait, total);
        if (lente.dialogue()->isVisible()) {
            vue = true;
            modale = lente.dialogue()->isModal();
        }
        QTest::qSleep(40);
    };
    copierArborescence(source, racine.filePath("lente"), options);
    QVERIFY(vue);
    QVERIFY(modale);
    QVERIFY(!lente.dialogue()->isVisible());
}

void TestSauvegarde::chevauchement_data()
{
    QTest::addColumn<QString>("premier");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("chevauchent");

    QTest::newRow("le même") << "ressources"
                             << "ressources" << true;
    QTest::newRow("le même, écrit autrement") << "ressources/"
                                              << "ressources/img/../." << true;
    QTest::newRow("second dans le premier") << "ressources"
                                            << "ressources/img" << true;
    QTest::newRow("premier dans le second") << "ressources/img"
                                            << "ressources" << true;
    QTest::newRow("à créer dans le premier") << "ressources"
                                             << "ressources/Brumelle_save" << true;
    QTest::newRow("à créer, deux niveaux") << "ressources"
                                           << "ressources/neuf/Brumelle_save" << true;
    QTest::newRow("voisins de même début") << "ressources"
                                           << "ressources2" << false;
    QTest::newRow("à créer à côté") << "ressources"
                                    << "ailleurs/Brumelle_save" << false;
    QTest::newRow("voisins") << "ressources/img"
                             << "ressources/bases" << false;
#ifdef Q_OS_UNIX
    QTest::newRow("par un lien") << "lien-vers-ressources/Brumelle_save"
                                 << "ressources" << true;
#endif
#ifdef Q_OS_WIN
    QTest::newRow("casse différente") << "RESSOURCES/Brumelle_save"
                                      << "ressources" << true;
#else
    QTest::newRow("casse différente") << "RESSOURCES"
                                      << "ressources" << false;
#endif
}

void TestSauvegarde::chevauchement()
{
    QFETCH(QString, premier);
    QFETCH(QString, second);
    QFETCH(bool, chevauchent);

    QTemporaryDir racine;
    QDir dossier(racine.path());
    dossier.mkpath("ressources/img");
    dossier.mkpath("ressources/bases");
    dossier.mkpath("ressources2");
    dossier.mkpath("ailleurs");
#ifdef Q_OS_UNIX
    dossier.mkpath("RESSOURCES");
    QVERIFY(QFile::link(racine.filePath("ressources"), racine.filePath("lien-vers-ressources")));
#endif

    QCOMPARE(dossiersSeChevauchent(racine.filePath(premier), racine.filePath(second)), chevauchent);
    QCOMPARE(dossiersSeChevauchent(racine.filePath(second), racine.filePath(premier)), chevauchent);
}

void TestSauvegarde::nomDeLaCopieAvantRestauration()
{
    QTemporaryDir racine;
    const QDateTime moment(QDate(2024, 3, 7), QTime(9, 5, 2));
    const QString nom = racine.filePath("ressources-avant-restauration-20240307-090502");
    QCOMPARE(cheminCopieAvantRestauration(racine.path(), moment), nom);
    QDir().mkdir(nom);
    QCOMPARE(cheminCopieAvantRestauration(racine.path(), moment), nom + "-2");
    QDir().mkdir(nom + "-2");
    QCOMPARE(cheminCopieAvantRestauration(racine.path(), moment), nom + "-3");
}

// "Exporter la base": after the folder dialog, the data folder is mirrored
// into "Brumelle_save", an earlier backup is updated and keeps its extra
// files, and a complete backup says nothing.
void TestSauvegarde::sauvegarde()
{
    DossierApplicationTemporaire application;
    const QString donnees = application.cheminDe("ressources");
    poserDonnees(donnees, aromes("arômes du jour"));
    MaFenetre fenetre;

    QTemporaryDir choisi;
    const QString sauvegarde = choisi.filePath("Brumelle_save");
    ecrireFichier(sauvegarde + "/bases/aromes.txt", aromes("arômes d'hier"));
    ecrireFichier(sauvegarde + "/img/ancienne.png", "gardée");

    DialogueDossier vu;
    RepondeurDialogues repondeur;
    repondeur.attendreDialogue(repondreDossier(choisi.path(), &vu));
    cliquer(fenetre, "boutonExporter");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QVERIFY(vu.dialogueDeFichiers);
    QCOMPARE(vu.titre, QStringLiteral("Selection du dossier de destination"));
    QVERIFY(vu.options.testFlag(QFileDialog::ShowDirsOnly));
    QVERIFY(vu.options.testFlag(QFileDialog::DontResolveSymlinks));

    QStringList attendu = arborescence(donnees);
    attendu << "img/ancienne.png";
    attendu.sort();
    QCOMPARE(arborescence(sauvegarde), attendu);
    QCOMPARE(lireFichier(sauvegarde + "/bases/aromes.txt"), aromes("arômes du jour"));
    QCOMPARE(lireFichier(sauvegarde + "/.cache/vignette"), QByteArray("caché aussi"));
    QCOMPARE(lireFichier(sauvegarde + "/img/ancienne.png"), QByteArray("gardée"));
}

// Restoring the "Brumelle_save" folder copies all of it over the data
// folder, after keeping the former data aside in a dated copy that the
// closing message names; data files without a counterpart stay.
void TestSauvegarde::restaurationDeLaSauvegarde()
{
    DossierApplicationTemporaire application;
    const QString donnees = application.cheminDe("ressources");
    poserDonnees(donnees, aromes("arômes récents"));
    ecrireFichier(donnees + "/img/nouvelle.png", "plus récente que la sauvegarde");
    MaFenetre fenetre;

    QTemporaryDir choisi;
    const QString sauvegarde = choisi.filePath("Brumelle_save");
    poserDonnees(sauvegarde, aromes("arômes sauvegardés"));
    ecrireFichier(sauvegarde + "/.cachee", "restaurée aussi");
    ecrireFichier(sauvegarde + "/en-plus/dossier/fichier.txt", "restauré aussi");
    const QStringList avant = arborescence(donnees);

    DialogueDossier vu;
    QStringList boites;
    {
        RepondeurDialogues repondeur;
        repondeur.attendreDialogue(repondreDossier(sauvegarde, &vu));
        repondeur.attendreBoiteCommencant(QStringLiteral("Restauration terminée"),
                                          QStringLiteral("Le dossier ") + sauvegarde + QStringLiteral(" a été restauré."),
                                          QMessageBox::Information);
        cliquer(fenetre, "boutonRestaurer");
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        boites = repondeur.boitesVues();
    }

    QCOMPARE(vu.titre, QStringLiteral("Selection du dossier des données à restaurer"));
    QVERIFY(vu.options.testFlag(QFileDialog::ShowDirsOnly));
    QVERIFY(vu.options.testFlag(QFileDialog::DontResolveSymlinks));
    QVERIFY(vu.options.testFlag(QFileDialog::ReadOnly));

    // The former data, whole, in one dated copy beside the data folder.
    const QStringList copies = copiesAvantRestauration(application.chemin());
    QCOMPARE(copies.size(), 1);
    QVERIFY2(QRegularExpression("^ressources-avant-restauration-\\d{8}-\\d{6}$").match(copies[0]).hasMatch(),
             qPrintable(copies[0]));
    const QString copie = application.cheminDe(copies[0]);
    QCOMPARE(arborescence(copie), avant);
    QCOMPARE(lireFichier(copie + "/bases/aromes.txt"), aromes("arômes récents"));
    QCOMPARE(boites, QStringList{QStringLiteral("Restauration terminée | ") + texteRestauration(sauvegarde, copie)});

    // The backup over the data, hidden files and extra folders included.
    QCOMPARE(lireFichier(donnees + "/bases/aromes.txt"), aromes("arômes sauvegardés"));
    QCOMPARE(lireFichier(donnees + "/.cachee"), QByteArray("restaurée aussi"));
    QCOMPARE(lireFichier(donnees + "/en-plus/dossier/fichier.txt"), QByteArray("restauré aussi"));
    QCOMPARE(lireFichier(donnees + "/img/nouvelle.png"), QByteArray("plus récente que la sauvegarde"));

    // A second restore keeps a second copy, whatever the second it runs in.
    RepondeurDialogues encore;
    encore.attendreDialogue(repondreDossier(sauvegarde));
    encore.attendreBoiteCommencant(QStringLiteral("Restauration terminée"), QStringLiteral("Le dossier "),
                                   QMessageBox::Information);
    cliquer(fenetre, "boutonRestaurer");
    QVERIFY2(encore.toutEstRepondu(), qPrintable(encore.rapport()));
    QCOMPARE(copiesAvantRestauration(application.chemin()).size(), 2);
}

// The folder that holds "Brumelle_save" is not a backup: refused with its
// name, nothing copied, nothing kept aside.
void TestSauvegarde::restaurationRefuseePourLeParent()
{
    DossierApplicationTemporaire application;
    const QString donnees = application.cheminDe("ressources");
    poserDonnees(donnees, aromes("arômes"));
    MaFenetre fenetre;
    QTemporaryDir choisi;
    poserDonnees(choisi.filePath("Brumelle_save"), aromes("sauvegardés"));
    const QStringList avant = arborescence(donnees);

    RepondeurDialogues repondeur;
    repondeur.attendreDialogue(repondreDossier(choisi.path()));
    repondeur.attendreBoite(titreIntrouvables, texteIntrouvables(choisi.path()), QMessageBox::Critical);
    cliquer(fenetre, "boutonRestaurer");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(arborescence(donnees), avant);
    QCOMPARE(lireFichier(donnees + "/bases/aromes.txt"), aromes("arômes"));
    QVERIFY(copiesAvantRestauration(application.chemin()).isEmpty());
}

// A cancelled folder dialog does nothing: no box, no copy anywhere.
void TestSauvegarde::dialoguesAnnules()
{
    DossierApplicationTemporaire application;
    poserDonnees(application.cheminDe("ressources"), aromes("arômes"));
    MaFenetre fenetre;
    const QStringList avant = arborescence(application.chemin());
    const bool racineAvant = QFileInfo::exists("/Brumelle_save");

    RepondeurDialogues repondeur;
    repondeur.attendreDialogue(repondreDossier(QString()));
    repondeur.attendreDialogue(repondreDossier(QString()));
    cliquer(fenetre, "boutonExporter");
    cliquer(fenetre, "boutonRestaurer");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(repondeur.nombreRepondus(), 2);

    QCOMPARE(arborescence(application.chemin()), avant);
    QCOMPARE(QFileInfo::exists("/Brumelle_save"), racineAvant);
}

void TestSauvegarde::sauvegardeDansLesDonneesRefusee_data()
{
    QTest::addColumn<QString>("choix"); // below the application folder
    QTest::newRow("le dossier des données") << "ressources";
    QTest::newRow("un dossier des données") << "ressources/img";
}

// Backing up into the data folder would copy it into itself: refused before
// anything is written.
void TestSauvegarde::sauvegardeDansLesDonneesRefusee()
{
    QFETCH(QString, choix);
    DossierApplicationTemporaire application;
    const QString donnees = application.cheminDe("ressources");
    poserDonnees(donnees, aromes("arômes"));
    MaFenetre fenetre;
    const QStringList avant = arborescence(donnees);
    const QString choisi = application.cheminDe(choix);

    RepondeurDialogues repondeur;
    repondeur.attendreDialogue(repondreDossier(choisi));
    repondeur.attendreBoite(QStringLiteral("Sauvegarde impossible"),
                            texteChevauchement(choisi + "/Brumelle_save", donnees), QMessageBox::Critical);
    cliquer(fenetre, "boutonExporter");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(arborescence(donnees), avant);
}

void TestSauvegarde::restaurationChevauchanteRefusee_data()
{
    QTest::addColumn<QString>("choix"); // below the application folder
    QTest::newRow("le dossier des données lui-même") << "ressources";
    QTest::newRow("un dossier qui contient les données") << "";
    QTest::newRow("une sauvegarde dans les données") << "ressources/Brumelle_save";
}

// Restoring the data folder onto itself, or a folder that contains it or lies
// in it: refused before anything is written, not even the copy kept aside.
void TestSauvegarde::restaurationChevauchanteRefusee()
{
    QFETCH(QString, choix);
    DossierApplicationTemporaire application;
    const QString donnees = application.cheminDe("ressources");
    poserDonnees(donnees, aromes("arômes"));
    const QString choisi = choix.isEmpty() ? application.chemin() : application.cheminDe(choix);
    ecrireFichier(choisi + "/bases/aromes.txt", aromes("arômes"));
    MaFenetre fenetre;
    const QStringList avant = arborescence(application.chemin());

    RepondeurDialogues repondeur;
    repondeur.attendreDialogue(repondreDossier(choisi));
    repondeur.attendreBoite(QStringLiteral("Restauration impossible"), texteChevauchement(choisi, donnees),
                            QMessageBox::Critical);
    cliquer(fenetre, "boutonRestaurer");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(arborescence(application.chemin()), avant);
}

// No flavour catalogue anywhere: the folder is asked for first, then the
// error comes and nothing is copied.
void TestSauvegarde::catalogueIntrouvable()
{
    DossierApplicationTemporaire application;
    MaFenetre fenetre;
    QVERIFY(!QFileInfo::exists(application.cheminDe("ressources/bases/aromes.txt")));
    QTemporaryDir choisi;

    RepondeurDialogues repondeur;
    repondeur.attendreDialogue(repondreDossier(choisi.path()));
    repondeur.attendreBoite(QStringLiteral("Fichiers non trouvé"), QStringLiteral("Pas de fichier base arôme détecté"),
                            QMessageBox::Critical);
    cliquer(fenetre, "boutonExporter");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(QDir(choisi.path()).isEmpty());
}

// Without a flavour catalogue beside the program, the backup takes the data
// that Windows relocated under the profile, when there is some.
void TestSauvegarde::dossierRelocalise()
{
    DossierApplicationTemporaire application;
    MaFenetre fenetre;
    QTemporaryDir profil;
    const QString relocalise = profil.path() + "/AppData/Local/VirtualStore/Program Files (x86)/Brumelle/ressources";
    poserDonnees(relocalise, aromes("arômes relocalisés"));
    QTemporaryDir choisi;

    qputenv("USERPROFILE", QDir::toNativeSeparators(profil.path()).toLocal8Bit());
    QCOMPARE(QDir::cleanPath(dossierDonneesRelocalise()), QDir::cleanPath(relocalise));
    RepondeurDialogues repondeur;
    repondeur.attendreDialogue(repondreDossier(choisi.path()));
    cliquer(fenetre, "boutonExporter");
    qunsetenv("USERPROFILE");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(arborescence(choisi.filePath("Brumelle_save")), arbreDonnees);
    QCOMPARE(lireFichier(choisi.filePath("Brumelle_save/bases/aromes.txt")), aromes("arômes relocalisés"));
    QVERIFY(dossierDonneesRelocalise().isEmpty());
}

// Whatever could not be backed up is named in one box at the end; the rest
// is backed up.
void TestSauvegarde::sauvegardeIncompleteNommee()
{
    DossierApplicationTemporaire application;
    const QString donnees = application.cheminDe("ressources");
    poserDonnees(donnees, aromes("arômes"));
    MaFenetre fenetre;
    QTemporaryDir choisi;
    const QString sauvegarde = choisi.filePath("Brumelle_save");
    ecrireFichier(sauvegarde + "/bases/bases.txt/bloque", "un dossier à la place du fichier");
    ecrireFichier(sauvegarde + "/img", "un fichier à la place du dossier");

    RepondeurDialogues repondeur;
    repondeur.attendreDialogue(repondreDossier(choisi.path()));
    repondeur.attendreBoiteCommencant(QStringLiteral("Sauvegarde incomplète"),
                                      QStringLiteral("Ces éléments n'ont pas pu être copiés dans ") + sauvegarde
                                          + QStringLiteral(" :\n") + sauvegarde + "/bases/bases.txt : ",
                                      QMessageBox::Critical);
    cliquer(fenetre, "boutonExporter");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    const QStringList lignes = repondeur.boitesVues().value(0).split('\n');
    QCOMPARE(lignes.size(), 3);
    QVERIFY(lignes[2].startsWith(sauvegarde + "/img : "));
    QCOMPARE(lireFichier(sauvegarde + "/bases/aromes.txt"), aromes("arômes"));
    QCOMPARE(lireFichier(sauvegarde + "/a/b/c/profond.txt"), QByteArray("trois niveaux"));
}

void TestSauvegarde::copieInterrompue_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("sauvegarde") << "sauvegarde";
    QTest::newRow("restauration") << "restauration";
    QTest::newRow("mise-de-cote") << "mise-de-cote";
}

// A copy that runs out of room half-way through a file (a file size limit
// of 64 KiB in a child process, with the signal it raises ignored): the file
// it was replacing is still whole, and the failure is named.
//
// The test runs twice: here it lays the folders and starts itself in a
// limited child, which clicks the button and answers the boxes; back here it
// checks what is left on disk.
void TestSauvegarde::copieInterrompue()
{
    QFETCH(QString, cas);
    const QByteArray grand(256 * 1024, 'g');
    const QByteArray ancien("ancienne version, entière");

    const QString dossierEnfant = Enfant::dossierEnfant();
    if (!dossierEnfant.isEmpty()) {
        // In the limited child.
        Emplacements::redirigerDossierApplication(dossierEnfant + "/application");
        const QString donnees = dossierEnfant + "/application/ressources";
        const QString choisi = dossierEnfant + "/choisi";
        MaFenetre fenetre;
        RepondeurDialogues repondeur;
        if (cas == "sauvegarde") {
            repondeur.attendreDialogue(repondreDossier(choisi));
            repondeur.attendreBoiteCommencant(
                "Sauvegarde incomplète",
                "Ces éléments n'ont pas pu être copiés dans " + choisi + "/Brumelle_save :\n" + choisi
                    + "/Brumelle_save/img/grande.png : écriture interrompue",
                QMessageBox::Critical);
            cliquer(fenetre, "boutonExporter");
        } else {
            const QString sauvegarde = choisi + "/Brumelle_save";
            repondeur.attendreDialogue(repondreDossier(sauvegarde));
            if (cas == "restauration")
                repondeur.attendreBoiteCommencant("Restauration incomplète",
                                                  "Ces éléments n'ont pas pu être restaurés dans " + donnees + " :\n"
                                                      + donnees + "/img/grande.png : écriture interrompue",
                                                  QMessageBox::Critical);
            else
                repondeur.attendreBoiteCommencant("Restauration annulée",
                                                  "Le dossier des données n'a pas pu être mis de côté dans ",
                                                  QMessageBox::Critical);
            cliquer(fenetre, "boutonRestaurer");
        }
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        Emplacements::redirigerDossierApplication(QString());
        return;
    }

#ifndef Q_OS_UNIX
    QSKIP("needs a Unix shell to limit the size of files");
#else
    QTemporaryDir racine;
    const QString application = racine.filePath("application");
    const QString donnees = application + "/ressources";
    const QString sauvegarde = racine.filePath("choisi/Brumelle_save");
    ecrireFichier(application + "/PARAM.INI", parametresParDefaut);
    poserDonnees(donnees, aromes("arômes récents"));
    poserDonnees(sauvegarde, aromes("arômes sauvegardés"));
    QVERIFY(QFile::copy(":/eliquid.png", donnees + "/img/eliquid.png"));
    // The big file goes to where the copy is made, over a small older one.
    QString ecrase;
    if (cas == "sauvegarde") {
        ecrireFichier(donnees + "/img/grande.png", grand);
        ecrase = sauvegarde + "/img/grande.png";
    } else if (cas == "restauration") {
        ecrireFichier(sauvegarde + "/img/grande.png", grand);
        ecrase = donnees + "/img/grande.png";
    } else {
        // Too big to be kept aside: the restore must not start.
        ecrireFichier(donnees + "/img/grande.png", grand);
    }
    if (!ecrase.isEmpty())
        ecrireFichier(ecrase, ancien);
    const QStringList donneesAvant = arborescence(donnees);

    Enfant::Limites limites;
    limites.blocsFichier = 64;
    const QString erreur = Enfant::lancer({QStringLiteral("copieInterrompue:") + cas}, racine.path(), limites);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));

    const QStringList copies = copiesAvantRestauration(application);
    if (cas == "sauvegarde") {
        QCOMPARE(lireFichier(ecrase), ancien);
        QCOMPARE(lireFichier(sauvegarde + "/bases/aromes.txt"), aromes("arômes récents"));
        QVERIFY(copies.isEmpty());
    } else if (cas == "restauration") {
        QCOMPARE(lireFichier(ecrase), ancien);
        QCOMPARE(lireFichier(donnees + "/bases/aromes.txt"), aromes("arômes sauvegardés"));
        QCOMPARE(copies.size(), 1);
        QCOMPARE(lireFichier(application + "/" + copies[0] + "/bases/aromes.txt"), aromes("arômes récents"));
    } else {
        QCOMPARE(arborescence(donnees), donneesAvant);
        QCOMPARE(lireFichier(donnees + "/bases/aromes.txt"), aromes("arômes récents"));
        QCOMPARE(lireFichier(donnees + "/img/grande.png"), grand);
        QVERIFY2(copies.isEmpty(), qPrintable(copies.join(' ')));
    }
    // No temporary file is left beside the file that could not be replaced.
    if (!ecrase.isEmpty()) {
        const QStringList voisins = QDir(QFileInfo(ecrase).path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(voisins.filter("grande").size(), 1);
        QVERIFY2(voisins.filter(".brumelle-copie-").isEmpty(), qPrintable(voisins.join(' ')));
    }
#endif
}

// With "img" or "bases" linked elsewhere, the backup holds their content as
// a folder, and says nothing. A restore then keeps that content aside and
// replaces the link by the restored folder, never writing through it: what
// the link points to stays as it was, and the closing box says so.
void TestSauvegarde::dossierDeDonneesLie_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("img") << "img"
                         << "fraise.png";
    QTest::newRow("bases") << "bases"
                           << "aromes.txt";
}

void TestSauvegarde::dossierDeDonneesLie()
{
    if (!liensSymboliquesPossibles())
        QSKIP("symbolic links to folders need a Unix system here");
    QFETCH(QString, dossier);
    QFETCH(QString, fichier);
    DossierApplicationTemporaire application;
    const QString donnees = application.cheminDe("ressources");
    poserDonnees(donnees, aromes("arômes du jour"));
    QTemporaryDir ailleurs;
    const QString lie = ailleurs.filePath(dossier);
    QVERIFY(QDir().rename(donnees + "/" + dossier, lie));
    QVERIFY(QFile::link(lie, donnees + "/" + dossier));
    const QByteArray recent = lireFichier(lie + "/" + fichier);
    MaFenetre fenetre;

    QTemporaryDir choisi;
    const QString sauvegarde = choisi.filePath("Brumelle_save");
    {
        RepondeurDialogues repondeur;
        repondeur.attendreDialogue(repondreDossier(choisi.path()));
        cliquer(fenetre, "boutonExporter");
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    }
    QCOMPARE(arborescence(sauvegarde), arbreDonneesEtImageParDefaut());
    QCOMPARE(lireFichier(sauvegarde + "/" + dossier + "/" + fichier), recent);

    // The backup grows older, then is restored.
    ecrireFichier(sauvegarde + "/" + dossier + "/" + fichier, "ancien");
    const QStringList avantAilleurs = arborescence(ailleurs.path());
    RepondeurDialogues restauration;
    restauration.attendreDialogue(repondreDossier(sauvegarde));
    restauration.attendreBoiteCommencant("Restauration terminée", "Le dossier " + sauvegarde + " a été restauré.",
                                         QMessageBox::Information);
    cliquer(fenetre, "boutonRestaurer");
    QVERIFY2(restauration.toutEstRepondu(), qPrintable(restauration.rapport()));
    QVERIFY2(restauration.boitesVues().value(0).endsWith(
                 "ce vers quoi ils pointaient n'a pas été touché :\n" + donnees + "/" + dossier),
             qPrintable(restauration.boitesVues().value(0)));

    QCOMPARE(arborescence(ailleurs.path()), avantAilleurs);
    QCOMPARE(lireFichier(lie + "/" + fichier), recent);
    const QStringList copies = copiesAvantRestauration(application.chemin());
    QCOMPARE(copies.size(), 1);
    QCOMPARE(lireFichier(application.cheminDe(copies[0]) + "/" + dossier + "/" + fichier), recent);
    QVERIFY(!QFileInfo(donnees + "/" + dossier).isSymLink());
    QCOMPARE(lireFichier(donnees + "/" + dossier + "/" + fichier), QByteArray("ancien"));
}

// What cannot be copied is named in the closing box, the backup's
// "Sauvegarde incomplète" or the restore's "Restauration incomplète"; the
// rest is copied. Left out are, below "img" of the folder copied: a folder
// that cannot be listed (nor one whose names can be, but not reached: named
// as a whole), a name that is not valid UTF-8, a broken link and a named
// pipe. And a restore leaves what the copy kept aside could not hold,
// a broken link of the data folder, as it is.
void TestSauvegarde::rienOmisEnSilence_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("raison");

    for (const char* operation : {"sauvegarde", "restauration"}) {
        const QString o = QString::fromLatin1(operation);
        QTest::addRow("%s, dossier illisible", operation) << o << "dossier illisible"
                                                          << "contenu illisible (accès refusé)";
        QTest::addRow("%s, dossier lisible qu'on ne peut traverser", operation)
            << o << "dossier sans traversée"
            << "contenu illisible (accès refusé)";
        QTest::addRow("%s, nom hors UTF-8", operation) << o << "nom hors UTF-8"
                                                       << "nom illisible";
        QTest::addRow("%s, lien brisé", operation) << o << "lien brisé"
                                                   << "lien brisé vers /nulle/part/perdue.png";
        QTest::addRow("%s, tube nommé", operation) << o << "tube nommé"
                                                   << "non copié : ni fichier ni dossier";
    }
    QTest::newRow("restauration, lien brisé dans les données")
        << "restauration"
        << "lien brisé dans les données"
        << "laissé tel quel";
}

void TestSauvegarde::rienOmisEnSilence()
{
    QFETCH(QString, operation);
    QFETCH(QString, element);
    QFETCH(QString, raison);
    const bool sauvegarde = operation == "sauvegarde";
    const QString titre = sauvegarde ? "Sauvegarde incomplète" : "Restauration incomplète";

    const QString dossierEnfant = Enfant::dossierEnfant();
    if (!dossierEnfant.isEmpty()) {
        const QStringList vues = estRoot() ? QStringList{"ERREUR : l'enfant a gardé les droits de root"}
                                           : cliquerSauvegardeOuRestauration(dossierEnfant, operation, titre);
        ecrireFichier(dossierEnfant + "/boites-vues.txt", vues.join("\n----\n").toUtf8());
        return;
    }
#ifndef Q_OS_UNIX
    QSKIP("these entries are made with Unix calls");
#else
    QTemporaryDir dossier;
    const QString racine = dossier.path();
    poserApplication(racine);
    const QString depuis = sauvegarde ? dossierDonnees(racine) : dossierSauvegarde(racine);
    const QString vers = sauvegarde ? dossierSauvegarde(racine) : dossierDonnees(racine);

    QString nom; // as the box names it, below "img"
    // A name that Qt cannot give back, removed by its bytes: the temporary
    // folder could not remove it.
    struct Effacement
    {
        QByteArray natif;
        ~Effacement()
        {
            if (!natif.isEmpty())
                ::unlink(natif.constData());
        }
    } effacement;
    // "privé" closed: to everything, or to all but the listing of its names.
    const bool dossierFerme = element.startsWith("dossier");
    const QFileDevice::Permissions droitsFerme = element == "dossier illisible"
                                                     ? QFileDevice::Permissions()
                                                     : QFileDevice::Permissions(0x4444);
    if (dossierFerme) {
        nom = "privé";
        ecrireFichier(depuis + "/img/privé/secrète.png", "secrète");
    } else if (element == "nom hors UTF-8") {
        const QByteArray natif = QFile::encodeName(depuis + "/img/") + "fraise-\xff\xfe.png";
        const int fd = ::open(natif.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        effacement.natif = natif;
        nom = QFile::decodeName("fraise-\xff\xfe.png");
        QVERIFY(nom.contains(QChar::ReplacementCharacter));
    } else if (element == "lien brisé") {
        nom = "perdue.png";
        QVERIFY(QFile::link("/nulle/part/perdue.png", depuis + "/img/perdue.png"));
    } else if (element == "tube nommé") {
        nom = "tube";
        QCOMPARE(::mkfifo(QFile::encodeName(depuis + "/img/tube").constData(), 0644), 0);
    } else {
        // In the data folder, where the backup has a picture.
        nom = "fraise.png";
        QFile::remove(vers + "/img/fraise.png");
        QVERIFY(QFile::link(racine + "/absente.png", vers + "/img/fraise.png"));
    }

    QStringList vues;
    if (dossierFerme && estRoot()) {
        if (Enfant::sansRootImpossible())
            QSKIP("running as root, which lists any folder, and setpriv is missing to drop that right");
        ouvrirATous(racine);
        QFile::setPermissions(depuis + "/img/privé", droitsFerme);
        vues = cliquerCommeNobody(racine);
        QFile::setPermissions(depuis + "/img/privé", QFileDevice::Permissions(0x7777));
        rendreEffacable(racine);
    } else {
        if (dossierFerme)
            QFile::setPermissions(depuis + "/img/privé", droitsFerme);
        vues = cliquerSauvegardeOuRestauration(racine, operation, titre);
        QFile::setPermissions(depuis + "/img/privé", QFileDevice::Permissions(0x7777));
    }

    QCOMPARE(vues.size(), 1);
    const QString ligne = vers + "/img/" + nom + " : " + raison;
    QVERIFY2(vues[0].startsWith(titre + " | ") && vues[0].contains("\n" + ligne), qPrintable(vues[0] + "\nattendu : " + ligne));
    // The rest is copied.
    QCOMPARE(lireFichier(vers + "/bases/aromes.txt"), lireFichier(depuis + "/bases/aromes.txt"));
    if (element == "lien brisé dans les données") {
        QVERIFY(QFileInfo(vers + "/img/fraise.png").isSymLink());
        QVERIFY(!QFileInfo::exists(racine + "/absente.png"));
    }
#endif
}

// Links in an existing "Brumelle_save", or in its place, are replaced by what
// the backup puts there, never followed: the file or folder they point to
// stays as it was.
void TestSauvegarde::liensDansLaSauvegarde_data()
{
    QTest::addColumn<QString>("lien");  // in the backup
    QTest::addColumn<QString>("cible"); // what it points to, in another folder
    QTest::newRow("vers un fichier") << "bases/aromes.txt"
                                     << "notes.txt";
    QTest::newRow("vers un dossier") << "img"
                                     << "photos";
    QTest::newRow("brisé") << "img/fraise.png"
                           << "absente.png";
    QTest::newRow("Brumelle_save lui-même") << ""
                                            << "photos";
}

void TestSauvegarde::liensDansLaSauvegarde()
{
    if (!liensSymboliquesPossibles())
        QSKIP("symbolic links need a Unix system here");
    QFETCH(QString, lien);
    QFETCH(QString, cible);
    DossierApplicationTemporaire application;
    const QString donnees = application.cheminDe("ressources");
    poserDonnees(donnees, aromes("arômes du jour"));
    MaFenetre fenetre;

    QTemporaryDir choisi;
    const QString sauvegarde = choisi.filePath("Brumelle_save");
    poserDonnees(sauvegarde, aromes("arômes d'hier"));
    QTemporaryDir ailleurs;
    ecrireFichier(ailleurs.filePath("notes.txt"), "des notes sans rapport");
    ecrireFichier(ailleurs.filePath("photos/fraise.png"), "une photo sans rapport");
    const QStringList avant = arborescence(ailleurs.path());
    const QString chemin = lien.isEmpty() ? sauvegarde : sauvegarde + "/" + lien;
    QDir(chemin).removeRecursively();
    QFile::remove(chemin);
    QVERIFY(QFile::link(ailleurs.filePath(cible), chemin));

    RepondeurDialogues repondeur;
    repondeur.attendreDialogue(repondreDossier(choisi.path()));
    cliquer(fenetre, "boutonExporter");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(arborescence(ailleurs.path()), avant);
    QCOMPARE(lireFichier(ailleurs.filePath("notes.txt")), QByteArray("des notes sans rapport"));
    QCOMPARE(lireFichier(ailleurs.filePath("photos/fraise.png")), QByteArray("une photo sans rapport"));
    QVERIFY(!QFileInfo(chemin).isSymLink());
    QCOMPARE(arborescence(sauvegarde), arbreDonneesEtImageParDefaut());
    QCOMPARE(lireFichier(sauvegarde + "/bases/aromes.txt"), aromes("arômes du jour"));
    QCOMPARE(lireFichier(sauvegarde + "/img/fraise.png"), QByteArray("image de fraise"));
}

// A read-only file where the copy goes is replaced whole, as the user sees
// it (a child as nobody when the test runs as root): such a file in the
// backup, or in the data folder (a picture imported where the system's copy
// keeps the read-only flag, or one made read-only by hand).
void TestSauvegarde::fichierEnLectureSeule_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("sauvegarde") << "sauvegarde";
    QTest::newRow("restauration") << "restauration";
}

void TestSauvegarde::fichierEnLectureSeule()
{
    QFETCH(QString, operation);
    const bool sauvegarde = operation == "sauvegarde";
    const QString titre = sauvegarde ? QString() : "Restauration terminée";

    const QString dossierEnfant = Enfant::dossierEnfant();
    if (!dossierEnfant.isEmpty()) {
        const QStringList vues = estRoot() ? QStringList{"ERREUR : l'enfant a gardé les droits de root"}
                                           : cliquerSauvegardeOuRestauration(dossierEnfant, operation, titre);
        ecrireFichier(dossierEnfant + "/boites-vues.txt", vues.join("\n----\n").toUtf8());
        return;
    }
#ifndef Q_OS_UNIX
    QSKIP("needs Unix permissions");
#else
    QTemporaryDir dossier;
    const QString racine = dossier.path();
    poserApplication(racine);
    const QString depuis = sauvegarde ? dossierDonnees(racine) : dossierSauvegarde(racine);
    const QString bloque = (sauvegarde ? dossierSauvegarde(racine) : dossierDonnees(racine)) + "/img/fraise.png";
    ecrireFichier(depuis + "/img/fraise.png", "la nouvelle fraise");
    ecrireFichier(bloque, "l'ancienne fraise");

    QStringList vues;
    if (estRoot()) {
        if (Enfant::sansRootImpossible())
            QSKIP("running as root, which writes through read-only files, and setpriv is missing to drop that "
                  "right: the read-only case is NOT tested here");
        ouvrirATous(racine);
        QFile::setPermissions(bloque, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        vues = cliquerCommeNobody(racine);
        rendreEffacable(racine);
    } else {
        QFile::setPermissions(bloque, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        vues = cliquerSauvegardeOuRestauration(racine, operation, titre);
    }

    QCOMPARE(vues.size(), sauvegarde ? 0 : 1);
    if (!sauvegarde)
        QVERIFY2(vues[0].startsWith(titre + " | "), qPrintable(vues[0]));
    QCOMPARE(lireFichier(bloque), QByteArray("la nouvelle fraise"));
#endif
}

QStringList TestSauvegarde::cliquerCommeNobody(const QString& racine)
{
    QDir().mkpath(racine + "/profil");
    ouvrirATous(racine + "/profil");

    Enfant::Limites sansRoot;
    sansRoot.sansRoot = true;
    sansRoot.environnement.insert("HOME", racine + "/profil");
    const QString erreur = Enfant::lancer(
        {QString::fromLatin1(QTest::currentTestFunction()) + ":" + QString::fromUtf8(QTest::currentDataTag())}, racine,
        sansRoot);
    const QByteArray vues = lireFichier(racine + "/boites-vues.txt");
    if (!erreur.isEmpty() || vues == "<absent>")
        return {"ERREUR : l'enfant a échoué :\n" + erreur};
    QFile::remove(racine + "/boites-vues.txt");
    return vues.isEmpty() ? QStringList() : QString::fromUtf8(vues).split("\n----\n");
}

int main(int argc, char* argv[])
{
    // The folder dialogs are Qt's own, so that the test can answer them.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    TestSauvegarde test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_sauvegarde.moc"
