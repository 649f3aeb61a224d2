// The label as drawn: every text, its baseline point, its font family and
// point size, and the picture's frame, recorded from the painter by a paint
// device that keeps what it is asked to draw.

#include "label/DessinEtiquette.h"
#include "label/RenduEtiquette.h"
#include "support/ContenuEtiquetteType.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

namespace {

// One text as the painter handed it over. The zero defaults matter when a test asks for a missing
// entry with value(): a size of 0 points matches no expected one, so the test fails instead of
// reading past the end.
struct TexteDessine
{
    QString texte;
    QPointF point;
    QString famille;
    qreal points = 0;
    int graisse = 0;
    bool italique = false;
};

// A paint engine that draws nothing and remembers the texts and pictures.
class MoteurEnregistreur : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating any of them, so texts and pictures reach
    // the functions below as such.
    MoteurEnregistreur()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    // A false here would leave the painter inactive, and nothing would be recorded.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Painter state is ignored: a translation or scale set on the painter would not show in the
    // recorded points.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

    void drawTextItem(const QPointF& point, const QTextItem& element) override
    {
        const QFont police = element.font();
        // The size is the one asked for in points; a font sized in pixels would give -1 and fail
        // the comparisons.
        textes.push_back({element.text(), point, police.family(), police.pointSizeF(), police.weight(),
                          police.italic()});
    }

    void drawPixmap(const QRectF& cadre, const QPixmap& image, const QRectF& source) override
    {
        images.push_back({cadre, image.size(), source});
    }

    struct ImageDessinee
    {
        QRectF cadre;
        QSize taille;
        QRectF source;
    };
    // Texts and pictures go to separate lists, each in drawing order; the order between a text and
    // a picture is not kept.
    QVector<TexteDessine> textes;
    QVector<ImageDessinee> images;
};

// A 198 x 71 device at 96 dots per inch, like the template.
class Enregistreur : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &moteur; }
    // Mutable because paintEngine() is const yet must hand out an engine that the painter
    // modifies. It lives inside the device, where the tests read the results.
    mutable MoteurEnregistreur moteur;

protected:
    // The figures have to agree with each other: 198 pixels at 96 per inch are 52.4 mm, given as
    // 52, and 71 pixels are 18.8 mm, given as 19. The resolution also turns points into pixels, 10
    // points being 13.3 pixels.
    int metric(PaintDeviceMetric mesure) const override
    {
        switch (mesure) {
        case PdmWidth: return 198;
        case PdmHeight: return 71;
        case PdmWidthMM: return 52;
        case PdmHeightMM: return 19;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        // The same ratio of 1 in Qt's fixed-point scale; answering 0 would announce a ratio of 0.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }
};

// The starting content has display mode 2 and the additive off, which gives four texts; each test
// changes only the fields it is about.
ContenuEtiquette contenuType()
{
    return contenuEtiquetteType(2);
}

// The caller owns the result and holds it in a QScopedPointer. The device is on the heap because a
// QPaintDevice cannot be copied, and it outlives the local painter, which ends the drawing when
// the function returns.
Enregistreur* dessiner(const ContenuEtiquette& contenu, const QPixmap& image)
{
    auto* enregistreur = new Enregistreur;
    QPainter peintre(enregistreur);
    dessinerEtiquette(peintre, contenu, image);
    return enregistreur;
}

// The texts as "text @ x,y / points", in drawing order, for a readable diff.
QStringList lignes(const QVector<TexteDessine>& textes)
{
    // Whole coordinates print without decimals, 75.0 as "75". The percent sign of a text such as
    // "10% = 3.00ml" is followed by a space, so the later arg() calls do not take it for a place
    // marker.
    QStringList resultat;
    for (const TexteDessine& t : textes)
        resultat << QStringLiteral("%1 @ %2,%3 / %4").arg(t.texte).arg(t.point.x()).arg(t.point.y()).arg(t.points);
    return resultat;
}

} // namespace

class TestEtiquetteDessin : public QObject
{
    Q_OBJECT

private slots:
    void lignesDessinees_data();
    void lignesDessinees();
    void texteLuSansLignesVides();
    void policeArialSansGraisseNiItalique();
    void nomLongDessineAUnPointDeMoins_data();
    void nomLongDessineAUnPointDeMoins();
    void imageEtireeDansSonCadre_data();
    void imageEtireeDansSonCadre();
    void imageNulleRienDessine();
};

void TestEtiquetteDessin::lignesDessinees_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("additif");
    QTest::addColumn<QStringList>("attendues");

    // These three lines stay the same in every row: neither the display mode nor the additive
    // moves them or changes their figures.
    const QString nom = QStringLiteral("Fraise des bois @ 75,13 / 10");
    const QString ratio = QStringLiteral("PG/VG 55/45 @ 75,65 / 7");
    const QString nicotine = QStringLiteral("Nicotine 5.4 @ 140,65 / 7");

    // Without the additive, the middle lines sit at 30 and 48; with it, three lines share the
    // space at 26, 39 and 52, 13 pixels apart. The figures follow from one another: 3.00 ml for
    // 120 drops makes 0.025 ml a drop, and 60 drops of additive are 1.5 ml.
    QTest::newRow("numéro, sans additif")
        << 0 << false
        << QStringList{nom, QStringLiteral("Numéro 12 @ 75,30 / 8"), QStringLiteral("10% = 3.00ml ≈ 120gts @ 75,48 / 8"),
                       ratio, nicotine};
    QTest::newRow("numéro, avec additif")
        << 0 << true
        << QStringList{nom, QStringLiteral("Numéro 12 @ 75,26 / 8"), QStringLiteral("10% = 3.00ml ≈ 120gts @ 75,39 / 8"),
                       QStringLiteral("Menthol 60gts @ 75,52 / 8"), ratio, nicotine};
    QTest::newRow("marque, sans additif")
        << 1 << false
        << QStringList{nom, QStringLiteral("Verger d'Odile @ 75,30 / 8"),
                       QStringLiteral("10% = 3.00ml ≈ 120gts @ 75,48 / 8"), ratio, nicotine};
    QTest::newRow("marque, avec additif")
        << 1 << true
        << QStringList{nom, QStringLiteral("Verger d'Odile @ 75,26 / 8"),
                       QStringLiteral("10% = 3.00ml ≈ 120gts @ 75,39 / 8"), QStringLiteral("Menthol 60gts @ 75,52 / 8"),
                       ratio, nicotine};
    // Leaving out the number or brand does not move the amount up: it stays at 48, or at 39 with
    // the additive.
    QTest::newRow("rien, sans additif")
        << 2 << false << QStringList{nom, QStringLiteral("10% = 3.00ml ≈ 120gts @ 75,48 / 8"), ratio, nicotine};
    QTest::newRow("rien, avec additif")
        << 2 << true
        << QStringList{nom, QStringLiteral("10% = 3.00ml ≈ 120gts @ 75,39 / 8"),
                       QStringLiteral("Menthol 60gts @ 75,52 / 8"), ratio, nicotine};
    QTest::newRow("mode inconnu comme rien")
        << 5 << false << QStringList{nom, QStringLiteral("10% = 3.00ml ≈ 120gts @ 75,48 / 8"), ratio, nicotine};
}

void TestEtiquetteDessin::lignesDessinees()
{
    QFETCH(int, mode);
    QFETCH(bool, additif);
    QFETCH(QStringList, attendues);

    ContenuEtiquette contenu = contenuType();
    contenu.affichageArome = mode;
    contenu.additifActif = additif;
    QScopedPointer<Enregistreur> dessin(dessiner(contenu, QPixmap()));
    QCOMPARE(lignes(dessin->moteur.textes), attendues);

    // What the preview reads to a screen reader: the same texts, in order.
    EtiquetteComposee etiquette;
    // A new EtiquetteComposee is bare, and a bare one reads as an empty string whatever its
    // content.
    etiquette.nue = false;
    etiquette.contenu = contenu;
    QStringList textes;
    for (const TexteDessine& t : dessin->moteur.textes)
        textes << t.texte;
    // Ties the spoken text to the drawing: a line added to, removed from or moved in one must
    // change in the other too.
    QCOMPARE(texteEtiquette(etiquette), textes.join(QLatin1Char('\n')));
}

// Nothing to read on the bare template; a line with nothing on it (a flavour
// without a name) is not read.
void TestEtiquetteDessin::texteLuSansLignesVides()
{
    EtiquetteComposee etiquette;
    QVERIFY(etiquette.nue);
    // The content is filled in while the label is still bare, to show that the bare state wins.
    etiquette.contenu = contenuType();
    QCOMPARE(texteEtiquette(etiquette), QString());

    etiquette.nue = false;
    // A name made only of spaces counts as empty, and leaves no blank first line behind.
    etiquette.contenu.nomArome = QStringLiteral("  ");
    QCOMPARE(texteEtiquette(etiquette), QStringLiteral("10% = 3.00ml ≈ 120gts\nPG/VG 55/45\nNicotine 5.4"));
}

void TestEtiquetteDessin::policeArialSansGraisseNiItalique()
{
    ContenuEtiquette contenu = contenuType();
    contenu.affichageArome = 0;
    contenu.additifActif = true;
    QScopedPointer<Enregistreur> dessin(dessiner(contenu, QPixmap()));
    // Number and additive together give the longest label, six texts. The count comes first
    // because the loop would pass on an empty list.
    QCOMPARE(dessin->moteur.textes.size(), 6);
    for (const TexteDessine& t : dessin->moteur.textes) {
        // This is the family asked for, not the font the system found for it, so the test does not
        // need Arial installed.
        QCOMPARE(t.famille, QStringLiteral("Arial"));
        QCOMPARE(t.graisse, int(QFont::Normal));
        QVERIFY(!t.italique);
    }
}

void TestEtiquetteDessin::nomLongDessineAUnPointDeMoins_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<qreal>("points");

    // The name loses a point from 18 characters on. The accented row has 17 characters but more
    // bytes in UTF-8, so it shows that characters are counted.
    QTest::newRow("17 caractères") << QStringLiteral("Fraise des bois X") << qreal(10);
    QTest::newRow("18 caractères") << QStringLiteral("Fraise des bois XY") << qreal(9);
    QTest::newRow("17 caractères accentués") << QStringLiteral("Crème brûlée éàèù") << qreal(10);
    QTest::newRow("très long, non coupé") << QStringLiteral("Tarte tatin caramélisée au beurre salé") << qreal(9);
}

void TestEtiquetteDessin::nomLongDessineAUnPointDeMoins()
{
    QFETCH(QString, nom);
    QFETCH(qreal, points);

    ContenuEtiquette contenu = contenuType();
    contenu.nomArome = nom;
    QScopedPointer<Enregistreur> dessin(dessiner(contenu, QPixmap()));
    const TexteDessine premier = dessin->moteur.textes.value(0);
    // Only the size changes: a long name is drawn whole, from the same point.
    QCOMPARE(premier.texte, nom);
    QCOMPARE(premier.point, QPointF(75, 13));
    QCOMPARE(premier.points, points);
    // The next line keeps its own size whatever the name's.
    QCOMPARE(dessin->moteur.textes.value(1).points, qreal(8));
}

void TestEtiquetteDessin::imageEtireeDansSonCadre_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::newRow("carrée") << QSize(100, 100);
    QTest::newRow("large") << QSize(400, 100);
    QTest::newRow("haute") << QSize(30, 90);
    QTest::newRow("déjà à la taille") << QSize(69, 69);
}

// The whole picture goes into the 69 x 69 square at (1, 1), first of all,
// whatever its own size and shape.
void TestEtiquetteDessin::imageEtireeDansSonCadre()
{
    QFETCH(QSize, taille);

    QPixmap image(taille);
    image.fill(Qt::blue);
    QScopedPointer<Enregistreur> dessin(dessiner(contenuType(), image));
    QCOMPARE(dessin->moteur.images.size(), 1);
    // From 1 to 70 in a height of 71, the frame leaves one pixel free above and below, and ends
    // before the texts, which start at 75.
    QCOMPARE(dessin->moteur.images[0].cadre, QRectF(1, 1, 69, 69));
    QCOMPARE(dessin->moteur.images[0].taille, taille);
    // The source covers the whole picture, so a 400 x 100 one is squeezed into the square and not
    // cropped.
    QCOMPARE(dessin->moteur.images[0].source, QRectF(QPointF(0, 0), QSizeF(taille)));
}

// Without a picture the frame is left as it is, and the four texts are still drawn.
void TestEtiquetteDessin::imageNulleRienDessine()
{
    QScopedPointer<Enregistreur> dessin(dessiner(contenuType(), QPixmap()));
    QVERIFY(dessin->moteur.images.isEmpty());
    QCOMPARE(dessin->moteur.textes.size(), 4);
}

// The generated main creates the application object that QPixmap and fonts need. The .moc file is
// included because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestEtiquetteDessin)
#include "test_etiquette_dessin.moc"
