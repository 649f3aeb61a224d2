// Two Brumelle windows on the same data, or another program writing a
// catalogue while a window has it open: no save replaces a file that changed
// since the window read it or last wrote it without asking first, naming the
// file; "Annuler", the default, writes nothing and keeps the changes. A
// change is judged on the content, whatever the file's date says. A second
// start on data already open says so; a lock left by a run that crashed
// does not.
//
// The crashed run is a real one: this executable again, with "--enfant",
// killed once its window is open.

#include "app/Emplacements.h"
#include "app/MaFenetre.h"
#include "app/VerrouDonnees.h"
#include "catalogue/SuiviCatalogue.h"
#include "editing/ModificationsNonEnregistrees.h"
#include "support/AppuiEntree.h"
#include "support/DebloqueurTube.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/Enfant.h"
#include "support/EntreesCatalogue.h"
#include "support/FichierTenuOuvert.h"
#include "support/RepondeurDialogues.h"
#include "support/TexteSurDisque.h"
#include "support/TrouverWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace EntreesCatalogue;
using Changement = SuiviCatalogue::Changement;

namespace {

const char argumentEnfant[] = "--enfant";

const QString fichierAromes = QStringLiteral("ressources/bases/aromes.txt");
const QString titreModification = QStringLiteral("Modification effectuée");
const QString aromesEnregistres = QStringLiteral("Liste d'arômes enregistrée.");
const QString listeAromes = QStringLiteral("la liste d'arômes");

// Three flavours, as another program may write them: a comment, Windows line
// ends and pictures by their full path. What this program writes differs
// from it in every way, so that any save shows.
QByteArray aromesDeDepart(const DossierApplicationTemporaire& dossier)
{
    const QString image = dossier.cheminDe(QStringLiteral("ressources/img/eliquid.png"));
    QByteArray texte = "# mes arômes\n" + arome(1, QStringLiteral("Abricot"), QStringLiteral("Marque"), QStringLiteral("10"), image)
                       + arome(2, QStringLiteral("Banane"), QStringLiteral("Marque"), QStringLiteral("10"), image)
                       + arome(3, QStringLiteral("Cerise"), QStringLiteral("Marque"), QStringLiteral("10"), image);
    return texte.replace("\n", "\r\n");
}

void cliquer(MaFenetre& fenetre, const char* bouton)
{
    trouver<QPushButton>(&fenetre, bouton)->click();
}

// What is at `chemin`: its bytes, or that there is no file.
QByteArray etat(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.exists())
        return QByteArrayLiteral("<absent>");
    if (!info.isFile())
        return QByteArrayLiteral("<pas un fichier>");
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArrayLiteral("<illisible>");
}

} // namespace

class TestCataloguesModifiesAilleurs : public QObject
{
    Q_OBJECT

private slots:
    void deuxFenetres();
    void changementsVus_data();
    void changementsVus();
    void secondeOuverture();
    void verrouAbime_data();
    void verrouAbime();
    void verrouAbimeMaisTenu();
    void verrouFermeAuxAutres();
    void verrouQuiNEstPasUnFichier_data();
    void verrouQuiNEstPasUnFichier();
};

// The story as it went wrong: B removes a flavour and saves, then A, which
// still holds it, edits another one and saves.
void TestCataloguesModifiesAilleurs::deuxFenetres()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(fichierAromes, aromesDeDepart(dossier));
    const QString chemin = dossier.cheminDe(fichierAromes);
    RepondeurDialogues repondeur;
    MaFenetre a;
    repondeur.attendreBoite(VerrouDonnees::titre(), VerrouDonnees::texte(dossier.cheminDe(QStringLiteral("ressources"))),
                            QMessageBox::Warning, QMessageBox::Open);
    MaFenetre b;
    QVERIFY(!b.demarrageInterrompu());

    trouver<QComboBox>(&b, "choixArome")->setCurrentIndex(1);
    cliquer(b, "boutonRetirerArome");
    repondeur.attendreBoite(titreModification, aromesEnregistres, QMessageBox::Information);
    cliquer(b, "boutonSauverAromes");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    const QByteArray deB = dossier.lire(fichierAromes);
    QVERIFY(!deB.contains("Banane"));

    trouver<QComboBox>(&a, "choixArome")->setCurrentIndex(2);
    trouver<QLineEdit>(&a, "nomArome")->setText(QStringLiteral("Cerise noire"));
    repondeur.attendreBoite(titreModification, QStringLiteral("Enregistrez la liste pour conserver les modifications."),
                            QMessageBox::Information);
    cliquer(a, "boutonModifierArome");

    // A's save asks, naming the file; Enter cancels it and writes nothing.
    BoiteVue vue;
    repondeur.attendreDialogue(appuyerSurEntree(&vue));
    cliquer(a, "boutonSauverAromes");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(vue.titre, QStringLiteral("Remplacer un catalogue modifié ?"));
    QCOMPARE(vue.texte,
             QStringLiteral("Le fichier ") + chemin
                 + QStringLiteral(" a été modifié depuis que cette fenêtre l'a lu ou enregistré, par une autre "
                                  "fenêtre de Brumelle ou par un autre programme.\n\nEnregistrer maintenant les 3 "
                                  "entrées de la liste d'arômes remplacera ce fichier : ce qui y a été changé "
                                  "entre-temps sera perdu.\n\nRemplacer ce fichier ?"));
    QCOMPARE(vue.icone, QMessageBox::Warning);
    QCOMPARE(vue.boutons, (QStringList{QStringLiteral("Annuler"), QStringLiteral("Remplacer")}));
    QCOMPARE(vue.parDefaut, QStringLiteral("Annuler"));
    QVERIFY(vue.fermeeParEntree);
    QCOMPARE(dossier.lire(fichierAromes), deB);

    // Closing with "Enregistrer" asks the same; refused, the window stays
    // open with its changes.
    repondeur.attendreBoite(ModificationsNonEnregistrees::titre(), ModificationsNonEnregistrees::texte(true, false, false),
                            QMessageBox::Warning, QMessageBox::Save);
    repondeur.attendreBoite(vue.titre, vue.texte, QMessageBox::Warning, QMessageBox::Cancel);
    QVERIFY(!a.close());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(dossier.lire(fichierAromes), deB);

    // Agreed: A's list replaces the file. A wrote it last: its next save
    // asks nothing; B's now does.
    repondeur.attendreBoite(vue.titre, vue.texte, QMessageBox::Warning, QMessageBox::Yes);
    repondeur.attendreBoite(titreModification, aromesEnregistres, QMessageBox::Information);
    cliquer(a, "boutonSauverAromes");
    repondeur.attendreBoite(titreModification, aromesEnregistres, QMessageBox::Information);
    cliquer(a, "boutonSauverAromes");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    const QByteArray deA = dossier.lire(fichierAromes);
    QVERIFY(deA.contains(texteSurDisque("\n[NOM]=Cerise noire\n")));
    QVERIFY(deA.contains(texteSurDisque("\n[NOM]=Banane\n")));

    repondeur.attendreBoite(vue.titre, SuiviCatalogue::texteQuestion(Changement::Modifie, chemin, listeAromes, 2),
                            QMessageBox::Warning, QMessageBox::Cancel);
    cliquer(b, "boutonSauverAromes");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(dossier.lire(fichierAromes), deA);
    QVERIFY(a.close());
    QVERIFY(b.close());
}

void TestCataloguesModifiesAilleurs::changementsVus_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("changement");

    QTest::newRow("même taille, même date") << true << "réécrire" << int(Changement::Modifie);
    QTest::newRow("date seule") << true << "toucher" << int(Changement::Aucun);
    QTest::newRow("réécrit par cette fenêtre") << true << "enregistrer" << int(Changement::Aucun);
    QTest::newRow("créé") << false << "créer" << int(Changement::Apparu);
    QTest::newRow("supprimé") << true << "supprimer" << int(Changement::Disparu);
    QTest::newRow("dossier à sa place") << true << "dossier" << int(Changement::Illisible);
}

// What happens to the file between start-up and a save, and whether the
// save asks, in which words. Refused, nothing is written.
void TestCataloguesModifiesAilleurs::changementsVus()
{
    QFETCH(bool, present);
    QFETCH(QString, action);
    QFETCH(int, changement);

    DossierApplicationTemporaire dossier;
    const QString chemin = dossier.cheminDe(fichierAromes);
    const QByteArray depart = aromesDeDepart(dossier);
    if (present)
        dossier.ecrire(fichierAromes, depart);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    const int entrees = present ? 3 : 0;

    if (action == QStringLiteral("réécrire") || action == QStringLiteral("toucher")) {
        const QDateTime date = QFileInfo(chemin).lastModified();
        if (action == QStringLiteral("réécrire"))
            dossier.ecrire(fichierAromes, QByteArray(depart).replace("Banane", "Banana"));
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::ReadWrite));
        QVERIFY(fichier.setFileTime(action == QStringLiteral("toucher") ? date.addSecs(3600) : date,
                                    QFileDevice::FileModificationTime));
        fichier.close();
        QCOMPARE(QFileInfo(chemin).size(), qint64(depart.size()));
    } else if (action == QStringLiteral("enregistrer")) {
        repondeur.attendreBoite(titreModification, aromesEnregistres, QMessageBox::Information);
        cliquer(fenetre, "boutonSauverAromes");
        QVERIFY(dossier.lire(fichierAromes) != depart);
    } else if (action == QStringLiteral("créer")) {
        dossier.ecrire(fichierAromes, arome(1, QStringLiteral("Datte")));
    } else if (action == QStringLiteral("supprimer")) {
        QVERIFY(QFile::remove(chemin));
    } else if (action == QStringLiteral("dossier")) {
        QVERIFY(QFile::remove(chemin));
        QVERIFY(QDir().mkpath(chemin));
    }
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    const QByteArray avant = etat(chemin);

    if (changement == int(Changement::Aucun)) {
        repondeur.attendreBoite(titreModification, aromesEnregistres, QMessageBox::Information);
        cliquer(fenetre, "boutonSauverAromes");
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        QVERIFY(dossier.lire(fichierAromes).startsWith(texteSurDisque("[NUMERO]=1\n[NOM]=Abricot\n")));
        return;
    }
    repondeur.attendreBoite(SuiviCatalogue::titreQuestion(),
                            SuiviCatalogue::texteQuestion(Changement(changement), chemin, listeAromes, entrees),
                            QMessageBox::Warning, QMessageBox::Cancel);
    cliquer(fenetre, "boutonSauverAromes");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(etat(chemin), avant);
}

// A window holds the data while it runs, here in another process: a second
// start asks, "Quitter" by default. Once that process is killed, its lock
// left behind, the next start says nothing.
void TestCataloguesModifiesAilleurs::secondeOuverture()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(fichierAromes, aromesDeDepart(dossier));
    const QString donnees = dossier.cheminDe(QStringLiteral("ressources"));

    QProcess enfant;
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    enfant.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(argumentEnfant), dossier.chemin()});
    QVERIFY(enfant.waitForReadyRead(60000));
    // A Windows console writes its line end as CR LF.
    QCOMPARE(enfant.readLine().trimmed(), QByteArray("ouverte"));

    {
        RepondeurDialogues repondeur;
        BoiteVue vue;
        repondeur.attendreDialogue(appuyerSurEntree(&vue));
        MaFenetre seconde;
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        QVERIFY(seconde.demarrageInterrompu());
        QCOMPARE(vue.titre, QStringLiteral("Brumelle est déjà ouvert"));
        QCOMPARE(vue.texte, QStringLiteral("Brumelle est déjà ouvert sur le dossier de données ") + donnees
                                + QStringLiteral(".\n\nDeux fenêtres sur les mêmes données peuvent enregistrer "
                                                 "l'une par-dessus l'autre ; avant de remplacer un catalogue que "
                                                 "l'autre fenêtre a modifié, Brumelle vous le demandera.\n\n"
                                                 "Ouvrir quand même une seconde fenêtre ?"));
        QCOMPARE(vue.boutons, (QStringList{QStringLiteral("Ouvrir quand même"), QStringLiteral("Quitter")}));
        QCOMPARE(vue.parDefaut, QStringLiteral("Quitter"));
        QVERIFY(vue.fermeeParEntree);
    }
    {
        RepondeurDialogues repondeur;
        repondeur.attendreBoite(VerrouDonnees::titre(), VerrouDonnees::texte(donnees), QMessageBox::Warning,
                                QMessageBox::Open);
        MaFenetre seconde;
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        QVERIFY(!seconde.demarrageInterrompu());
        // Nothing of it lies in the data folder, which a backup copies.
        QCOMPARE(QDir(donnees).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("bases"), QStringLiteral("img")}));
    }

    enfant.kill();
    QVERIFY(enfant.waitForFinished(60000));
    QVERIFY(QFileInfo::exists(VerrouDonnees::chemin()));
    {
        RepondeurDialogues repondeur;
        MaFenetre fenetre;
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        QVERIFY(!fenetre.demarrageInterrompu());
    }
    // A window that goes takes its lock with it.
    QVERIFY(!QFileInfo::exists(VerrouDonnees::chemin()));
}

void TestCataloguesModifiesAilleurs::verrouAbime_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("vide") << QByteArray();
    QTest::newRow("octets NUL") << QByteArray(4096, '\0');
    QTest::newRow("sans numéro de processus") << QByteArray("Brumelle\nmachine\n");
    QTest::newRow("numéro nul") << QByteArray("0\nBrumelle\nmachine\n");
    QTest::newRow("une seule ligne de 1 Mio") << QByteArray(1 << 20, 'x');
#ifdef Q_OS_UNIX
    QTest::newRow("lien vers rien") << QByteArray("<lien>");
#endif
}

// A lock that names no process (what a power cut, or a disk that filled
// up, can leave) cannot be shown to belong to a running window: the start
// takes it over without a word, and holds it.
void TestCataloguesModifiesAilleurs::verrouAbime()
{
    QFETCH(QByteArray, contenu);
    DossierApplicationTemporaire dossier;
    dossier.ecrire(fichierAromes, aromesDeDepart(dossier));
    const QString verrou = VerrouDonnees::chemin();
    if (contenu == "<lien>")
        QVERIFY(QFile::link(dossier.cheminDe(QStringLiteral("nulle-part")), verrou));
    else
        dossier.ecrire(QStringLiteral("Brumelle.lock"), contenu);

    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(!fenetre.demarrageInterrompu());
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixArome")->count(), 3);
    QLockFile autre(verrou);
    QVERIFY(!autre.tryLock(0));
    qint64 processus = 0;
    QVERIFY(autre.getLockInfo(&processus, nullptr, nullptr));
    QCOMPARE(processus, QCoreApplication::applicationPid());
}

// A damaged lock that a running process still holds open (on Unix its
// flock, on Windows its file opened without sharing) is that process's: the
// start asks as for any window already open.
void TestCataloguesModifiesAilleurs::verrouAbimeMaisTenu()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(fichierAromes, aromesDeDepart(dossier));
    const QString donnees = dossier.cheminDe(QStringLiteral("ressources"));
    dossier.ecrire(QStringLiteral("Brumelle.lock"), QByteArray());
#ifdef Q_OS_UNIX
    const int descripteur = ::open(QFile::encodeName(VerrouDonnees::chemin()).constData(), O_RDWR);
    QVERIFY(descripteur >= 0);
    QCOMPARE(::flock(descripteur, LOCK_EX | LOCK_NB), 0);
#else
    FichierTenuOuvert tenu(VerrouDonnees::chemin());
    QVERIFY(tenu.tient());
#endif
    {
        RepondeurDialogues repondeur;
        repondeur.attendreBoite(VerrouDonnees::titre(), VerrouDonnees::texte(donnees), QMessageBox::Warning,
                                QMessageBox::Close);
        MaFenetre fenetre;
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        QVERIFY(fenetre.demarrageInterrompu());
    }
    QVERIFY(QFileInfo(VerrouDonnees::chemin()).isFile());
#ifdef Q_OS_UNIX
    ::close(descripteur);
#endif
}

// A lock this user may not read (another user's window, its lock closed to
// others) may be a running window's: it is not taken over, and the start
// asks as for any window already open. As root, who reads every file, the
// start is made by a child without root's rights.
void TestCataloguesModifiesAilleurs::verrouFermeAuxAutres()
{
#ifndef Q_OS_UNIX
    QSKIP("a lock closed to other users is made with Unix permissions");
#else
    const auto ouvrirSurLeVerrou = [](const QString& application) {
        RepondeurDialogues repondeur;
        repondeur.attendreBoite(VerrouDonnees::titre(),
                                VerrouDonnees::texte(application + QStringLiteral("/ressources")),
                                QMessageBox::Warning, QMessageBox::Close);
        MaFenetre fenetre;
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        QVERIFY(fenetre.demarrageInterrompu());
    };
    const QString racineEnfant = Enfant::dossierEnfant();
    if (!racineEnfant.isEmpty()) {
        Emplacements::redirigerDossierApplication(racineEnfant);
        ouvrirSurLeVerrou(racineEnfant);
        return;
    }

    DossierApplicationTemporaire dossier;
    dossier.ecrire(fichierAromes, aromesDeDepart(dossier));
    const QString verrou = VerrouDonnees::chemin();
    QLockFile tenu(verrou);
    QVERIFY(tenu.tryLock(0));
    if (Enfant::estRoot()) {
        if (Enfant::sansRootImpossible())
            QSKIP("running as root, who reads every file, and setpriv is missing to drop that right");
        // The folder open to all, so that nothing but the lock's own rights
        // keeps it in place; the lock closed to all but its owner.
        QVERIFY(QFile::setPermissions(dossier.chemin(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                            | QFileDevice::WriteOther | QFileDevice::ExeOther));
        QVERIFY(QFile::setPermissions(verrou, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        Enfant::Limites sansRoot;
        sansRoot.sansRoot = true;
        const QString erreur = Enfant::lancer({QStringLiteral("verrouFermeAuxAutres")}, dossier.chemin(), sansRoot);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    } else {
        QVERIFY(QFile::setPermissions(verrou, QFileDevice::Permissions()));
        ouvrirSurLeVerrou(dossier.chemin());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QFile::setPermissions(verrou, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    // Still this process's lock.
    qint64 processus = 0;
    QVERIFY(tenu.getLockInfo(&processus, nullptr, nullptr));
    QCOMPARE(processus, QCoreApplication::applicationPid());
#endif
}

void TestCataloguesModifiesAilleurs::verrouQuiNEstPasUnFichier_data()
{
    QTest::addColumn<QString>("genre");
    QTest::newRow("dossier") << QStringLiteral("un dossier");
#ifdef Q_OS_UNIX
    QTest::newRow("tube nommé") << QStringLiteral("un tube nommé");
#endif
}

// A folder or a named pipe at the lock's name is no running window's lock:
// the start says so, naming it, and opens without a lock. Opening the pipe
// would wait for a writer for ever (the guard lets it go after a few
// seconds, and the test fails).
void TestCataloguesModifiesAilleurs::verrouQuiNEstPasUnFichier()
{
    QFETCH(QString, genre);
    DossierApplicationTemporaire dossier;
    dossier.ecrire(fichierAromes, aromesDeDepart(dossier));
    const QString verrou = VerrouDonnees::chemin();
    if (genre == QLatin1String("un dossier")) {
        QVERIFY(QDir().mkpath(verrou));
    } else {
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(verrou).constData(), 0600), 0);
#endif
    }
    DebloqueurTube debloqueur(genre == QLatin1String("un tube nommé") ? verrou : QString());

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(VerrouDonnees::titreInutilisable(), VerrouDonnees::texteInutilisable(verrou, genre),
                            QMessageBox::Warning);
    MaFenetre fenetre;
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(!debloqueur.aDuDebloquer());
    QVERIFY(!fenetre.demarrageInterrompu());
    QCOMPARE(trouver<QComboBox>(&fenetre, "choixArome")->count(), 3);
    QCOMPARE(VerrouDonnees::texteInutilisable(QStringLiteral("/d/Brumelle.lock"), genre),
             QStringLiteral("À la place du fichier ") + QDir::toNativeSeparators(QStringLiteral("/d/Brumelle.lock"))
                 + QStringLiteral(", qui signale qu'une fenêtre de Brumelle a ces données ouvertes, il y a ") + genre
                 + QStringLiteral(".\n\nBrumelle s'ouvre quand même, mais une seconde fenêtre ouverte sur les mêmes "
                                  "données ne sera pas prévenue. Retirez ")
                 + genre + QStringLiteral(" pour retrouver cette protection."));
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], argumentEnfant) == 0) {
        // A window open on the given folder, until the process is killed.
        Emplacements::redirigerDossierApplication(application.arguments().at(2));
        MaFenetre fenetre;
        if (fenetre.demarrageInterrompu())
            return 2;
        std::fputs("ouverte\n", stdout);
        std::fflush(stdout);
        std::getchar();
        return 0;
    }

    TestCataloguesModifiesAilleurs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_catalogues_modifies_ailleurs.moc"
