// ChoixCatalogue sizes itself without its entries: its size hints do not
// change with them and it reads none of their texts to show itself; past its
// width, a long name is shown cut, whole in its tooltip. Typing on it finds
// an entry by a few letters, with the keyboard alone or a click, and picks it
// as a choice from its own list does.
#include "catalogue/ModeleCatalogue.h"
#include "editing/ChoixCatalogue.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

QStringList noms(int nombre, const QString& prefixe = QStringLiteral("Fraise des bois"))
{
    QStringList liste;
    for (int i = 0; i < nombre; ++i)
        liste.append(QStringLiteral("%1 %2").arg(prefixe).arg((i * 7919) % 100003));
    return liste;
}

// A window holding one box, as the main window holds its selectors.
struct Fenetre
{
    std::unique_ptr<QWidget> fenetre = std::make_unique<QWidget>();
    QComboBox* boite;

    explicit Fenetre(QComboBox* nouvelle)
        : boite(nouvelle)
    {
        auto* disposition = new QHBoxLayout(fenetre.get());
        disposition->addWidget(boite);
    }
};

void montrer(Fenetre& f)
{
    f.fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.fenetre.get()));
    QCoreApplication::processEvents();
}

// Counts the reads of the entries' texts, as a measure of the entries does.
class ModeleCompteur : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    mutable int lectures = 0;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            ++lectures;
        return QStandardItemModel::data(index, role);
    }
};

// Reads of the texts of 1000 entries from the filling of the box to its first
// window painted, as at start-up.
int lecturesJusquAuPremierAffichage(QComboBox* boite)
{
    Fenetre f(boite);
    auto* modele = new ModeleCompteur(boite);
    boite->setModel(modele);
    boite->addItems(noms(1000));
    modele->lectures = 0;
    montrer(f);
    return modele->lectures;
}

// The tooltip the box shows when the pointer rests on it, or an empty text.
QString infobulle(QComboBox* boite)
{
    QToolTip::hideText();
    const QPoint centre = boite->rect().center();
    QHelpEvent aide(QEvent::ToolTip, centre, boite->mapToGlobal(centre));
    QApplication::sendEvent(boite, &aide);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A flavour name of `longueur` characters, words or one word.
QString nomLong(int longueur, bool mots)
{
    const QString motif = mots ? QStringLiteral("Fraise des bois vanille caramel Madagascar ") : QStringLiteral("Menthe");
    return motif.repeated(longueur / motif.size() + 1).left(longueur);
}

struct Entree
{
    std::string nom;
    std::string marque;
};

// A selector over a flavour list, as the main window has it.
struct ChoixSurListe
{
    std::vector<Entree> entrees = {{"Abricot", "Maison Durand"}, {"Crème brûlée", "Vapeurs"}, {"Fraîse des Bois", "Maison Durand"}, {"Fraise mentholée", "Nordique"}, {"MENTHE glaciale", "Nordique"}, {"Pêche", "Vapeurs"}};
    ChoixCatalogue* boite = new ChoixCatalogue;
    Fenetre fenetre{boite};
    ModeleCatalogue modele{[this] { return static_cast<int>(entrees.size()); },
                           [this](int i) -> const std::string& { return entrees[std::size_t(i)].nom; },
                           [this](int i) -> const std::string& { return entrees[std::size_t(i)].marque; }};

    ChoixSurListe()
    {
        boite->setModel(&modele);
        montrer(fenetre);
        fenetre.fenetre->activateWindow();
        boite->setFocus();
    }
    ~ChoixSurListe() { boite->setModel(new QStandardItemModel(boite)); }

    QListView* liste() const { return boite->recherche()->findChild<QListView*>(QStringLiteral("listeRecherche")); }
    QLineEdit* champ() const { return boite->recherche()->findChild<QLineEdit*>(QStringLiteral("champRecherche")); }
};

} // namespace

class TestChoixCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void tailleSansLesEntrees();
    void ouvrirSansLireLesEntrees();
    void montreUneQComboBox();
    void rechercheAuClavier_data();
    void rechercheAuClavier();
    void rechercheALaSouris();
    void espaceOuvreLaListe();
    void rechercheSuitLeCatalogue();
    void largeurBorneeNomCoupe_data();
    void largeurBorneeNomCoupe();
};

void TestChoixCatalogue::tailleSansLesEntrees()
{
    // The same hints empty, with two short names, with 2000 names and with
    // a long one, before and after the box is shown: the width allowed.
    ChoixCatalogue choix;
    const QSize vide = choix.sizeHint();
    const int largeurPermise = ChoixCatalogue::caracteresMontres * choix.fontMetrics().horizontalAdvance(QLatin1Char('x'));
    QVERIFY2(vide.width() >= largeurPermise, qPrintable(QString::number(vide.width())));
    QCOMPARE(choix.minimumSizeHint(), vide);
    Fenetre f(new ChoixCatalogue);
    for (const QStringList& entrees : {QStringList{QStringLiteral("A"), QStringLiteral("Bé")}, noms(2000),
                                       QStringList{nomLong(300, true)}}) {
        f.boite->addItems(entrees);
        QCOMPARE(f.boite->sizeHint(), vide);
        QCOMPARE(f.boite->minimumSizeHint(), vide);
    }
    montrer(f);
    QCOMPARE(f.boite->sizeHint(), vide);

    // As high as a QComboBox with the same entries, whatever the font.
    QComboBox reference;
    reference.addItems(noms(3));
    QCOMPARE(vide.height(), reference.sizeHint().height());
    QFont grande = f.boite->font();
    grande.setPointSize(24);
    f.boite->setFont(grande);
    reference.setFont(grande);
    QCOMPARE(f.boite->sizeHint().height(), reference.sizeHint().height());
    QVERIFY(f.boite->sizeHint().width() > vide.width());

    // A minimum contents length wider than the allowed width widens it.
    ChoixCatalogue large;
    large.setMinimumContentsLength(ChoixCatalogue::caracteresMontres * 3);
    QVERIFY(large.sizeHint().width() > vide.width());
}

void TestChoixCatalogue::ouvrirSansLireLesEntrees()
{
    // From the filling of the box to its first window painted, as at
    // start-up: the texts read are the current entry's, not the 1000
    // entries' that a QComboBox measures (three times).
    const int lecturesQComboBox = lecturesJusquAuPremierAffichage(new QComboBox);
    const int lecturesChoix = lecturesJusquAuPremierAffichage(new ChoixCatalogue);
    QVERIFY2(lecturesQComboBox >= 3000, qPrintable(QString::number(lecturesQComboBox)));
    QVERIFY2(lecturesChoix < 20, qPrintable(QString::number(lecturesChoix)));
}

void TestChoixCatalogue::montreUneQComboBox()
{
    ChoixCatalogue choix;
    QCOMPARE(QString::fromLatin1(choix.metaObject()->className()), QStringLiteral("QComboBox"));
    QVERIFY(qobject_cast<QComboBox*>(&choix));
}

void TestChoixCatalogue::rechercheAuClavier_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QVector<int>>("touches");
    QTest::addColumn<QString>("choisie"); // empty: the current entry stays

    const int entree = Qt::Key_Return;
    const int bas = Qt::Key_Down;
    const int haut = Qt::Key_Up;
    QTest::newRow("sans accent, Entrée") << QStringLiteral("fraise") << QVector<int>{entree}
                                         << QStringLiteral("Fraîse des Bois");
    QTest::newRow("la suivante") << QStringLiteral("fraise") << QVector<int>{bas, Qt::Key_Enter}
                                 << QStringLiteral("Fraise mentholée");
    QTest::newRow("minuscules") << QStringLiteral("menthe") << QVector<int>{entree} << QStringLiteral("MENTHE glaciale");
    QTest::newRow("par la marque") << QStringLiteral("nordiq") << QVector<int>{bas, entree}
                                   << QStringLiteral("MENTHE glaciale");
    QTest::newRow("haut au-delà de la première") << QStringLiteral("fr") << QVector<int>{bas, haut, haut, entree}
                                                 << QStringLiteral("Fraîse des Bois");
    QTest::newRow("bas au-delà de la dernière")
        << QStringLiteral("fr") << QVector<int>{bas, bas, bas, Qt::Key_PageDown, entree}
        << QStringLiteral("Fraise mentholée");
    QTest::newRow("lettre effacée") << QStringLiteral("pechx") << QVector<int>{Qt::Key_Backspace, entree}
                                    << QStringLiteral("Pêche");
    QTest::newRow("Échap") << QStringLiteral("fraise") << QVector<int>{bas, Qt::Key_Escape} << QString();
    QTest::newRow("rien de trouvé, Entrée puis Échap")
        << QStringLiteral("kiwi") << QVector<int>{entree, bas, Qt::Key_Escape} << QString();
    QTest::newRow("l'entrée déjà choisie") << QStringLiteral("abri") << QVector<int>{entree} << QString();
}

void TestChoixCatalogue::rechercheAuClavier()
{
    QFETCH(QString, tape);
    QFETCH(QVector<int>, touches);
    QFETCH(QString, choisie);

    ChoixSurListe choix;
    QCOMPARE(choix.boite->currentText(), QStringLiteral("Abricot"));
    QSignalSpy changements(choix.boite, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy activations(choix.boite, QOverload<int>::of(&QComboBox::activated));

    // The first letter opens the search over the box, with that letter.
    QTest::keyClicks(choix.boite, tape.left(1));
    QVERIFY(choix.boite->recherche());
    QCOMPARE(QApplication::focusWidget(), choix.champ());
    QTest::keyClicks(choix.champ(), tape.mid(1));
    QCOMPARE(choix.champ()->text(), tape);
    // The box still shows its entry while the user types.
    QCOMPARE(choix.boite->currentText(), QStringLiteral("Abricot"));
    for (const int touche : touches)
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(touche));

    QVERIFY(!choix.boite->recherche());
    const QString attendue = choisie.isEmpty() ? QStringLiteral("Abricot") : choisie;
    QCOMPARE(choix.boite->currentText(), attendue);
    QCOMPARE(choix.boite->texteMontre(), attendue);
    QCOMPARE(changements.count(), choisie.isEmpty() ? 0 : 1);
    const bool entreeFinale = touches.last() == Qt::Key_Return || touches.last() == Qt::Key_Enter;
    QCOMPARE(activations.count(), entreeFinale ? 1 : 0);
    // The keyboard is back on the box, ready for the next search.
    QCOMPARE(QApplication::focusWidget(), choix.boite);
}

void TestChoixCatalogue::rechercheALaSouris()
{
    ChoixSurListe choix;
    QTest::keyClicks(choix.boite, QStringLiteral("e"));
    QListView* liste = choix.liste();
    // "e" is in every name or brand but "Abricot — Maison Durand".
    QCOMPARE(liste->model()->rowCount(), 5);
    QCOMPARE(liste->model()->index(3, 0).data().toString(), QStringLiteral("MENTHE glaciale — Nordique"));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(3, 0)).center());
    QVERIFY(!choix.boite->recherche());
    QCOMPARE(choix.boite->currentIndex(), 4);
}

void TestChoixCatalogue::espaceOuvreLaListe()
{
    // Space opens the box's own list, as in any QComboBox; it starts no search.
    ChoixSurListe choix;
    QTest::keyClick(choix.boite, Qt::Key_Space);
    QVERIFY(!choix.boite->recherche());
    QVERIFY(choix.boite->view()->isVisible());
    choix.boite->hidePopup();
}

void TestChoixCatalogue::rechercheSuitLeCatalogue()
{
    ChoixSurListe choix;
    QTest::keyClicks(choix.boite, QStringLiteral("fra"));
    QCOMPARE(choix.liste()->model()->rowCount(), 2);

    choix.modele.ajouter([&] { choix.entrees.push_back({"Framboise", ""}); });
    QCOMPARE(choix.liste()->model()->rowCount(), 3);
    QCOMPARE(choix.liste()->model()->index(2, 0).data().toString(), QStringLiteral("Framboise"));

    choix.modele.retirer(2, [&] { choix.entrees.erase(choix.entrees.begin() + 2); });
    QCOMPARE(choix.liste()->model()->rowCount(), 2);
    // Enter picks the first entry found, as the list now has it.
    QTest::keyClick(choix.champ(), Qt::Key_Return);
    QCOMPARE(choix.boite->currentText(), QStringLiteral("Fraise mentholée"));

    // A search opened over an empty list finds nothing and picks nothing.
    choix.modele.reinitialiser([&] { choix.entrees.clear(); });
    QTest::keyClicks(choix.boite, QStringLiteral("f"));
    QVERIFY(choix.boite->recherche());
    QVERIFY(!choix.liste()->isVisible());
    QTest::keyClick(choix.champ(), Qt::Key_Return);
    QTest::keyClick(choix.champ(), Qt::Key_Escape);
    QVERIFY(!choix.boite->recherche());
    QCOMPARE(choix.boite->currentIndex(), -1);
}

void TestChoixCatalogue::largeurBorneeNomCoupe_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("240 caractères") << nomLong(240, true);
    QTest::newRow("1000 caractères") << nomLong(1000, true);
    QTest::newRow("1000 caractères sans blanc") << nomLong(1000, false);
}

void TestChoixCatalogue::largeurBorneeNomCoupe()
{
    QFETCH(QString, nom);

    // The width asked for is the same as for a name of 100 characters, far
    // below what a QComboBox asks for.
    Fenetre choix(new ChoixCatalogue);
    choix.boite->addItems({QStringLiteral("Abricot"), nom});
    montrer(choix);
    Fenetre cent(new ChoixCatalogue);
    cent.boite->addItems({QStringLiteral("Abricot"), nom.left(100)});
    montrer(cent);
    QComboBox reference;
    reference.addItems({QStringLiteral("Abricot"), nom});
    QCOMPARE(choix.boite->sizeHint(), cent.boite->sizeHint());
    QCOMPARE(choix.boite->minimumSizeHint(), cent.boite->minimumSizeHint());
    QCOMPARE(choix.fenetre->size(), cent.fenetre->size());
    QVERIFY2(choix.boite->sizeHint().width() * 2 < reference.sizeHint().width(),
             qPrintable(QStringLiteral("%1 contre %2")
                            .arg(choix.boite->sizeHint().width())
                            .arg(reference.sizeHint().width())));

    // A name that fits is shown whole, with no tooltip.
    auto* boite = static_cast<ChoixCatalogue*>(choix.boite);
    QCOMPARE(boite->texteMontre(), QStringLiteral("Abricot"));
    QCOMPARE(infobulle(boite), QString());

    // A long one is cut to the field, and whole in the tooltip.
    boite->setCurrentIndex(1);
    const QString montre = boite->texteMontre();
    QVERIFY2(montre.endsWith(QChar(0x2026)), qPrintable(montre));
    QVERIFY(montre.size() > 10);
    QVERIFY(nom.startsWith(montre.chopped(1)));
    QStyleOptionComboBox option;
    option.initFrom(boite);
    option.editable = false;
    option.subControls = QStyle::SC_All;
    const QRect champ = boite->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, boite);
    const int largeurMontree = boite->fontMetrics().horizontalAdvance(montre);
    QVERIFY2(largeurMontree <= champ.width(),
             qPrintable(QStringLiteral("%1 > %2").arg(largeurMontree).arg(champ.width())));
    QCOMPARE(infobulle(boite), nom);
    // The box's own tooltip, when it has one, comes first.
    boite->setToolTip(QStringLiteral("Choisir un arôme"));
    QCOMPARE(infobulle(boite), QStringLiteral("Choisir un arôme"));
}

QTEST_MAIN(TestChoixCatalogue)
#include "test_choix_catalogue.moc"
