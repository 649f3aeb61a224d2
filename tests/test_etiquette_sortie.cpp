// The label going out as a picture: the export folder and proposed name, the
// JPEG file (whatever its name says, and reported when it cannot be
// written). Printing is tested in test_etiquette_impression.

#include "app/Emplacements.h"
#include "app/MaFenetre.h"
#include "label/ExportEtiquette.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/LimiteTaille.h"
#include "support/RepondeurDialogues.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>


namespace {

// The profile of the tests, a folder of their own: USERPROFILE on Windows;
// elsewhere the home folder, USERPROFILE being unset.
class ProfilTemporaire
{
public:
    // The initialisers read both variables before the body changes either, so the destructor has
    // the real values to put back. An instance must exist before the window that looks up the
    // profile, and outlive it; the tests declare it just before MaFenetre for that reason.
    ProfilTemporaire()
        : ancienHome(qgetenv("HOME"))
        , ancienProfil(qgetenv("USERPROFILE"))
        , avaitProfil(qEnvironmentVariableIsSet("USERPROFILE"))
    {
#ifdef Q_OS_WIN
        // path() uses "/" on every platform, so it is converted to give USERPROFILE the "\" that
        // the Windows checks further down expect.
        qputenv("USERPROFILE", QDir::toNativeSeparators(dossier.path()).toLocal8Bit());
#else
        qunsetenv("USERPROFILE");
        qputenv("HOME", dossier.path().toLocal8Bit());
#endif
    }
    // The body runs before the member dossier is destroyed, so the environment stops pointing at
    // the temporary folder before that folder is deleted.
    ~ProfilTemporaire()
    {
        qputenv("HOME", ancienHome);
        // An unset variable and an empty one both read as an empty QByteArray, so the flag decides
        // whether USERPROFILE is written back or removed.
        if (avaitProfil)
            qputenv("USERPROFILE", ancienProfil);
        else
            qunsetenv("USERPROFILE");
    }
    QString chemin() const { return dossier.path(); }
    // Written with "/" even on Windows, which matches the form QDir::absolutePath() returns and
    // lets the tests compare the two as strings.
    QString exports() const { return dossier.path() + QStringLiteral("/Pictures/Brumelle/exports"); }

private:
    QTemporaryDir dossier;
    QByteArray ancienHome;
    QByteArray ancienProfil;
    bool avaitProfil;
};

// Writes one flavour and one base. It has to run before MaFenetre is built in the tests, and the
// flavour's name, "Fraise des bois", is what the save dialog must propose when nothing is typed.
void preparer(const DossierApplicationTemporaire& dossier)
{
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"),
                   "[NUMERO]=12\n[NOM]=Fraise des bois\n[FABRICANT]=Verger d'Odile\n[POURCENTAGE]=10\n"
                   "[IMAGE]=eliquid.png\n[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=4\n\n");
    dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"),
                   "[NUMERO]=0\n[NOM]=Base 50/50\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n\n");
}

// Takes the picture from the window's preview label, which must exist under that object name.
// Converting to RGB32 drops any alpha channel, which JPEG could not hold, so the result can be
// compared with a decoded file.
QImage etiquetteMontree(const MaFenetre& fenetre)
{
    return fenetre.findChild<QLabel*>(QStringLiteral("apercuEtiquette"))
        ->pixmap(Qt::ReturnByValue)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A label-like picture: white field, black frame, some black text.
QPixmap etiquetteEssai()
{
    // The resource sets the size of the picture, which the last test expects to find again as 198
    // by 71 in the written file.
    QPixmap etiquette(QStringLiteral(":/etiquette.png"));
    QPainter peintre(&etiquette);
    // The blue square covers pixels 1 to 69 both ways, so it leaves the outermost row and column
    // alone and ends before the text, which starts at x = 75.
    peintre.fillRect(QRect(1, 1, 69, 69), Qt::blue);
    peintre.drawText(QPointF(75, 40), QStringLiteral("10% = 3.00ml ≈ 120gts"));
    return etiquette;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named with _data fills the table for the
// slot of the same name, which then runs once per row. The tests go from the path functions alone,
// through the whole window with its dialogs answered by RepondeurDialogues, to the JPEG writer
// called directly.
class TestEtiquetteSortie : public QObject
{
    Q_OBJECT

private slots:
    void cheminsSousLeProfil_data();
    void cheminsSousLeProfil();
    void nomDeFichierTireDuNom_data();
    void nomDeFichierTireDuNom();
    void dossierCreeAvantLeDialogueMemeAnnule_data();
    void dossierCreeAvantLeDialogueMemeAnnule();
    void fichierJpegQuelQueSoitLeNom_data();
    void fichierJpegQuelQueSoitLeNom();
    void echecDEcritureSignale();
    void ecritureImpossible_data();
    void ecritureImpossible();
};

void TestEtiquetteSortie::cheminsSousLeProfil_data()
{
    QTest::addColumn<QString>("profil");
    QTest::addColumn<QString>("separateur");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("propose");

    // The separator is an argument, not taken from the platform, so the Windows form of the paths
    // is tested on every system.
    QTest::newRow("profil Windows")
        << "C:\\Users\\Odile"
        << "\\"
        << "Fraise"
        << "C:\\Users\\Odile\\Pictures\\Brumelle\\exports"
        << "C:\\Users\\Odile\\Pictures\\Brumelle\\exports\\Fraise.jpg";
    QTest::newRow("dossier personnel") << "/home/odile"
                                       << "/"
                                       << "Fraise des bois"
                                       << "/home/odile/Pictures/Brumelle/exports"
                                       << "/home/odile/Pictures/Brumelle/exports/Fraise des bois.jpg";
    // An empty name is still accepted and leaves only the extension, ".jpg", after the folder.
    QTest::newRow("nom vide") << "/home/odile"
                              << "/"
                              << ""
                              << "/home/odile/Pictures/Brumelle/exports"
                              << "/home/odile/Pictures/Brumelle/exports/.jpg";
}

void TestEtiquetteSortie::cheminsSousLeProfil()
{
    QFETCH(QString, profil);
    QFETCH(QString, separateur);
    QFETCH(QString, nom);

    const CheminsExport chemins = cheminsExport(profil, separateur);
    QTEST(chemins.dossierExports, "dossier");
    // Ties the two folders together: the export folder is the Brumelle folder plus one separator
    // and "exports", so making the first and then the second leaves no level out.
    QCOMPARE(chemins.dossierBrumelle + separateur + QStringLiteral("exports"), chemins.dossierExports);
    QTEST(nomEtiquettePropose(chemins, separateur, nom), "propose");
}

void TestEtiquetteSortie::nomDeFichierTireDuNom_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("fichier"); // empty: checked by its length below

    QTest::newRow("ordinaire") << QStringLiteral("Fraise des bois") << QStringLiteral("Fraise des bois.jpg");
    QTest::newRow("barre") << QStringLiteral("Fraise/Kiwi") << QStringLiteral("Fraise_Kiwi.jpg");
    // Only the slashes are replaced, the dots staying: without a separator, ".." is no longer a
    // step up but part of an ordinary file name.
    QTest::newRow("remontée") << QStringLiteral("../../.bashrc") << QStringLiteral(".._.._.bashrc.jpg");
    QTest::newRow("remontée Windows")
        << QStringLiteral("..\\..\\Windows\\win") << QStringLiteral(".._.._Windows_win.jpg");
    // Each forbidden character gives its own "_", with no merging: ":" and "\" side by side become
    // "__".
    QTest::newRow("chemin absolu") << QStringLiteral("C:\\Temp\\x") << QStringLiteral("C__Temp_x.jpg");
    QTest::newRow("interdits sous Windows")
        << QStringLiteral("a\\b/c:d*e?f\"g<h>i|j") << QStringLiteral("a_b_c_d_e_f_g_h_i_j.jpg");
    // The tab and the line feed give one "_" each, and the final U+007F and U+0085 give the last
    // two, so control characters beyond ASCII count too.
    QTest::newRow("caractères de contrôle")
        << QStringLiteral("Fraise\tdes\nbois\x7f\u0085") << QStringLiteral("Fraise_des_bois__.jpg");
    // Blanks go from both ends, and dots mixed with blanks go from the far end, until a character
    // worth keeping is met.
    QTest::newRow("points et blancs au bout") << QStringLiteral("  Fraise . .  ") << QStringLiteral("Fraise.jpg");
    QTest::newRow("rien que des points") << QStringLiteral("...") << QStringLiteral(".jpg");
    QTest::newRow("vide") << QString() << QStringLiteral(".jpg");
    // From here on, the device names Windows reserves. They are matched whatever their case, on
    // the part before the first dot and ignoring blanks at its end, and "_" goes right after the
    // reserved word: "AUX .x" gives "AUX_ .x". "Console" and "COM10" only begin like one and stay
    // as they are.
    QTest::newRow("CON") << QStringLiteral("CON") << QStringLiteral("CON_.jpg");
    QTest::newRow("nul") << QStringLiteral("nul") << QStringLiteral("nul_.jpg");
    QTest::newRow("Com1 suivi d'un point")
        << QStringLiteral("Com1.menthe") << QStringLiteral("Com1_.menthe.jpg");
    QTest::newRow("LPT9 et un blanc") << QStringLiteral("LPT9 ") << QStringLiteral("LPT9_.jpg");
    QTest::newRow("AUX suivi d'un blanc et d'un point") << QStringLiteral("AUX .x") << QStringLiteral("AUX_ .x.jpg");
    QTest::newRow("commençant comme un nom réservé")
        << QStringLiteral("Console") << QStringLiteral("Console.jpg");
    QTest::newRow("COM10") << QStringLiteral("COM10") << QStringLiteral("COM10.jpg");
    // The long rows leave the expected name empty and take 2, 4, 3 and 1 bytes of UTF-8 per
    // character, to try the cut at different widths. With 255 bytes less 4 for ".jpg", 251 remain:
    // at most 125 "é" (250 bytes), 62 strawberries (248), 83 accented "e" (249) or 251 "_".
    QTest::newRow("long, accents") << QString(300, QChar(0xE9)) << QString();
    QTest::newRow("long, émojis") << QString::fromUtf8("🍓").repeated(100) << QString();
    QTest::newRow("long, accents combinants") << QStringLiteral("e\u0301").repeated(200) << QString();
    QTest::newRow("long, barres") << QStringLiteral("/").repeated(1000) << QString();
}

// The proposed file is named after the flavour, with what a file name cannot
// hold (on Windows as elsewhere) replaced by "_", and always lies in the
// export folder.
void TestEtiquetteSortie::nomDeFichierTireDuNom()
{
    QFETCH(QString, nom);
    QFETCH(QString, fichier);

    const CheminsExport chemins = cheminsExport(QStringLiteral("/home/odile"), QStringLiteral("/"));
    const QString propose = nomEtiquettePropose(chemins, QStringLiteral("/"), nom);
    // Had a "/" survived in the name, path() would return a deeper folder and this would fail.
    QCOMPARE(QFileInfo(propose).path(), chemins.dossierExports);
    const QString nomFichier = QFileInfo(propose).fileName();
    QVERIFY2(propose == chemins.dossierExports + QLatin1Char('/') + nomFichier, qPrintable(propose));
    if (!fichier.isEmpty())
        QCOMPARE(nomFichier, fichier);

    // Never more than a file system takes, and always whole characters of
    // the name, cut where a character ends.
    const QByteArray utf8 = nomFichier.toUtf8();
    QVERIFY2(utf8.size() <= 255, qPrintable(QString::number(utf8.size())));
    // Half of a surrogate pair cannot be encoded in UTF-8 and would come back as another
    // character, so the round trip fails if the cut splits an emoji.
    QCOMPARE(QString::fromUtf8(utf8), nomFichier);
    QVERIFY(nomFichier.endsWith(QLatin1String(".jpg")));
    // Only the long rows exceed 100 UTF-16 units; the others are too short to be cut.
    if (nom.size() > 100) {
        const QString radical = nomFichier.chopped(4);
        // The lower bound keeps the cut from being needlessly short: stopping at a whole character
        // of up to 4 bytes wastes at most 3 of the 255.
        QVERIFY2(utf8.size() > 245, qPrintable(QString::number(utf8.size())));
        if (nom.startsWith(QLatin1Char('/')))
            QCOMPARE(radical, QString(radical.size(), QLatin1Char('_')));
        else
            QVERIFY(nom.startsWith(radical));
        // Here "e" and its accent are two code points, which must not be parted. After 83 pairs
        // (249 bytes) a lone "e" would still fit in 251, so a cut by code points would lose its
        // accent and fail here.
        if (nom.startsWith(QLatin1Char('e')))
            QVERIFY(radical.endsWith(QChar(0x0301)));
    }
    // Run on every row, this also covers the long names, whose exact result is not given.
    for (const QChar c : nomFichier)
        QVERIFY2(!QStringLiteral("\\/:*?\"<>|").contains(c) && c.category() != QChar::Other_Control,
                 qPrintable(nomFichier));
}

void TestEtiquetteSortie::dossierCreeAvantLeDialogueMemeAnnule_data()
{
    QTest::addColumn<QString>("nom"); // typed into nomArome; empty: the catalogue's
    QTest::addColumn<QString>("propose");
    QTest::newRow("nom du catalogue") << QString() << QStringLiteral("Fraise des bois.jpg");
    QTest::newRow("barre") << QStringLiteral("Fraise/Kiwi") << QStringLiteral("Fraise_Kiwi.jpg");
    QTest::newRow("remontée") << QStringLiteral("../../évasion") << QStringLiteral(".._.._évasion.jpg");
}

void TestEtiquetteSortie::dossierCreeAvantLeDialogueMemeAnnule()
{
    QFETCH(QString, nom);
    QFETCH(QString, propose);

    DossierApplicationTemporaire dossier;
    preparer(dossier);
    ProfilTemporaire profil;
    MaFenetre fenetre;
    if (!nom.isEmpty())
        fenetre.findChild<QLineEdit*>(QStringLiteral("nomArome"))->setText(nom);
    // Building the window must not create the folder, so finding it later proves that
    // enregistrer() did.
    QVERIFY(!QFileInfo::exists(profil.exports()));

    RepondeurDialogues repondeur;
    bool dossierPresent = false;
    QString repertoire;
    QString selectionne;
    QString titre;
    QStringList filtres;
    // The answer is registered before enregistrer(), because the dialog opens and is answered
    // inside that call. The lambda only records what it sees into the locals it captures by
    // reference, and the checks follow once the call has returned.
    repondeur.attendreDialogue([&](QWidget* w) {
        auto* dialogue = qobject_cast<QFileDialog*>(w);
        // Any other dialog is closed so that the call can return; the recorded values then keep
        // their defaults and the checks below fail.
        if (!dialogue) {
            w->close();
            return;
        }
        // Looked up while the dialog is open: checking afterwards could not tell a folder made
        // before the dialog from one made after it.
        dossierPresent = QFileInfo(profil.exports()).isDir();
        repertoire = dialogue->directory().absolutePath();
        selectionne = dialogue->selectedFiles().value(0);
        titre = dialogue->windowTitle();
        filtres = dialogue->nameFilters();
        dialogue->reject();
    });
    fenetre.enregistrer();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QVERIFY(dossierPresent);
#ifdef Q_OS_WIN
    // The profile is USERPROFILE, as Windows gives it, with "\" between the
    // folders: the folders were made and the dialog opened through that path.
    QCOMPARE(Emplacements::dossierProfil(), QDir::toNativeSeparators(profil.chemin()));
    QCOMPARE(Emplacements::separateurProfil(), QStringLiteral("\\"));
#endif
    QCOMPARE(titre, QStringLiteral("Enregistrer l'étiquette"));
    QCOMPARE(repertoire, profil.exports());
    QCOMPARE(selectionne, profil.exports() + QLatin1Char('/') + propose);
    QCOMPARE(filtres, QStringList{QStringLiteral("Images (*.jpg)")});
    // Cancelled: the folders stay, no file is written.
    QVERIFY(QFileInfo(profil.exports()).isDir());
    QVERIFY(QDir(profil.exports()).entryList(QDir::Files).isEmpty());
}

void TestEtiquetteSortie::fichierJpegQuelQueSoitLeNom_data()
{
    // The last two names have no extension or a misleading one, so neither an added ".jpg" nor a
    // format chosen from the suffix would go unnoticed.
    QTest::addColumn<QString>("nom");
    QTest::newRow(".jpg") << QStringLiteral("Fraise des bois.jpg");
    QTest::newRow("sans extension") << QStringLiteral("etiquette");
    QTest::newRow(".png") << QStringLiteral("etiquette.png");
}

// The name confirmed is used as it is, and the file is a JPEG of the label
// last shown.
void TestEtiquetteSortie::fichierJpegQuelQueSoitLeNom()
{
    QFETCH(QString, nom);

    DossierApplicationTemporaire dossier;
    preparer(dossier);
    ProfilTemporaire profil;
    MaFenetre fenetre;
    const QString chemin = profil.exports() + QLatin1Char('/') + nom;

    RepondeurDialogues repondeur;
    repondeur.attendreEnregistrementSous(chemin);
    fenetre.enregistrer();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    // Comparing the whole list shows both that the name was left untouched and that no second file
    // was written beside it.
    QCOMPARE(QDir(profil.exports()).entryList(QDir::Files), QStringList{nom});
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QImageReader lecteur(&fichier);
    // The format is recognised from the file's content, so "etiquette.png" must also give "jpeg"
    // here.
    QCOMPARE(lecteur.format(), QByteArray("jpeg"));
    const QImage lue = lecteur.read();
    QCOMPARE(lue.size(), QSize(198, 71));
    // Exactly the label shown, as Qt's default JPEG quality renders it.
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    // JPEG loses detail, so the file cannot equal the label pixel for pixel. The label is encoded
    // in memory at quality -1, Qt's default, and decoded again, so both sides have suffered the
    // same loss.
    QVERIFY(etiquetteMontree(fenetre).save(&tampon, "JPG", -1));
    QCOMPARE(lue, QImage::fromData(jpeg, "JPG"));
}

// A file that cannot be written is reported, naming it.
void TestEtiquetteSortie::echecDEcritureSignale()
{
    DossierApplicationTemporaire dossier;
    preparer(dossier);
    ProfilTemporaire profil;
    MaFenetre fenetre;
    // The folder "manquant" is never made by the test, so the file cannot be opened for writing
    // even though the export folder itself is there.
    const QString chemin = profil.exports() + QStringLiteral("/manquant/etiquette.jpg");

    RepondeurDialogues repondeur;
    repondeur.attendreEnregistrementSous(chemin);
    // Queued after the answer to the save dialog, the order in which the two appear. The text must
    // end with the confirmed path exactly as it was given.
    repondeur.attendreBoite(QString(), QStringLiteral("Étiquette non enregistrée, vérifier l'accès au fichier ") + chemin,
                            QMessageBox::Critical);
    fenetre.enregistrer();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(!QFileInfo::exists(chemin));
}

void TestEtiquetteSortie::ecritureImpossible_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("dossier manquant") << QStringLiteral("manquant");
    QTest::newRow("un dossier à ce nom") << QStringLiteral("dossier");
#ifdef Q_OS_UNIX
    QTest::newRow("disque plein") << QStringLiteral("plein");
#endif
    // The control row: the same picture and the same call succeed when nothing stands in the way,
    // so a false in the other rows comes from the obstacle and not from the picture.
    QTest::newRow("possible") << QStringLiteral("possible");
}

void TestEtiquetteSortie::ecritureImpossible()
{
    QFETCH(QString, cas);

    QTemporaryDir dossier;
    QString chemin = dossier.filePath(QStringLiteral("etiquette.jpg"));
    if (cas == QLatin1String("manquant"))
        chemin = dossier.filePath(QStringLiteral("absent/etiquette.jpg"));
    // A folder already holding the file's name makes opening it for writing fail, although its
    // parent exists and can be written to.
    if (cas == QLatin1String("dossier"))
        QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("etiquette.jpg")));

    bool ecrit = false;
    if (cas == QLatin1String("plein")) {
#ifdef Q_OS_UNIX
        // A file size limit far below a JPEG's size stands for a full disk.
        const LimiteTaille limite(100);
        ecrit = ecrireEtiquetteJpeg(etiquetteEssai(), chemin);
#endif
    } else {
        ecrit = ecrireEtiquetteJpeg(etiquetteEssai(), chemin);
    }

    // One comparison serves both outcomes: the writer must return true for "possible" and false
    // for every other row.
    QCOMPARE(ecrit, cas == QLatin1String("possible"));
    if (ecrit)
        QCOMPARE(QImage(chemin).size(), QSize(198, 71));
}

// The generated main creates the application object that QPixmap and the widgets need. The .moc is
// included because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestEtiquetteSortie)
#include "test_etiquette_sortie.moc"
