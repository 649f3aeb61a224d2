// What a screen reader hears of the window and its dialogs, read through
// Qt's accessibility interfaces: what Qt hands to AT-SPI on Linux and to UI
// Automation on Windows. tests/e2e/accessibilite.py reads the same through
// the real accessibility bus.

#include "app/Accessibilite.h"
#include "app/MaFenetre.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/FenetreEtDialogues.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#if QT_CONFIG(accessibility)
namespace {

QString nomQt(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// What a screen reader says a control is: its name, or the label that names
// it. On Linux Qt names a combo box after its current entry, as GTK does:
// there the label alone says what the box is for.
QString nomEntendu(QAccessibleInterface* objet)
{
    QString libelle;
    for (const auto& relation : objet->relations(QAccessible::Label)) {
        if (relation.first && !relation.first->text(QAccessible::Name).trimmed().isEmpty()) {
            libelle = relation.first->text(QAccessible::Name).trimmed();
            break;
        }
    }
#ifdef Q_OS_UNIX
    if (objet->role() == QAccessible::ComboBox)
        return libelle;
#endif
    const QString nom = objet->text(QAccessible::Name).trimmed();
    return nom.isEmpty() ? libelle : nom;
}

// Every control under `objet` that takes the focus and has no name, as
// "path (objectName)"; with the number of controls seen in `controles`.
void chercherSansNom(QAccessibleInterface* objet, const QString& chemin, QStringList& sansNom, int& controles)
{
    for (int i = 0; i < objet->childCount(); ++i) {
        QAccessibleInterface* enfant = objet->child(i);
        if (!enfant)
            continue;
        const QString ici = chemin + QStringLiteral(" / ") + enfant->text(QAccessible::Name);
        const QAccessible::Role role = enfant->role();
        const bool entree = role == QAccessible::ListItem || role == QAccessible::Cell || role == QAccessible::MenuItem;
        if (enfant->state().focusable && !entree) {
            ++controles;
            if (nomEntendu(enfant).isEmpty())
                sansNom << ici + QStringLiteral(" (") + (enfant->object() ? enfant->object()->objectName() : QString()) + QLatin1Char(')');
        }
        chercherSansNom(enfant, ici, sansNom, controles);
    }
}

void verifierNoms(QWidget* fenetre)
{
    QStringList sansNom;
    int controles = 0;
    QAccessibleInterface* racine = QAccessible::queryAccessibleInterface(fenetre);
    QVERIFY2(!racine->text(QAccessible::Name).isEmpty(), "fenêtre sans nom");
    chercherSansNom(racine, racine->text(QAccessible::Name), sansNom, controles);
    QVERIFY2(controles > 1, qPrintable(QStringLiteral("%1 contrôle(s) seulement").arg(controles)));
    QVERIFY2(sansNom.isEmpty(), qPrintable(QStringLiteral("contrôles sans nom :\n") + sansNom.join(QLatin1Char('\n'))));
}

} // namespace
#endif

class TestAccessibilite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nomDepuisLibelle_data();
    void nomDepuisLibelle();
    void reglesDeNommage();
    void fenetreEtDialogues_data();
    void fenetreEtDialogues();
    void apercuLitEtiquette();
};

void TestAccessibilite::initTestCase()
{
#if QT_CONFIG(accessibility)
    Accessibilite::nommerAChaqueAffichage(*qobject_cast<QApplication*>(QCoreApplication::instance()));
#else
    QSKIP("Qt construit sans accessibilité : rien à lire pour un lecteur d'écran.");
#endif
}

void TestAccessibilite::nomDepuisLibelle_data()
{
    QTest::addColumn<QString>("libelle");
    QTest::addColumn<QString>("nom");

    QTest::newRow("deux-points") << QStringLiteral("Nom : ") << QStringLiteral("Nom");
    QTest::newRow("parenthèses gardées") << QStringLiteral("Nicotine (mg/ml) : ") << QStringLiteral("Nicotine (mg/ml)");
    QTest::newRow("collé, sans blanc") << QStringLiteral("Ou nombre de gouttes d'arôme pour 10ml: ")
                                       << QStringLiteral("Ou nombre de gouttes d'arôme pour 10ml");
    QTest::newRow("espace insécable") << QStringLiteral("Prix\u00a0:") << QStringLiteral("Prix");
    QTest::newRow("raccourci") << QStringLiteral("&Quantité :") << QStringLiteral("Quantité");
    QTest::newRow("esperluette doublée") << QStringLiteral("Sel && poivre") << QStringLiteral("Sel & poivre");
    QTest::newRow("deux-points au milieu") << QStringLiteral("PG : VG") << QStringLiteral("PG : VG");
    QTest::newRow("rien que des deux-points") << QStringLiteral(" : ") << QString();
}

void TestAccessibilite::nomDepuisLibelle()
{
    QFETCH(QString, libelle);
    QFETCH(QString, nom);
    QCOMPARE(Accessibilite::nomDepuisLibelle(libelle), nom);
}

#if QT_CONFIG(accessibility)
// Each rule on a small window of its own, named as it shows; then a field
// added to the form of the window already shown, named as it shows.
void TestAccessibilite::reglesDeNommage()
{
    QWidget fenetre;
    auto* formulaire = new QFormLayout(&fenetre);
    auto* champ = new QLineEdit;
    formulaire->addRow(QStringLiteral("Nom : "), champ);
    // A field that is a layout: its controls take the row's label.
    auto* dansLigne = new QSpinBox;
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(dansLigne);
    formulaire->addRow(QStringLiteral("Pourcentage PG : "), ligne);
    auto* boite = new QComboBox;
    boite->setEditable(true);
    formulaire->addRow(QStringLiteral("Marque : "), boite);
    auto* icone = new QPushButton;
    icone->setToolTip(QStringLiteral("Retirer l'arôme"));
    formulaire->addRow(icone);
    auto* legende = new QPushButton(QStringLiteral("Fermer"));
    formulaire->addRow(legende);
    auto* nommeALaMain = new QLineEdit;
    nommeALaMain->setAccessibleName(QStringLiteral("Recherche"));
    formulaire->addRow(QStringLiteral("Chercher : "), nommeALaMain);
    // A label in no form that names its buddy.
    auto* libelle = new QLabel(QStringLiteral("Quantité : "));
    auto* copain = new QSpinBox;
    libelle->setBuddy(copain);
    formulaire->addRow(libelle);
    formulaire->addRow(copain);
    // Nothing to name it by: left without a name.
    auto* orphelin = new QLineEdit;
    formulaire->addRow(orphelin);

    QVERIFY(champ->accessibleName().isEmpty()); // named as it shows, not before
    fenetre.show();

    QCOMPARE(nomQt(&fenetre), QApplication::applicationDisplayName());
    QCOMPARE(nomQt(champ), QStringLiteral("Nom"));
    QCOMPARE(nomQt(dansLigne), QStringLiteral("Pourcentage PG"));
    QCOMPARE(nomQt(boite->lineEdit()), QStringLiteral("Marque"));
    QCOMPARE(nomQt(icone), QStringLiteral("Retirer l'arôme"));
    QCOMPARE(nomQt(legende), QStringLiteral("Fermer"));
    QVERIFY(legende->accessibleName().isEmpty());
    QCOMPARE(nomQt(nommeALaMain), QStringLiteral("Recherche"));
    QCOMPARE(nomQt(copain), QStringLiteral("Quantité"));
    QVERIFY(orphelin->accessibleName().isEmpty());

    auto* ajoute = new QSpinBox;
    formulaire->addRow(QStringLiteral("Contenance d'un flacon : "), ajoute);
    QTRY_COMPARE(nomQt(ajoute), QStringLiteral("Contenance d'un flacon"));

#ifdef Q_OS_UNIX
    // A combo box named by hand, with no label beside it, gets one that a
    // screen reader reads.
    auto* choix = new QComboBox;
    choix->setAccessibleName(QStringLiteral("Choix de l'arôme"));
    formulaire->addRow(choix);
    QTRY_VERIFY(choix->isVisible());
    QCOMPARE(nomEntendu(QAccessible::queryAccessibleInterface(choix)), QStringLiteral("Choix de l'arôme"));
#endif
}

void TestAccessibilite::fenetreEtDialogues_data()
{
    FenetreEtDialogues::lignesDialogues();
    QTest::newRow("fenêtre") << QByteArray();
    QTest::newRow("à propos") << QByteArray("boutonAPropos");
}

// Every control of the window (the additive panel shown) and of each dialog
// it opens has a name.
void TestAccessibilite::fenetreEtDialogues()
{
    QFETCH(QByteArray, bouton);

    DossierApplicationTemporaire dossier;
    FenetreEtDialogues::preparer(dossier);
    MaFenetre fenetre;
    QVERIFY(FenetreEtDialogues::montrer(fenetre));

    if (bouton.isEmpty()) {
        verifierNoms(&fenetre);
        return;
    }
    RepondeurDialogues repondeur;
    bool vu = false;
    repondeur.attendreDialogue([&vu](QWidget* dialogue) {
        vu = true;
        verifierNoms(dialogue);
        dialogue->close();
    });
    trouver<QPushButton>(&fenetre, bouton.constData())->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(vu);
}

// The preview reads the label's lines to a screen reader, and follows the
// quantity and the additive, ticked as a screen reader's action ticks it.
void TestAccessibilite::apercuLitEtiquette()
{
    DossierApplicationTemporaire dossier;
    FenetreEtDialogues::preparer(dossier);
    MaFenetre fenetre;
    auto* apercu = trouver<QLabel>(&fenetre, "apercuEtiquette");
    QAccessibleInterface* lu = QAccessible::queryAccessibleInterface(apercu);
    QCOMPARE(lu->text(QAccessible::Name), QStringLiteral("Aperçu de l'étiquette"));

    // Default PARAM.INI: 30 ml; 10 % of it is 3 ml, 120 drops of 0.025 ml;
    // 3 + 13.5 ml of PG in 30: 55 %; 3 mg/ml diluted by 10 %: 2.7.
    QCOMPARE(lu->text(QAccessible::Description),
             QStringLiteral("Abricot\nNuméro 7\n10% = 3.00ml ≈ 120gts\nPG/VG 55/45\nNicotine 2.7"));
    trouver<QSpinBox>(&fenetre, "quantite")->setValue(60);
    trouver<QCheckBox>(&fenetre, "activerAlcool")->toggle();
    QVERIFY(trouver<QWidget>(&fenetre, "panneauAlcool")->isVisibleTo(&fenetre));
    // 60 ml: 6 ml of flavour, 240 drops, past what the label counts; 1 % of
    // additive is 0.6 ml, 24 drops.
    QCOMPARE(lu->text(QAccessible::Description),
             QStringLiteral("Abricot\nNuméro 7\n10% = 6.00ml\nSucralose 24gts\nPG/VG 55/45\nNicotine 2.7"));
}

#else
void TestAccessibilite::reglesDeNommage()
{}
void TestAccessibilite::fenetreEtDialogues_data() {}
void TestAccessibilite::fenetreEtDialogues() {}
void TestAccessibilite::apercuLitEtiquette() {}
#endif

QTEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
