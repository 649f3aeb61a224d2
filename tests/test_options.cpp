// The options dialog: it opens on the start-up settings, writes PARAM.INI in
// the default's format, recreates a missing file, and stays open after a save
// or a failed one.

#include "app/FenOptions.h"
#include "app/MaFenetre.h"
#include "app/Parametres.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

namespace {

const QString titreModifie = QStringLiteral("Modifications effectuées");
const QString texteModifie = QStringLiteral("Vous devez relancer le programme afin de prendre en compte les modifications.");

// The file as the dialog writes it: text mode gives the platform's line end.
QByteArray surDisque(const char* texte)
{
    QByteArray octets(texte);
#ifdef Q_OS_WIN
    octets.replace("\n", "\r\n");
#endif
    return octets;
}

QString texteIllisible(const QString& chemin)
{
    return QStringLiteral("Le fichier ") + chemin + QStringLiteral(" n'est pas accessible.\nSortie de l'application.");
}

QString radioChoisie(const QWidget* dialogue)
{
    for (const char* nom : {"radioNumero", "radioMarque", "radioAucun"}) {
        if (trouver<QRadioButton>(dialogue, nom)->isChecked())
            return QString::fromLatin1(nom);
    }
    return QString();
}

// Clicks a button of a modal dialog once the answering action has returned,
// so that the box it opens is answered in turn.
void cliquerPlusTard(QWidget* dialogue, const char* bouton)
{
    QTimer::singleShot(0, trouver<QPushButton>(dialogue, bouton), &QPushButton::click);
}

} // namespace

class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void ecriture_data();
    void ecriture();
    void fichierAbsentRecree();
    void depuisLaFenetre();
    void echecDEcriture_data();
    void echecDEcriture();
};

void TestOptions::ecriture_data()
{
    QTest::addColumn<int>("quantite");
    QTest::addColumn<float>("goutte");
    QTest::addColumn<int>("affichage");
    QTest::addColumn<int>("quantiteAffichee");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QByteArray>("fichier");

    QTest::newRow("défaut") << 30 << 0.025f << 0 << 30 << QStringLiteral("radioNumero")
                            << surDisque("[QUANTITE]=30\n\n[VOLGOUTTE]=0.025\n\n[AFFICHAGE AROME]=0\n");
    QTest::newRow("goutte 0.05, marque") << 30 << 0.05f << 1 << 30 << QStringLiteral("radioMarque")
                                         << surDisque("[QUANTITE]=30\n\n[VOLGOUTTE]=0.05\n\n[AFFICHAGE AROME]=1\n");
    QTest::newRow("goutte 1, rien") << 45 << 1.0f << 2 << 45 << QStringLiteral("radioAucun")
                                    << surDisque("[QUANTITE]=45\n\n[VOLGOUTTE]=1\n\n[AFFICHAGE AROME]=2\n");
    QTest::newRow("goutte 0") << 30 << 0.0f << 0 << 30 << QStringLiteral("radioNumero")
                              << surDisque("[QUANTITE]=30\n\n[VOLGOUTTE]=0\n\n[AFFICHAGE AROME]=0\n");
    QTest::newRow("mode 7 enregistré 2") << 30 << 0.025f << 7 << 30 << QStringLiteral("radioAucun")
                                         << surDisque("[QUANTITE]=30\n\n[VOLGOUTTE]=0.025\n\n[AFFICHAGE AROME]=2\n");
    QTest::newRow("mode -1 enregistré 2") << 30 << 0.025f << -1 << 30 << QStringLiteral("radioAucun")
                                          << surDisque("[QUANTITE]=30\n\n[VOLGOUTTE]=0.025\n\n[AFFICHAGE AROME]=2\n");
    QTest::newRow("quantité 150 montrée 99") << 150 << 0.025f << 0 << 99 << QStringLiteral("radioNumero")
                                             << surDisque("[QUANTITE]=99\n\n[VOLGOUTTE]=0.025\n\n[AFFICHAGE AROME]=0\n");
}

void TestOptions::ecriture()
{
    QFETCH(int, quantite);
    QFETCH(float, goutte);
    QFETCH(int, affichage);
    QFETCH(int, quantiteAffichee);
    QFETCH(QString, radio);
    QFETCH(QByteArray, fichier);

    DossierApplicationTemporaire dossier;
    FenOptions options(quantite, goutte, affichage, nullptr);
    QCOMPARE(trouver<QSpinBox>(&options, "champQuantite")->value(), quantiteAffichee);
    QCOMPARE(radioChoisie(&options), radio);

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(titreModifie, texteModifie, QMessageBox::Information);
    options.enregistrer();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(dossier.lire(QStringLiteral("PARAM.INI")), fichier);

#ifdef Q_OS_WIN
    // On Windows the default settings give back the embedded default itself,
    // CR LF line ends and all.
    if (QTest::currentDataTag() == QLatin1String("défaut")) {
        QFile defaut(QStringLiteral(":/PARAM.INI"));
        QVERIFY(defaut.open(QIODevice::ReadOnly));
        QCOMPARE(fichier, defaut.readAll());
    }
#endif
    // Read back as the next start reads it.
    const Parametres relus = lireParametresOctets(fichier);
    QCOMPARE(relus.quantiteDefaut, quantiteAffichee);
    QCOMPARE(relus.volumeGoutte, goutte);
    QCOMPARE(relus.affichageArome, radio == QLatin1String("radioNumero") ? 0 : radio == QLatin1String("radioMarque") ? 1
                                                                                                                     : 2);
}

// A missing file is announced, recreated writable from the default, and
// then holds the dialog's values.
void TestOptions::fichierAbsentRecree()
{
    DossierApplicationTemporaire dossier(false);
    const QString chemin = dossier.cheminDe(QStringLiteral("PARAM.INI"));
    FenOptions options(45, 0.05f, 1, nullptr);

    RepondeurDialogues repondeur;
    repondeur.attendreBoite(QStringLiteral("Fichier introuvable"),
                            QStringLiteral("Le fichier ") + chemin
                                + QStringLiteral(" n'a pas été trouvé.\nCréation d'un fichier PARAM.INI par défaut."),
                            QMessageBox::Information);
    repondeur.attendreBoite(titreModifie, texteModifie, QMessageBox::Information);
    options.enregistrer();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));

    QCOMPARE(dossier.lire(QStringLiteral("PARAM.INI")),
             surDisque("[QUANTITE]=45\n\n[VOLGOUTTE]=0.05\n\n[AFFICHAGE AROME]=1\n"));
    QVERIFY(QFileInfo(chemin).permissions() & QFileDevice::WriteOwner);
}

// From the main window: the dialog shows the start-up settings, saves what
// the user changed as often as asked, stays open until "Fermer", and the
// next dialog shows the start-up settings again.
void TestOptions::depuisLaFenetre()
{
    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("PARAM.INI"),
                   QByteArrayLiteral("[QUANTITE]=150\r\n\r\n[VOLGOUTTE]=0.05\r\n\r\n[AFFICHAGE AROME]=7\r\n"));
    MaFenetre fenetre;

    struct Vu
    {
        int quantite = -1;
        double goutte = -1;
        QString radio;
        bool titreEtAide = false;
        int ouverteApresSauvegarde = 0;
    };
    auto observer = [](QWidget* dialogue, Vu& vu) {
        vu.quantite = trouver<QSpinBox>(dialogue, "champQuantite")->value();
        vu.goutte = trouver<QDoubleSpinBox>(dialogue, "champGoutte")->value();
        vu.radio = radioChoisie(dialogue);
        vu.titreEtAide = dialogue->windowTitle() == QLatin1String("Options")
                         && !dialogue->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
    };

    Vu premier;
    {
        RepondeurDialogues repondeur;
        repondeur.attendreDialogue([&](QWidget* dialogue) {
            observer(dialogue, premier);
            trouver<QSpinBox>(dialogue, "champQuantite")->setValue(45);
            trouver<QRadioButton>(dialogue, "radioMarque")->setChecked(true);
            cliquerPlusTard(dialogue, "boutonSauver");
        });
        repondeur.attendreBoite(titreModifie, texteModifie, QMessageBox::Information);
        repondeur.attendreDialogue([&](QWidget* dialogue) {
            premier.ouverteApresSauvegarde += dialogue->isVisible();
            cliquerPlusTard(dialogue, "boutonSauver");
        });
        repondeur.attendreBoite(titreModifie, texteModifie, QMessageBox::Information);
        repondeur.attendreDialogue([&](QWidget* dialogue) {
            premier.ouverteApresSauvegarde += dialogue->isVisible();
            cliquerPlusTard(dialogue, "boutonFermer");
        });
        trouver<QPushButton>(&fenetre, "boutonOptions")->click();
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    }

    QCOMPARE(premier.quantite, 99);
    QCOMPARE(premier.goutte, 0.05);
    QCOMPARE(premier.radio, QStringLiteral("radioAucun"));
    QVERIFY(premier.titreEtAide);
    QCOMPARE(premier.ouverteApresSauvegarde, 2);
    QCOMPARE(dossier.lire(QStringLiteral("PARAM.INI")),
             surDisque("[QUANTITE]=45\n\n[VOLGOUTTE]=0.05\n\n[AFFICHAGE AROME]=1\n"));

    Vu second;
    RepondeurDialogues deuxieme;
    deuxieme.attendreDialogue([&](QWidget* dialogue) {
        observer(dialogue, second);
        cliquerPlusTard(dialogue, "boutonFermer");
    });
    trouver<QPushButton>(&fenetre, "boutonOptions")->click();
    QVERIFY2(deuxieme.toutEstRepondu(), qPrintable(deuxieme.rapport()));
    QCOMPARE(second.quantite, 99);
    QCOMPARE(second.radio, QStringLiteral("radioAucun"));
}

void TestOptions::echecDEcriture_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("PARAM.INI est un dossier") << QStringLiteral("dossier");
    // A full disk, with the old file kept whole, is in test_pannes_ecriture:
    // the file is now replaced through a temporary file and a rename, which
    // a link to /dev/full would turn into a rename over the device itself.
}

// A file that cannot be written gets the warning and no restart message; the
// dialog stays open.
void TestOptions::echecDEcriture()
{
    QFETCH(QString, cas);

    DossierApplicationTemporaire dossier;
    MaFenetre fenetre;
    const QString chemin = dossier.cheminDe(QStringLiteral("PARAM.INI"));
    QVERIFY(QFile::remove(chemin));
    if (cas == QLatin1String("dossier"))
        QVERIFY(QDir().mkdir(chemin));

    int ouverteApresEchec = 0;
    RepondeurDialogues repondeur;
    repondeur.attendreDialogue([&](QWidget* dialogue) { cliquerPlusTard(dialogue, "boutonSauver"); });
    repondeur.attendreBoite(QStringLiteral("Fichier illisible"), texteIllisible(chemin), QMessageBox::Warning);
    repondeur.attendreDialogue([&](QWidget* dialogue) {
        ouverteApresEchec += dialogue->isVisible();
        cliquerPlusTard(dialogue, "boutonFermer");
    });
    trouver<QPushButton>(&fenetre, "boutonOptions")->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QCOMPARE(ouverteApresEchec, 1);
    if (cas == QLatin1String("dossier"))
        QVERIFY(QFileInfo(chemin).isDir());
}

QTEST_MAIN(TestOptions)
#include "test_options.moc"
