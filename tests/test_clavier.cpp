// The window and its dialogs with the keyboard alone: Tab goes once through
// every control, in the order one reads them, and the control that has the
// focus shows it.

#include "app/Clavier.h"
#include "app/MaFenetre.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/FenetreEtDialogues.h"
#include "support/RepondeurDialogues.h"
#include "support/TrouverWidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>

namespace {

QString nom(const QWidget* controle)
{
    const QString objet = controle->objectName();
    return objet.isEmpty() ? QString::fromLatin1(controle->metaObject()->className()) : objet;
}

// A control someone acts on: a button, a field, a list. Labels and panels are
// not.
bool estControle(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// The controls of `fenetre` that the user can see and use. The line edit
// inside a spin box or a combo box is its box's.
QList<QWidget*> controlesVisibles(QWidget* fenetre)
{
    QList<QWidget*> controles;
    for (QWidget* widget : fenetre->findChildren<QWidget*>()) {
        if (!estControle(widget) || !widget->isVisibleTo(fenetre) || !widget->isEnabled() || widget->window() != fenetre)
            continue;
        const QWidget* parent = widget->parentWidget();
        if (qobject_cast<const QLineEdit*>(widget) && (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent)))
            continue;
        // The scroll bars and buttons an item view makes for itself.
        bool dansUneVue = false;
        for (const QWidget* p = parent; p && p != fenetre; p = p->parentWidget())
            dansUneVue = dansUneVue || qobject_cast<const QAbstractItemView*>(p);
        if (!dansUneVue)
            controles << widget;
    }
    return controles;
}

// The control Tab has reached: the box of a spin box's or combo box's line
// edit.
QWidget* controleAyantLeFocus()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && qobject_cast<QLineEdit*>(focus) && (qobject_cast<QAbstractSpinBox*>(focus->parentWidget()) || qobject_cast<QComboBox*>(focus->parentWidget())))
        return focus->parentWidget();
    return focus;
}

// Presses Tab from the first control of `fenetre` until the focus comes back:
// the controls in the order Tab reaches them. Empty when the focus is lost or
// never comes back.
QList<QWidget*> parcoursTab(QWidget* fenetre, QString& probleme)
{
    QApplication::setActiveWindow(fenetre);
    if (!QTest::qWaitForWindowActive(fenetre)) {
        probleme = QStringLiteral("fenêtre jamais active");
        return {};
    }
    QWidget* depart = controleAyantLeFocus();
    if (!depart) {
        QTest::keyClick(fenetre, Qt::Key_Tab);
        depart = controleAyantLeFocus();
    }
    if (!depart) {
        probleme = QStringLiteral("aucun contrôle ne prend le focus");
        return {};
    }
    QList<QWidget*> ordre{depart};
    for (int i = 0; i < 400; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* ici = controleAyantLeFocus();
        if (!ici || ici->window() != fenetre) {
            probleme = QStringLiteral("Tab sort de la fenêtre après %1").arg(nom(ordre.last()));
            return {};
        }
        if (ici == depart)
            return ordre;
        ordre << ici;
    }
    probleme = QStringLiteral("Tab ne revient jamais au premier contrôle");
    return {};
}

// The problems of a Tab cycle: a control Tab never reaches, one it stops at
// twice (a table that keeps Tab for its cells), and a step back up the same
// column or to the left on the same row.
QStringList problemesDOrdre(QWidget* fenetre, const QList<QWidget*>& ordre)
{
    QStringList problemes;
    for (QWidget* controle : controlesVisibles(fenetre)) {
        // Tab stops once on a group of radio buttons, on the one ticked; the
        // arrows move within the group.
        if (auto* radio = qobject_cast<QRadioButton*>(controle); radio && radio->autoExclusive()) {
            const auto ticke = [](QWidget* w) {
                auto* r = qobject_cast<QRadioButton*>(w);
                return r && r->isChecked();
            };
            if (!radio->isChecked() && std::any_of(ordre.begin(), ordre.end(), [&](QWidget* w) {
                    return ticke(w) && w->parentWidget() == radio->parentWidget();
                }))
                continue;
        }
        const int fois = ordre.count(controle);
        if (fois == 0)
            problemes << QStringLiteral("jamais atteint par Tab : ") + nom(controle);
        else if (fois > 1)
            problemes << QStringLiteral("atteint %1 fois par un tour de Tab : ").arg(fois) + nom(controle);
    }
    const auto place = [fenetre](QWidget* w) { return QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size()); };
    for (int i = 1; i < ordre.size(); ++i) {
        const QRect avant = place(ordre[i - 1]);
        const QRect apres = place(ordre[i]);
        const bool memeColonne = apres.left() < avant.right() && avant.left() < apres.right();
        const bool memeLigne = apres.top() < avant.bottom() && avant.top() < apres.bottom();
        const bool remonte = apres.bottom() <= avant.top() && memeColonne;
        const bool recule = memeLigne && apres.right() <= avant.left();
        if (remonte || recule)
            problemes << QStringLiteral("Tab %1 de %2 à %3")
                             .arg(remonte ? QStringLiteral("remonte") : QStringLiteral("recule"), nom(ordre[i - 1]),
                                  nom(ordre[i]));
    }
    return problemes;
}

// Each control of the cycle drawn with the focus Tab gave it, and again once
// Tab has moved on: the two must differ. The cycle starts on its first
// control.
QStringList focusInvisible(const QList<QWidget*>& ordre)
{
    QStringList invisibles;
    for (QWidget* controle : ordre) {
        if (controleAyantLeFocus() != controle) {
            invisibles << nom(controle) + QStringLiteral(" (le focus n'y est pas)");
            return invisibles;
        }
        const QImage avec = controle->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QImage sans = controle->grab().toImage();
        if (avec == sans)
            invisibles << nom(controle);
    }
    return invisibles;
}

void verifierClavier(QWidget* fenetre, const QStringList& ordreAttendu = {})
{
    QString probleme;
    const QList<QWidget*> ordre = parcoursTab(fenetre, probleme);
    QVERIFY2(!ordre.isEmpty(), qPrintable(probleme));
    QVERIFY2(ordre.size() > 1, qPrintable(QStringLiteral("un seul contrôle : ") + nom(ordre.first())));
    QStringList noms;
    for (QWidget* controle : ordre)
        noms << nom(controle);
    if (!ordreAttendu.isEmpty()) {
        // The cycle read from the first control expected.
        const int debut = noms.indexOf(ordreAttendu.first());
        QVERIFY2(debut >= 0, qPrintable(noms.join(QLatin1Char(' '))));
        const QStringList depuisDebut = noms.mid(debut) + noms.mid(0, debut);
        QCOMPARE(depuisDebut, ordreAttendu);
    } else {
        // A window's cycle is read from its top left control.
        const QStringList problemes = problemesDOrdre(fenetre, ordre);
        QVERIFY2(problemes.isEmpty(), qPrintable(problemes.join(QLatin1Char('\n')) + QStringLiteral("\nordre : ") + noms.join(QLatin1Char(' '))));
    }
    const QStringList invisibles = focusInvisible(ordre);
    QVERIFY2(invisibles.isEmpty(), qPrintable(QStringLiteral("focus invisible sur : ") + invisibles.join(QLatin1Char(' '))));
}

} // namespace

class TestClavier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fenetre();
    void dialogues_data();
    void dialogues();
    void entreeAppuieLeBouton();
};

void TestClavier::initTestCase()
{
    Clavier::entreeAppuieLeBouton(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

// The window, additive panel shown: from the flavour's selector down the
// left column, then the label's column.
void TestClavier::fenetre()
{
    DossierApplicationTemporaire dossier;
    FenetreEtDialogues::preparer(dossier);
    MaFenetre fenetre;
    QVERIFY(FenetreEtDialogues::montrer(fenetre));

    const QStringList ordre{
        "choixArome", "nomArome", "marqueArome", "numeroArome", "pourcentageArome",
        "noteArome", "stockArome", "seuilArome", "maturationArome", "boutonAjouterArome", "boutonRetirerArome", "boutonSauverAromes", "epuiseArome",
        "commanderArome", "boutonModifierArome", "choixBase", "nomBase", "pgBase",
        "vgBase", "nicotineBase", "stockBase", "seuilBase", "boutonAjouterBase", "boutonRetirerBase", "boutonSauverBases",
        "epuiseBase", "commanderBase", "boutonModifierBase", "activerAlcool", "choixAlcool",
        "nomAlcool", "pourcentageAlcool", "stockAlcool", "seuilAlcool", "boutonAjouterAlcool", "boutonRetirerAlcool", "boutonSauverAlcools",
        "epuiseAlcool", "commanderAlcool", "boutonModifierAlcool", "boutonListeCommande", "quantite",
        "boutonEnregistrer", "boutonImprimer", "boutonPlanche", "boutonPreparation", "boutonCarnet", "boutonExporter",
        "boutonRestaurer", "boutonOptions", "boutonAPropos"};
    verifierClavier(&fenetre, ordre);
    // And nothing visible is left out of that list.
    QString probleme;
    const QList<QWidget*> cycle = parcoursTab(&fenetre, probleme);
    for (QWidget* controle : controlesVisibles(&fenetre))
        QVERIFY2(cycle.contains(controle), qPrintable(nom(controle)));
}

void TestClavier::dialogues_data()
{
    FenetreEtDialogues::lignesDialogues();
}

// Each dialog the window opens, in reading order, its focus shown; Escape
// closes it.
void TestClavier::dialogues()
{
    QFETCH(QByteArray, bouton);

    DossierApplicationTemporaire dossier;
    FenetreEtDialogues::preparer(dossier);
    MaFenetre fenetre;
    QVERIFY(FenetreEtDialogues::montrer(fenetre));

    RepondeurDialogues repondeur;
    bool vu = false;
    bool fermeParEchap = false;
    repondeur.attendreDialogue([&](QWidget* dialogue) {
        vu = true;
        verifierClavier(dialogue);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        fermeParEchap = !dialogue->isVisible();
        if (!fermeParEchap)
            dialogue->close();
    });
    trouver<QPushButton>(&fenetre, bouton.constData())->click();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(vu);
    QVERIFY2(fermeParEchap, "Échap ne ferme pas le dialogue");
}

// Enter presses the button that has the focus, in the window and in a
// dialog, as Space does.
void TestClavier::entreeAppuieLeBouton()
{
    DossierApplicationTemporaire dossier;
    FenetreEtDialogues::preparer(dossier);
    MaFenetre fenetre;
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));

    RepondeurDialogues repondeur;
    bool ferme = false;
    repondeur.attendreDialogue([&ferme](QWidget* dialogue) {
        QCOMPARE(dialogue->windowTitle(), QStringLiteral("Liste de commandes"));
        QApplication::setActiveWindow(dialogue);
        auto* fermer = trouver<QPushButton>(dialogue, "boutonFermer");
        fermer->setFocus(Qt::TabFocusReason);
        QTest::keyClick(fermer, Qt::Key_Return);
        QTRY_VERIFY(!dialogue->isVisible());
        ferme = true;
    });
    auto* liste = trouver<QPushButton>(&fenetre, "boutonListeCommande");
    liste->setFocus(Qt::TabFocusReason);
    QTest::keyClick(liste, Qt::Key_Return);
    QTRY_VERIFY(repondeur.nombreRepondus() == 1);
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(ferme);
}

QTEST_MAIN(TestClavier)
#include "test_clavier.moc"
