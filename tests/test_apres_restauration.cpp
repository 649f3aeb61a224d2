// After a restore, the lists in memory are older than the restored data. The
// closing question no longer saves them by default, and says why; a save of
// a list over a file that the restore changed asks first, in words of its
// own, "Annuler" by default. A restore that could not copy everything counts
// as well: what it did restore is just as new.

#include "app/MaFenetre.h"
#include "editing/ModificationsNonEnregistrees.h"
#include "support/AppuiEntree.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/EntreesCatalogue.h"
#include "support/RepondeurDialogues.h"
#include "support/TexteSurDisque.h"
#include "support/TrouverWidget.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace EntreesCatalogue;

namespace {

const QString fichierAromes = QStringLiteral("ressources/bases/aromes.txt");
const QString fichierBases = QStringLiteral("ressources/bases/bases.txt");
const QString titreModification = QStringLiteral("Modification effectuée");

const QByteArray aromesActuels = arome(1, QStringLiteral("Abricot")) + arome(2, QStringLiteral("Banane"));
const QByteArray aromesSauvegardes = arome(1, QStringLiteral("Sauvegardé"));
const QByteArray bases = base(QStringLiteral("Base 50/50"), 50, 3);

void cliquer(MaFenetre& fenetre, const char* bouton)
{
    trouver<QPushButton>(&fenetre, bouton)->click();
}

// A data folder and a backup of it, "Brumelle_save" in `choisi`, whose
// flavours differ and whose bases are the same. With `incomplete`, the
// backup holds a picture where the data folder has a folder of that name,
// which the restore cannot replace.
QString poserDonneesEtSauvegarde(const DossierApplicationTemporaire& dossier, const QTemporaryDir& choisi,
                                 bool incomplete)
{
    dossier.ecrire(fichierAromes, aromesActuels);
    dossier.ecrire(fichierBases, bases);
    const QString sauvegarde = choisi.filePath(QStringLiteral("Brumelle_save"));
    QDir().mkpath(sauvegarde + QStringLiteral("/bases"));
    QFile aromes(sauvegarde + QStringLiteral("/bases/aromes.txt"));
    aromes.open(QIODevice::WriteOnly);
    aromes.write(aromesSauvegardes);
    QFile::copy(dossier.cheminDe(fichierBases), sauvegarde + QStringLiteral("/bases/bases.txt"));
    if (incomplete) {
        dossier.ecrire(QStringLiteral("ressources/img/fraise.png/dedans.txt"), "un dossier");
        QDir().mkpath(sauvegarde + QStringLiteral("/img"));
        QFile image(sauvegarde + QStringLiteral("/img/fraise.png"));
        image.open(QIODevice::WriteOnly);
        image.write("une image");
    }
    return sauvegarde;
}

// Clicks "Restaurer la base" and picks `sauvegarde`; the restore ends with
// its usual box, complete or not.
void restaurer(MaFenetre& fenetre, RepondeurDialogues& repondeur, const QString& sauvegarde, bool incomplete)
{
    repondeur.attendreDialogue([sauvegarde](QWidget* dialogue) {
        auto* fichiers = qobject_cast<QFileDialog*>(dialogue);
        if (!fichiers) {
            dialogue->close();
            return;
        }
        fichiers->setDirectory(sauvegarde);
        static_cast<QDialog*>(fichiers)->accept();
    });
    if (incomplete)
        repondeur.attendreBoiteCommencant(QStringLiteral("Restauration incomplète"),
                                          QStringLiteral("Ces éléments n'ont pas pu être restaurés"),
                                          QMessageBox::Critical);
    else
        repondeur.attendreBoiteCommencant(QStringLiteral("Restauration terminée"), QStringLiteral("Le dossier "),
                                          QMessageBox::Information);
    cliquer(fenetre, "boutonRestaurer");
}

} // namespace

class TestApresRestauration : public QObject
{
    Q_OBJECT

private slots:
    void questionsApresRestauration_data();
    void questionsApresRestauration();
    void reponsesALaFermeture_data();
    void reponsesALaFermeture();
    void remplacerLesDonneesRestaurees();
};

void TestApresRestauration::questionsApresRestauration_data()
{
    QTest::addColumn<bool>("incomplete");
    QTest::newRow("restauration complète") << false;
    QTest::newRow("restauration incomplète") << true;
}

// A flavour removed, then a restore: Enter at each question leaves the
// restored data as it is.
void TestApresRestauration::questionsApresRestauration()
{
    QFETCH(bool, incomplete);

    DossierApplicationTemporaire dossier;
    QTemporaryDir choisi;
    const QString sauvegarde = poserDonneesEtSauvegarde(dossier, choisi, incomplete);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    cliquer(fenetre, "boutonRetirerArome");
    restaurer(fenetre, repondeur, sauvegarde, incomplete);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(dossier.lire(fichierAromes), aromesSauvegardes);

    BoiteVue vue;
    repondeur.attendreDialogue(appuyerSurEntree(&vue));
    cliquer(fenetre, "boutonSauverAromes");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(vue.titre, QStringLiteral("Remplacer des données restaurées ?"));
    QCOMPARE(vue.texte,
             QStringLiteral("Le fichier ") + dossier.cheminDe(fichierAromes)
                 + QStringLiteral(" vient de la restauration de ") + sauvegarde
                 + QStringLiteral(". La liste d'arômes affichée date d'avant cette restauration.\n\n"
                                  "L'enregistrer maintenant remplacera le catalogue restauré par son unique entrée."
                                  "\n\nPour retrouver les données restaurées, annulez, puis quittez Brumelle sans "
                                  "enregistrer et redémarrez-le.\n\nRemplacer ce fichier ?"));
    QCOMPARE(vue.icone, QMessageBox::Warning);
    QCOMPARE(vue.boutons, (QStringList{QStringLiteral("Annuler"), QStringLiteral("Remplacer")}));
    QCOMPARE(vue.parDefaut, QStringLiteral("Annuler"));
    QVERIFY(vue.fermeeParEntree);
    QCOMPARE(dossier.lire(fichierAromes), aromesSauvegardes);

    // The restore left the bases file as the window read it: nothing to ask.
    repondeur.attendreBoite(titreModification, QStringLiteral("Liste de bases enregistrée."), QMessageBox::Information);
    cliquer(fenetre, "boutonSauverBases");
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    BoiteVue fermeture;
    repondeur.attendreDialogue(appuyerSurEntree(&fermeture));
    QVERIFY(fenetre.close());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(fermeture.titre, ModificationsNonEnregistrees::titre());
    QCOMPARE(fermeture.texte,
             QStringLiteral("Les données ont été restaurées pendant que Brumelle était ouvert : les catalogues "
                            "restaurés seront chargés au prochain démarrage.\nDes modifications de la liste "
                            "d'arômes, faites avant la restauration, n'ont pas été enregistrées ; les enregistrer "
                            "remplacerait les données restaurées.\n\nQuitter sans les enregistrer ?"));
    QCOMPARE(fermeture.parDefaut, QStringLiteral("Quitter sans enregistrer"));
    QVERIFY(fermeture.fermeeParEntree);
    QCOMPARE(dossier.lire(fichierAromes), aromesSauvegardes);
}

void TestApresRestauration::reponsesALaFermeture_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("fermee");
    QTest::newRow("Enregistrer") << int(QMessageBox::Save) << true;
    QTest::newRow("Annuler") << int(QMessageBox::Cancel) << false;
}

// "Enregistrer", chosen against a question that says the restored data
// would be replaced, saves without asking again; "Annuler" keeps the window.
void TestApresRestauration::reponsesALaFermeture()
{
    QFETCH(int, reponse);
    QFETCH(bool, fermee);

    DossierApplicationTemporaire dossier;
    QTemporaryDir choisi;
    const QString sauvegarde = poserDonneesEtSauvegarde(dossier, choisi, false);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    cliquer(fenetre, "boutonRetirerArome");
    restaurer(fenetre, repondeur, sauvegarde, false);

    repondeur.attendreBoite(ModificationsNonEnregistrees::titre(),
                            ModificationsNonEnregistrees::texteApresRestauration(true, false, false),
                            QMessageBox::Warning, QMessageBox::StandardButton(reponse));
    if (fermee)
        repondeur.attendreBoite(titreModification, QStringLiteral("Liste d'arômes enregistrée."),
                                QMessageBox::Information);
    QCOMPARE(fenetre.close(), fermee);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(dossier.lire(fichierAromes), fermee ? texteSurDisque(arome(2, QStringLiteral("Banane"))) : aromesSauvegardes);
}

// Agreed at the save button: the list replaces the restored file, which is
// the window's own from then on.
void TestApresRestauration::remplacerLesDonneesRestaurees()
{
    DossierApplicationTemporaire dossier;
    QTemporaryDir choisi;
    const QString sauvegarde = poserDonneesEtSauvegarde(dossier, choisi, false);
    RepondeurDialogues repondeur;
    MaFenetre fenetre;
    cliquer(fenetre, "boutonRetirerArome");
    restaurer(fenetre, repondeur, sauvegarde, false);

    repondeur.attendreBoiteCommencant(QStringLiteral("Remplacer des données restaurées ?"),
                                      QStringLiteral("Le fichier ") + dossier.cheminDe(fichierAromes),
                                      QMessageBox::Warning, QMessageBox::Yes);
    repondeur.attendreBoite(titreModification, QStringLiteral("Liste d'arômes enregistrée."), QMessageBox::Information);
    cliquer(fenetre, "boutonSauverAromes");
    repondeur.attendreBoite(titreModification, QStringLiteral("Liste d'arômes enregistrée."), QMessageBox::Information);
    cliquer(fenetre, "boutonSauverAromes");
    QVERIFY(fenetre.close());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(dossier.lire(fichierAromes), texteSurDisque(arome(2, QStringLiteral("Banane"))));
}

QTEST_MAIN(TestApresRestauration)
#include "test_apres_restauration.moc"
