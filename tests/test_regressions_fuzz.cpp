// What fuzzing holds the readers of outside text to, run on every file that
// it ever found at fault (tests/regressions_fuzz/<target>/) and on its seeds
// (fuzz/corpus/<target>/): the round-trip properties of AllerRetourFichiers.
// Each finding also has a test of its own that shows the fault.

#include "app/Emplacements.h"
#include "catalogue/EcritureCatalogue.h"
#include "catalogue/ListeAlcools.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ListeBases.h"
#include "catalogue/TexteUtf8.h"
#include "support/AllerRetourFichiers.h"
#include "support/Fichiers.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Replays stored files through the read, write and read again checks of AllerRetourFichiers, then
// pins down particular files with exact values. The names in cibles serve both as folder names and
// as the key by which verifier picks a check. proprietes_data makes one test row per file found,
// and proprietes runs the check on it. The remaining tests load a named fixture into the lists and
// look at the values read or written.
const QStringList cibles = {QStringLiteral("fuzz_aromes"), QStringLiteral("fuzz_bases"),
                            QStringLiteral("fuzz_alcools"), QStringLiteral("fuzz_parametres")};

// Returns an empty text when the properties hold, otherwise the message to show. The last return
// takes whatever name is left, so a target added to cibles needs its own branch here or its files
// are checked as options.
QString verifier(const QString& cible, const QByteArray& fichier)
{
    if (cible == QLatin1String("fuzz_aromes"))
        return AllerRetourFichiers::verifierAromes(fichier);
    if (cible == QLatin1String("fuzz_bases"))
        return AllerRetourFichiers::verifierBases(fichier);
    if (cible == QLatin1String("fuzz_alcools"))
        return AllerRetourFichiers::verifierAlcools(fichier);
    return AllerRetourFichiers::verifierParametres(fichier);
}

QByteArray fixture(const QString& relatif)
{
    // QFINDTESTDATA gives an empty path when nothing is found. Stopping the program there keeps a
    // missing file from being read as an empty one.
    const QString chemin = QFINDTESTDATA(QStringLiteral("regressions_fuzz/") + relatif);
    if (chemin.isEmpty())
        qFatal("missing fixture %s", qPrintable(relatif));
    return lireFichierObligatoire(chemin);
}

std::string octets(const QByteArray& fichier)
{
    // Copies by length, not up to the first zero byte, so a file that contains zeros reaches the
    // reader whole.
    return fichier.toStdString();
}

} // namespace

class TestRegressionsFuzz : public QObject
{
    Q_OBJECT

private slots:
    void proprietes_data();
    void proprietes();
    void imageAPlusieursLecteurs();
    void doseJusteSous100_data();
    void doseJusteSous100();
    void homonymesDansLOrdreDuFichier();
};

void TestRegressionsFuzz::proprietes_data()
{
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QByteArray>("fichier");

    const QString regressions = QFINDTESTDATA("regressions_fuzz");
    const QString graines = QFINDTESTDATA("../fuzz/corpus");
    // Both roots are required, so a test run from the wrong place fails instead of checking half
    // of the files.
    QVERIFY2(!regressions.isEmpty() && !graines.isEmpty(), "fixture folders not found");
    int lignes = 0;
    for (const QString& racine : {regressions, graines}) {
        for (const QString& cible : cibles) {
            const QDir dossier(racine + QLatin1Char('/') + cible);
            // Sorted by name, the rows come in the same order on each machine. A target without a
            // folder gives an empty list and adds no row.
            for (const QString& nom : dossier.entryList(QDir::Files, QDir::Name)) {
                // The row name starts with the last part of the root, as in
                // "corpus/fuzz_aromes/...", so a file of the same name in both trees gives two
                // distinct rows.
                QTest::newRow(qPrintable(QDir(racine).dirName() + QLatin1Char('/') + cible
                                         + QLatin1Char('/') + nom))
                    << cible << lireFichierObligatoire(dossier.filePath(nom));
                ++lignes;
            }
        }
    }
    // Folders that exist but hold nothing would otherwise leave the property test with no file to
    // check.
    QVERIFY2(lignes > 0, "no fixture found");
}

void TestRegressionsFuzz::proprietes()
{
    QFETCH(QString, cible);
    QFETCH(QByteArray, fichier);
    const QString erreur = verifier(cible, fichier);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
}

// "/C:D:x.png" lost one drive on reading, "D:x.png" was written, and the next
// reading took "x.png": the picture changed at every save.
void TestRegressionsFuzz::imageAPlusieursLecteurs()
{
    ListeAromes lus;
    lus.chargerDepuisOctets(octets(fixture(QStringLiteral("fuzz_aromes/image_a_deux_lecteurs.txt"))));
    // Checked before getImage(0): QCOMPARE leaves the test on failure, so the index is not used on
    // an empty list.
    QCOMPARE(lus.taille(), 1);
    QCOMPARE(TexteUtf8::depuisUtf8(lus.getImage(0)), Emplacements::dossierImages() + QStringLiteral("cassis.png"));
    // The list holds the full path, but the file gets the bare name once the folder is taken off.
    // The line breaks on both sides make the whole line match, so any prefix left before
    // "cassis.png" fails.
    QVERIFY(texteAromes(lus, Emplacements::dossierImages()).contains(QStringLiteral("\n[IMAGE]=cassis.png\n")));
}

// 99.99999 was written "100", which reads back as 0: the dose was lost.
void TestRegressionsFuzz::doseJusteSous100_data()
{
    QTest::addColumn<QString>("cible");
    QTest::newRow("arôme") << "fuzz_aromes";
    QTest::newRow("additif") << "fuzz_alcools";
}

void TestRegressionsFuzz::doseJusteSous100()
{
    QFETCH(QString, cible);
    // Both targets keep their case under the same file name, so the row's folder name is enough to
    // find it.
    const QByteArray fichier = fixture(cible + QStringLiteral("/dose_juste_sous_100.txt"));
    const QString dossierImages = Emplacements::dossierImages();
    float lue = 0.0f;
    float relue = 0.0f;
    if (cible == QLatin1String("fuzz_aromes")) {
        ListeAromes lus;
        lus.chargerDepuisOctets(octets(fichier));
        ListeAromes relus;
        // The text written from the first list is turned into bytes and read into a new, empty
        // list, so relue can come only from what was written.
        relus.chargerDepuisOctets(
            octets(AllerRetourFichiers::octetsEcrits(texteAromes(lus, dossierImages))));
        lue = lus.getPourcentage(0);
        relue = relus.getPourcentage(0);
    } else {
        ListeAlcools lus;
        lus.chargerDepuisOctets(octets(fichier));
        ListeAlcools relus;
        relus.chargerDepuisOctets(octets(AllerRetourFichiers::octetsEcrits(texteAlcools(lus))));
        lue = lus.getPourcentage(0);
        relue = relus.getPourcentage(0);
    }
    // QCOMPARE accepts floats about one part in 100000 apart, near 0.001 at this size. A dose that
    // came back as 0 is far outside that.
    QCOMPARE(lue, 99.99999f);
    QCOMPARE(relue, lue);
}

// Records of the same name came back from a save in another order once there
// were more than 16 of them: the file changed at every save.
void TestRegressionsFuzz::homonymesDansLOrdreDuFichier()
{
    ListeAromes aromes;
    aromes.chargerDepuisOctets(octets(fixture(QStringLiteral("fuzz_aromes/homonymes.txt"))));
    // Twenty records are past the 16 of the note above. Their names being equal, another field has
    // to tell where each one stood in the file.
    QCOMPARE(aromes.taille(), 20);
    // The notes run from 0 to 5 and start again, so record 7 carries note 1.
    for (int i = 0; i < aromes.taille(); ++i)
        QCOMPARE(aromes.getNote(i), i % 6);

    ListeBases bases;
    bases.chargerDepuisOctets(octets(fixture(QStringLiteral("fuzz_bases/homonymes.txt"))));
    QCOMPARE(bases.taille(), 20);
    for (int i = 0; i < bases.taille(); ++i) {
        // Two fields carry the position, from 0 to 19, so they also show that the fields of one
        // record stayed together.
        QCOMPARE(bases.getNumero(i), i);
        QCOMPARE(bases.getTauxPG(i), i);
    }

    ListeAlcools alcools;
    alcools.chargerDepuisOctets(octets(fixture(QStringLiteral("fuzz_alcools/homonymes.txt"))));
    QCOMPARE(alcools.taille(), 20);
    // The percentages run from 1 to 20, one more than the index, so each record has its own
    // non-zero dose.
    for (int i = 0; i < alcools.taille(); ++i)
        QCOMPARE(alcools.getPourcentage(i), static_cast<float>(i + 1));
}

QTEST_GUILESS_MAIN(TestRegressionsFuzz)

#include "test_regressions_fuzz.moc"
