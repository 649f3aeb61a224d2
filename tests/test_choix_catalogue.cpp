// ChoixCatalogue keeps its size hints instead of measuring its entries again:
// each case runs the same steps on a ChoixCatalogue and on a plain QComboBox,
// each in a window of its own, and the hints and the sizes shown must be the
// same after every step, as long as the names fit in the box's widest width.
// Past that width, the box stays as wide whatever the length of the names,
// and shows a long name cut, whole in its tooltip.
#include "editing/ChoixCatalogue.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QStringList noms(int nombre, const QString& prefixe = QStringLiteral("Fraise des bois"))
{
    QStringList liste;
    for (int i = 0; i < nombre; ++i)
        liste.append(QStringLiteral("%1 %2").arg(prefixe).arg((i * 7919) % 100003));
    return liste;
}

// A window holding one box, as the main window holds its selectors.
struct Fenetre {
    std::unique_ptr<QWidget> fenetre = std::make_unique<QWidget>();
    QComboBox* boite;

    explicit Fenetre(QComboBox* nouvelle)
        : boite(nouvelle)
    {
        auto* disposition = new QHBoxLayout(fenetre.get());
        disposition->addWidget(boite);
    }
};

using Etape = std::function<void(Fenetre&)>;

void montrer(Fenetre& f)
{
    f.fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.fenetre.get()));
    QCoreApplication::processEvents();
}

void interroger(Fenetre& f)
{
    f.boite->sizeHint();
    f.boite->minimumSizeHint();
}

Etape ajouter(const QStringList& entrees)
{
    return [entrees](Fenetre& f) { f.boite->addItems(entrees); };
}

Etape changerPolice(int points)
{
    return [points](Fenetre& f) {
        QFont police = f.boite->font();
        police.setPointSize(points);
        f.boite->setFont(police);
        QCoreApplication::processEvents();
    };
}

Etape politique(QComboBox::SizeAdjustPolicy valeur)
{
    return [valeur](Fenetre& f) { f.boite->setSizeAdjustPolicy(valeur); };
}

void changerStyle(Fenetre& f)
{
    // A style sheet gives the box a style of its own.
    f.boite->setStyleSheet(QStringLiteral("QComboBox { padding: 0 20px; }"));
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
    const QString motif =
        mots ? QStringLiteral("Fraise des bois vanille caramel Madagascar ") : QStringLiteral("Menthe");
    return motif.repeated(longueur / motif.size() + 1).left(longueur);
}

} // namespace

Q_DECLARE_METATYPE(QVector<Etape>)

class TestChoixCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void memesTaillesQuUneQComboBox_data();
    void memesTaillesQuUneQComboBox();
    void mesureUneFoisAuDemarrage();
    void montreUneQComboBox();
    void largeurBorneeNomCoupe_data();
    void largeurBorneeNomCoupe();
};

void TestChoixCatalogue::memesTaillesQuUneQComboBox_data()
{
    QTest::addColumn<QVector<Etape>>("etapes");

    const QStringList beaucoup = noms(2000);
    const QStringList longs = noms(3, QStringLiteral("Crème brûlée à la vanille"));
    const QStringList courts = {QStringLiteral("A"), QStringLiteral("Bé")};

    QTest::newRow("vide") << QVector<Etape>{montrer};
    QTest::newRow("rempli puis montré, comme au démarrage") << QVector<Etape>{ajouter(beaucoup), montrer};
    QTest::newRow("rempli, mesuré, puis montré")
        << QVector<Etape>{ajouter(beaucoup), interroger, montrer};
    QTest::newRow("mesuré vide, rempli, puis montré")
        << QVector<Etape>{interroger, ajouter(beaucoup), montrer};
    QTest::newRow("mesuré, rempli encore, puis montré")
        << QVector<Etape>{ajouter(courts), interroger, ajouter(longs), montrer};
    QTest::newRow("entrée plus longue après l'affichage")
        << QVector<Etape>{ajouter(courts), montrer, ajouter(longs), interroger};
    QTest::newRow("police changée après l'affichage")
        << QVector<Etape>{ajouter(courts), montrer, ajouter(longs), changerPolice(20)};
    QTest::newRow("police changée avant l'affichage")
        << QVector<Etape>{ajouter(beaucoup), interroger, changerPolice(7), montrer};
    QTest::newRow("ajusté à chaque changement")
        << QVector<Etape>{politique(QComboBox::AdjustToContents), ajouter(courts), montrer,
                          ajouter(longs), interroger};
    QTest::newRow("politique changée après l'affichage")
        << QVector<Etape>{ajouter(courts), montrer, ajouter(longs),
                          politique(QComboBox::AdjustToContents)};
    QTest::newRow("style changé après l'affichage")
        << QVector<Etape>{ajouter(courts), montrer, ajouter(longs), changerStyle};
    QTest::newRow("autres réglages après l'affichage")
        << QVector<Etape>{ajouter(courts), montrer, ajouter(longs),
                          [](Fenetre& f) { f.boite->setPlaceholderText(QStringLiteral("Choisir un arôme")); },
                          [](Fenetre& f) { f.boite->setMinimumContentsLength(4); },
                          [](Fenetre& f) { f.boite->setEditable(true); },
                          [](Fenetre& f) { f.boite->setIconSize(QSize(40, 40)); }};
    QTest::newRow("réglages avant l'affichage")
        << QVector<Etape>{ajouter(beaucoup), interroger,
                          [](Fenetre& f) { f.boite->setMinimumContentsLength(60); }, montrer};
    QTest::newRow("entrée modifiée avant la première question après l'affichage")
        << QVector<Etape>{ajouter(courts), interroger,
                          [](Fenetre& f) {
                              f.fenetre->show();
                              f.boite->setItemText(0, QStringLiteral("Un nom bien plus long que les autres"));
                          }};
    QTest::newRow("entrées retirées avant l'affichage")
        << QVector<Etape>{ajouter(longs), interroger, [](Fenetre& f) { f.boite->clear(); },
                          ajouter(courts), montrer};
}

void TestChoixCatalogue::memesTaillesQuUneQComboBox()
{
    QFETCH(QVector<Etape>, etapes);

    Fenetre choix(new ChoixCatalogue);
    Fenetre reference(new QComboBox);
    for (int i = 0; i < etapes.size(); ++i) {
        etapes[i](choix);
        etapes[i](reference);
        QCoreApplication::processEvents();
        const QString etape = QStringLiteral("après l'étape %1").arg(i + 1);
        QVERIFY2(choix.boite->sizeHint() == reference.boite->sizeHint(), qPrintable(etape));
        QVERIFY2(choix.boite->minimumSizeHint() == reference.boite->minimumSizeHint(), qPrintable(etape));
        QVERIFY2(choix.boite->size() == reference.boite->size(), qPrintable(etape));
        QVERIFY2(choix.fenetre->size() == reference.fenetre->size(), qPrintable(etape));
    }
}

void TestChoixCatalogue::mesureUneFoisAuDemarrage()
{
    const int lecturesQComboBox = lecturesJusquAuPremierAffichage(new QComboBox);
    const int lecturesChoix = lecturesJusquAuPremierAffichage(new ChoixCatalogue);
    QVERIFY2(lecturesQComboBox >= 3000, qPrintable(QString::number(lecturesQComboBox)));
    QVERIFY2(lecturesChoix < 1100, qPrintable(QString::number(lecturesChoix)));
}

void TestChoixCatalogue::montreUneQComboBox()
{
    ChoixCatalogue choix;
    QCOMPARE(QString::fromLatin1(choix.metaObject()->className()), QStringLiteral("QComboBox"));
    QVERIFY(qobject_cast<QComboBox*>(&choix));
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
    const QRect champ =
        boite->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, boite);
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
