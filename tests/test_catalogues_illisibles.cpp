// A catalogue file that is there but that the program could not read, or in
// which it found no record although it is not blank: start-up says so once,
// naming the file, and no save replaces that file without the user's word,
// neither the save button nor "Enregistrer" when the window closes. A
// missing, empty or blank file stays a silent empty list.
//
// The file without read rights is a real one: when the tests run as root,
// who reads everything, that row runs in a child process (this executable
// again, see support/Enfant) as the user nobody, through `setpriv`. On Windows
// the unreadable file is one that another program holds open, until the
// user closes that program and agrees to the save.

#include "app/Emplacements.h"
#include "app/MaFenetre.h"
#include "catalogue/LectureCatalogue.h"
#include "editing/ModificationsNonEnregistrees.h"
#include "support/DebloqueurTube.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/Enfant.h"
#include "support/FichierTenuOuvert.h"
#include "support/RepondeurDialogues.h"
#include "support/TexteSurDisque.h"
#include "support/TrouverWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QtTest>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString fichierBases = QStringLiteral("ressources/bases/bases.txt");
const QString titreAvertissement = QStringLiteral("Catalogue illisible");
const QString titreQuestion = QStringLiteral("Remplacer un catalogue illisible ?");
const QString finAvertissement = QStringLiteral("\n\nLa liste de bases commence donc vide. Ce fichier ne sera remplacé par un "
                                                "enregistrement de cette liste que si vous le confirmez.");

// The kinds of bases.txt that cannot be read.
const QString octetsNuls = QStringLiteral("octets NUL");
const QString binaire = QStringLiteral("fichier binaire");
const QString texteSansEntree = QStringLiteral("texte sans entrée");
const QString tropGrand = QStringLiteral("trop grand");
const QString tubeNomme = QStringLiteral("tube nommé");
const QString dossier = QStringLiteral("dossier");
const QString sansDroit = QStringLiteral("sans droit de lecture");

// 4 KiB that no one would take for text: a PNG signature, then bytes from a
// fixed pseudo-random sequence.
QByteArray octetsBinaires()
{
    QByteArray octets("\x89PNG\r\n\x1a\n", 8);
    quint32 x = 12345;
    while (octets.size() < 4096) {
        x = x * 1103515245u + 12345u;
        octets.append(static_cast<char>(x >> 24));
    }
    return octets;
}

const QByteArray texteLibre = QByteArrayLiteral("Mes bases :\n- 50/50 en 3 mg\n- 30/70 en 6 mg\n");

// Lays bases.txt of the kind `genre` in the application folder `racine`.
bool poser(const QString& racine, const QString& genre)
{
    const QString chemin = racine + QLatin1Char('/') + fichierBases;
    QFile fichier(chemin);
    if (genre == dossier)
        return QDir().mkpath(chemin);
    if (genre == tubeNomme) {
#ifdef Q_OS_UNIX
        return ::mkfifo(QFile::encodeName(chemin).constData(), 0666) == 0;
#else
        return false;
#endif
    }
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    if (genre == octetsNuls)
        fichier.write(QByteArray(1000, '\0'));
    else if (genre == binaire)
        fichier.write(octetsBinaires());
    else if (genre == texteSansEntree || genre == sansDroit)
        fichier.write(texteLibre);
    else if (genre == tropGrand)
        fichier.resize(LectureCatalogue::tailleMaximale + 1); // sparse: nothing is written
    fichier.close();
    // No one may read it, everyone may write it: a save could destroy it.
    if (genre == sansDroit)
        return fichier.setPermissions(QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    return true;
}

// The box of start-up for bases.txt of the kind `genre` at `chemin`.
QString avertissement(const QString& genre, const QString& chemin)
{
    if (genre == octetsNuls)
        return QStringLiteral("Le fichier %1 (1000 octets) a été lu, mais aucune entrée n'y a été reconnue.")
                   .arg(chemin)
               + finAvertissement;
    if (genre == binaire)
        return QStringLiteral("Le fichier %1 (4096 octets) a été lu, mais aucune entrée n'y a été reconnue.")
                   .arg(chemin)
               + finAvertissement;
    if (genre == texteSansEntree)
        return QStringLiteral("Le fichier %1 (%2 octets) a été lu, mais aucune entrée n'y a été reconnue.")
                   .arg(chemin)
                   .arg(texteLibre.size())
               + finAvertissement;
    if (genre == tropGrand)
        return QStringLiteral("Le fichier %1 est trop volumineux pour être lu (%2 octets ; "
                              "la limite est de 32 Mio).")
                   .arg(chemin)
                   .arg(LectureCatalogue::tailleMaximale + 1)
               + finAvertissement;
    if (genre == sansDroit)
        return QStringLiteral("Le fichier %1 n'a pas pu être ouvert en lecture (vérifiez vos droits "
                              "d'accès à ce fichier).")
                   .arg(chemin)
               + finAvertissement;
    return QStringLiteral("%1 n'est pas un fichier ordinaire : il n'a pas été lu.").arg(chemin)
           + finAvertissement;
}

// The question asked before a save over that file, with one base in the list.
QString question(const QString& genre, const QString& chemin)
{
    QString raison = QStringLiteral("aucune entrée n'y a été reconnue");
    QString perte = QStringLiteral("tout ce qu'il contient (%1 octets), que le programme n'a pas pu lire, sera perdu.");
    if (genre == octetsNuls)
        perte = perte.arg(1000);
    else if (genre == binaire)
        perte = perte.arg(4096);
    else if (genre == texteSansEntree || genre == sansDroit)
        perte = perte.arg(texteLibre.size());
    else if (genre == tropGrand)
        perte = perte.arg(LectureCatalogue::tailleMaximale + 1);
    else
        perte = QStringLiteral("ce qui se trouve à cet emplacement sera perdu.");
    if (genre == tropGrand)
        raison = QStringLiteral("il est trop volumineux");
    else if (genre == sansDroit)
        raison = QStringLiteral("il n'a pas pu être ouvert en lecture");
    else if (genre == tubeNomme || genre == dossier)
        raison = QStringLiteral("ce n'est pas un fichier ordinaire");
    return QStringLiteral("Le fichier %1 n'a pas pu être lu au démarrage : %2.\n\nEnregistrer maintenant "
                          "l'unique entrée de la liste de bases remplacera ce fichier : %3\n\n"
                          "Remplacer ce fichier ?")
        .arg(chemin, raison, perte);
}

// What is at `chemin`: its kind, size and, when it can be read, its bytes.
QString etat(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.exists())
        return QStringLiteral("absent");
    if (info.isDir())
        return QStringLiteral("dossier");
    if (!info.isFile())
        return QStringLiteral("autre");
    QFile fichier(chemin);
    const QByteArray debut = fichier.open(QIODevice::ReadOnly) ? fichier.read(1 << 16) : QByteArray("?");
    return QStringLiteral("fichier de %1 octets : %2").arg(info.size()).arg(QString::fromLatin1(debut.toHex()));
}

void cliquer(QWidget* parent, const char* bouton)
{
    trouver<QPushButton>(parent, bouton)->click();
}

// The whole story with bases.txt of the kind `genre`, laid already in the
// application folder `racine`: the box at start-up, a base added, a save
// refused from the button and from the closing question, then accepted;
// `avantAccord` runs just before the save is agreed to.
// Returns what went wrong; empty when all went as it should.
QString scenario(const QString& racine, const QString& genre, const std::function<void()>& avantAccord = {})
{
    QStringList erreurs;
    const auto verifier = [&erreurs](bool condition, const QString& message) {
        if (!condition)
            erreurs << message;
    };
    const QString chemin = racine + QLatin1Char('/') + fichierBases;
    const QString avant = etat(chemin);

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(titreAvertissement, avertissement(genre, chemin), QMessageBox::Critical);
    DebloqueurTube debloqueur(genre == tubeNomme ? chemin : QString());
    MaFenetre fenetre;
    verifier(!debloqueur.aDuDebloquer(), QStringLiteral("start-up waited on the named pipe"));
    verifier(repondeur.toutEstRepondu(), QStringLiteral("start-up: ") + repondeur.rapport());
    verifier(!fenetre.demarrageInterrompu(), QStringLiteral("start-up interrupted"));

    // A base added: the list now holds one entry, and a change to save.
    repondeur.attendreDialogue([](QWidget* dialogue) {
        cliquer(dialogue, "boutonAjouter");
        cliquer(dialogue, "boutonFermer");
    });
    repondeur.attendreBoite(QStringLiteral("Ajout effectué"),
                            QStringLiteral("Enregistrez la liste pour conserver la base."),
                            QMessageBox::Information);
    cliquer(&fenetre, "boutonAjouterBase");

    // The save button asks; "Ne pas enregistrer" writes nothing.
    repondeur.attendreBoite(titreQuestion, question(genre, chemin), QMessageBox::Warning, QMessageBox::No);
    cliquer(&fenetre, "boutonSauverBases");
    verifier(repondeur.toutEstRepondu(), QStringLiteral("save refused: ") + repondeur.rapport());
    verifier(etat(chemin) == avant, QStringLiteral("save refused: the file changed: ") + etat(chemin));

    // Closing with "Enregistrer" goes through the same question: refused,
    // the window stays open.
    repondeur.attendreBoite(ModificationsNonEnregistrees::titre(),
                            ModificationsNonEnregistrees::texte(false, true, false), QMessageBox::Warning,
                            QMessageBox::Save);
    repondeur.attendreBoite(titreQuestion, question(genre, chemin), QMessageBox::Warning, QMessageBox::No);
    verifier(!fenetre.close(), QStringLiteral("the window closed"));
    verifier(repondeur.toutEstRepondu(), QStringLiteral("closing: ") + repondeur.rapport());
    verifier(etat(chemin) == avant, QStringLiteral("closing: the file changed: ") + etat(chemin));

    if (avantAccord)
        avantAccord();
    // Agreed: the file is replaced (a folder cannot be), and the next save
    // does not ask again.
    repondeur.attendreBoite(titreQuestion, question(genre, chemin), QMessageBox::Warning, QMessageBox::Yes);
    if (genre == dossier) {
        repondeur.attendreBoite(QString(),
                                QStringLiteral("Modification non prise en compte, vérifier l'accès au fichier ") + chemin,
                                QMessageBox::Critical);
        cliquer(&fenetre, "boutonSauverBases");
        verifier(repondeur.toutEstRepondu(), QStringLiteral("save agreed: ") + repondeur.rapport());
        verifier(etat(chemin) == avant, QStringLiteral("save agreed: the folder changed"));
        return erreurs.join(QLatin1Char('\n'));
    }
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"), QStringLiteral("Liste de bases enregistrée."),
                            QMessageBox::Information);
    cliquer(&fenetre, "boutonSauverBases");
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"), QStringLiteral("Liste de bases enregistrée."),
                            QMessageBox::Information);
    cliquer(&fenetre, "boutonSauverBases");
    verifier(repondeur.toutEstRepondu(), QStringLiteral("save agreed: ") + repondeur.rapport());
    // The new file keeps the old one's rights: the file without read rights
    // is checked by the caller, who may give them back.
    QFile fichier(chemin);
    verifier(genre == sansDroit
                 || (QFileInfo(chemin).isFile() && fichier.open(QIODevice::ReadOnly)
                     && fichier.readAll().contains(texteSurDisque("\n[NOM]=Base\n"))),
             QStringLiteral("save agreed: the file does not hold the base: ") + etat(chemin));
    verifier(fenetre.close(), QStringLiteral("the window did not close once saved"));
    return erreurs.join(QLatin1Char('\n'));
}

// Lets the user nobody reach the application folder `racine`.
void ouvrirAuxAutres(const QString& racine)
{
    const auto tous = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                      | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                      | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString& relatif : {QString(), QStringLiteral("/ressources"), QStringLiteral("/ressources/bases"),
                                   QStringLiteral("/ressources/img")})
        QFile::setPermissions(racine + relatif, tous);
    QFile::setPermissions(racine + QStringLiteral("/PARAM.INI"), tous);
}

} // namespace

class TestCataloguesIllisibles : public QObject
{
    Q_OBJECT

private slots:
    void signaleEtProtege_data();
    void signaleEtProtege();
    void absentVideOuBlancSansMessage_data();
    void absentVideOuBlancSansMessage();
    void avertissementUneFoisParFichier();
};

void TestCataloguesIllisibles::signaleEtProtege_data()
{
    QTest::addColumn<QString>("genre");
    for (const QString& genre : {octetsNuls, binaire, texteSansEntree, tropGrand, tubeNomme, dossier, sansDroit})
        QTest::newRow(qPrintable(genre)) << genre;
}

void TestCataloguesIllisibles::signaleEtProtege()
{
    QFETCH(QString, genre);
#ifndef Q_OS_UNIX
    if (genre == tubeNomme)
        QSKIP("a named pipe in a folder is made with mkfifo: Windows has none");
#endif
    DossierApplicationTemporaire application;
    QVERIFY(poser(application.chemin(), genre));

    QString erreur;
#ifdef Q_OS_WIN
    if (genre == sansDroit) {
        FichierTenuOuvert tenu(application.cheminDe(fichierBases));
        QVERIFY(tenu.tient());
        erreur = scenario(application.chemin(), genre, [&tenu] { tenu.relacher(); });
    } else
#endif
        if (genre == sansDroit && Enfant::estRoot()) {
        if (Enfant::sansRootImpossible())
            QSKIP("running as root, who reads every file, and setpriv is missing to drop that right");
        ouvrirAuxAutres(application.chemin());
        Enfant::Limites sansRoot;
        sansRoot.sansRoot = true;
        sansRoot.executable = QCoreApplication::applicationFilePath();
        erreur = Enfant::lancer({genre}, application.chemin(), sansRoot);
    } else {
        erreur = scenario(application.chemin(), genre);
    }
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    if (genre == sansDroit) {
        const QString relatif = fichierBases;
        QVERIFY(QFile::setPermissions(application.cheminDe(relatif), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(application.lire(relatif).contains(texteSurDisque("\n[NOM]=Base\n")));
    }
}

void TestCataloguesIllisibles::absentVideOuBlancSansMessage_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("absent") << false << QByteArray();
    QTest::newRow("vide") << true << QByteArray();
    QTest::newRow("blanc") << true << QByteArray("\r\n\n  \t\n\r");
}

void TestCataloguesIllisibles::absentVideOuBlancSansMessage()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, contenu);

    DossierApplicationTemporaire application;
    if (present)
        application.ecrire(fichierBases, contenu);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    // The save asks nothing: there is nothing to lose.
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"), QStringLiteral("Liste de bases enregistrée."),
                            QMessageBox::Information);
    cliquer(&fenetre, "boutonSauverBases");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(application.lire(fichierBases), QByteArray());
}

// Three unreadable catalogues: one box for each, in the order flavours,
// bases, additives; the flavours' file is named in the flavours' box.
void TestCataloguesIllisibles::avertissementUneFoisParFichier()
{
    DossierApplicationTemporaire application;
    const QStringList fichiers = {QStringLiteral("aromes.txt"), QStringLiteral("bases.txt"),
                                  QStringLiteral("alcools.txt")};
    const QStringList listes = {QStringLiteral("La liste d'arômes"), QStringLiteral("La liste de bases"),
                                QStringLiteral("La liste d'additifs")};
    RepondeurDialogues repondeur;
    for (int i = 0; i < fichiers.size(); ++i) {
        const QString relatif = QStringLiteral("ressources/bases/") + fichiers[i];
        application.ecrire(relatif, QByteArray(10, '\0'));
        repondeur.attendreBoite(titreAvertissement,
                                QStringLiteral("Le fichier %1 (10 octets) a été lu, mais aucune entrée n'y a été "
                                               "reconnue.\n\n%2 commence donc vide. Ce fichier ne sera remplacé par "
                                               "un enregistrement de cette liste que si vous le confirmez.")
                                    .arg(application.cheminDe(relatif), listes[i]),
                                QMessageBox::Critical);
    }
    MaFenetre fenetre;
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(repondeur.nombreRepondus(), 3);

    // Nothing changed: closing asks nothing and writes nothing.
    QVERIFY(fenetre.close());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    for (const QString& fichier : fichiers)
        QCOMPARE(application.lire(QStringLiteral("ressources/bases/") + fichier), QByteArray(10, '\0'));
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString dossierEnfant = Enfant::dossierEnfant();
    if (!dossierEnfant.isEmpty()) {
        if (Enfant::estRoot())
            return Enfant::codeToujoursRoot;
        Emplacements::redirigerDossierApplication(dossierEnfant);
        return Enfant::codeDeSortie(scenario(dossierEnfant, application.arguments().value(1)));
    }

    TestCataloguesIllisibles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_catalogues_illisibles.moc"
