#include "app/Emplacements.h"
#include "app/MaFenetre.h"
#include "catalogue/SuiviCatalogue.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"
#include "support/TexteSurDisque.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray unArome = QByteArrayLiteral(
    "[NUMERO]=1\n[NOM]=Fraise\n[FABRICANT]=Maison\n[POURCENTAGE]=10\n[IMAGE]=eliquid.png\n"
    "[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=3\n\n");

const QByteArray uneBase = QByteArrayLiteral(
    "[NUMERO]=0\n[NOM]=Base 50/50\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n\n");

const QByteArray unAdditif =
    QByteArrayLiteral("[NOM]=Sucralose\n[POURCENTAGE]=1\n[0STOCK]=0\n[COMMANDE]=0\n\n");

} // namespace

class TestDemarrage : public QObject
{
    Q_OBJECT

private slots:
    void uneSeuleCompositionAuDemarrage();
    void dossierApplicationNonAscii();
    void sauvegardeDesTroisListes_data();
    void sauvegardeDesTroisListes();
    void sauvegardeImpossibleGardeLaListe();
};

void TestDemarrage::uneSeuleCompositionAuDemarrage()
{
    // A flavour whose picture is missing is reported by the first
    // composition. Filling the selectors changes their current index, but no
    // slot is connected yet: nothing is composed after the constructor until
    // the user acts.
    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"),
                   QByteArray(unArome).replace("eliquid.png", "absente.png")
                       + QByteArray(unArome).replace("Fraise", "Kiwi"));
    dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"), uneBase);
    dossier.ecrire(QStringLiteral("ressources/bases/alcools.txt"), unAdditif);
    const QString image = dossier.cheminDe(QStringLiteral("ressources/img/absente.png"));

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(QString(),
                            QStringLiteral("Le fichier image ") + image
                                + QStringLiteral(" de l'arôme Fraise n'existe pas ou est illisible."),
                            QMessageBox::Critical);
    MaFenetre fenetre;
    auto apercu = [&fenetre] { return trouver<QLabel>(&fenetre, "apercuEtiquette")->pixmap(Qt::ReturnByValue).cacheKey(); };
    const qint64 premiere = apercu();
    QTest::qWait(100);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(repondeur.nombreRepondus(), 1);
    QCOMPARE(apercu(), premiere);

    // Once connected, a change of selection composes the label again; the
    // picture already reported is not reported again.
    trouver<QComboBox>(&fenetre, "choixArome")->setCurrentIndex(1);
    const qint64 seconde = apercu();
    QVERIFY(seconde != premiere);
    trouver<QComboBox>(&fenetre, "choixArome")->setCurrentIndex(0);
    QVERIFY(apercu() != seconde);
    QTest::qWait(100);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(repondeur.nombreRepondus(), 1);
}

void TestDemarrage::dossierApplicationNonAscii()
{
    QTemporaryDir racine;
    const QString dossier = racine.path() + QStringLiteral("/Mélanges à façon");
    QVERIFY(QDir().mkpath(dossier + QStringLiteral("/ressources/bases")));
    Emplacements::redirigerDossierApplication(dossier);
    {
        QFile parametres(dossier + QStringLiteral("/PARAM.INI"));
        QVERIFY(parametres.open(QIODevice::WriteOnly));
        parametres.write("[QUANTITE]=30\n[VOLGOUTTE]=0.025\n[AFFICHAGE AROME]=0\n");
        QFile aromes(dossier + QStringLiteral("/ressources/bases/aromes.txt"));
        QVERIFY(aromes.open(QIODevice::WriteOnly));
        aromes.write(unArome);
    }

    RepondeurDialogues repondeur;
    {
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
    Emplacements::redirigerDossierApplication(QString());
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(QFile::exists(dossier + QStringLiteral("/ressources/bases/bases.txt")));
}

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
    trouver<QLineEdit>(&fenetre, "nomArome")->setText(QStringLiteral("Fraise modifiée"));

    // The catalogue folder disappears while the program runs.
    QVERIFY(QDir(dossier.cheminDe(QStringLiteral("ressources/bases"))).removeRecursively());
    const QString chemin = dossier.cheminDe(QStringLiteral("ressources/bases/aromes.txt"));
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
    repondeur.attendreBoiteCommencant(SuiviCatalogue::titreQuestion(), QString(), QMessageBox::Warning,
                                      QMessageBox::Yes);
    repondeur.attendreBoite(QStringLiteral("Modification effectuée"),
                            QStringLiteral("Liste d'arômes enregistrée."), QMessageBox::Information);
    trouver<QPushButton>(&fenetre, "boutonSauverAromes")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(dossier.lire(QStringLiteral("ressources/bases/aromes.txt")), texteSurDisque(unArome));
}

QTEST_MAIN(TestDemarrage)
#include "test_demarrage.moc"
