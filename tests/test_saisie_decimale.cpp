// The decimal fields: "," and "." taken alike as the decimal mark in a French
// and an English locale, from the keyboard and from the numeric keypad, in
// every decimal field of the main window and of the dialogs; the locale's
// mark shown; what is not a number refused.

#include "app/FenOptions.h"
#include "app/MaFenetre.h"
#include "app/SaisieDecimale.h"
#include "editing/FenAddAlcool.h"
#include "editing/FenAddArome.h"
#include "editing/FenAddBase.h"
#include "label/FenPreparation.h"
#include "planche/FenPlanche.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/TrouverWidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// The locale of the program for the time of a test: widgets made meanwhile
// take it.
class LocaleTemporaire
{
public:
    explicit LocaleTemporaire(const QString& nom)
        : avant(QLocale())
    {
        QLocale::setDefault(QLocale(nom));
    }
    ~LocaleTemporaire() { QLocale::setDefault(avant); }
    LocaleTemporaire(const LocaleTemporaire&) = delete;
    LocaleTemporaire& operator=(const LocaleTemporaire&) = delete;

private:
    QLocale avant;
};

// Types `entier`, the decimal mark by `touche` (with `modificateurs`: the
// keypad or not), "5" and Enter into `champ`, over what it held.
void taperEtDemi(QDoubleSpinBox* champ, int entier, Qt::Key touche, Qt::KeyboardModifiers modificateurs)
{
    champ->setFocus();
    champ->selectAll();
    QTest::keyClicks(champ, QString::number(entier));
    QTest::keyClick(champ, touche, modificateurs);
    QTest::keyClicks(champ, QStringLiteral("5"));
    QTest::keyClick(champ, Qt::Key_Return);
}

} // namespace

class TestSaisieDecimale : public QObject
{
    Q_OBJECT

private slots:
    void marqueDecimale_data();
    void marqueDecimale();
    void chaqueChampDecimal_data();
    void chaqueChampDecimal();
    void texteRefuse_data();
    void texteRefuse();
    void etiquetteDuNombreTape();
};

void TestSaisieDecimale::marqueDecimale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("touche");
    QTest::addColumn<bool>("pave"); // the numeric keypad's key
    QTest::addColumn<QString>("montre");

    for (const char* locale : {"fr_FR", "en_US"}) {
        const QString montre = QStringLiteral("12") + QLocale(QString::fromLatin1(locale)).decimalPoint()
                               + QStringLiteral("50 %");
        QTest::addRow("%s, point", locale) << QString::fromLatin1(locale) << int(Qt::Key_Period) << false << montre;
        QTest::addRow("%s, virgule", locale) << QString::fromLatin1(locale) << int(Qt::Key_Comma) << false << montre;
        QTest::addRow("%s, point du pavé numérique", locale)
            << QString::fromLatin1(locale) << int(Qt::Key_Period) << true << montre;
        QTest::addRow("%s, virgule du pavé numérique", locale)
            << QString::fromLatin1(locale) << int(Qt::Key_Comma) << true << montre;
    }
}

// "12", a point or a comma, from the keyboard or from the numeric keypad,
// and "5": 12.5 in either locale, shown with the locale's mark as soon as it
// is typed and once the field has written its value.
void TestSaisieDecimale::marqueDecimale()
{
    QFETCH(QString, locale);
    QFETCH(int, touche);
    QFETCH(bool, pave);

    LocaleTemporaire lieu(locale);
    SaisieDecimale champ;
    champ.setDecimals(2);
    champ.setSuffix(QStringLiteral(" %"));
    champ.selectAll();
    QTest::keyClicks(&champ, QStringLiteral("12"));
    QTest::keyClick(&champ, Qt::Key(touche), pave ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(champ.text(), QStringLiteral("12") + QLocale().decimalPoint() + QStringLiteral(" %"));
    QTest::keyClicks(&champ, QStringLiteral("5"));
    QTest::keyClick(&champ, Qt::Key_Return);
    QCOMPARE(champ.value(), 12.5);
    champ.setValue(0);
    champ.setValue(12.5);
    QTEST(champ.text(), "montre");
}

void TestSaisieDecimale::chaqueChampDecimal_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("français") << QStringLiteral("fr_FR");
    QTest::newRow("anglais") << QStringLiteral("en_US");
}

// Every decimal field of the main window and of the dialogs is a
// SaisieDecimale: "12", the numeric keypad's point and "5" typed into it
// give 12.5, shown with the locale's mark.
void TestSaisieDecimale::chaqueChampDecimal()
{
    QFETCH(QString, locale);

    LocaleTemporaire lieu(locale);
    DossierApplicationTemporaire dossier;
    MaFenetre fenetre;
    FenOptions options(30, 0.025f, 0, &fenetre);
    int numero = 1;
    float pourcentage = 0;
    int note = 0;
    bool epuise = false;
    bool commande = false;
    QString nom;
    QString marque;
    QString image;
    const std::string dossierImages = dossier.cheminDe(QStringLiteral("ressources/img/")).toStdString();
    FenAddArome ajoutArome(&numero, &nom, &epuise, &commande, &marque, &pourcentage, &image, &note, &dossierImages,
                           QStringList(), 0.025f, &fenetre);
    FenAddAlcool ajoutAlcool(&nom, &pourcentage, &epuise, &commande, &fenetre);
    int tauxPG = 50;
    double tauxNico = 0;
    FenAddBase ajoutBase(&nom, &epuise, &commande, &tauxPG, &tauxNico, &fenetre);
    FenPlanche planche(EtiquetteComposee(), PiedEtiquette(), QStringLiteral("Fraise"), &fenetre);
    FenPreparation preparation(EntreesPreparation(), EtiquetteComposee(), &fenetre);

    // The sheet's fields are those of the sheet typed by hand.
    trouver<QComboBox>(&planche, "choixModelePlanche")->setCurrentIndex(0);

    QStringList champsVus;
    for (QWidget* fenetreOuDialogue : std::vector<QWidget*>{&fenetre, &options, &ajoutArome, &ajoutAlcool, &ajoutBase, &planche, &preparation}) {
        for (QDoubleSpinBox* champ : fenetreOuDialogue->findChildren<QDoubleSpinBox*>()) {
            // The dialogs are the main window's children.
            if (champ->window() != fenetreOuDialogue)
                continue;
            const QString nomChamp = fenetreOuDialogue->metaObject()->className() + QLatin1Char('.')
                                     + champ->objectName();
            QVERIFY2(qobject_cast<SaisieDecimale*>(champ), qPrintable(nomChamp));
            // 12.5, or 2.5 in a field that stops below (the printer's offset).
            const int entier = champ->maximum() >= 12.5 ? 12 : 2;
            taperEtDemi(champ, entier, Qt::Key_Period, Qt::KeypadModifier);
            const QString cas = nomChamp + QStringLiteral(" : ") + champ->text();
            QVERIFY2(champ->value() == entier + 0.5, qPrintable(cas));
            // As typed, or as the field writes it with its decimals ("12,500").
            QVERIFY2(champ->cleanText().startsWith(QString::number(entier) + QLocale().decimalPoint() + QLatin1Char('5')),
                     qPrintable(cas));
            champsVus << nomChamp;
        }
    }
    QCOMPARE(champsVus, (QStringList{QStringLiteral("MaFenetre.pourcentageArome"),
                                     QStringLiteral("MaFenetre.stockArome"),
                                     QStringLiteral("MaFenetre.seuilArome"),
                                     QStringLiteral("MaFenetre.nicotineBase"),
                                     QStringLiteral("MaFenetre.stockBase"),
                                     QStringLiteral("MaFenetre.seuilBase"),
                                     QStringLiteral("MaFenetre.pourcentageAlcool"),
                                     QStringLiteral("MaFenetre.stockAlcool"),
                                     QStringLiteral("MaFenetre.seuilAlcool"),
                                     QStringLiteral("FenOptions.champGoutte"),
                                     QStringLiteral("FenAddArome.saisiePourcentage"),
                                     QStringLiteral("FenAddArome.saisieStock"),
                                     QStringLiteral("FenAddArome.saisieSeuil"),
                                     QStringLiteral("FenAddAlcool.saisiePourcentage"),
                                     QStringLiteral("FenAddAlcool.saisieStock"),
                                     QStringLiteral("FenAddAlcool.saisieSeuil"),
                                     QStringLiteral("FenAddBase.saisieNicotine"),
                                     QStringLiteral("FenAddBase.saisieStock"),
                                     QStringLiteral("FenAddBase.saisieSeuil"),
                                     QStringLiteral("FenPlanche.saisieLargeur"),
                                     QStringLiteral("FenPlanche.saisieHauteur"),
                                     QStringLiteral("FenPlanche.saisieMargeGauche"),
                                     QStringLiteral("FenPlanche.saisieMargeHaut"),
                                     QStringLiteral("FenPlanche.saisiePasHorizontal"),
                                     QStringLiteral("FenPlanche.saisiePasVertical"),
                                     QStringLiteral("FenPlanche.saisieDecalageX"),
                                     QStringLiteral("FenPlanche.saisieDecalageY"),
                                     QStringLiteral("FenPreparation.stockBoosters"),
                                     QStringLiteral("FenPreparation.seuilBoosters")}));
}

void TestSaisieDecimale::texteRefuse_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("montre");

    for (const char* locale : {"fr_FR", "en_US"}) {
        const QString marque = QLocale(QString::fromLatin1(locale)).decimalPoint();
        QTest::addRow("%s, lettres au milieu", locale) << QString::fromLatin1(locale) << QStringLiteral("4a,7b5")
                                                       << 4.75 << QStringLiteral("4") + marque + QStringLiteral("75 mm");
        QTest::addRow("%s, une seconde marque", locale) << QString::fromLatin1(locale) << QStringLiteral("1.2,3")
                                                        << 1.23 << QStringLiteral("1") + marque + QStringLiteral("23 mm");
        QTest::addRow("%s, une décimale de trop", locale) << QString::fromLatin1(locale) << QStringLiteral("0,125")
                                                          << 0.12 << QStringLiteral("0") + marque + QStringLiteral("12 mm");
        QTest::addRow("%s, rien d'un nombre", locale) << QString::fromLatin1(locale) << QStringLiteral("abc")
                                                      << 7.0 << QStringLiteral("7") + marque + QStringLiteral("00 mm");
    }
}

// What is not a number is refused key by key, as by any spin box: the
// letters, a second decimal mark, a decimal more than the field shows.
void TestSaisieDecimale::texteRefuse()
{
    QFETCH(QString, locale);
    QFETCH(QString, tape);

    LocaleTemporaire lieu(locale);
    SaisieDecimale champ;
    champ.setDecimals(2);
    champ.setRange(0, 100);
    champ.setSuffix(QStringLiteral(" mm"));
    champ.setValue(7);
    champ.selectAll();
    QTest::keyClicks(&champ, tape);
    QTest::keyClick(&champ, Qt::Key_Return);
    QTEST(champ.value(), "valeur");
    QTEST(champ.text(), "montre");
}

// The symptom as a French user met it: "12.5" typed in the flavour
// percentage composes the label of 12.5 %, not of 12 %.
void TestSaisieDecimale::etiquetteDuNombreTape()
{
    LocaleTemporaire lieu(QStringLiteral("fr_FR"));
    DossierApplicationTemporaire dossier;
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"),
                   "[NUMERO]=1\n[NOM]=Fraise\n[FABRICANT]=Verger\n[POURCENTAGE]=10\n[IMAGE]=eliquid.png\n"
                   "[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=4\n\n");
    auto etiquette = [](MaFenetre& fenetre) {
        return trouver<QLabel>(&fenetre, "apercuEtiquette")->pixmap(Qt::ReturnByValue).toImage();
    };

    MaFenetre fenetre;
    auto* champ = trouver<QDoubleSpinBox>(&fenetre, "pourcentageArome");
    champ->selectAll();
    QTest::keyClicks(champ, QStringLiteral("12.5"));
    QTest::keyClick(champ, Qt::Key_Return);
    QCOMPARE(champ->value(), 12.5);
    const QImage tapee = etiquette(fenetre);

    // The same window with the value set, then with 12.
    champ->setValue(12.5);
    fenetre.creerEtiquette();
    QCOMPARE(etiquette(fenetre), tapee);
    champ->setValue(12);
    fenetre.creerEtiquette();
    QVERIFY(etiquette(fenetre) != tapee);
}

QTEST_MAIN(TestSaisieDecimale)
#include "test_saisie_decimale.moc"
