// The catalogue files: what the loaders make of a file, what the writers
// produce, and that a save replaces a catalogue whole or not at all.

#include "app/Emplacements.h"
#include "catalogue/Bornes.h"
#include "catalogue/EcritureCatalogue.h"
#include "catalogue/EmpreinteFichier.h"
#include "catalogue/LectureCatalogue.h"
#include "catalogue/ListeAlcools.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ListeBases.h"
#include "catalogue/NombreLu.h"
#include "catalogue/TexteUtf8.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/Enfant.h"
#include "support/FichierTenuOuvert.h"
#include "support/TexteSurDisque.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextCodec>
#include <QtTest>

#include <cstring>
#include <random>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using TexteUtf8::depuisUtf8;
using TexteUtf8::enUtf8;

namespace {

// Run as a child process (support/Enfant) with a path as its only argument,
// the test binary writes a large catalogue text there and exits with 0 on
// success, Enfant::codeEchec on failure: the parent runs it under a
// file-size limit to fill the "disk".

QString texteVolumineux()
{
    // The text is the same on each call, so the parent can build it again and compare it with what
    // the child wrote. A record takes about 67 bytes, so 4000 of them come to some 270 kB, far
    // beyond the small file-size limit used in disquePleinGardeLAncienFichier.
    QString texte;
    for (int i = 0; i < 4000; ++i)
        texte += QStringLiteral("[NOM]=Additif numéro %1\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n\n").arg(i);
    return texte;
}

// The result is the child's exit code: main returns it as it is, and the parent reads it back
// through Enfant::executer.
int ecritureVolumineuse(const QString& chemin)
{
    return ecrireFichierCatalogue(chemin, texteVolumineux())
               ? 0
               : Enfant::codeEchec;
}

// These three paths are relative to the temporary application folder. They also choose the list
// class in conversions(), which compares the row's file with them, so a row must use these
// constants and not another spelling of the path.
const QString aromesTxt = QStringLiteral("ressources/bases/aromes.txt");
const QString basesTxt = QStringLiteral("ressources/bases/bases.txt");
const QString alcoolsTxt = QStringLiteral("ressources/bases/alcools.txt");

// Line ends as text mode writes them on this platform: CR LF on Windows.
QByteArray finsDeLignePlateforme(QByteArray octets)
{
#ifdef Q_OS_WIN
    // The input must hold bare LF ends: a text that already had CR LF would come out with CR CR
    // LF.
    octets.replace("\n", "\r\n");
#endif
    return octets;
}

// The locale the tests run in: UTF-8 on Linux; on Windows a French one,
// whose code page is Windows-1252 (Wine takes it from LC_ALL). Catalogue
// files read the same under both: a file is read in the locale's encoding
// only when it is not UTF-8, and Windows-1252 is what a UTF-8 locale falls
// back on. Under Windows the UTF-8 rows are catalogues carried from Linux.
bool localeDesTests()
{
#ifdef Q_OS_WIN
    // Both characters are needed. "é" is E9 in ISO-8859-1 too, but only an encoding that has "€"
    // at 80 is Windows-1252 and not its close relative.
    return QTextCodec::codecForLocale()->fromUnicode(QStringLiteral("é€")) == QByteArray("\xE9\x80");
#else
    // 106 is the registered MIB number of UTF-8; comparing the number avoids the different
    // spellings of the codec's name.
    return QTextCodec::codecForLocale()->mibEnum() == 106;
#endif
}

// Gives the names in list order, without sorting them, so a comparison with an expected list
// checks the order as well as the content.
QStringList noms(const ListeAlcools& liste)
{
    QStringList resultat;
    for (int i = 0; i < liste.taille(); ++i)
        resultat << depuisUtf8(liste.getNom(i));
    return resultat;
}

// Puts the locale codec back whatever a test set it to.
struct CodecLocalTemporaire
{
    // The locale codec belongs to the whole process, so the object must live as long as the reads
    // and writes it is meant for. The name must be one Qt knows: codecForName gives null for an
    // unknown one, and a null codec means the system's own. localeMultiOctet checks this first.
    explicit CodecLocalTemporaire(const char* nom)
    {
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(nom));
    }
    // Null gives the system's codec back, not the one that was set before. Two of these objects
    // must therefore not be nested, or the end of the inner one would also undo the outer one.
    ~CodecLocalTemporaire() { QTextCodec::setCodecForLocale(nullptr); }
};

} // namespace

// Lets an EtatChargement travel in a QVariant, which the "etat" column of fichiersNonLus needs for
// addColumn and QFETCH. The macro has to stand outside any namespace and before that use.
Q_DECLARE_METATYPE(EtatChargement)

class TestFichiersCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots in the order they are declared. A slot named like a test with
    // "_data" added is called first to fill the table, then the test runs once per row; the
    // pairing rests on the names alone, so both must be renamed together. The tests share no
    // member: each builds its own lists and, where it needs files, its own temporary folder.
    void valeursDeDepartEtReport();
    void conversions_data();
    void conversions();
    void decimauxLusCommeQt();
    void nicotineLueEtEcrite_data();
    void nicotineLueEtEcrite();
    void triDesNoms();
    void numerosDesBasesSelonLaPosition();
    void fichierAbsentLaisseLaListe();

    void clesSeulementEnDebutDeLigne();
    void finsEnregistrement_data();
    void finsEnregistrement();
    void imageLueResteDansLeDossier_data();
    void imageLueResteDansLeDossier();
    void imageEcriteRelativeAuDossier_data();
    void imageEcriteRelativeAuDossier();

    void finsDeLigne_data();
    void finsDeLigne();
    void lignesDecoupees_data();
    void lignesDecoupees();
    void finDeLigneEntreDeuxMorceaux_data();
    void finDeLigneEntreDeuxMorceaux();
    void fluxCoupePartout_data();
    void fluxCoupePartout();
    void fluxRenonceApresDesEnregistrements();
    void empreinte_data();
    void empreinte();

    void encodages_data();
    void encodages();
    void encodagesMelanges_data();
    void encodagesMelanges();
    void melangesRelusApresEnregistrement_data();
    void melangesRelusApresEnregistrement();
    void utf8SousUneAutreLocale();
    void localeMultiOctet();
    void ecritDansLEncodageLocal_data();
    void ecritDansLEncodageLocal();

    void fichiersNonLus_data();
    void fichiersNonLus();
    void limiteDeTaille();

    void allerRetourALOctetPres();
    void sautDeLigneDansUnNomEcritEnBlanc();

    void ecritureDansDossierAbsent();
    void ecritureSurUnDossier();
    void disquePleinGardeLAncienFichier();

    void donneesDeDepart_data();
    void donneesDeDepart();
};

// Checks two rules of the loaders together: a field that no record has given yet holds a start
// value, and a field missing from a later record keeps the value of the record before it.
void TestFichiersCatalogue::valeursDeDepartEtReport()
{
    DossierApplicationTemporaire dossier(false);
    // The first record gives no maker, image, order flag or note, which shows their start values.
    // The second leaves out the number, the percentage and the stock flag, and the third gives
    // nothing but a number, which shows what carries over.
    dossier.ecrire(aromesTxt, "[NUMERO]=3\n[NOM]=fraise\n[POURCENTAGE]=12.5\n[0STOCK]=1\n\n"
                              "[NOM]=menthe\n[NOTE]=4\n[COMMANDE]=7\n\n"
                              "[NUMERO]=9\n\n");
    dossier.ecrire(basesTxt, "[TAUXNICO]=6\n\n");
    dossier.ecrire(alcoolsTxt, "[COMMANDE]=1\n\n");

    ListeAromes aromes;
    aromes.charger(enUtf8(dossier.cheminDe(aromesTxt)));
    QCOMPARE(aromes.taille(), 3);
    // Sorted: "Fraise", "Menthe", then the last record that kept "Menthe".
    QCOMPARE(depuisUtf8(aromes.getNom(0)), QStringLiteral("Fraise"));
    // The name was "fraise" in the file: the first letter is upper-cased on reading.
    QCOMPARE(aromes.getNumero(0), 3);
    QCOMPARE(depuisUtf8(aromes.getFabricant(0)), QStringLiteral("temp"));
    QCOMPARE(depuisUtf8(aromes.getImage(0)), QStringLiteral("temp"));
    QCOMPARE(aromes.getPourcentage(0), 12.5f);
    QVERIFY(aromes.getEpuise(0));
    // The later [COMMANDE]=7 must not reach back to this record, which was already ended by its
    // empty line.
    QVERIFY(!aromes.getCommande(0));
    QCOMPARE(aromes.getNote(0), 0);
    // Both records hold 12.5 and the stock flag from "fraise", and the note 4 and the order flag
    // (7, so true) from "menthe": the third record inherits through the second.
    for (int i : {1, 2}) {
        QCOMPARE(depuisUtf8(aromes.getNom(i)), QStringLiteral("Menthe"));
        QCOMPARE(aromes.getPourcentage(i), 12.5f);
        QVERIFY(aromes.getEpuise(i));
        QVERIFY(aromes.getCommande(i));
        QCOMPARE(aromes.getNote(i), 4);
    }
    // The two records have the same name, so the check does not lean on which comes first after
    // the sort. One inherited 3, the other gave 9, and the sum 12 holds in either order.
    QCOMPARE(aromes.getNumero(1) + aromes.getNumero(2), 3 + 9);

    // A record without a name keeps the start value, not upper-cased.
    ListeBases bases;
    // A single line is enough to make a record, here the nicotine alone.
    bases.charger(enUtf8(dossier.cheminDe(basesTxt)));
    QCOMPARE(bases.taille(), 1);
    QCOMPARE(depuisUtf8(bases.getNom(0)), QStringLiteral("temp"));
    QCOMPARE(bases.getTauxPG(0), 0);
    // The file has no line for VG: it is what PG leaves of 100, so a start PG of 0 gives 100.
    QCOMPARE(bases.getTauxVG(0), 100);
    QCOMPARE(bases.getTauxNico(0), 6);
    QVERIFY(!bases.getEpuise(0));

    ListeAlcools alcools;
    alcools.charger(enUtf8(dossier.cheminDe(alcoolsTxt)));
    QCOMPARE(alcools.taille(), 1);
    QCOMPARE(depuisUtf8(alcools.getNom(0)), QStringLiteral("temp"));
    QCOMPARE(alcools.getPourcentage(0), 0.0f);
    QVERIFY(alcools.getCommande(0));
}

// Each row is one line of a record, the field it ends up in, and the value expected there as text.
// Together the rows show which bad values become 0, which are brought back to a limit and which
// are kept.
void TestFichiersCatalogue::conversions_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("attendu");

    // A file edited by hand on a French keyboard: "," reads as ".".
    QTest::newRow("virgule décimale") << aromesTxt << QByteArray("[POURCENTAGE]=12,5") << "pourcentage"
                                      << "12.5";
    QTest::newRow("virgule décimale, additif") << alcoolsTxt << QByteArray("[POURCENTAGE]=0,75") << "pourcentage"
                                               << "0.75";
    // Reading the comma as a point gives 1.234.5, which is no number. The comma is not taken for a
    // thousands separator.
    QTest::newRow("virgule et point") << aromesTxt << QByteArray("[POURCENTAGE]=1,234.5") << "pourcentage"
                                      << "0";
    QTest::newRow("deux virgules") << alcoolsTxt << QByteArray("[POURCENTAGE]=1,2,5") << "pourcentage"
                                   << "0";
    // A percentage out of range becomes 0 and is not brought down to the nearest limit, unlike the
    // PG of 120 further down.
    QTest::newRow("pourcentage 150") << aromesTxt << QByteArray("[POURCENTAGE]=150") << "pourcentage"
                                     << "0";
    // The exponent form is accepted, and the tiny value is kept and not rounded to 0. The expected
    // text is simply how QString::number prints it.
    QTest::newRow("pourcentage exposant") << alcoolsTxt << QByteArray("[POURCENTAGE]=1e-05") << "pourcentage"
                                          << "1e-05";
    QTest::newRow("numéro illisible") << aromesTxt << QByteArray("[NUMERO]=douze") << "numero"
                                      << "0";
    // A negative number reads without trouble as an integer, but it is refused afterwards and
    // counts as 0.
    QTest::newRow("numéro négatif") << aromesTxt << QByteArray("[NUMERO]=-4") << "numero"
                                    << "0";
    // Numbers read as QString::toInt reads them, whatever their form.
    QTest::newRow("numéro entre des blancs") << aromesTxt << QByteArray("[NUMERO]= 12\t") << "numero"
                                             << "12";
    QTest::newRow("numéro avec un plus") << aromesTxt << QByteArray("[NUMERO]=+012") << "numero"
                                         << "12";
    // The greatest value an int holds still reads; the next row is one more, overflows, and gives
    // 0 instead of wrapping to a negative number.
    QTest::newRow("numéro à dix chiffres") << aromesTxt << QByteArray("[NUMERO]=2147483647") << "numero"
                                           << "2147483647";
    QTest::newRow("numéro trop grand") << aromesTxt << QByteArray("[NUMERO]=2147483648") << "numero"
                                       << "0";
    QTest::newRow("note moins seul") << aromesTxt << QByteArray("[NOTE]=-") << "note"
                                     << "0";
    // D9 A3 is the UTF-8 form of U+0663. The expected value is worked out by QString::toInt
    // itself, so the row demands the same answer as Qt without fixing which answer that is.
    QTest::newRow("note en chiffres arabes-indiens") << aromesTxt << QByteArray("[NOTE]=\xD9\xA3") << "note"
                                                     << QString::number(QStringLiteral("\u0663").toInt());
    // A note out of range gives 0, not the highest note. A note of 5 is kept, as
    // allerRetourALOctetPres shows.
    QTest::newRow("note 9") << aromesTxt << QByteArray("[NOTE]=9") << "note"
                            << "0";
    // Notes are integers: the decimal is unreadable as one and gives 0, not 2.
    QTest::newRow("note décimale") << aromesTxt << QByteArray("[NOTE]=2.5") << "note"
                                   << "0";
    // A flag is read as an integer and anything but 0 is true: 2 and -1 both count as 1, while
    // "oui" is no number and counts as 0.
    QTest::newRow("drapeau 2") << aromesTxt << QByteArray("[0STOCK]=2") << "epuise"
                               << "1";
    QTest::newRow("drapeau oui") << alcoolsTxt << QByteArray("[COMMANDE]=oui") << "commande"
                                 << "0";
    QTest::newRow("drapeau -1") << basesTxt << QByteArray("[COMMANDE]=-1") << "commande"
                                << "1";
    // A key with nothing after "=" does set the field: the name becomes empty instead of keeping
    // its start value "temp".
    QTest::newRow("nom vide") << aromesTxt << QByteArray("[NOM]=") << "nom"
                              << "";
    QTest::newRow("nom en minuscule") << basesTxt << QByteArray("[NOM]=douce") << "nom"
                                      << "Douce";
    // PG is brought back to 100 and VG follows as 100 - 100 = 0, so the two still add up to 100.
    QTest::newRow("PG 120") << basesTxt << QByteArray("[TAUXPG]=120") << "pg/vg"
                            << "100/0";
    // An unreadable PG counts as 0, which leaves 100 for VG.
    QTest::newRow("PG illisible") << basesTxt << QByteArray("[TAUXPG]=moitié") << "pg/vg"
                                  << "0/100";
    QTest::newRow("nicotine négative") << basesTxt << QByteArray("[TAUXNICO]=-3") << "nicotine"
                                       << "0";
}

// Loads a one-record file into the class its path belongs to, turns the field named by the row
// into text, and compares that text.
void TestFichiersCatalogue::conversions()
{
    QFETCH(QString, fichier);
    QFETCH(QByteArray, ligne);
    QFETCH(QString, champ);
    QFETCH(QString, attendu);

    DossierApplicationTemporaire dossier(false);
    // The empty line after the row's line ends the record, so each list below holds exactly one
    // entry.
    dossier.ecrire(fichier, ligne + "\n\n");
    const std::string chemin = enUtf8(dossier.cheminDe(fichier));

    // A field name without a branch below leaves this text empty, and the comparison then fails
    // for a row that expects a value. A new row may need a new branch.
    QString lu;
    // The flags pass through QString::number too, so true and false are compared as "1" and "0".
    if (fichier == aromesTxt) {
        ListeAromes liste;
        liste.charger(chemin);
        QCOMPARE(liste.taille(), 1);
        if (champ == QLatin1String("pourcentage"))
            lu = QString::number(liste.getPourcentage(0));
        else if (champ == QLatin1String("numero"))
            lu = QString::number(liste.getNumero(0));
        else if (champ == QLatin1String("note"))
            lu = QString::number(liste.getNote(0));
        else if (champ == QLatin1String("epuise"))
            lu = QString::number(liste.getEpuise(0));
        else if (champ == QLatin1String("nom"))
            lu = depuisUtf8(liste.getNom(0));
    } else if (fichier == basesTxt) {
        ListeBases liste;
        liste.charger(chemin);
        QCOMPARE(liste.taille(), 1);
        if (champ == QLatin1String("pg/vg"))
            lu = QStringLiteral("%1/%2").arg(liste.getTauxPG(0)).arg(liste.getTauxVG(0));
        else if (champ == QLatin1String("nicotine"))
            lu = QString::number(liste.getTauxNico(0));
        else if (champ == QLatin1String("commande"))
            lu = QString::number(liste.getCommande(0));
        else if (champ == QLatin1String("nom"))
            lu = depuisUtf8(liste.getNom(0));
    } else {
        ListeAlcools liste;
        liste.charger(chemin);
        QCOMPARE(liste.taille(), 1);
        if (champ == QLatin1String("pourcentage"))
            lu = QString::number(liste.getPourcentage(0));
        else if (champ == QLatin1String("commande"))
            lu = QString::number(liste.getCommande(0));
    }
    QCOMPARE(lu, attendu);
}

// The value has two lives in a base: the number used for computing, and, when it is no valid
// nicotine, the text kept to be written back. The rows give both, and what a save then writes.
void TestFichiersCatalogue::nicotineLueEtEcrite_data()
{
    QTest::addColumn<QByteArray>("valeur"); // after "[TAUXNICO]="
    QTest::addColumn<double>("lue");        // the base's nicotine
    QTest::addColumn<bool>("illisible");    // the value is kept as it is
    QTest::addColumn<QByteArray>("ecrite"); // what a save writes

    // Read as the other decimals of the files.
    QTest::newRow("entier") << QByteArray("6") << 6.0 << false << QByteArray("6");
    // The writer gives the number, not the original spelling: 6.0, +6 and 1e3 come back as 6, 6
    // and 1000.
    QTest::newRow("entier écrit 6.0") << QByteArray("6.0") << 6.0 << false << QByteArray("6");
    QTest::newRow("point") << QByteArray("1.5") << 1.5 << false << QByteArray("1.5");
    QTest::newRow("virgule") << QByteArray("1,5") << 1.5 << false << QByteArray("1.5");
    QTest::newRow("blancs autour") << QByteArray(" 3.5 ") << 3.5 << false << QByteArray("3.5");
    QTest::newRow("tabulations et virgule") << QByteArray("\t2,25\t") << 2.25 << false << QByteArray("2.25");
    QTest::newRow("deux décimales gardées") << QByteArray("2.25") << 2.25 << false << QByteArray("2.25");
    // These eight significant digits are more than a float can be relied on to keep, so the row
    // fails if the value passes through one on its way.
    QTest::newRow("sept décimales gardées") << QByteArray("1.1234567") << 1.1234567 << false
                                            << QByteArray("1.1234567");
    QTest::newRow("un dixième") << QByteArray("0.1") << 0.1 << false << QByteArray("0.1");
    QTest::newRow("exposant") << QByteArray("1e3") << 1000.0 << false << QByteArray("1000");
    // No exponent is written, however small the number: 1e-7 is spelled out to its seventh
    // decimal.
    QTest::newRow("petit exposant, écrit sans") << QByteArray("1e-7") << 1e-7 << false << QByteArray("0.0000001");
    QTest::newRow("signe plus") << QByteArray("+6") << 6.0 << false << QByteArray("6");
    // Comparing -0.0 with 0.0 finds them equal, so the sign can only be caught by the written
    // text, which must be "0" and not "-0".
    QTest::newRow("moins zéro") << QByteArray("-0") << 0.0 << false << QByteArray("0");
    QTest::newRow("zéro") << QByteArray("0") << 0.0 << false << QByteArray("0");
    // The mark stands in the middle of the file, in front of the value, and is passed over there.
    // The literal is cut in two because a hexadecimal escape takes in every hexadecimal digit that
    // follows, and "1" is one.
    QTest::newRow("marque d'ordre devant") << QByteArray("\xEF\xBB\xBF"
                                                         "1.5")
                                           << 1.5 << false << QByteArray("1.5");
    // The maximum itself is accepted; 10000.5, further down, is already beyond it and kept as
    // unreadable text.
    QTest::newRow("maximum") << QByteArray("10000") << 10000.0 << false << QByteArray("10000");
    // What is no nicotine counts 0 and is written back as it was.
    QTest::newRow("unité collée") << QByteArray("6mg") << 0.0 << true << QByteArray("6mg");
    QTest::newRow("unité séparée") << QByteArray("6 mg/ml") << 0.0 << true << QByteArray("6 mg/ml");
    QTest::newRow("négative") << QByteArray("-1") << 0.0 << true << QByteArray("-1");
    QTest::newRow("négative décimale") << QByteArray("-1,5") << 0.0 << true << QByteArray("-1,5");
    QTest::newRow("nan") << QByteArray("nan") << 0.0 << true << QByteArray("nan");
    QTest::newRow("inf") << QByteArray("inf") << 0.0 << true << QByteArray("inf");
    // The number has a proper form but no finite double can hold it, so it is treated like a text
    // that is no number.
    QTest::newRow("trop grand pour un double") << QByteArray("1e400") << 0.0 << true << QByteArray("1e400");
    QTest::newRow("au-delà du maximum") << QByteArray("10000.5") << 0.0 << true << QByteArray("10000.5");
    QTest::newRow("entier au-delà du maximum") << QByteArray("2147483647") << 0.0 << true
                                               << QByteArray("2147483647");
    QTest::newRow("virgule et point") << QByteArray("1,234.5") << 0.0 << true << QByteArray("1,234.5");
    QTest::newRow("hexadécimal") << QByteArray("0x10") << 0.0 << true << QByteArray("0x10");
    // An empty value is an unreadable text of length 0, which is not the same as no unreadable
    // text: getNicoIllisible still has a value.
    QTest::newRow("vide") << QByteArray("") << 0.0 << true << QByteArray("");
    // Blanks are ignored around a number, but when there is nothing else they are kept to the last
    // one, so the line is written back unchanged.
    QTest::newRow("blancs") << QByteArray("  ") << 0.0 << true << QByteArray("  ");
}

// A base's nicotine read from bases.txt, and what a save writes of it: a
// number as the file's other decimals read, written whole as it always was
// and with "." otherwise; anything else 0 mg/ml, written back as the file
// gave it. A record without the line takes the one before it, as every
// field does. What is written reads back to the same bases.
void TestFichiersCatalogue::nicotineLueEtEcrite()
{
    QFETCH(QByteArray, valeur);
    QFETCH(double, lue);
    QFETCH(bool, illisible);
    QFETCH(QByteArray, ecrite);

    ListeBases bases;
    // B has no nicotine and no PG line, so it must take both from A. For an unreadable value it
    // must take the text as well as the 0, or a save would write a 0 that the file never held.
    bases.chargerDepuisOctets(("[NOM]=A\n[TAUXNICO]=" + valeur + "\n[TAUXPG]=50\n\n[NOM]=B\n\n").toStdString());
    QCOMPARE(bases.taille(), 2);
    for (int i = 0; i < 2; ++i) {
        // QCOMPARE allows doubles a small relative difference; the exact check of the digits is
        // the comparison of the written text below.
        QCOMPARE(bases.getTauxNico(i), lue);
        QCOMPARE(bases.getNicoIllisible(i).has_value(), illisible);
        if (illisible)
            QCOMPARE(QByteArray::fromStdString(*bases.getNicoIllisible(i)), ecrite);
    }

    const QByteArray texte = texteBases(bases).toUtf8();
    // The writer numbers the bases by their place in the list, from 0. B gets its own [TAUXPG] and
    // [TAUXNICO] lines, since a save writes each field out and leaves nothing to be inherited.
    QCOMPARE(texte, "[NUMERO]=0\n[NOM]=A\n[TAUXPG]=50\n[TAUXNICO]=" + ecrite + "\n[0STOCK]=0\n[COMMANDE]=0\n\n"
                                                                               "[NUMERO]=1\n[NOM]=B\n[TAUXPG]=50\n[TAUXNICO]="
                        + ecrite + "\n[0STOCK]=0\n[COMMANDE]=0\n\n");
    ListeBases relues;
    relues.chargerDepuisOctets(texte.toStdString());
    QCOMPARE(relues.taille(), 2);
    QCOMPARE(relues.getTauxNico(0), lue);
    QCOMPARE(relues.getNicoIllisible(0), bases.getNicoIllisible(0));
    // Writing what was read back gives the same text again, so repeated saves do not make a value
    // drift.
    QCOMPARE(texteBases(relues).toUtf8(), texte);
}

// Every decimal reads to the very float NombreLu::decimal (QString::toFloat)
// gives, whatever its form: the loader works the usual ones out itself.
void TestFichiersCatalogue::decimauxLusCommeQt()
{
    // The list mixes plain decimals with forms a short path could get wrong: a missing digit
    // before or after the point, blanks, signs, exponents, two separators, other digits, and more
    // digits than a float holds.
    QStringList valeurs = {"0", "1", "12.5", "12,5", "0.1", "0,3", "99.999999", "7.000001", "3.14159",
                           "0.000001", "1.0000001", "007.5", "12.", ".5", "1e1", " 2.5", "2.5 ",
                           "+2.5", "-0", "1,234.5", "0x10", "4.2.1", "٣.٥", "99999999.5", "0.1234567"};
    // And many doses of every length, where rounding twice would show.
    std::mt19937 hasard(7);
    for (int i = 0; i < 5000; ++i) {
        const int decimales = 1 + int(hasard() % 6);
        int puissance = 1;
        for (int k = 0; k < decimales; ++k)
            puissance *= 10;
        // The remainder is below 10 to the power of the number of decimals, and zeros in front
        // bring it to full length: with 3 decimals, a remainder of 7 gives "007", as in "42.007".
        // Without them it would read as 42.7.
        valeurs << QString::number(hasard() % 100) + "."
                       + QString::number(hasard() % unsigned(puissance)).rightJustified(decimales, QLatin1Char('0'));
    }
    // The records share one name, so the sort has nothing to order them by. The comparison by
    // index further down needs equal names to stay in file order.
    QByteArray octets;
    for (const QString& valeur : valeurs)
        octets += "[NOM]=a\n[POURCENTAGE]=" + valeur.toUtf8() + "\n\n";
    ListeAlcools alcools;
    QCOMPARE(alcools.chargerDepuisOctets(octets.constData(), std::size_t(octets.size())), EtatChargement::Charge);
    QCOMPARE(alcools.taille(), valeurs.size());
    for (int i = 0; i < valeurs.size(); ++i) {
        // The loader also limits a percentage to its range, so the expected value goes through the
        // same bounds: without that, 99999999.5 or 1,234.5 could not be compared fairly.
        const float attendu = Bornes::pourcentage(NombreLu::decimal(valeurs.at(i)));
        const float lu = alcools.getPourcentage(i);
        // The bytes are compared because QCOMPARE accepts floats that are merely close, and "=="
        // takes -0 for 0. A rounding off by one last bit fails here.
        QVERIFY2(std::memcmp(&lu, &attendu, sizeof lu) == 0,
                 qPrintable(QStringLiteral("%1 : %2 au lieu de %3").arg(valeurs.at(i)).arg(double(lu), 0, 'g', 17).arg(double(attendu), 0, 'g', 17)));
    }
}

// The file's names join those already in the list, and the whole list is then sorted on the names
// as they stand after upper-casing.
void TestFichiersCatalogue::triDesNoms()
{
    DossierApplicationTemporaire dossier(false);
    // Only the first letter changes: "mENTHE" becomes "MENTHE" and stays apart from "Menthe
    // douce". "éclair" needs a capital outside ASCII, and "É" begins with the byte C3, which sorts
    // after "Z" (5A).
    dossier.ecrire(alcoolsTxt, "[NOM]=menthe douce\n\n[NOM]=éclair\n\n[NOM]=zeste\n\n"
                               "[NOM]=mENTHE\n\n[NOM]=abricot\n\n");

    ListeAlcools alcools;
    alcools.ajouter("Banane", 1.0f, false, false); // already there: sorted in too
    alcools.charger(enUtf8(dossier.cheminDe(alcoolsTxt)));

    // Byte order of UTF-8: upper case before lower case, an accented capital
    // after every ASCII letter.
    QCOMPARE(noms(alcools), QStringList({QStringLiteral("Abricot"), QStringLiteral("Banane"),
                                         QStringLiteral("MENTHE"), QStringLiteral("Menthe douce"),
                                         QStringLiteral("Zeste"), QStringLiteral("Éclair")}));
}

// The numbers in the file are ignored once the bases are sorted: each takes its position plus one,
// and the last takes 0. With three bases, positions 0, 1 and 2 give 1, 2 and 0.
void TestFichiersCatalogue::numerosDesBasesSelonLaPosition()
{
    DossierApplicationTemporaire dossier(false);
    // The file's numbers 7, 3 and 9 are all different from the expected ones, so any that survived
    // the loading would show.
    dossier.ecrire(basesTxt, "[NUMERO]=7\n[NOM]=Cerise\n\n[NUMERO]=3\n[NOM]=Abricot\n\n"
                             "[NUMERO]=9\n[NOM]=Banane\n\n");

    ListeBases bases;
    bases.charger(enUtf8(dossier.cheminDe(basesTxt)));

    QCOMPARE(bases.taille(), 3);
    QCOMPARE(depuisUtf8(bases.getNom(0)), QStringLiteral("Abricot"));
    QCOMPARE(bases.getNumero(0), 1);
    QCOMPARE(depuisUtf8(bases.getNom(1)), QStringLiteral("Banane"));
    QCOMPARE(bases.getNumero(1), 2);
    QCOMPARE(depuisUtf8(bases.getNom(2)), QStringLiteral("Cerise"));
    QCOMPARE(bases.getNumero(2), 0);
}

void TestFichiersCatalogue::fichierAbsentLaisseLaListe()
{
    DossierApplicationTemporaire dossier(false);
    ListeAlcools alcools;
    // Adding an entry neither sorts the list nor upper-cases the name: "zeste" stays in front and
    // in lower case. A load that got as far as the sort would put "Abricot" first.
    alcools.ajouter("zeste", 1.0f, false, false);
    alcools.ajouter("Abricot", 1.0f, false, false);

    alcools.charger(enUtf8(dossier.cheminDe(QStringLiteral("ressources/bases/absent.txt"))));
    // This path exists but is a folder, so it takes another way to the same result as the missing
    // file before it.
    alcools.charger(enUtf8(dossier.cheminDe(QStringLiteral("ressources/bases"))));

    // Neither loaded nor sorted.
    QCOMPARE(noms(alcools), QStringList({QStringLiteral("zeste"), QStringLiteral("Abricot")}));
}

// A key counts only when it is the very start of a line and "=" follows it directly. Other lines
// are passed over without ending the record.
void TestFichiersCatalogue::clesSeulementEnDebutDeLigne()
{
    DossierApplicationTemporaire dossier(false);
    // The second and third lines hold keys inside a value, the fourth has blanks before its key,
    // and the next three lack the "=". The percentage comes last to prove that the record was
    // still open after them.
    dossier.ecrire(aromesTxt, "[NUMERO]=4\n"
                              "[NOM]=Le [NUMERO]=8 gagnant\n"
                              "[FABRICANT]=Maison [NOM]\n"
                              "  [NOM]=piège\n"
                              "[NOM]\n"
                              "[NOTE]\n"
                              "[NOTE]3\n"
                              "[POURCENTAGE]=5\n"
                              "\n");

    ListeAromes aromes;
    aromes.charger(enUtf8(dossier.cheminDe(aromesTxt)));

    QCOMPARE(aromes.taille(), 1);
    QCOMPARE(aromes.getNumero(0), 4);
    QCOMPARE(depuisUtf8(aromes.getNom(0)), QStringLiteral("Le [NUMERO]=8 gagnant"));
    QCOMPARE(depuisUtf8(aromes.getFabricant(0)), QStringLiteral("Maison [NOM]"));
    // "[NOTE]3" is not read as a note, so the start value remains.
    QCOMPARE(aromes.getNote(0), 0);
    QCOMPARE(aromes.getPourcentage(0), 5.0f);
}

// A blank line or the end of the file ends a record, but only if a key was read since the last
// end; otherwise nothing is added. The expected texts are "name=percentage".
void TestFichiersCatalogue::finsEnregistrement_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("attendus");

    QTest::newRow("lignes vides en tête")
        << QByteArray("\n\n[NOM]=a\n[POURCENTAGE]=1\n\n") << QStringList{"A=1"};
    // B gives no percentage, so it shows the 1 inherited from A. The extra blank lines do not add
    // copies of A or B.
    QTest::newRow("lignes vides répétées")
        << QByteArray("[NOM]=a\n[POURCENTAGE]=1\n\n\n\n[NOM]=b\n\n\n") << QStringList{"A=1", "B=1"};
    QTest::newRow("dernier sans ligne vide")
        << QByteArray("[NOM]=a\n[POURCENTAGE]=1\n\n[NOM]=b\n[POURCENTAGE]=2") << QStringList{"A=1", "B=2"};
    QTest::newRow("dernier sans fin de ligne ni ligne vide")
        << QByteArray("[NOM]=a\n[POURCENTAGE]=1\n\n[NOM]=b\n") << QStringList{"A=1", "B=1"};
    QTest::newRow("CR LF")
        << QByteArray("\r\n[NOM]=a\r\n[POURCENTAGE]=1\r\n\r\n\r\n[NOM]=b\r\n[POURCENTAGE]=2\r\n\r\n")
        << QStringList{"A=1", "B=2"};
    // Lines without a key do not open a record, so the blank lines after them have nothing to end.
    QTest::newRow("lignes étrangères seules")
        << QByteArray("# notes\n\nrien\n\n") << QStringList{};
    QTest::newRow("ligne étrangère entre deux clés")
        << QByteArray("[NOM]=a\nrien\n[POURCENTAGE]=1\n\n") << QStringList{"A=1"};
    QTest::newRow("fichier vide") << QByteArray() << QStringList{};
    // A line that looks empty in an editor but holds blanks ends a record
    // all the same: the two records stay two.
    QTest::newRow("espace seule entre deux")
        << QByteArray("[NOM]=a\n[POURCENTAGE]=1\n \n[NOM]=b\n[POURCENTAGE]=2\n\n") << QStringList{"A=1", "B=2"};
    QTest::newRow("tabulation et espaces, CR LF")
        << QByteArray("[NOM]=a\r\n[POURCENTAGE]=1\r\n \t  \r\n[NOM]=b\r\n[POURCENTAGE]=2\r\n\t\r\n")
        << QStringList{"A=1", "B=2"};
    // C2 A0 is the no-break space in UTF-8. It counts as a blank like a space or a tab, so a line
    // made of it ends the record.
    QTest::newRow("espace insécable UTF-8")
        << QByteArray("[NOM]=a\n[POURCENTAGE]=1\n\xC2\xA0\n[NOM]=b\n[POURCENTAGE]=2\n\xC2\xA0\n")
        << QStringList{"A=1", "B=2"};
    // The same character as a lone byte A0, which is no valid UTF-8: it has to be decoded as
    // Windows-1252 before the line can be seen as blank.
    QTest::newRow("espace insécable Windows-1252")
        << QByteArray("[NOM]=a\n[POURCENTAGE]=1\n\xA0\n[NOM]=b\n[POURCENTAGE]=2\n\n") << QStringList{"A=1", "B=2"};
    // Here the end of the file comes right after the blanks, and must not end the record a second
    // time.
    QTest::newRow("ligne blanche en fin de fichier")
        << QByteArray("[NOM]=a\n[POURCENTAGE]=1\n  ") << QStringList{"A=1"};
    QTest::newRow("lignes blanches seules") << QByteArray(" \n\t\n") << QStringList{};
}

void TestFichiersCatalogue::finsEnregistrement()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, attendus);

    DossierApplicationTemporaire dossier(false);
    dossier.ecrire(alcoolsTxt, contenu);
    ListeAlcools alcools;
    alcools.charger(enUtf8(dossier.cheminDe(alcoolsTxt)));

    QStringList lus;
    // The percentage is part of the text so that a value leaking from one record into the next, or
    // lost between them, is seen as well as a wrong count.
    for (int i = 0; i < alcools.taille(); ++i)
        lus << depuisUtf8(alcools.getNom(i)) + QLatin1Char('=') + QString::number(alcools.getPourcentage(i));
    QCOMPARE(lus, attendus);
}

// A relative path is kept with its folders as long as it cannot leave the images folder. An
// absolute path, a drive or a ".." part reduces it to its last name. Backslashes separate parts on
// every platform, since a catalogue may come from Windows.
void TestFichiersCatalogue::imageLueResteDansLeDossier_data()
{
    QTest::addColumn<QByteArray>("valeur");
    QTest::addColumn<QString>("dansLeDossier");

    QTest::newRow("nom simple") << QByteArray("eliquid.png") << "eliquid.png";
    QTest::newRow("sous-dossier") << QByteArray("fruits/fraise.png") << "fruits/fraise.png";
    // ".." matters only as a whole part of the path; inside a file name it is ordinary text.
    QTest::newRow("deux points dans le nom") << QByteArray("a..b.png") << "a..b.png";
    QTest::newRow("absolu unix") << QByteArray("/etc/passwd") << "passwd";
    QTest::newRow("absolu antislash") << QByteArray("\\\\serveur\\partage\\x.png") << "x.png";
    QTest::newRow("lecteur") << QByteArray("C:\\Images\\x.png") << "x.png";
    // "c:" without a slash still names a drive, so it has to go even though the path does not look
    // absolute.
    QTest::newRow("lecteur sans barre") << QByteArray("c:x.png") << "x.png";
    QTest::newRow("remontée") << QByteArray("../../secret.png") << "secret.png";
    // Once a part is "..", none of the folders is kept: the result is "x.png", not "fruits/x.png".
    QTest::newRow("remontée au milieu") << QByteArray("fruits/../../x.png") << "x.png";
    QTest::newRow("remontée antislash") << QByteArray("..\\x.png") << "x.png";
    // The last part is itself "..", so there is no file name to keep and the image becomes the
    // bare folder.
    QTest::newRow("remontée finale") << QByteArray("fruits/..") << "";
    QTest::newRow("vide") << QByteArray("") << "";
}

void TestFichiersCatalogue::imageLueResteDansLeDossier()
{
    QFETCH(QByteArray, valeur);
    QFETCH(QString, dansLeDossier);

    DossierApplicationTemporaire dossier(false);
    dossier.ecrire(aromesTxt, "[NOM]=Fraise\n[IMAGE]=" + valeur + "\n\n");
    ListeAromes aromes;
    aromes.charger(enUtf8(dossier.cheminDe(aromesTxt)));

    QCOMPARE(aromes.taille(), 1);
    // The list holds the full path, the images folder followed by the relative part. The writer
    // takes the folder off again.
    QCOMPARE(depuisUtf8(aromes.getImage(0)), Emplacements::dossierImages() + dansLeDossier);
    // Makes sure the images folder is the one inside this test's temporary folder, so that the
    // comparison above really concerns it.
    QVERIFY(Emplacements::dossierImages().startsWith(dossier.chemin()));
}

// In the rows, "@" stands for the images folder, which the test puts in its place.
void TestFichiersCatalogue::imageEcriteRelativeAuDossier_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("ecrite");

    QTest::newRow("dans le dossier") << "@eliquid.png"
                                     << "eliquid.png";
    QTest::newRow("sous-dossier gardé") << "@fruits/fraise.png"
                                        << "fruits/fraise.png";
    // This path starts with the folder's text and still leaves it. Cutting off the prefix would
    // write "../x.png", so the writer has to look at the parts that follow.
    QTest::newRow("remontée hors du dossier") << "@../x.png"
                                              << "x.png";
    QTest::newRow("ailleurs") << "/autre/dossier/x.png"
                              << "x.png";
    // The start value has no folder in front and is written as it is, so a record without an image
    // keeps "temp" through a save.
    QTest::newRow("valeur de départ") << "temp"
                                      << "temp";
}

void TestFichiersCatalogue::imageEcriteRelativeAuDossier()
{
    QFETCH(QString, image);
    QFETCH(QString, ecrite);

    // The writer receives the folder as an argument, so an invented path does and no file needs to
    // exist.
    const QString dossierImages = QStringLiteral("/app/ressources/img/");
    image.replace(QLatin1Char('@'), dossierImages);
    ListeAromes aromes;
    aromes.ajouter(1, "Fraise", false, false, "Verger", 10.0f, enUtf8(image), 0);

    // The lines are compared whole. Looking for the text inside the catalogue would not tell
    // "[IMAGE]=x.png" from a longer line that starts the same way.
    const QStringList lignes = texteAromes(aromes, dossierImages).split(QLatin1Char('\n'));
    QVERIFY(lignes.contains(QStringLiteral("[IMAGE]=") + ecrite));
}

// Every kind of line end reads every record, and no CR reaches a value. The
// same three records, each line ended as the row says.
void TestFichiersCatalogue::finsDeLigne_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("attendus");

    const QStringList troisAdditifs = {"A=1", "B=2", "C=3"};
    // Every "\n" of the same text is replaced, including those of the empty lines, so a record
    // ends with the row's line end twice in a row.
    const auto avecFin = [](const QByteArray& fin) {
        QByteArray texte = "[NOM]=a\n[POURCENTAGE]=1\n\n[NOM]=b\n[POURCENTAGE]=2\n\n"
                           "[NOM]=c\n[POURCENTAGE]=3\n\n";
        return texte.replace("\n", fin);
    };
    QTest::newRow("LF") << avecFin("\n") << troisAdditifs;
    QTest::newRow("CR LF") << avecFin("\r\n") << troisAdditifs;
    QTest::newRow("CR CR LF (CR LF converti deux fois)") << avecFin("\r\r\n") << troisAdditifs;
    QTest::newRow("LF CR") << avecFin("\n\r") << troisAdditifs;
    QTest::newRow("CR seul (ancien Mac)") << avecFin("\r") << troisAdditifs;
    QTest::newRow("mélange LF, CR, CR LF")
        << QByteArray("[NOM]=a\n[POURCENTAGE]=1\n\n"
                      "[NOM]=b\r[POURCENTAGE]=2\r\r"
                      "[NOM]=c\r\n[POURCENTAGE]=3\r\n\r\n")
        << troisAdditifs;
    // Each record uses several kinds. After "1", LF CR LF makes two ends, so an empty line; after
    // "b", CR CR LF is one end and the record goes on; after "2", CR LF then CR makes two again.
    QTest::newRow("mélange dans un enregistrement")
        << QByteArray("[NOM]=a\r[POURCENTAGE]=1\n\r\n[NOM]=b\r\r\n[POURCENTAGE]=2\r\n\r"
                      "[NOM]=c\n\r[POURCENTAGE]=3\r\r\n\r\n")
        << troisAdditifs;
    // The lone CR cuts the line: the name is "a", and "b" becomes a line without a key that is
    // passed over. The name is therefore "A", with neither the CR nor the "b" in it.
    QTest::newRow("CR isolé dans une valeur")
        << QByteArray("[NOM]=a\rb\n[POURCENTAGE]=1\n\n[NOM]=b\n[POURCENTAGE]=2\r\n\n"
                      "[NOM]=c\n[POURCENTAGE]=3\n\n")
        << troisAdditifs;
    QTest::newRow("CR LF sans ligne vide finale") << QByteArray("[NOM]=a\r\n[POURCENTAGE]=1\r\n") << QStringList{"A=1"};
}

void TestFichiersCatalogue::finsDeLigne()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, attendus);

    DossierApplicationTemporaire dossier(false);
    dossier.ecrire(alcoolsTxt, contenu);
    ListeAlcools alcools;
    // The state is checked too, since a file whose ends were not recognised would be one long line
    // and could come back as Incompris.
    QCOMPARE(alcools.charger(enUtf8(dossier.cheminDe(alcoolsTxt))), EtatChargement::Charge);

    QStringList lus;
    for (int i = 0; i < alcools.taille(); ++i) {
        QVERIFY2(!depuisUtf8(alcools.getNom(i)).contains(QLatin1Char('\r')), alcools.getNom(i).c_str());
        lus << depuisUtf8(alcools.getNom(i)) + QLatin1Char('=') + QString::number(alcools.getPourcentage(i));
    }
    QCOMPARE(lus, attendus);

    // What a save writes is every record, in LF lines.
    QCOMPARE(texteAlcools(alcools).count(QStringLiteral("[NOM]=")), attendus.size());
    QVERIFY(!texteAlcools(alcools).contains(QLatin1Char('\r')));
}

// The lines themselves, as the loaders' reader cuts them. An LF followed by
// a CR is one line end: the file of LF CR lines below has an empty line only
// where the records end.
void TestFichiersCatalogue::lignesDecoupees_data()
{
    // A run of CRs before an LF is one end together with it, an LF takes one CR after it, and a CR
    // with no LF to join ends a line by itself. Text after the last end is a last line; nothing
    // after it is none.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("lignes");

    QTest::newRow("LF") << "a\nb\n\nc" << QStringList{"a", "b", "", "c"};
    QTest::newRow("CR LF") << "a\r\nb\r\n\r\n"
                           << QStringList{"a", "b", ""};
    QTest::newRow("CR CR LF") << "a\r\r\nb\r\r\n\r\r\n"
                              << QStringList{"a", "b", ""};
    // However many CRs come first, they belong to the LF. The reader has to look past them before
    // it knows: without the LF, as in "a\r\r\rb" below, each one ends a line.
    QTest::newRow("CR CR CR LF") << "a\r\r\r\nb" << QStringList{"a", "b"};
    // Read in pairs, this is "a", "b" and one empty line. Taking the CR with the LF after it
    // instead would leave a last CR over, and with it a second empty line.
    QTest::newRow("LF CR") << "a\n\rb\n\r\n\r" << QStringList{"a", "b", ""};
    QTest::newRow("CR") << "a\rb\r\rc\r" << QStringList{"a", "b", "", "c"};
    QTest::newRow("CR répétés sans LF") << "a\r\r\rb" << QStringList{"a", "", "", "b"};
    QTest::newRow("LF puis CR LF") << "a\n\r\nb" << QStringList{"a", "", "b"};
    // The CR after a complete CR LF is a new end, unlike the one after a bare LF, so an empty line
    // lies between "a" and "b".
    QTest::newRow("CR LF puis CR") << "a\r\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("CR final") << "a\r" << QStringList{"a"};
    // The first CR ends "a" and the second ends an empty line; what follows is nothing and gives
    // no third line.
    QTest::newRow("CR CR finaux") << "a\r\r" << QStringList{"a", ""};
    QTest::newRow("sans fin finale") << "a\nb" << QStringList{"a", "b"};
    // No bytes give no line at all, while a single line end gives one empty line, as the next row
    // shows.
    QTest::newRow("vide") << "" << QStringList{};
    QTest::newRow("une fin seule") << "\r\n"
                                   << QStringList{""};
}

void TestFichiersCatalogue::lignesDecoupees()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, lignes);
    const QByteArray octets = texte.toUtf8();
    QStringList lues;
    // A QStringView owns no text, so each line is copied with toString before it is kept.
    LectureCatalogue::lireLignes(octets.constData(), octets.size(),
                                 [&lues](QStringView ligne) { lues << ligne.toString(); });
    QCOMPARE(lues, lignes);
}

// The loaders decode a file piece by piece (32,768 characters at a time): a
// line end cut in two by the end of a piece is still one line end.
void TestFichiersCatalogue::finDeLigneEntreDeuxMorceaux_data()
{
    QTest::addColumn<QByteArray>("fin");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR CR LF") << QByteArray("\r\r\n");
    QTest::newRow("LF CR") << QByteArray("\n\r");
    QTest::newRow("CR") << QByteArray("\r");
}

void TestFichiersCatalogue::finDeLigneEntreDeuxMorceaux()
{
    QFETCH(QByteArray, fin);
    // The size of a decoded piece, 2 to the power 15 = 32,768 characters. If the reader's piece
    // size changes, this must follow, or the lengths below no longer reach the cut.
    const int morceau = 1 << 15;
    // The first line end starts at character longueur + 7, after "[NOM]=a" and the run of "x". It
    // goes from 32,763 to 32,777 and so passes before, across and after the cut. With longueur =
    // 32,761, a CR is the last character of the first piece and its LF the first of the next.
    for (int longueur = morceau - 12; longueur <= morceau + 2; ++longueur) {
        const QByteArray nom = "a" + QByteArray(longueur, 'x');
        QByteArray texte = "[NOM]=" + nom + "\n[POURCENTAGE]=1\n\n[NOM]=b\n[POURCENTAGE]=2\n\n";
        texte.replace("\n", fin);
        ListeAlcools alcools;
        QCOMPARE(alcools.chargerDepuisOctets(texte.toStdString()), EtatChargement::Charge);
        // Two records with exact names show both possible errors: an end counted twice would split
        // the first record, and a lost one would join two lines.
        QCOMPARE(noms(alcools), QStringList({QStringLiteral("A") + QString(longueur, QLatin1Char('x')),
                                             QStringLiteral("B")}));
        QCOMPARE(alcools.getPourcentage(0), 1.0f);
        QCOMPARE(alcools.getPourcentage(1), 2.0f);
    }
}

namespace {

// What a record walk hands, as text: "index=value" for a key, "|" for a
// record end, then the walk's counts.
struct Trace
{
    // Keys and record ends go into one list, so their order relative to each other is compared
    // too.
    QStringList evenements;

    // The callback holds a pointer to this Trace, which must stay in place and outlive the reader
    // that calls it. The value is copied into a QString because a string_view only points at the
    // reader's bytes.
    LectureCatalogue::SurCleUtf8 surCle()
    {
        return [this](int cle, std::string_view valeur) {
            evenements << QString::number(cle) + "=" + QString::fromUtf8(valeur.data(), int(valeur.size()));
        };
    }
    std::function<void()> surFin()
    {
        return [this] { evenements << QStringLiteral("|"); };
    }
    // Added last, so two walks with the same events but different counts still differ.
    void bilan(const LectureCatalogue::Bilan& bilan)
    {
        evenements << QStringLiteral("%1 %2").arg(bilan.enregistrements).arg(bilan.nonBlanc);
    }
};

// The position in this list is the number handed to the callback: "[NOM]=a" is traced as "0=a" and
// "[NOTE]=3" as "1=3".
const QStringList clesTrace = {QStringLiteral("[NOM]"), QStringLiteral("[NOTE]")};

// Feeds the pieces to a reader in order and gives the trace of the walk, or the single word
// "renonce" when the reader refuses a piece. The events seen before a refusal are dropped, as a
// caller must do before reading the file again whole.
QStringList traceFlux(const QList<QByteArray>& morceaux)
{
    Trace trace;
    LectureCatalogue::Flux flux(clesTrace, trace.surCle(), trace.surFin());
    for (const QByteArray& morceau : morceaux) {
        if (!flux.ajouter(morceau.constData(), morceau.size()))
            return {QStringLiteral("renonce")};
    }
    // The last line and the last record may still be open when the pieces run out, so finir has to
    // be called before the trace is complete.
    trace.bilan(flux.finir());
    return trace.evenements;
}

} // namespace

// A file read as it comes is cut anywhere by the reads: inside a character,
// between a CR and its LF, inside the byte-order mark. Cut at every place,
// or byte by byte, it reads as it does whole.
void TestFichiersCatalogue::fluxCoupePartout_data()
{
    QTest::addColumn<QByteArray>("octets");

    // The row packs in most places where a cut hurts: the mark, characters of two, three and four
    // bytes, a stray E9, the ends CR LF, CR CR LF, LF CR and CR CR, and at the very end C3, the
    // first half of a character that never comes.
    QTest::newRow("UTF-8, Windows-1252 et fins de toutes sortes")
        << QByteArray("\xEF\xBB\xBF[NOM]=cr\xC3\xA8me\r\n[NOTE]=3\r\r\n\r\n[NOM]=caf\xE9\n\r"
                      "\xC2\xA0\t\n[NOM]=\xF0\x9F\x8D\x93 \xE2\x82\xAC\r\r[NOTE]=1\n\n[NOM]=p\xC3");
    // A mark may be repeated at the start and may also stand in a value. A cut must not change
    // which of them are passed over.
    QTest::newRow("marques en tête, puis une ligne blanche")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[NOM]=a\n \n[NOM]=\xEF\xBB\xBF"
                      "b");
    // The emoji takes two UTF-16 units, so four bytes, and a cut can fall inside a unit as well as
    // between the two.
    QTest::newRow("UTF-16LE avec marque")
        << QByteArray("\xFF\xFE", 2)
               + QTextCodec::codecForName("UTF-16LE")->fromUnicode(QStringLiteral("[NOM]=crème 🍓\r\n[NOTE]=2\r\n\r\n[NOM]=b"));
    // The length is given because the mark begins with NUL bytes: without it the array would stop
    // before the first one and be empty.
    QTest::newRow("UTF-32BE avec marque")
        << QByteArray("\0\0\xFE\xFF", 4)
               + QTextCodec::codecForName("UTF-32BE")->fromUnicode(QStringLiteral("[NOM]=été\n\n"));
    // The longest mark has four bytes. With fewer than that in all, the reader cannot wait for
    // more and must settle the encoding when the bytes end.
    QTest::newRow("moins de quatre octets") << QByteArray("a\r\n");
}

void TestFichiersCatalogue::fluxCoupePartout()
{
    QFETCH(QByteArray, octets);
    QVERIFY(localeDesTests());

    Trace entier;
    // Reading the bytes in one go sets the reference: no expected trace is written by hand, and
    // what the cuts must not do is change it.
    entier.bilan(LectureCatalogue::lireEnregistrementsUtf8(octets.constData(), octets.size(), clesTrace,
                                                           entier.surCle(), entier.surFin()));
    // Both ends of the range are included, so an empty first piece and an empty last piece are
    // tried too.
    for (int coupure = 0; coupure <= octets.size(); ++coupure)
        QCOMPARE(traceFlux({octets.left(coupure), octets.mid(coupure)}), entier.evenements);
    // With one byte at a time, everything the reader keeps between two pieces is put to use at
    // once: part of a character, a pending CR, a part of a line.
    QList<QByteArray> octetParOctet;
    for (const char octet : octets)
        octetParOctet << QByteArray(1, octet);
    QCOMPARE(traceFlux(octetParOctet), entier.evenements);
}

// A NUL byte without a byte-order mark (UTF-16 perhaps) needs the whole
// file: the reading as it comes gives up, and the file is read again whole,
// the records read before the NUL not kept twice.
void TestFichiersCatalogue::fluxRenonceApresDesEnregistrements()
{
    QByteArray octets;
    // At least 196,608 bytes of good records come before the NUL, so many have already been handed
    // over when the reader gives up.
    for (int i = 0; octets.size() < 3 * 65536; ++i)
        octets += "[NOM]=additif " + QByteArray::number(i) + "\n[POURCENTAGE]=1\n\n";
    // The length is given because the text contains a NUL, at which a plain C string would end.
    octets += QByteArray("[NOM]=nul\0 final\n\n", 19);
    QCOMPARE(traceFlux({octets}), QStringList{QStringLiteral("renonce")});

    // A NUL in the first piece too (a large UTF-16 file without a mark): the
    // reading as it comes stops there, and the fingerprint is the whole file's.
    const QByteArray utf16 = QTextCodec::codecForName("UTF-16LE")->fromUnicode(QString::fromLatin1(octets.left(3 * 65536)) + "[NOM]=fin\n\n");
    for (const QByteArray& fichier : {octets, utf16}) {
        DossierApplicationTemporaire dossier(false);
        dossier.ecrire(alcoolsTxt, fichier);
        ListeAlcools lus;
        EmpreinteFichier lue;
        // The fingerprint is asked for in the same call as the load, to see that it covers the
        // whole file even though the first reading was broken off.
        QCOMPARE(lus.charger(enUtf8(dossier.cheminDe(alcoolsTxt)), &lue), EtatChargement::Charge);
        ListeAlcools attendus;
        QCOMPARE(attendus.chargerDepuisOctets(fichier.constData(), std::size_t(fichier.size())), EtatChargement::Charge);
        // The expected names come from the same bytes read whole in memory. Records kept from the
        // broken-off reading would appear twice and make the lists differ.
        QCOMPARE(noms(lus), noms(attendus));
        QVERIFY(lue == EmpreinteFichier::deOctets(fichier));
    }
}

// The fingerprint tells any change of content, and is the same however the
// bytes were cut when they were read.
void TestFichiersCatalogue::empreinte_data()
{
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QByteArray>("apres");
    QTest::addColumn<bool>("memes");

    const QByteArray texte = "[NOM]=Fraise\n[POURCENTAGE]=12\n\n[NOM]=Menthe\n\n";
    QTest::newRow("les mêmes octets") << texte << texte << true;
    QTest::newRow("un octet changé, même taille") << texte << QByteArray(texte).replace("12", "13") << false;
    // The same bytes in another order: a fingerprint that only added them up would not see the
    // change.
    QTest::newRow("deux octets échangés") << texte << QByteArray(texte).replace("12", "21") << false;
    QTest::newRow("un NUL ajouté") << texte << texte + QByteArray(1, '\0') << false;
    // Three bytes do not fill a word. If the last word were simply padded with zeros, "ab" and
    // "ab" followed by NUL would look alike, so the length has to count.
    QTest::newRow("un NUL en plus, dans un mot") << QByteArray("ab", 2) << QByteArray("ab\0", 3) << false;
    QTest::newRow("vide et NUL") << QByteArray() << QByteArray(1, '\0') << false;
    QTest::newRow("un octet retiré") << texte << texte.chopped(1) << false;
}

void TestFichiersCatalogue::empreinte()
{
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    QFETCH(bool, memes);

    QCOMPARE(EmpreinteFichier::deOctets(avant) == EmpreinteFichier::deOctets(apres), memes);
    // Tries every way to cut the bytes into three pieces, empty ones included. For the 45-byte
    // text that makes 46 × 47 / 2 = 1081 ways, each of which must give the fingerprint of the
    // whole.
    for (int coupure = 0; coupure <= apres.size(); ++coupure) {
        for (int seconde = coupure; seconde <= apres.size(); ++seconde) {
            EmpreinteFichier::Calcul calcul;
            calcul.ajouter(apres.constData(), coupure);
            calcul.ajouter(apres.constData() + coupure, seconde - coupure);
            calcul.ajouter(apres.constData() + seconde, apres.size() - seconde);
            QVERIFY(calcul.resultat() == EmpreinteFichier::deOctets(apres));
        }
    }
}

// The same text in four encodings must read to the same name. None of the rows tells the loader
// which one it is.
void TestFichiersCatalogue::encodages_data()
{
    QTest::addColumn<QByteArray>("octets");

    const QString texte = QStringLiteral("[NOM]=crème brûlée\n\n");
    QTest::newRow("UTF-8") << texte.toUtf8();
    QTest::newRow("UTF-8 avec marque") << QByteArray("\xEF\xBB\xBF") + texte.toUtf8();
    QTextCodec* utf16 = QTextCodec::codecForName("UTF-16LE");
    QTest::newRow("UTF-16LE avec marque") << QByteArray("\xFF\xFE", 2) + utf16->fromUnicode(texte);
    // Here "é" is the byte E9 followed by a plain "e", which cannot be a UTF-8 sequence, so the
    // byte falls back on Windows-1252.
    QTest::newRow("Windows-1252") << QTextCodec::codecForName("windows-1252")->fromUnicode(texte);
}

void TestFichiersCatalogue::encodages()
{
    QFETCH(QByteArray, octets);
    // What a stray byte becomes depends on the locale, so a wrong setup is reported here and not
    // as a decoding error below.
    QVERIFY(localeDesTests());

    DossierApplicationTemporaire dossier(false);
    dossier.ecrire(alcoolsTxt, octets);
    ListeAlcools alcools;
    alcools.charger(enUtf8(dossier.cheminDe(alcoolsTxt)));

    QCOMPARE(noms(alcools), QStringList{QStringLiteral("Crème brûlée")});
}

// Each valid UTF-8 sequence reads as UTF-8 and each stray byte as
// Windows-1252, however many of either: a UTF-8 file keeps its accents
// beside a Windows-1252 line or a character cut off at the end, and a
// Windows-1252 file reads as Windows-1252, except where two of its bytes
// happen to make a valid UTF-8 sequence (a file the program writes never
// has one: ecritDansLEncodageLocal). UTF-16 needs no mark.
void TestFichiersCatalogue::encodagesMelanges_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QStringList>("noms");

    QTextCodec* windows1252 = QTextCodec::codecForName("windows-1252");
    // The names are expected sorted, not in file order, in the rows of this table.
    const QString texte = QStringLiteral("[NOM]=crème brûlée\n\n[NOM]=pêche\n\n");

    QTest::newRow("UTF-8 et un octet Windows-1252")
        << QStringLiteral("[NOM]=crème brûlée\n\n").toUtf8() + "[NOM]=caf\xE9 noir\n\n"
        << QStringList{QStringLiteral("Café noir"), QStringLiteral("Crème brûlée")};
    // 92 can only continue a UTF-8 sequence, and no sequence is open after "l". Alone it is the
    // curly apostrophe of Windows-1252; ISO-8859-1 would give a control character.
    QTest::newRow("UTF-8 et un octet 0x92 (apostrophe)")
        << QStringLiteral("[NOM]=crème\n\n[NOM]=été\n\n").toUtf8() + "[NOM]=l\x92orange\n\n"
        << QStringList{QStringLiteral("Crème"), QStringLiteral("L’orange"), QStringLiteral("Été")};
    // "é" is C3 A9, and chopped(1) takes the A9 away. The C3 left over is "Ã" in Windows-1252: the
    // broken character is read as a stray byte and does not change how the others are read.
    QTest::newRow("UTF-8 au dernier caractère coupé")
        << QStringLiteral("[NOM]=crème brûlée\n\n[NOM]=pêché").toUtf8().chopped(1)
        << QStringList{QStringLiteral("Crème brûlée"), QStringLiteral("PêchÃ")};
    QTest::newRow("Windows-1252 plus nombreux que l'UTF-8")
        << QStringLiteral("[NOM]=crème\n\n").toUtf8()
               + windows1252->fromUnicode(QStringLiteral("[NOM]=pêche à l’été\n\n[NOM]=mûre\n\n"))
        << QStringList{QStringLiteral("Crème"), QStringLiteral("Mûre"), QStringLiteral("Pêche à l’été")};
    // "É’" is C9 92 in Windows-1252, which is also the UTF-8 form of "ɒ". The UTF-8 reading wins,
    // so this name changes, while the accents of the other two records are read as meant.
    QTest::newRow("Windows-1252 avec une paire UTF-8 fortuite")
        << windows1252->fromUnicode(QStringLiteral("[NOM]=CAFÉ’\n\n[NOM]=crème\n\n[NOM]=été\n\n"))
        << QStringList{QStringLiteral("CAFɒ"), QStringLiteral("Crème"), QStringLiteral("Été")};
    QTest::newRow("Windows-1252")
        << windows1252->fromUnicode(texte) << QStringList{QStringLiteral("Crème brûlée"), QStringLiteral("Pêche")};
    // Without a mark, the NUL bytes give UTF-16 away: the Latin letters take two bytes each, one
    // of them NUL. Which of the two it is tells this row from the big-endian one below.
    QTest::newRow("UTF-16LE sans marque")
        << QTextCodec::codecForName("UTF-16LE")->fromUnicode(texte)
        << QStringList{QStringLiteral("Crème brûlée"), QStringLiteral("Pêche")};
    QTest::newRow("UTF-16BE sans marque")
        << QTextCodec::codecForName("UTF-16BE")->fromUnicode(texte)
        << QStringList{QStringLiteral("Crème brûlée"), QStringLiteral("Pêche")};
    QTest::newRow("UTF-16LE sans marque, CR LF")
        << QTextCodec::codecForName("UTF-16LE")->fromUnicode(QString(texte).replace("\n", "\r\n"))
        << QStringList{QStringLiteral("Crème brûlée"), QStringLiteral("Pêche")};
    QTest::newRow("UTF-8 hors BMP")
        << QStringLiteral("[NOM]=fraise 🍓\n\n").toUtf8() << QStringList{QStringLiteral("Fraise 🍓")};
    // A UTF-8 mark at the start does not bind the rest: the two E9 bytes around "t" are still read
    // as Windows-1252.
    QTest::newRow("UTF-8 avec marque et un octet égaré")
        << QByteArray("\xEF\xBB\xBF") + QStringLiteral("[NOM]=crème\n\n").toUtf8() + "[NOM]=\xE9t\xE9\n\n"
        << QStringList{QStringLiteral("Crème"), QStringLiteral("Été")};
}

void TestFichiersCatalogue::encodagesMelanges()
{
    QFETCH(QByteArray, octets);
    QFETCH(QStringList, noms);
    QVERIFY(localeDesTests());

    DossierApplicationTemporaire dossier(false);
    dossier.ecrire(alcoolsTxt, octets);
    ListeAlcools alcools;
    QCOMPARE(alcools.charger(enUtf8(dossier.cheminDe(alcoolsTxt))), EtatChargement::Charge);
    // The column fetched above is also called "noms" and hides the helper function, hence the
    // "::".
    QCOMPARE(::noms(alcools), noms);
}

// Files made of UTF-8 and Windows-1252 in every proportion: read, saved
// and read again, every name keeps every accent, whatever the locale's
// encoding the save is written in.
void TestFichiersCatalogue::melangesRelusApresEnregistrement_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QStringList>("noms");

    QTextCodec* windows1252 = QTextCodec::codecForName("windows-1252");
    // Both helpers take a literal in UTF-8 and give its bytes, one in UTF-8 and one in
    // Windows-1252, so a row can join the two at any point.
    const auto utf8 = [](const char* texte) { return QString::fromUtf8(texte).toUtf8(); };
    const auto ancien = [windows1252](const char* texte) { return windows1252->fromUnicode(QString::fromUtf8(texte)); };

    QTest::newRow("UTF-8 et une ligne Windows-1252")
        << utf8("[NOM]=crème brûlée\n\n[NOM]=pêche\n\n") + ancien("[NOM]=café\n\n")
        << QStringList{"Café", "Crème brûlée", "Pêche"};
    QTest::newRow("une ligne UTF-8 et du Windows-1252")
        << utf8("[NOM]=crème\n\n") + ancien("[NOM]=forêt noire à l’érable\n\n[NOM]=œillet\n\n")
        << QStringList{"Crème", "Forêt noire à l’érable", "Œillet"};
    // The encoding changes in the middle of a line: it is settled for each sequence of bytes, not
    // per line or per file.
    QTest::newRow("les deux dans un même nom")
        << utf8("[NOM]=crème ") + ancien("brûlée à l’été") + "\n\n"
        << QStringList{"Crème brûlée à l’été"};
    // "Ż" and the emoji have no place in Windows-1252, so under such a locale this save has to go
    // out in UTF-8 to keep them.
    QTest::newRow("UTF-8 hors de Windows-1252 et Windows-1252")
        << utf8("[NOM]=Żubrówka 🍓\n\n") + ancien("[NOM]=réglisse 5 €\n\n")
        << QStringList{"Réglisse 5 €", "Żubrówka 🍓"};
}

void TestFichiersCatalogue::melangesRelusApresEnregistrement()
{
    QFETCH(QByteArray, octets);
    QFETCH(QStringList, noms);

    DossierApplicationTemporaire dossier(false);
    const QString chemin = dossier.cheminDe(alcoolsTxt);
    dossier.ecrire(alcoolsTxt, octets);
    ListeAlcools lus;
    QCOMPARE(lus.charger(enUtf8(chemin)), EtatChargement::Charge);
    // The first reading is checked on its own, so a failure further down can be put on the save or
    // on the second reading.
    QCOMPARE(::noms(lus), noms);

    QVERIFY(ecrireFichierCatalogue(chemin, texteAlcools(lus)));
    ListeAlcools relus;
    QCOMPARE(relus.charger(enUtf8(chemin)), EtatChargement::Charge);
    QCOMPARE(::noms(relus), noms);
}

void TestFichiersCatalogue::utf8SousUneAutreLocale()
{
    DossierApplicationTemporaire dossier(false);
    // The codec is put back when the test ends, even if a comparison returns early.
    CodecLocalTemporaire latin1("ISO-8859-1");

    dossier.ecrire(alcoolsTxt, QStringLiteral("[NOM]=éclat\n\n").toUtf8());
    // The two lists bear the name of how they were filled. This one hides the depuisUtf8 function
    // inside this test; the conversion of the names is done in noms().
    ListeAlcools depuisUtf8;
    depuisUtf8.charger(enUtf8(dossier.cheminDe(alcoolsTxt)));

    // The same path is written again, now with "é" as the single byte E9. That is no valid UTF-8,
    // so the locale's encoding applies, and the name comes out the same.
    dossier.ecrire(alcoolsTxt, QStringLiteral("[NOM]=éclat\n\n").toLatin1());
    ListeAlcools depuisLatin1;
    depuisLatin1.charger(enUtf8(dossier.cheminDe(alcoolsTxt)));

    QCOMPARE(noms(depuisUtf8), QStringList{QStringLiteral("Éclat")});
    QCOMPARE(noms(depuisLatin1), QStringList{QStringLiteral("Éclat")});
}

// Under a locale whose encoding takes two bytes for some characters (a
// Japanese Windows), the program wrote its catalogues in it: such a file
// reads in it, whole. A file that is not in it (UTF-8 with a Windows-1252
// byte) reads as anywhere else.
void TestFichiersCatalogue::localeMultiOctet()
{
    QTextCodec* sjis = QTextCodec::codecForName("Shift_JIS");
    // Which codecs exist depends on how Qt was built. Without this check, the null codec would
    // leave the system's locale in place and the test would check something else.
    if (!sjis)
        QSKIP("no Shift_JIS codec in this Qt");
    DossierApplicationTemporaire dossier(false);
    CodecLocalTemporaire locale("Shift_JIS");

    dossier.ecrire(alcoolsTxt, sjis->fromUnicode(QStringLiteral("[NOM]=抹茶ラテ\n\n[NOM]=柚子\n\n")));
    ListeAlcools japonais;
    japonais.charger(enUtf8(dossier.cheminDe(alcoolsTxt)));
    QCOMPARE(noms(japonais), (QStringList{QStringLiteral("抹茶ラテ"), QStringLiteral("柚子")}));

    // In Shift_JIS, the bytes C3 A8 of "è" would pass for two half-width katakana. It is E9 that
    // settles it: it opens a two-byte character there, and the line end after it cannot be the
    // second byte.
    dossier.ecrire(alcoolsTxt, QStringLiteral("[NOM]=crème\n\n").toUtf8() + "[NOM]=caf\xE9\n\n");
    ListeAlcools melange;
    melange.charger(enUtf8(dossier.cheminDe(alcoolsTxt)));
    QCOMPARE(noms(melange), (QStringList{QStringLiteral("Café"), QStringLiteral("Crème")}));
}

// Under a locale whose encoding is Windows-1252, a French Windows (elsewhere
// the locale's codec is made so for the test), a catalogue is written in
// Windows-1252, one byte per accent, "œ", "€" or "’", and it reads back to
// the same names and, saved again, to the same bytes. A name that
// Windows-1252 cannot hold (a Polish letter, an emoji) would be written as
// "?", and lost: such a catalogue is written in UTF-8, which reads back
// whole under any locale.
void TestFichiersCatalogue::ecritDansLEncodageLocal_data()
{
    // The names of a row are already sorted and start with a capital, because they are compared
    // again after a load, which sorts and upper-cases.
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QByteArray>("octets");

    // 92, 80 and 8C are "’", "€" and "Œ", which ISO-8859-1 does not have. The literal is cut after
    // E9 because the "e" that follows would be taken as a further digit of the escape.
    QTest::newRow("Windows-1252")
        << QStringList{QStringLiteral("Crème brûlée"), QStringLiteral("L’été à 5 €"), QStringLiteral("Œillet")}
        << QByteArray("[NOM]=Cr\xE8me br\xFBl\xE9"
                      "e\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n\n"
                      "[NOM]=L\x92\xE9t\xE9 \xE0 5 \x80\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n\n"
                      "[NOM]=\x8Cillet\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n\n");
    // "É’" in Windows-1252 is C9 92, a valid UTF-8 sequence ("ɒ"): such a
    // name goes out in UTF-8, and comes back as it was.
    QTest::newRow("paire UTF-8 fortuite")
        << QStringList{QStringLiteral("CAFÉ’"), QStringLiteral("Crème")}
        << QStringLiteral("[NOM]=CAFÉ’\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n\n"
                          "[NOM]=Crème\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n\n")
               .toUtf8();
    QTest::newRow("hors de Windows-1252")
        << QStringList{QStringLiteral("Crème"), QStringLiteral("Żubrówka 🍓")}
        << QStringLiteral("[NOM]=Crème\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n\n"
                          "[NOM]=Żubrówka 🍓\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n\n")
               .toUtf8();
}

void TestFichiersCatalogue::ecritDansLEncodageLocal()
{
    QFETCH(QStringList, noms);
    QFETCH(QByteArray, octets);
#ifndef Q_OS_WIN
    // Stays in force until the end of the test, so both saves and the load between them run under
    // the same codec.
    CodecLocalTemporaire windows1252("windows-1252");
#endif
    // Checked on Windows as well, where the codec comes from the system and not from the test:
    // under another one, the expected bytes would make no sense.
    QCOMPARE(QTextCodec::codecForLocale()->fromUnicode(QStringLiteral("é€")), QByteArray("\xE9\x80"));

    DossierApplicationTemporaire dossier(false);
    const QString chemin = dossier.cheminDe(alcoolsTxt);
    ListeAlcools alcools;
    for (const QString& nom : noms)
        alcools.ajouter(enUtf8(nom), 1.0f, false, false);
    QVERIFY(ecrireFichierCatalogue(chemin, texteAlcools(alcools)));
    // The bytes are read from the disk, so the encoding and the line ends are checked as they were
    // stored, not as the loader would understand them.
    QCOMPARE(dossier.lire(alcoolsTxt), finsDeLignePlateforme(octets));

    ListeAlcools lus;
    QCOMPARE(lus.charger(enUtf8(chemin)), EtatChargement::Charge);
    QCOMPARE(::noms(lus), noms);
    // The second save starts from what was read, not from the names of the row: a choice of
    // encoding that depended on how the list was made would show here.
    QVERIFY(ecrireFichierCatalogue(chemin, texteAlcools(lus)));
    QCOMPARE(dossier.lire(alcoolsTxt), finsDeLignePlateforme(octets));
}

// What charger says of a file it could not read, or in which it found no
// record although it is not blank; a file not read leaves the list as it was.
void TestFichiersCatalogue::fichiersNonLus_data()
{
    // "genre" says what to put at the path before the load; each kind has its own branch in the
    // test, except "absent", for which nothing is created.
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<EtatChargement>("etat");

    QTest::newRow("absent") << "absent" << QByteArray() << EtatChargement::Absent;
    QTest::newRow("vide") << "fichier" << QByteArray() << EtatChargement::Charge;
    // A file with nothing but blanks is an empty catalogue, not a damaged one, and so counts as
    // loaded.
    QTest::newRow("blanc") << "fichier" << QByteArray(" \r\n\t\n\n") << EtatChargement::Charge;
    // The mark is not content: with it and one line end, the file is still blank.
    QTest::newRow("marque seule") << "fichier" << QByteArray("\xEF\xBB\xBF\n") << EtatChargement::Charge;
    // NUL bytes are not blanks. Such a file has content but no record, so it is told apart from an
    // empty catalogue.
    QTest::newRow("octets NUL") << "fichier" << QByteArray(4096, '\0') << EtatChargement::Incompris;
    QTest::newRow("texte sans clé") << "fichier" << QByteArray("fraise\nmenthe\n\n") << EtatChargement::Incompris;
    // A key without "=" sets nothing and makes no record, so the line is only text that was not
    // understood.
    QTest::newRow("clé sans égal") << "fichier" << QByteArray("[NOM]\n\n") << EtatChargement::Incompris;
    QTest::newRow("dossier") << "dossier" << QByteArray() << EtatChargement::PasUnFichier;
    QTest::newRow("tube nommé") << "tube" << QByteArray() << EtatChargement::PasUnFichier;
    QTest::newRow("sans droit de lecture") << "sans droit" << QByteArray("[NOM]=a\n\n") << EtatChargement::Illisible;
#ifdef Q_OS_WIN
    // The row exists on Windows only, where an open file can be refused to others; on Unix,
    // holding a file open does not stop a read.
    QTest::newRow("tenu ouvert par un autre programme")
        << "tenu ouvert" << QByteArray("[NOM]=a\n\n") << EtatChargement::Illisible;
#endif
}

void TestFichiersCatalogue::fichiersNonLus()
{
    QFETCH(QString, genre);
    QFETCH(QByteArray, contenu);
    QFETCH(EtatChargement, etat);

    DossierApplicationTemporaire dossier(false);
    const QString chemin = dossier.cheminDe(alcoolsTxt);
    if (genre == QLatin1String("fichier")) {
        dossier.ecrire(alcoolsTxt, contenu);
    } else if (genre == QLatin1String("dossier")) {
        // Makes a folder at the very path where the catalogue file would be.
        QVERIFY(QDir().mkpath(chemin));
    } else if (genre == QLatin1String("tube")) {
#ifdef Q_OS_UNIX
        // Opening a named pipe would wait for a writer: it must not be opened.
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
#else
        QSKIP("named pipes are made with mkfifo");
#endif
    } else if (genre == QLatin1String("sans droit")) {
#ifdef Q_OS_UNIX
        // Root may read a file whatever its permissions, so the load would succeed and the
        // expected state could not appear.
        if (::geteuid() == 0)
            QSKIP("root reads every file (test_catalogues_illisibles runs this case as nobody)");
#else
        QSKIP("taking the right to read a file away needs Windows access-control lists, which Wine "
              "does not apply: Windows' unreadable file is the row \"tenu ouvert par un autre programme\"");
#endif
        dossier.ecrire(alcoolsTxt, contenu);
        // The order matters: the file is written first, then left with the owner's right to write
        // only. The folder itself stays open, so the file is found but cannot be read.
        QVERIFY(QFile::setPermissions(chemin, QFileDevice::WriteOwner));
    } else if (genre == QLatin1String("tenu ouvert")) {
        dossier.ecrire(alcoolsTxt, contenu);
    }
    // Made after the file is written, and kept to the end of the test so that it covers the load.
    // The other kinds pass an empty path and hold nothing, which the next check confirms.
    FichierTenuOuvert tenu(genre == QLatin1String("tenu ouvert") ? chemin : QString());
    QCOMPARE(tenu.tient(), genre == QLatin1String("tenu ouvert"));

    ListeAlcools alcools;
    // The two names are put in the wrong order on purpose: the order found after the load tells
    // whether the loader went as far as the sort.
    alcools.ajouter("Zeste", 1.0f, false, false);
    alcools.ajouter("Abricot", 1.0f, false, false);
    QCOMPARE(alcools.charger(enUtf8(chemin)), etat);
    // A file that was read sorts the list, records or not.
    if (etat == EtatChargement::Charge || etat == EtatChargement::Incompris)
        QCOMPARE(noms(alcools), QStringList({QStringLiteral("Abricot"), QStringLiteral("Zeste")}));
    else
        QCOMPARE(noms(alcools), QStringList({QStringLiteral("Zeste"), QStringLiteral("Abricot")}));
}

// A file larger than the limit is not read at all; one at the limit is. The
// files are sparse: they take no room on disk.
void TestFichiersCatalogue::limiteDeTaille()
{
    // Well above the benchmark's 100,000 flavours (13.2 MB).
    QVERIFY(LectureCatalogue::tailleMaximale >= 32 * 1024 * 1024);
    DossierApplicationTemporaire dossier(false);
    const QString chemin = dossier.cheminDe(alcoolsTxt);
    const QByteArray enregistrement = "[NOM]=Koolada\n[POURCENTAGE]=1\n\n";

    // The record at the start is a good one, so an empty list below means the file was refused for
    // its size and not for its content.
    dossier.ecrire(alcoolsTxt, enregistrement);
    QFile fichier(chemin);
    // One byte past the limit is already too much; the second part of the test takes off just that
    // byte.
    QVERIFY(fichier.resize(LectureCatalogue::tailleMaximale + 1));
    ListeAlcools tropGrand;
    QCOMPARE(tropGrand.charger(enUtf8(chemin)), EtatChargement::TropGrand);
    QCOMPARE(tropGrand.taille(), 0);

    // At the limit: the record, then NUL bytes on a line of their own.
    QVERIFY(fichier.resize(LectureCatalogue::tailleMaximale));
    ListeAlcools aLaLimite;
    // The long line of NUL bytes has no key and is passed over. As one record was found, the state
    // is Charge and not Incompris.
    QCOMPARE(aLaLimite.charger(enUtf8(chemin)), EtatChargement::Charge);
    QCOMPARE(noms(aLaLimite), QStringList{QStringLiteral("Koolada")});
}

// Saves the three kinds of list over older files, checks the bytes on disk, then reads them back
// and writes them once more: the second text must equal the first. The names are added in sorted
// order, because the reading sorts them.
void TestFichiersCatalogue::allerRetourALOctetPres()
{
    DossierApplicationTemporaire dossier(false);
    const QString images = Emplacements::dossierImages();

    ListeAromes aromes;
    // 12.3456789 is written with six significant digits, as 12.3457. Read again it gives 12.3457
    // once more, so the value is rounded once and then stays.
    aromes.ajouter(7, "Fraise des bois", false, true, "Verger d'Odile", 12.3456789f,
                   enUtf8(images + QStringLiteral("fruits/fraise.png")), 5);
    // The image was never set: "temp" has no folder to take off and comes back the same.
    aromes.ajouter(2, "Menthe glaciale", true, false, "Givre & Cie", 8.0f, "temp", 0);
    ListeBases bases;
    bases.ajouter("Base 30/70 3 mg", false, false, 30, 3);
    bases.ajouter("Base 50/50 0 mg", true, true, 50, 0);
    ListeAlcools alcools;
    alcools.ajouter("Eau distillée", 5.0f, false, false);
    alcools.ajouter("Koolada", 0.5f, false, true);

    const QByteArray aromesAttendus = "[NUMERO]=7\n[NOM]=Fraise des bois\n[FABRICANT]=Verger d'Odile\n[POURCENTAGE]=12.3457\n"
                                      "[IMAGE]=fruits/fraise.png\n[0STOCK]=0\n[COMMANDE]=1\n[NOTE]=5\n\n"
                                      "[NUMERO]=2\n[NOM]=Menthe glaciale\n[FABRICANT]=Givre & Cie\n[POURCENTAGE]=8\n"
                                      "[IMAGE]=temp\n[0STOCK]=1\n[COMMANDE]=0\n[NOTE]=0\n\n";
    // The bases are numbered by their place in the list, from 0, whatever the entries hold.
    const QByteArray basesAttendues = "[NUMERO]=0\n[NOM]=Base 30/70 3 mg\n[TAUXPG]=30\n[TAUXNICO]=3\n[0STOCK]=0\n[COMMANDE]=0\n\n"
                                      "[NUMERO]=1\n[NOM]=Base 50/50 0 mg\n[TAUXPG]=50\n[TAUXNICO]=0\n[0STOCK]=1\n[COMMANDE]=1\n\n";
    const QByteArray alcoolsAttendus = "[NOM]=Eau distill\xC3\xA9"
                                       "e\n[POURCENTAGE]=5\n[0STOCK]=0\n[COMMANDE]=0\n\n"
                                       "[NOM]=Koolada\n[POURCENTAGE]=0.5\n[0STOCK]=0\n[COMMANDE]=1\n\n";

    // A previous, longer catalogue is replaced whole.
    const QByteArray ancien(5000, 'x');
    dossier.ecrire(aromesTxt, ancien);
    dossier.ecrire(basesTxt, ancien);
    dossier.ecrire(alcoolsTxt, ancien);

    QVERIFY(ecrireFichierCatalogue(dossier.cheminDe(aromesTxt), texteAromes(aromes, images)));
    QVERIFY(ecrireFichierCatalogue(dossier.cheminDe(basesTxt), texteBases(bases)));
    QVERIFY(ecrireFichierCatalogue(dossier.cheminDe(alcoolsTxt), texteAlcools(alcools)));
    QCOMPARE(dossier.lire(aromesTxt), texteSurDisque(aromesAttendus));
    QCOMPARE(dossier.lire(basesTxt), texteSurDisque(basesAttendues));
    QCOMPARE(dossier.lire(alcoolsTxt), texteSurDisque(alcoolsAttendus));

    ListeAromes aromesLus;
    aromesLus.charger(enUtf8(dossier.cheminDe(aromesTxt)));
    ListeBases basesLues;
    basesLues.charger(enUtf8(dossier.cheminDe(basesTxt)));
    ListeAlcools alcoolsLus;
    alcoolsLus.charger(enUtf8(dossier.cheminDe(alcoolsTxt)));
    // The lists are compared through their text, which covers every field a save writes. This text
    // has LF ends whatever the platform, so it is compared with the plain expected bytes.
    QCOMPARE(texteAromes(aromesLus, images).toUtf8(), aromesAttendus);
    QCOMPARE(texteBases(basesLues).toUtf8(), basesAttendues);
    QCOMPARE(texteAlcools(alcoolsLus).toUtf8(), alcoolsAttendus);

    // An empty list leaves an empty file.
    QVERIFY(ecrireFichierCatalogue(dossier.cheminDe(basesTxt), texteBases(ListeBases())));
    QCOMPARE(dossier.lire(basesTxt), QByteArray());
    // Tells a file that was emptied from one that was removed: the save must leave the file in
    // place.
    QVERIFY(QFileInfo::exists(dossier.cheminDe(basesTxt)));
}

// A line end inside a value would cut the line in two, and the rest could pass for a key. Here the
// name would bring in a second [NUMERO] line and turn the number 1 into 9.
void TestFichiersCatalogue::sautDeLigneDansUnNomEcritEnBlanc()
{
    DossierApplicationTemporaire dossier(false);
    ListeAromes aromes;
    aromes.ajouter(1, "Fraise\n[NUMERO]=9\r\n", false, false, "Ver\rger", 10.0f,
                   enUtf8(Emplacements::dossierImages() + QStringLiteral("a\nb.png")), 0);

    const QString texte = texteAromes(aromes, Emplacements::dossierImages());
    // Each CR and each LF becomes one space: the first LF gives one, and the CR LF at the end
    // gives two. The line end before the key shows that the name still stands on a line of its
    // own.
    QVERIFY(texte.contains(QStringLiteral("\n[NOM]=Fraise [NUMERO]=9  \n")));
    QVERIFY(texte.contains(QStringLiteral("\n[FABRICANT]=Ver ger\n")));
    QVERIFY(texte.contains(QStringLiteral("\n[IMAGE]=a b.png\n")));

    QVERIFY(ecrireFichierCatalogue(dossier.cheminDe(aromesTxt), texte));
    ListeAromes lus;
    lus.charger(enUtf8(dossier.cheminDe(aromesTxt)));
    QCOMPARE(lus.taille(), 1);
    // The two spaces at the end come back too: the blanks of a name are not trimmed on reading.
    QCOMPARE(depuisUtf8(lus.getNom(0)), QStringLiteral("Fraise [NUMERO]=9  "));
    QCOMPARE(lus.getNumero(0), 1);
}

// The writer does not make the missing folder: it reports the failure and leaves nothing behind.
void TestFichiersCatalogue::ecritureDansDossierAbsent()
{
    DossierApplicationTemporaire dossier(false);
    const QString chemin = dossier.cheminDe(QStringLiteral("absent/aromes.txt"));

    QVERIFY(!ecrireFichierCatalogue(chemin, QStringLiteral("[NOM]=Fraise\n\n")));
    QVERIFY(!QFileInfo::exists(chemin));
}

void TestFichiersCatalogue::ecritureSurUnDossier()
{
    DossierApplicationTemporaire dossier(false);
    const QString chemin = dossier.cheminDe(QStringLiteral("ressources/bases"));

    // A folder cannot be replaced by a file, so the save has to fail here and leave the folder as
    // it is.
    QVERIFY(!ecrireFichierCatalogue(chemin, QStringLiteral("[NOM]=Fraise\n\n")));
    QVERIFY(QFileInfo(chemin).isDir());
    // The parent folder is listed to see that no half-made file stays beside the target. The list
    // holds the two folders that were there before the save.
    QCOMPARE(QDir(dossier.cheminDe(QStringLiteral("ressources")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("bases"), QStringLiteral("img")}));
}

void TestFichiersCatalogue::disquePleinGardeLAncienFichier()
{
#ifndef Q_OS_UNIX
    QSKIP("The file-size limit of a child process needs a POSIX shell.");
#else
    DossierApplicationTemporaire dossier(false);
    const QByteArray ancien = "[NOM]=Ancien\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n\n";
    // The old catalogue is short and unlike the new text, so even a few bytes written into it
    // would show.
    dossier.ecrire(alcoolsTxt, ancien);
    const QString chemin = dossier.cheminDe(alcoolsTxt);

    // The child writes some 300 kB; the limit stops it after a few kB, and
    // with SIGXFSZ ignored the write comes back short instead of killing it.
    const auto ecrireSousLimite = [&](int blocs) {
        // The limit goes to the child alone; the parent can still write its own files and the test
        // report.
        Enfant::Limites limites;
        limites.blocsFichier = blocs;
        return Enfant::executer({chemin}, dossier.chemin(), limites).code;
    };

    QCOMPARE(ecrireSousLimite(16), Enfant::codeEchec);
    // The failed save has not touched the old bytes: the new text does not go straight into the
    // existing file.
    QCOMPARE(dossier.lire(alcoolsTxt), ancien);
    // Whatever the child had begun to write is gone as well, so a full disk does not gather
    // leftovers from failed saves.
    QCOMPARE(QDir(dossier.cheminDe(QStringLiteral("ressources/bases"))).entryList(QDir::Files),
             QStringList{QStringLiteral("alcools.txt")});

    // The same child without the limit replaces the file: the failure above
    // came from the full disk alone.
    QCOMPARE(ecrireSousLimite(-1), 0);
    // The expected bytes are UTF-8 with LF ends, which holds because the tests on this platform
    // run in a UTF-8 locale; under a Windows-1252 one, the "é" of each name would be a single
    // byte.
    QCOMPARE(dossier.lire(alcoolsTxt), texteVolumineux().toUtf8());
#endif
}

void TestFichiersCatalogue::donneesDeDepart_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::newRow("aromes.txt") << "aromes.txt";
    QTest::newRow("bases.txt") << "bases.txt";
    QTest::newRow("alcools.txt") << "alcools.txt";
}

// The catalogues the program starts with must already have the exact form a save gives them: names
// sorted and upper-cased, every field present, UTF-8 without a mark, LF ends. Then a first save
// without changes alters nothing. An edit of those files by hand must keep to that form.
void TestFichiersCatalogue::donneesDeDepart()
{
    QFETCH(QString, fichier);
    // QFINDTESTDATA gives an empty text when it finds nothing; checking that first names the
    // missing file instead of failing on the open.
    const QString source = QFINDTESTDATA(QStringLiteral("../donnees/ressources/bases/") + fichier);
    QVERIFY2(!source.isEmpty(), qPrintable(fichier));
    QFile depart(source);
    QVERIFY(depart.open(QIODevice::ReadOnly));
    const QByteArray octets = depart.readAll();

    // Read from a copy, in a folder of the test's own.
    DossierApplicationTemporaire dossier(false);
    const QString relatif = QStringLiteral("ressources/bases/") + fichier;
    dossier.ecrire(relatif, octets);
    const std::string chemin = enUtf8(dossier.cheminDe(relatif));

    QString reecrit;
    int taille = 0;
    if (fichier == QLatin1String("aromes.txt")) {
        ListeAromes liste;
        liste.charger(chemin);
        taille = liste.taille();
        // The images folder is the temporary one that the loader put in front of each image, so
        // the writer can take it off again and give the relative paths of the file.
        reecrit = texteAromes(liste, Emplacements::dossierImages());
    } else if (fichier == QLatin1String("bases.txt")) {
        ListeBases liste;
        liste.charger(chemin);
        taille = liste.taille();
        reecrit = texteBases(liste);
    } else {
        ListeAlcools liste;
        liste.charger(chemin);
        taille = liste.taille();
        reecrit = texteAlcools(liste);
    }
    // Guards against a comparison of nothing with nothing: an empty starting file would otherwise
    // pass.
    QVERIFY(taille >= 2);
    QCOMPARE(reecrit.toUtf8(), octets);
}

int main(int argc, char** argv)
{
    // Must come first: arguments(), used for the child's path, needs the application object, and
    // the paths of the test data are looked up with its help.
    QCoreApplication application(argc, argv);
    // The folder variable is set for a child process, so an ordinary run with one argument still
    // goes to QtTest. This has to come before qExec, which would take the path for the name of a
    // test function.
    if (!Enfant::dossierEnfant().isEmpty() && argc == 2)
        return ecritureVolumineuse(application.arguments().at(1));

    TestFichiersCatalogue test;
    // Records where this source file is, so that QFINDTESTDATA in donneesDeDepart can find the
    // data by a path relative to it.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_fichiers_catalogue.moc"
