// Every write of the program, under the faults a disk can show: the target
// folder missing, a folder where the file goes, a disk that fills up half-way
// through a file, a file or folder the user may not write to, and on Windows
// a file that another program holds open. After each, the user has been
// told, what was on disk before is still there, whole, and no success was
// announced.
//
// Full disks and permissions are real: the write runs in a child process,
// this same executable started again (support/Enfant), under a file size
// limit (`ulimit -f`, the signal it raises ignored, so that writes come back
// short), or without root's rights (`setpriv` to the user nobody: root writes
// through read-only files). The child opens the window or dialog, makes the
// write, answers and checks the boxes; this side lays the files before and
// checks them after. Where the tests run as root on Linux, the disk is also
// really full: the folder written to is moved onto a small tmpfs filled to
// the last byte, mounted in a mount namespace of this test's own.
//
// What test_fichiers_catalogue, test_demarrage, test_fermeture,
// test_options, test_etiquette_sortie and test_sauvegarde already hold is not
// repeated here: each table has the
// faults they leave open, and one row without fault showing that the write
// does change the files when it can.

#include "app/Emplacements.h"
#include "app/FenOptions.h"
#include "app/MaFenetre.h"
#include "app/MessagesParametres.h"
#include "catalogue/SuiviCatalogue.h"
#include "editing/FenAddArome.h"
#include "support/Enfant.h"
#include "support/FichierTenuOuvert.h"
#include "support/Fichiers.h"
#include "support/ImagesHostiles.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"
#include "support/ValeursAjoutArome.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#endif

namespace {

// How a write is made to fail.
const QString sansPanne = QStringLiteral("sans panne");
const QString dossierAbsent = QStringLiteral("dossier absent");
const QString cibleDossier = QStringLiteral("un dossier à la place du fichier");
const QString disquePlein = QStringLiteral("disque plein");
const QString tmpfsPlein = QStringLiteral("tmpfs plein");
const QString fichierLectureSeule = QStringLiteral("fichier en lecture seule");
const QString dossierLectureSeule = QStringLiteral("dossier en lecture seule");
// Windows only: the file the write replaces is open in another program,
// which shares it with no one (see FichierTenuOuvert).
const QString fichierTenuOuvert = QStringLiteral("fichier tenu ouvert");

// The rows of a write's table: the faults of every platform, then Windows'.
QStringList pannes(std::initializer_list<QString> communes)
{
    QStringList liste(communes);
#ifdef Q_OS_WIN
    liste << fichierTenuOuvert;
#endif
    return liste;
}

bool lectureSeule(const QString& panne)
{
    return panne == fichierLectureSeule || panne == dossierLectureSeule;
}

bool plusDePlace(const QString& panne)
{
    return panne == disquePlein || panne == tmpfsPlein;
}

using Enfant::estRoot;

// ---- Files -----------------------------------------------------------------

// What a write must leave as it was below `racine`. Qt's own settings and
// caches in the profile, which the file dialogs may write, are none of the
// program's files.
QMap<QString, QByteArray> etat(const QString& racine)
{
    return instantaneDossier(racine, QStringLiteral("profil/."));
}

QString differences(const QMap<QString, QByteArray>& avant, const QMap<QString, QByteArray>& apres)
{
    QStringList lignes;
    for (auto it = avant.cbegin(); it != avant.cend(); ++it)
        if (!apres.contains(it.key()))
            lignes << QStringLiteral("disparu : ") + it.key();
        else if (apres.value(it.key()) != it.value())
            lignes << QStringLiteral("changé : ") + it.key();
    for (auto it = apres.cbegin(); it != apres.cend(); ++it)
        if (!avant.contains(it.key()))
            lignes << QStringLiteral("apparu : ") + it.key();
    return lignes.join(QLatin1Char('\n'));
}

void permissions(const QString& chemin, QFileDevice::Permissions droits)
{
    if (!QFile::setPermissions(chemin, droits))
        qFatal("cannot set the permissions of %s", qPrintable(chemin));
}

const QFileDevice::Permissions lectureExecution = QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther;
const QFileDevice::Permissions tousDroits = lectureExecution | QFileDevice::WriteOwner
                                            | QFileDevice::WriteGroup | QFileDevice::WriteOther;
const QFileDevice::Permissions lecture = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// A folder and everything below it, read-only for everyone.
void toutEnLectureSeule(const QString& dossier)
{
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        permissions(it.filePath(), it.fileInfo().isDir() ? lectureExecution : lecture);
    }
    permissions(dossier, lectureExecution);
}

// Everything writable again by its owner, so that the temporary folder can
// go whoever runs the tests.
void rendreEffacable(const QString& racine)
{
    QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        QFile::setPermissions(it.filePath(), it.fileInfo().permissions() | QFileDevice::WriteOwner);
    }
}

// ---- The fixture -------------------------------------------------------------
//
//   <racine>/application/               the program's folder: PARAM.INI, ressources/
//   <racine>/choix/fraise.png           a picture to import
//   <racine>/profil/Pictures/Brumelle/exports/   where labels go
//   <racine>/choisi/Brumelle_save/      a backup

const QString nomArome = QStringLiteral("Fraise des bois");

QString application(const QString& racine) { return racine + QStringLiteral("/application"); }
QString donnees(const QString& racine) { return application(racine) + QStringLiteral("/ressources"); }
QString catalogueAromes(const QString& racine) { return donnees(racine) + QStringLiteral("/bases/aromes.txt"); }
QString dossierImages(const QString& racine) { return donnees(racine) + QStringLiteral("/img/"); }
QString imageChoisie(const QString& racine) { return racine + QStringLiteral("/choix/fraise.png"); }
QString exports(const QString& racine) { return racine + QStringLiteral("/profil/Pictures/Brumelle/exports"); }
QString etiquette(const QString& racine) { return exports(racine) + QLatin1Char('/') + nomArome + QStringLiteral(".jpg"); }
QString choisi(const QString& racine) { return racine + QStringLiteral("/choisi"); }
QString sauvegarde(const QString& racine) { return choisi(racine) + QStringLiteral("/Brumelle_save"); }

// The files the first start lays in the program's folder.
QString parametres(const QString& racine) { return application(racine) + QStringLiteral("/PARAM.INI"); }
QString imageParDefaut(const QString& racine) { return dossierImages(racine) + QStringLiteral("eliquid.png"); }

// The options file, in a folder that is not there for `dossierAbsent`.
QString dossierParametres(const QString& racine, const QString& panne)
{
    return panne == dossierAbsent ? racine + QStringLiteral("/absent") : application(racine);
}

// A flavour catalogue of some kilobytes, longer than what the file size limit
// lets through, and written in a form that a save would change (a note line
// that the loader skips), so that an unchanged file means an untouched one.
QByteArray aromesDeDepart(const QString& marque)
{
    QByteArray texte = "# notes de " + marque.toUtf8() + "\n\n";
    for (int i = 1; i <= 30; ++i)
        texte += QStringLiteral("[NUMERO]=%1\n[NOM]=%2 %1\n[FABRICANT]=%3\n[POURCENTAGE]=10\n"
                                "[IMAGE]=eliquid.png\n[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=4\n\n")
                     .arg(i)
                     .arg(i == 1 ? nomArome : QStringLiteral("Arôme"), marque)
                     .toUtf8();
    return texte;
}

// A readable PNG of some kilobytes whatever its picture (bytes after its end
// are ignored by readers), marked with `marque`.
QByteArray pngVolumineux(const QSize& taille, const QString& marque)
{
    return ImagesHostiles::png(taille) + QByteArray(4096, 'x') + marque.toUtf8();
}

void poserDonnees(const QString& dossier, const QString& marque)
{
    ecrireFichier(dossier + QStringLiteral("/bases/aromes.txt"), aromesDeDepart(marque));
    ecrireFichier(dossier + QStringLiteral("/bases/bases.txt"),
                  "[NUMERO]=0\n[NOM]=Base " + marque.toUtf8() + "\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n\n");
    ecrireFichier(dossier + QStringLiteral("/bases/alcools.txt"),
                  "[NOM]=Menthol " + marque.toUtf8() + "\n[POURCENTAGE]=5\n[0STOCK]=0\n[COMMANDE]=0\n\n");
    ecrireFichier(dossier + QStringLiteral("/img/eliquid.png"), ImagesHostiles::png(QSize(64, 64)));
    ecrireFichier(dossier + QStringLiteral("/img/fraise.png"), pngVolumineux(QSize(30, 20), marque));
}

// The program's folder as every write finds it: options, the three
// catalogues, pictures; a picture to import, a label saved before, a backup.
void poserInstallation(const QString& racine)
{
    ecrireFichier(application(racine) + QStringLiteral("/PARAM.INI"),
                  "[QUANTITE]=45\r\n\r\n[VOLGOUTTE]=0.05\r\n\r\n[AFFICHAGE AROME]=1\r\n");
    poserDonnees(donnees(racine), QStringLiteral("actuelle"));
    ecrireFichier(imageChoisie(racine), pngVolumineux(QSize(32, 24), QStringLiteral("choisie")));
    ecrireFichier(etiquette(racine), "une étiquette enregistrée avant");
    poserDonnees(sauvegarde(racine), QStringLiteral("sauvegardée"));
}

// ---- A small file system that is full --------------------------------------

// The folder that the write `ecriture` writes into, put on a full tmpfs for
// the rows `tmpfsPlein`.
QString dossierDeLEcriture(const QString& ecriture, const QString& racine)
{
    if (ecriture == QLatin1String("catalogue"))
        return donnees(racine) + QStringLiteral("/bases");
    if (ecriture == QLatin1String("import"))
        return donnees(racine) + QStringLiteral("/img");
    if (ecriture == QLatin1String("etiquette"))
        return exports(racine);
    if (ecriture == QLatin1String("sauvegarde"))
        return choisi(racine);
    // The options, and the restore with the copy kept aside.
    return application(racine);
}

// Moves what `dossier` holds onto a small tmpfs mounted on it, then fills
// that tmpfs to the last byte. Linux, root, and a mount namespace of the
// test's own (so that nothing shows outside the test).
bool monterTmpfsPlein(const QString& dossier)
{
#ifdef Q_OS_LINUX
    const QString surDisque = dossier + QStringLiteral(".sur-disque");
    if (!QDir().rename(dossier, surDisque) || !QDir().mkpath(dossier)
        || mount("tmpfs", QFile::encodeName(dossier).constData(), "tmpfs", 0, "size=512k,mode=0755") != 0)
        return false;
    QDirIterator it(surDisque, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString cible = dossier + it.filePath().mid(surDisque.size());
        if (it.fileInfo().isDir() ? !QDir().mkpath(cible) : !QFile::copy(it.filePath(), cible))
            return false;
    }
    QDir(surDisque).removeRecursively();

    QFile remplissage(dossier + QStringLiteral("/.remplissage"));
    if (!remplissage.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bloc(4096, 'r');
    while (remplissage.write(bloc) == bloc.size()) {
    }
    // What a last short write left: one byte at a time.
    while (remplissage.write("r", 1) == 1) {
    }
    return true;
#else
    Q_UNUSED(dossier);
    return false;
#endif
}

void demonter(const QString& dossier)
{
#ifdef Q_OS_LINUX
    umount2(QFile::encodeName(dossier).constData(), MNT_DETACH);
#else
    Q_UNUSED(dossier);
#endif
}

// ---- The writes, as the user makes them ----------------------------------------

// Answers a file or folder dialog with `chemin`.
std::function<void(QWidget*)> choisirDansLeDialogue(const QString& chemin, bool dossier)
{
    return [chemin, dossier](QWidget* w) {
        auto* fichiers = qobject_cast<QFileDialog*>(w);
        if (!fichiers) {
            w->close();
            return;
        }
        if (dossier)
            fichiers->setDirectory(chemin);
        else
            fichiers->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chemin);
        // Accepted from the dialog's own loop, once this answer has returned:
        // the question it may ask (a name already taken) is answered in turn.
        QMetaObject::invokeMethod(fichiers, "accept", Qt::QueuedConnection);
    };
}

// The cause that a copy names for `panne`, in its words.
QString causeAttendue(const QString& panne)
{
    if (panne == disquePlein)
        return QStringLiteral("(fichier trop grand pour ce disque)"); // the file size limit
    if (panne == tmpfsPlein)
        return QStringLiteral("(disque plein)");
    if (panne == fichierTenuOuvert)
        return QStringLiteral("(fichier utilisé par un autre programme)");
    return QStringLiteral("(accès refusé)");
}

// The file that the write `ecriture` replaces, which another program holds
// open in the rows `fichierTenuOuvert`.
QString fichierRemplace(const QString& ecriture, const QString& racine)
{
    if (ecriture == QLatin1String("options"))
        return application(racine) + QStringLiteral("/PARAM.INI");
    if (ecriture == QLatin1String("import"))
        return dossierImages(racine) + QStringLiteral("fraise.png");
    if (ecriture == QLatin1String("etiquette"))
        return etiquette(racine);
    if (ecriture == QLatin1String("sauvegarde"))
        return sauvegarde(racine) + QStringLiteral("/bases/aromes.txt");
    return catalogueAromes(racine);
}

// Makes the write `ecriture` on the fixture under `racine`, broken by `panne`
// (laid beforehand), and checks the boxes it shows. Empty when every box was
// the one expected.
QString ecrireEtVerifierLesBoites(const QString& ecriture, const QString& panne, const QString& racine)
{
    const bool echec = panne != sansPanne;
    // The program's folder and the user's profile point into the fixture
    // for the time of the write.
    struct Emplacement
    {
        const QByteArray home = qgetenv("HOME");
        const QByteArray profil = qgetenv("USERPROFILE");
        const bool avaitProfil = qEnvironmentVariableIsSet("USERPROFILE");
        Emplacement(const QString& dossierApplication, const QString& racine)
        {
            Emplacements::redirigerDossierApplication(dossierApplication);
            qunsetenv("USERPROFILE");
            qputenv("HOME", QFile::encodeName(racine + QStringLiteral("/profil")));
        }
        ~Emplacement()
        {
            Emplacements::redirigerDossierApplication(QString());
            qputenv("HOME", home);
            if (avaitProfil)
                qputenv("USERPROFILE", profil);
        }
    } emplacement(ecriture == QLatin1String("options") ? dossierParametres(racine, panne) : application(racine),
                  racine);

    // The other program opens the file once the program is up, just before
    // the write, and keeps it open until the write is over.
    std::unique_ptr<FichierTenuOuvert> tenu;
    const auto tenirOuvert = [&] {
        if (panne == fichierTenuOuvert)
            tenu.reset(new FichierTenuOuvert(fichierRemplace(ecriture, racine)));
    };

    RepondeurDialogues repondeur;
    if (ecriture == QLatin1String("catalogue")) {
        MaFenetre fenetre;
        // A file held open with its reading shared with no one can no longer
        // be compared with what this window read: the save asks first, and
        // the write agreed to fails.
        if (panne == fichierTenuOuvert)
            repondeur.attendreBoite(SuiviCatalogue::titreQuestion(),
                                    SuiviCatalogue::texteQuestion(SuiviCatalogue::Changement::Illisible, catalogueAromes(racine),
                                                                  QStringLiteral("la liste d'arômes"),
                                                                  fenetre.findChild<QComboBox*>(QStringLiteral("choixArome"))->count()),
                                    QMessageBox::Warning, QMessageBox::Yes);
        if (echec)
            repondeur.attendreBoite(QString(),
                                    QStringLiteral("Modification non prise en compte, vérifier l'accès au fichier ")
                                        + catalogueAromes(racine),
                                    QMessageBox::Critical);
        else
            repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                                    QStringLiteral("Liste d'arômes enregistrée."), QMessageBox::Information);
        tenirOuvert();
        trouver<QPushButton>(&fenetre, "boutonSauverAromes")->click();
    } else if (ecriture == QLatin1String("options")) {
        const QString chemin = dossierParametres(racine, panne) + QStringLiteral("/PARAM.INI");
        FenOptions options(30, 0.025f, 0, nullptr);
        if (panne == dossierAbsent)
            repondeur.attendreBoite(QStringLiteral("Fichier introuvable"),
                                    QStringLiteral("Le fichier ") + chemin
                                        + QStringLiteral(" n'a pas été trouvé.\nCréation d'un fichier PARAM.INI par défaut."),
                                    QMessageBox::Information);
        if (echec)
            repondeur.attendreBoite(QStringLiteral("Fichier illisible"),
                                    QStringLiteral("Le fichier ") + chemin
                                        + QStringLiteral(" n'est pas accessible.\nSortie de l'application."),
                                    QMessageBox::Warning);
        else
            repondeur.attendreBoite(QStringLiteral("Modifications effectuées"),
                                    QStringLiteral("Vous devez relancer le programme afin de prendre en compte les modifications."),
                                    QMessageBox::Information);
        tenirOuvert();
        options.enregistrer();
    } else if (ecriture == QLatin1String("import")) {
        ValeursAjoutArome valeurs(dossierImages(racine));
        const QScopedPointer<FenAddArome> ajout(valeurs.creerDialogue());
        FenAddArome& dialogue = *ajout;
        const QString& image = valeurs.image;
        const QString imageAvant = image;
        const QString titre = QStringLiteral("Ajout d'un arôme");
        if (QFileInfo(dossierImages(racine) + QStringLiteral("fraise.png")).isFile())
            repondeur.attendreBoite(titre, QStringLiteral("Le fichier existe déjà. Voulez vous le remplacer ?"),
                                    QMessageBox::Warning, QMessageBox::Yes);
        if (echec)
            repondeur.attendreBoite(titre,
                                    QStringLiteral("Le fichier image ") + imageChoisie(racine)
                                        + QStringLiteral(" n'a pas pu être copié dans le dossier des images ")
                                        + dossierImages(racine) + QLatin1Char('.'),
                                    QMessageBox::Critical);
        tenirOuvert();
        dialogue.importerImageChoisie(imageChoisie(racine));
        // A failed import leaves the flavour's picture as it was.
        const QString imageAttendue = echec ? imageAvant : dossierImages(racine) + QStringLiteral("fraise.png");
        if (image != imageAttendue)
            return QStringLiteral("image de l'arôme : %1 au lieu de %2").arg(image, imageAttendue);
    } else if (ecriture == QLatin1String("premier demarrage")) {
        // Everything is said before the window shows, each file named with
        // its cause in a box of its own; the default picture is not then
        // reported again as missing when the flavours that use it show.
        repondeur.attendreBoite(QStringLiteral("Fichier introuvable"),
                                QStringLiteral("Le fichier ") + parametres(racine)
                                    + QStringLiteral(" n'a pas été trouvé.\nCréation d'un fichier PARAM.INI par défaut."),
                                QMessageBox::Information);
        const auto nonCree = [&](const QString& chemin, const QString& consequence) {
            repondeur.attendreBoite(titreFichierNonCree(),
                                    QStringLiteral("Le fichier ") + QDir::toNativeSeparators(chemin)
                                        + QStringLiteral(" n'a pas pu être créé ") + causeAttendue(panne)
                                        + QStringLiteral(".\n") + consequence,
                                    QMessageBox::Critical);
        };
        // PARAM.INI, smaller than the file size limit, is cut off by a full
        // tmpfs only.
        if (panne == tmpfsPlein)
            nonCree(parametres(racine), consequenceParametresNonCrees());
        if (echec)
            nonCree(imageParDefaut(racine), consequenceImageNonCreee());
        MaFenetre fenetre;
        if (fenetre.demarrageInterrompu())
            return QStringLiteral("le démarrage s'est arrêté\n") + repondeur.rapport();
    } else if (ecriture == QLatin1String("etiquette")) {
        MaFenetre fenetre;
        repondeur.attendreDialogue(choisirDansLeDialogue(etiquette(racine), false));
        // The file dialog's own question: the name is taken.
        repondeur.attendreBoiteCommencant(QStringLiteral("Enregistrer l'étiquette"), nomArome + QStringLiteral(".jpg"),
                                          QMessageBox::Warning, QMessageBox::Yes);
        if (echec)
            repondeur.attendreBoite(QString(),
                                    QStringLiteral("Étiquette non enregistrée, vérifier l'accès au fichier ")
                                        + etiquette(racine),
                                    QMessageBox::Critical);
        tenirOuvert();
        trouver<QPushButton>(&fenetre, "boutonEnregistrer")->click();
    } else if (ecriture == QLatin1String("sauvegarde")) {
        MaFenetre fenetre;
        repondeur.attendreDialogue(choisirDansLeDialogue(choisi(racine), true));
        if (echec)
            repondeur.attendreBoiteCommencant(QStringLiteral("Sauvegarde incomplète"),
                                              QStringLiteral("Ces éléments n'ont pas pu être copiés dans ")
                                                  + sauvegarde(racine) + QStringLiteral(" :\n"),
                                              QMessageBox::Critical);
        tenirOuvert();
        trouver<QPushButton>(&fenetre, "boutonExporter")->click();
    } else if (ecriture == QLatin1String("restauration")) {
        MaFenetre fenetre;
        repondeur.attendreDialogue(choisirDansLeDialogue(sauvegarde(racine), true));
        if (!echec)
            repondeur.attendreBoiteCommencant(QStringLiteral("Restauration terminée"), QStringLiteral("Le dossier "),
                                              QMessageBox::Information);
        else if (plusDePlace(panne) || panne == fichierTenuOuvert)
            // Not even the copy kept aside fits, or a file of the data cannot
            // be read to be kept aside: nothing is restored.
            repondeur.attendreBoiteCommencant(QStringLiteral("Restauration annulée"),
                                              QStringLiteral("Le dossier des données n'a pas pu être mis de côté dans "),
                                              QMessageBox::Critical);
        else
            repondeur.attendreBoiteCommencant(QStringLiteral("Restauration incomplète"),
                                              QStringLiteral("Ces éléments n'ont pas pu être restaurés dans ")
                                                  + donnees(racine) + QStringLiteral(" :\n"),
                                              QMessageBox::Critical);
        tenirOuvert();
        trouver<QPushButton>(&fenetre, "boutonRestaurer")->click();
    }
    if (panne == fichierTenuOuvert && !(tenu && tenu->tient()))
        return QStringLiteral("le fichier n'a pas pu être tenu ouvert : ") + fichierRemplace(ecriture, racine);
    if (!repondeur.toutEstRepondu())
        return repondeur.rapport();
    if (echec && (ecriture == QLatin1String("sauvegarde") || ecriture == QLatin1String("restauration"))) {
        // The copy's box says why, as the system told it.
        const QString cause = causeAttendue(panne);
        const QString boite = repondeur.boitesVues().value(0);
        if (!boite.contains(cause))
            return QStringLiteral("la boîte ne dit pas « %1 » :\n%2").arg(cause, boite);
    }
    return QString();
}

// Lays the fault `panne` for `ecriture` on the fixture.
void poserPanne(const QString& ecriture, const QString& panne, const QString& racine)
{
    if (ecriture == QLatin1String("premier demarrage")) {
        QFile::remove(parametres(racine));
        QFile::remove(imageParDefaut(racine));
    }
    if (panne == dossierAbsent) {
        // The options' folder is elsewhere (dossierParametres).
        if (ecriture == QLatin1String("import"))
            QDir(dossierImages(racine)).removeRecursively();
    } else if (panne == cibleDossier) {
        const QString cible = dossierImages(racine) + QStringLiteral("fraise.png");
        QFile::remove(cible);
        ecrireFichier(cible + QStringLiteral("/dedans"), "un fichier dans le dossier");
    } else if (lectureSeule(panne)) {
        // The child runs as another user: it must get through every folder.
        permissions(racine, tousDroits);
        QDirIterator it(racine, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            permissions(it.next(), tousDroits);
        if (ecriture == QLatin1String("catalogue")) {
            if (panne == fichierLectureSeule)
                permissions(catalogueAromes(racine), lecture);
            else
                toutEnLectureSeule(donnees(racine) + QStringLiteral("/bases"));
        } else if (ecriture == QLatin1String("options")) {
            permissions(application(racine) + QStringLiteral("/PARAM.INI"), lecture);
        } else if (ecriture == QLatin1String("import")) {
            toutEnLectureSeule(dossierImages(racine));
        } else if (ecriture == QLatin1String("etiquette")) {
            permissions(etiquette(racine), lecture);
        } else if (ecriture == QLatin1String("sauvegarde")) {
            toutEnLectureSeule(choisi(racine));
        } else if (ecriture == QLatin1String("restauration")) {
            toutEnLectureSeule(donnees(racine));
        }
    }
}

// The folder whose content the write must not change when it fails.
QString cibleProtegee(const QString& ecriture, const QString& racine)
{
    if (ecriture == QLatin1String("restauration"))
        return donnees(racine); // the copy kept aside goes beside it
    return racine;
}

// After a write that worked: the file it wrote.
void verifierReussite(const QString& ecriture, const QString& racine)
{
    if (ecriture == QLatin1String("catalogue")) {
        const QByteArray ecrit = lireFichier(catalogueAromes(racine));
        QVERIFY(!ecrit.startsWith("# notes"));
        QCOMPARE(ecrit.count("[NOM]="), 30);
    } else if (ecriture == QLatin1String("options")) {
        QVERIFY(lireFichier(application(racine) + QStringLiteral("/PARAM.INI")).startsWith("[QUANTITE]=30"));
    } else if (ecriture == QLatin1String("import")) {
        QCOMPARE(lireFichier(dossierImages(racine) + QStringLiteral("fraise.png")), lireFichier(imageChoisie(racine)));
    } else if (ecriture == QLatin1String("etiquette")) {
        QCOMPARE(QImage(etiquette(racine), "JPG").size(), QSize(198, 71));
    } else if (ecriture == QLatin1String("sauvegarde")) {
        QCOMPARE(lireFichier(sauvegarde(racine) + QStringLiteral("/bases/aromes.txt")), aromesDeDepart("actuelle"));
    } else if (ecriture == QLatin1String("restauration")) {
        QCOMPARE(lireFichier(catalogueAromes(racine)), aromesDeDepart("sauvegardée"));
    } else if (ecriture == QLatin1String("premier demarrage")) {
        QCOMPARE(lireFichier(parametres(racine)), lireFichier(QStringLiteral(":PARAM.INI")));
        QCOMPARE(lireFichier(imageParDefaut(racine)), lireFichier(QStringLiteral(":eliquid.png")));
    }
}

} // namespace

class TestPannesEcriture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void catalogue_data();
    void catalogue() { ecrireEnPanne(QStringLiteral("catalogue")); }
    void options_data();
    void options() { ecrireEnPanne(QStringLiteral("options")); }
    void import_data();
    void import() { ecrireEnPanne(QStringLiteral("import")); }
    void etiquette_data();
    void etiquette() { ecrireEnPanne(QStringLiteral("etiquette")); }
    void sauvegarde_data();
    void sauvegarde() { ecrireEnPanne(QStringLiteral("sauvegarde")); }
    void restauration_data();
    void restauration() { ecrireEnPanne(QStringLiteral("restauration")); }
    void premierDemarrage_data();
    void premierDemarrage() { ecrireEnPanne(QStringLiteral("premier demarrage")); }

private:
    void ecrireEnPanne(const QString& ecriture);
    static QString lancerEnfant(Enfant::Limites limites, const QString& ecriture, const QString& panne,
                                const QString& racine);

    // The mounts of this test are its own, unseen by the rest of the system.
    bool montagesPrives = false;
};

void TestPannesEcriture::initTestCase()
{
#ifdef Q_OS_LINUX
    // A mount namespace of this process's own, every mount private to it, so
    // that a tmpfs mounted here goes with the process.
    montagesPrives = estRoot() && unshare(CLONE_NEWNS) == 0
                     && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
#endif
}

void TestPannesEcriture::catalogue_data()
{
    QTest::addColumn<QString>("panne");
    // A missing folder, a folder in the way and a full disk are in
    // test_fichiers_catalogue for the writer alone; through the button, the
    // missing folder is in test_demarrage and the folder in the way in
    // test_fermeture.
    for (const QString& panne : pannes({sansPanne, disquePlein, tmpfsPlein, fichierLectureSeule, dossierLectureSeule}))
        QTest::newRow(qPrintable(panne)) << panne;
}

void TestPannesEcriture::options_data()
{
    QTest::addColumn<QString>("panne");
    // A folder named PARAM.INI is in test_options.
    for (const QString& panne : pannes({sansPanne, dossierAbsent, disquePlein, tmpfsPlein, fichierLectureSeule}))
        QTest::newRow(qPrintable(panne)) << panne;
}

void TestPannesEcriture::import_data()
{
    QTest::addColumn<QString>("panne");
    for (const QString& panne : pannes({sansPanne, dossierAbsent, cibleDossier, disquePlein, tmpfsPlein, dossierLectureSeule}))
        QTest::newRow(qPrintable(panne)) << panne;
}

void TestPannesEcriture::etiquette_data()
{
    QTest::addColumn<QString>("panne");
    // A missing folder and a folder in the way are in test_etiquette_sortie.
    for (const QString& panne : pannes({sansPanne, disquePlein, tmpfsPlein, fichierLectureSeule}))
        QTest::newRow(qPrintable(panne)) << panne;
}

void TestPannesEcriture::sauvegarde_data()
{
    QTest::addColumn<QString>("panne");
    // Files and folders in the way, and a big file cut off by a full disk,
    // are in test_sauvegarde; here the disk is full from the first file on.
    for (const QString& panne : pannes({sansPanne, disquePlein, tmpfsPlein, dossierLectureSeule}))
        QTest::newRow(qPrintable(panne)) << panne;
}

void TestPannesEcriture::restauration_data()
{
    sauvegarde_data();
}

void TestPannesEcriture::premierDemarrage_data()
{
    QTest::addColumn<QString>("panne");
    // The first start lays PARAM.INI and the default flavour picture in the
    // program's folder, where neither is yet.
    for (const QString& panne : {sansPanne, disquePlein, tmpfsPlein})
        QTest::newRow(qPrintable(panne)) << panne;
}

QString TestPannesEcriture::lancerEnfant(Enfant::Limites limites, const QString& ecriture,
                                         const QString& panne, const QString& racine)
{
    limites.environnement.insert(QStringLiteral("HOME"), racine + QStringLiteral("/profil"));
    limites.environnement.insert(QStringLiteral("USERPROFILE"), QString());
    return Enfant::lancer({ecriture, panne}, racine, limites);
}

void TestPannesEcriture::ecrireEnPanne(const QString& ecriture)
{
    QFETCH(QString, panne);

    if (panne == tmpfsPlein && !montagesPrives)
        QSKIP("a full tmpfs needs Linux, root and a mount namespace of the test's own; the full disk "
              "is still tested under a file size limit, in the rows \"disque plein\"");

    QTemporaryDir dossier;
    const QString racine = dossier.path();
    poserInstallation(racine);
    poserPanne(ecriture, panne, racine);
    struct Demontage
    {
        QString dossier;
        ~Demontage()
        {
            if (!dossier.isEmpty())
                demonter(dossier);
        }
    } demontage;
    if (panne == tmpfsPlein) {
        QVERIFY(monterTmpfsPlein(dossierDeLEcriture(ecriture, racine)));
        demontage.dossier = dossierDeLEcriture(ecriture, racine);
    }
    const auto avant = etat(cibleProtegee(ecriture, racine));
    const auto donneesAvant = etat(donnees(racine));

    QString erreur;
    if (panne == disquePlein) {
#ifndef Q_OS_UNIX
        QSKIP("a full disk is made with the file size limit of a Unix shell");
#else
        // One block: each file is cut off after its first 512 bytes or so;
        // none at all for the options, whose file is smaller than that.
        const int blocs = ecriture == QLatin1String("options") ? 0 : 1;
        Enfant::Limites limites;
        limites.blocsFichier = blocs;
        erreur = lancerEnfant(limites, ecriture, panne, racine);
#endif
    } else if (lectureSeule(panne) && estRoot()) {
        if (Enfant::sansRootImpossible()) {
            rendreEffacable(racine);
            QSKIP("running as root, which writes through read-only files, and setpriv is missing "
                  "to drop that right: the read-only case is NOT tested here");
        }
        Enfant::Limites limites;
        limites.sansRoot = true;
        erreur = lancerEnfant(limites, ecriture, panne, racine);
    } else {
#ifdef Q_OS_WIN
        if (lectureSeule(panne))
            QSKIP("on Windows the read-only attribute stops no write into a folder, and under Wine a "
                  "file with that attribute can still be replaced, where Windows refuses: a read-only row "
                  "could not fail here; Windows' own row is the file held open by another program");
#endif
        erreur = ecrireEtVerifierLesBoites(ecriture, panne, racine);
    }
    auto apres = etat(cibleProtegee(ecriture, racine));
    rendreEffacable(racine);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));

    if (panne == sansPanne) {
        verifierReussite(ecriture, racine);
        return;
    }
    if (ecriture == QLatin1String("premier demarrage")) {
        // PARAM.INI, when it fits, is there whole; nothing else was written.
        const QString relatif = QStringLiteral("application/PARAM.INI");
        if (apres.value(relatif) == lireFichier(QStringLiteral(":PARAM.INI")))
            apres.remove(relatif);
    }
    if (ecriture == QLatin1String("sauvegarde")) {
        // A backup stopped half-way: the small files fit and were copied;
        // each file is the old one or a whole copy, never a cut-off one.
        const QString dansSauvegarde = QStringLiteral("choisi/Brumelle_save/");
        for (auto it = apres.begin(); it != apres.end(); ++it)
            if (it.key().startsWith(dansSauvegarde) && avant.contains(it.key()) && it.value() != avant.value(it.key())
                && it.value() == lireFichier(donnees(racine) + QLatin1Char('/') + it.key().mid(dansSauvegarde.size())))
                it.value() = avant.value(it.key());
    }
    QVERIFY2(apres == avant, qPrintable(differences(avant, apres)));
    if (ecriture == QLatin1String("restauration")) {
        // The data as it was before is kept aside beside the data folder,
        // unless that copy failed too, and then no half copy is left.
        const QStringList copies = QDir(application(racine))
                                       .entryList({QStringLiteral("ressources-avant-restauration-*")}, QDir::Dirs);
        QCOMPARE(copies.size(), plusDePlace(panne) || panne == fichierTenuOuvert ? 0 : 1);
        if (!copies.isEmpty())
            QCOMPARE(etat(application(racine) + QLatin1Char('/') + copies[0]), donneesAvant);
    }
}

int main(int argc, char* argv[])
{
    // Qt's own file dialogs, which the test can fill in.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);

    const QString racine = Enfant::dossierEnfant();
    if (!racine.isEmpty()) {
        const QStringList arguments = application.arguments();
        if (lectureSeule(arguments.value(2)) && estRoot())
            return Enfant::codeToujoursRoot;
        return Enfant::codeDeSortie(ecrireEtVerifierLesBoites(arguments.value(1), arguments.value(2), racine));
    }

    TestPannesEcriture test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_pannes_ecriture.moc"
