/*
 * Starts the main window on prepared catalogue files and checks what it shows, asks and writes
 * back. A test writes its files before it builds MaFenetre, because the constructor reads them,
 * and queues the dialogs it expects on a RepondeurDialogues before the step that opens them. It
 * then works the window through its named widgets and compares the dialogs answered and the files
 * on disk. Two tests depart from this: one runs a copy of the program as a child process from a
 * folder with an undecodable name, and one checks the text of the nicotine notice without a
 * window.
 */
#include "app/Emplacements.h"
#include "app/MaFenetre.h"
#include "catalogue/ListeBases.h"
#include "catalogue/SuiviCatalogue.h"
#include "catalogue/TauxNicotine.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/Enfant.h"
#include "support/RepondeurDialogues.h"
#include "support/TexteSurDisque.h"
#include "support/TrouverWidget.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The save tests compare the file written with these exact bytes, so the order of the fields and
// the closing blank line matter. The first test also derives its two flavours from this record by
// replacing "eliquid.png" and "Fraise", which must stay in it.
const QByteArray unArome = QByteArrayLiteral(
    "[NUMERO]=1\n[NOM]=Fraise\n[FABRICANT]=Maison\n[POURCENTAGE]=10\n[IMAGE]=eliquid.png\n"
    "[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=3\n\n");

// The nicotine is a plain number, so loading this base adds no notice about an unreadable rate to
// the dialogs a test counts.
const QByteArray uneBase = QByteArrayLiteral(
    "[NUMERO]=0\n[NOM]=Base 50/50\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n\n");

const QByteArray unAdditif = QByteArrayLiteral("[NOM]=Sucralose\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n\n");

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which fill the table of
// rows for the slot of the same name.
class TestDemarrage : public QObject
{
    Q_OBJECT

private slots:
    void uneSeuleCompositionAuDemarrage();
    void dossierApplicationNonAscii();
    void dossierProgrammeNonRepresentable();
    void sauvegardeDesTroisListes_data();
    void sauvegardeDesTroisListes();
    void sauvegardeImpossibleGardeLaListe();
    void nicotinesIllisiblesSignalees();
    void avisNicotinesIllisibles_data();
    void avisNicotinesIllisibles();
};

void TestDemarrage::uneSeuleCompositionAuDemarrage()
{
    // A flavour whose picture is missing is reported by the first
    // composition. Filling the selectors changes their current index, but no
    // slot is connected yet: nothing is composed after the constructor until
    // the user acts.
    DossierApplicationTemporaire dossier;
    // Two records: Fraise with the missing picture, at index 0 and so the one composed at start,
    // then Kiwi with the usual picture at index 1. The replacements work on copies, as the shared
    // record is constant.
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"),
                   QByteArray(unArome).replace("eliquid.png", "absente.png")
                       + QByteArray(unArome).replace("Fraise", "Kiwi"));
    dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"), uneBase);
    dossier.ecrire(QStringLiteral("ressources/bases/alcools.txt"), unAdditif);
    const QString image = dossier.cheminDe(QStringLiteral("ressources/img/absente.png"));

    // Queued before the window exists, because the box opens while the constructor runs.
    RepondeurDialogues repondeur;
    repondeur.attendreBoite(QString(),
                            QStringLiteral("Le fichier image ") + image
                                + QStringLiteral(" de l'arôme Fraise n'existe pas ou est illisible."),
                            QMessageBox::Critical);
    MaFenetre fenetre;
    // The cache key stands for the pixmap's contents: copies of one pixmap share it, and a newly
    // drawn pixmap has another. An equal key therefore means the label was not composed again,
    // even if a new composition would look the same.
    auto apercu = [&fenetre] { return trouver<QLabel>(&fenetre, "apercuEtiquette")->pixmap(Qt::ReturnByValue).cacheKey(); };
    const qint64 premiere = apercu();
    // Lets the event loop run, so that a composition or a dialog put off until after the
    // constructor would show up in the checks below.
    QTest::qWait(100);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(repondeur.nombreRepondus(), 1);
    QCOMPARE(apercu(), premiere);

    // Once connected, a change of selection composes the label again; the
    // picture already reported is not reported again.
    trouver<QComboBox>(&fenetre, "choixArome")->setCurrentIndex(1);
    const qint64 seconde = apercu();
    QVERIFY(seconde != premiere);
    // Back on Fraise, whose picture is still missing: the label is drawn again, but the count of
    // answered dialogs must stay at 1.
    trouver<QComboBox>(&fenetre, "choixArome")->setCurrentIndex(0);
    QVERIFY(apercu() != seconde);
    QTest::qWait(100);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(repondeur.nombreRepondus(), 1);
}

// The whole start and a save go through a folder whose name holds accents and spaces, so a path
// converted with the wrong encoding anywhere on the way would miss its file.
void TestDemarrage::dossierApplicationNonAscii()
{
    QTemporaryDir racine;
    const QString dossier = racine.path() + QStringLiteral("/Mélanges à façon");
    QVERIFY(QDir().mkpath(dossier + QStringLiteral("/ressources/bases")));
    // This setting is shared by the whole process: it must be in place before the window is built
    // and be undone at the end of the test.
    Emplacements::redirigerDossierApplication(dossier);
    {
        // The inner block destroys both QFile objects, which flushes and closes them before the
        // window reads the files.
        QFile parametres(dossier + QStringLiteral("/PARAM.INI"));
        QVERIFY(parametres.open(QIODevice::WriteOnly));
        parametres.write("[QUANTITE]=30\n[VOLGOUTTE]=0.025\n[AFFICHAGE AROME]=0\n");
        QFile aromes(dossier + QStringLiteral("/ressources/bases/aromes.txt"));
        QVERIFY(aromes.open(QIODevice::WriteOnly));
        aromes.write(unArome);
    }

    RepondeurDialogues repondeur;
    {
        // The block ends the window's life while the redirection still holds, so its destructor
        // too runs with the test's folder.
        MaFenetre fenetre;
        QCOMPARE(trouver<QComboBox>(&fenetre, "choixArome")->count(), 1);
        // The default picture was copied in and is found again through the
        // UTF-8 path stored in the record.
        QVERIFY(QFile::exists(dossier + QStringLiteral("/ressources/img/eliquid.png")));
        QVERIFY(!trouver<QLabel>(&fenetre, "imageArome")->pixmap(Qt::ReturnByValue).isNull());

        repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                                QStringLiteral("Liste de bases enregistrée."), QMessageBox::Information);
        trouver<QPushButton>(&fenetre, "boutonSauverBases")->click();
    }
    // Comes before the last two checks, since a check that fails returns from the function at once
    // and would skip it.
    Emplacements::redirigerDossierApplication(QString());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(QFile::exists(dossier + QStringLiteral("/ressources/bases/bases.txt")));
}

// Each row ties a save button to its file, to the confirmation it must show and to a record that
// must come back byte for byte.
void TestDemarrage::sauvegardeDesTroisListes_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("arômes") << QStringLiteral("boutonSauverAromes") << QStringLiteral("aromes.txt")
                            << QStringLiteral("Liste d'arômes enregistrée.") << unArome;
    QTest::newRow("bases") << QStringLiteral("boutonSauverBases") << QStringLiteral("bases.txt")
                           << QStringLiteral("Liste de bases enregistrée.") << uneBase;
    QTest::newRow("additifs") << QStringLiteral("boutonSauverAlcools") << QStringLiteral("alcools.txt")
                              << QStringLiteral("Liste d'additifs enregistrée.") << unAdditif;
}

void TestDemarrage::sauvegardeDesTroisListes()
{
    QFETCH(QString, bouton);
    QFETCH(QString, fichier);
    QFETCH(QString, texte);
    QFETCH(QByteArray, contenu);

    DossierApplicationTemporaire dossier;
    const QString relatif = QStringLiteral("ressources/bases/") + fichier;
    // Lines the loader skips are gone once saved; the records are written back.
    dossier.ecrire(relatif, QByteArrayLiteral("une note à la main\n") + contenu);
    // Loads the file as it is built, dropping the handwritten line. The responder comes after it
    // because only the click below is expected to open a dialog.
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"), texte, QMessageBox::Information);
    fenetre.findChild<QPushButton*>(bouton)->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(dossier.lire(relatif), texteSurDisque(contenu));
}

void TestDemarrage::sauvegardeImpossibleGardeLaListe()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"), unArome);
    MaFenetre fenetre;
    // Typed in the field but never applied with the modify button. The last comparison relies on
    // this: the file saved in the end holds "Fraise", not this name.
    trouver<QLineEdit>(&fenetre, "nomArome")->setText(QStringLiteral("Fraise modifiée"));

    // The catalogue folder disappears while the program runs.
    QVERIFY(QDir(dossier.cheminDe(QStringLiteral("ressources/bases"))).removeRecursively());
    const QString chemin = dossier.cheminDe(QStringLiteral("ressources/bases/aromes.txt"));
    // The two dialogs come from one click: the question about the missing file, answered yes, then
    // the error once the write has failed.
    RepondeurDialogues repondeur;
    // The file went with it: each save asks first, and is agreed to.
    repondeur.attendreBoiteCommencant(SuiviCatalogue::titreQuestion(), QString(), QMessageBox::Warning,
                                      QMessageBox::Yes);
    repondeur.attendreBoite(QString(),
                            QStringLiteral("Modification non prise en compte, vérifier l'accès au fichier ") + chemin,
                            QMessageBox::Critical);
    trouver<QPushButton>(&fenetre, "boutonSauverAromes")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(!QFile::exists(chemin));

    // The list kept its records: once the folder is back, the same save works.
    QVERIFY(QDir().mkpath(dossier.cheminDe(QStringLiteral("ressources/bases"))));
    // The failed save created no file, so the second one meets the same question before it can
    // succeed.
    repondeur.attendreBoiteCommencant(SuiviCatalogue::titreQuestion(), QString(), QMessageBox::Warning,
                                      QMessageBox::Yes);
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                            QStringLiteral("Liste d'arômes enregistrée."), QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonSauverAromes")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(dossier.lire(QStringLiteral("ressources/bases/aromes.txt")), texteSurDisque(unArome));
}

// A program folder whose name holds a byte that is not valid in the
// locale's encoding (a folder named under Latin-1, opened under UTF-8) is
// given a name with a replacement character, under which nothing can be
// found: the start says so, naming the folder, and ends, instead of opening
// with empty catalogues. The child is a copy of this test in such a folder,
// started through a link of a plain name.
void TestDemarrage::dossierProgrammeNonRepresentable()
{
#ifndef Q_OS_UNIX
    QSKIP("a folder's name is a string of bytes only on Unix: Windows names every folder in UTF-16");
#else
    // This function runs in two processes. The child, recognised by its non-empty folder, does the
    // checks on the start and returns; without that return it would go on to launch a child of its
    // own.
    if (!Enfant::dossierEnfant().isEmpty()) {
        QVERIFY(Emplacements::dossierProgramme().contains(QChar::ReplacementCharacter));
        QVERIFY(!Emplacements::dossierProgrammeAccessible());
        RepondeurDialogues repondeur;
        repondeur.attendreBoite(
            QStringLiteral("Dossier de Brumelle introuvable"),
            QStringLiteral("Brumelle ne peut pas lire le dossier d'où il est lancé, ") + Emplacements::dossierProgramme()
                + QStringLiteral(" : son nom contient un caractère que ce système ne sait pas représenter (affiché "
                                 "« � »). Vos options et vos catalogues y sont introuvables.\n\nRenommez ce "
                                 "dossier, ou celui qui le contient, sans ce caractère, puis relancez Brumelle."),
            QMessageBox::Critical);
        // The constructor itself shows the notice, then returns with the start marked as
        // interrupted, so the flag can be read straight away.
        MaFenetre fenetre;
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        QVERIFY(fenetre.demarrageInterrompu());
        return;
    }

    QTemporaryDir racine;
    // From here on paths are bytes passed to system calls, since a QString could not carry the
    // invalid byte through to the file system.
    const QByteArray base = QFile::encodeName(racine.path());
    // In UTF-8, E9 announces a sequence of three bytes, but the next one is "l" (6C), which cannot
    // continue it, so the name does not decode. As "l" is no hexadecimal digit either, the C++
    // escape stops after E9.
    const QByteArray dossier = base + "/M\xE9langes";
    QCOMPARE(::mkdir(dossier.constData(), 0755), 0);
    // Data that a start which found the folder would read.
    QCOMPARE(::mkdir((dossier + "/ressources").constData(), 0755), 0);
    QCOMPARE(::mkdir((dossier + "/ressources/bases").constData(), 0755), 0);
    // True only when the file opens, all the bytes are written in one call and the close succeeds;
    // a short write counts as a failure.
    auto ecrireBrut = [](const QByteArray& chemin, const QByteArray& octets, mode_t mode) {
        const int f = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        return f >= 0 && ::write(f, octets.constData(), size_t(octets.size())) == octets.size() && ::close(f) == 0;
    };
    QVERIFY(ecrireBrut(dossier + "/PARAM.INI", "[QUANTITE]=30\n[VOLGOUTTE]=0.025\n[AFFICHAGE AROME]=0\n", 0644));
    QVERIFY(ecrireBrut(dossier + "/ressources/bases/aromes.txt", unArome, 0644));
    QFile executable(QCoreApplication::applicationFilePath());
    QVERIFY(executable.open(QIODevice::ReadOnly));
    // Mode 0755 gives the copy the right to be executed, which the data files do not need.
    QVERIFY(ecrireBrut(dossier + "/test_demarrage", executable.readAll(), 0755));
    // The limits take the executable as a QString, which cannot name the real folder. The link has
    // a plain name, and the child still finds the real folder behind it, as its first check
    // confirms.
    QCOMPARE(::symlink((dossier + "/test_demarrage").constData(), (base + "/lien").constData()), 0);

    Enfant::Limites limites;
    limites.executable = racine.filePath(QStringLiteral("lien"));
    // Points the child's user data inside the temporary folder. Were anything created there,
    // "partage" would appear in the listing below and fail the comparison.
    limites.environnement.insert(QStringLiteral("XDG_DATA_HOME"), racine.filePath(QStringLiteral("partage")));
    const QString erreur = Enfant::lancer({QStringLiteral("dossierProgrammeNonRepresentable")}, racine.path(), limites);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    // Nothing was made under the name with the replacement character.
    QByteArrayList noms;
    // Read with readdir to get the names as raw bytes; decoded names could not tell the E9 byte
    // from a real replacement character.
    if (DIR* liste = ::opendir(base.constData())) {
        while (const dirent* entree = ::readdir(liste)) {
            if (qstrcmp(entree->d_name, ".") != 0 && qstrcmp(entree->d_name, "..") != 0)
                noms << QByteArray(entree->d_name);
        }
        ::closedir(liste);
    }
    // readdir gives no particular order. Sorted by bytes, "M" (4D) comes before "l" (6C), hence
    // the order expected.
    std::sort(noms.begin(), noms.end());
    QCOMPARE(noms, (QByteArrayList{"M\xE9langes", "lien"}));
#endif
}


// Bases whose nicotine could not be read are named once the catalogues are
// loaded, with what their file says, in one notice; they count 0 mg/ml.
void TestDemarrage::nicotinesIllisiblesSignalees()
{
    DossierApplicationTemporaire dossier;
    // Written in the order C, B, A, while the notice lists A before C: the names are sorted, not
    // taken in file order. B is absent from it because "1,5" is read, decimal comma included.
    dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"),
                   "[NOM]=Base C\n[TAUXPG]=50\n[TAUXNICO]=\n\n"
                   "[NOM]=Base B\n[TAUXNICO]=1,5\n\n"
                   "[NOM]=Base A\n[TAUXNICO]=6mg\n\n");
    const QString fichier = dossier.cheminDe(QStringLiteral("ressources/bases/bases.txt"));

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(
        QStringLiteral("Nicotine illisible"),
        QStringLiteral("Le taux de nicotine de 2 bases de ") + fichier
            + QStringLiteral(" n'a pas pu être lu (un nombre de mg/ml est attendu, comme 6 ou 1,5) :\n\n"
                             "Base A : « 6mg »\nBase C : vide\n\n"
                             "Ces bases comptent pour 0 mg/ml : leur étiquette n'indique pas de nicotine et ne "
                             "porte pas d'avertissement. Corrigez leur taux dans le champ Nicotine, appliquez et "
                             "enregistrez la liste ; d'ici là, le fichier garde les valeurs telles qu'elles sont "
                             "écrites."),
        QMessageBox::Information);
    MaFenetre fenetre;
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(repondeur.nombreRepondus(), 1);

    // The first base selected is Base A: its value is 0 and the tooltip keeps the text of the
    // file. Index 1 is Base B, whose readable rate must clear that tooltip.
    auto* nicotine = trouver<QDoubleSpinBox>(&fenetre, "nicotineBase");
    QCOMPARE(nicotine->value(), 0.0);
    QVERIFY2(nicotine->toolTip().contains(QStringLiteral("« 6mg »")), qPrintable(nicotine->toolTip()));
    trouver<QComboBox>(&fenetre, "choixBase")->setCurrentIndex(1);
    QCOMPARE(nicotine->value(), 1.5);
    QCOMPARE(nicotine->toolTip(), QString());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
}

// The rows surround the limit of twenty: none, one (singular wording), exactly twenty with no
// closing line, twenty-one (one left over, singular again) and a hundred, where 100 - 20 leaves
// 80.
void TestDemarrage::avisNicotinesIllisibles_data()
{
    QTest::addColumn<int>("illisibles");
    QTest::addColumn<QString>("debut");
    QTest::addColumn<QString>("derniereLigne"); // of the list of bases

    QTest::newRow("aucune") << 0 << QString() << QString();
    QTest::newRow("une") << 1 << QStringLiteral("Le taux de nicotine d'une base de bases.txt n'a pas pu être lu")
                         << QStringLiteral("Base 00 : « 6mg »");
    QTest::newRow("vingt") << 20 << QStringLiteral("Le taux de nicotine de 20 bases de bases.txt")
                           << QStringLiteral("Base 19 : « 6mg »");
    QTest::newRow("vingt et une") << 21 << QStringLiteral("Le taux de nicotine de 21 bases de bases.txt")
                                  << QStringLiteral("… et une autre base.");
    QTest::newRow("cent") << 100 << QStringLiteral("Le taux de nicotine de 100 bases de bases.txt")
                          << QStringLiteral("… et 80 autres bases.");
}

// The notice names twenty bases at most, then says how many more there are.
void TestDemarrage::avisNicotinesIllisibles()
{
    QFETCH(int, illisibles);
    QFETCH(QString, debut);
    QFETCH(QString, derniereLigne);

    // A base with a readable rate, present in every row, which the notice must never name.
    QByteArray fichier = "[NOM]=Lisible\n[TAUXNICO]=3\n\n";
    // Numbers are padded to two digits, "Base 00" to "Base 99", so that sorting by name follows
    // the numbers and the twentieth name is "Base 19".
    for (int i = 0; i < illisibles; ++i)
        fichier += QStringLiteral("[NOM]=Base %1\n[TAUXNICO]=6mg\n\n").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
    ListeBases bases;
    bases.chargerDepuisOctets(fichier.toStdString());
    const QString avis = TauxNicotine::avisIllisibles(bases, QStringLiteral("bases.txt"));
    // No unreadable rate gives an empty text, and the checks on paragraphs below would not apply
    // to it.
    if (illisibles == 0) {
        QCOMPARE(avis, QString());
        return;
    }
    QVERIFY2(avis.startsWith(debut), qPrintable(avis));
    // Blank lines part the notice into three: the introduction, the list of bases and the
    // consequences. Index 1 is therefore the list.
    const QStringList paragraphes = avis.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphes.size(), 3);
    const QStringList lignes = paragraphes.at(1).split(QLatin1Char('\n'));
    // One line for each base named, plus one for the rest when there are more than twenty: 1 gives
    // 1, 20 gives 20, and both 21 and 100 give 21.
    QCOMPARE(lignes.size(), qMin(illisibles, 20) + (illisibles > 20 ? 1 : 0));
    QCOMPARE(lignes.last(), derniereLigne);
    QVERIFY(!avis.contains(QStringLiteral("Lisible")));
}

// The child goes through this same main, which accepts the name of a test function as an argument
// and then runs that one alone.
QTEST_MAIN(TestDemarrage)
#include "test_demarrage.moc"
