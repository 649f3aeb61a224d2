// The label on paper, printed into PDF files rendered back to pictures: the
// label alone at its own size in the corner of the printable area, its text
// as sharp as the printer's dots allow; the sheet of labels, its places,
// pages and cutting marks; the PDF written whole or not at all; a print that
// cannot start, reported.

#include "app/MaFenetre.h"
#include "label/EcriturePdf.h"
#include "label/ImpressionEtiquette.h"
#include "label/RenduEtiquette.h"
#include "planche/DessinPlanche.h"
#include "planche/ImpressionPlanche.h"
#include "planche/Planche.h"
#include "support/ContenuEtiquetteType.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/ImagesPdf.h"
#include "support/LimiteTaille.h"
#include "support/RenduPdf.h"
#include "support/RepondeurDialogues.h"

#include <QBuffer>
#include <QDir>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>


namespace {

const QColor rougeImage(200, 0, 0);

// A flavour picture of one plain colour, so that each label shows on the
// page as a red square.
QString imageRouge(const QTemporaryDir& dossier)
{
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(rougeImage);
    const QString chemin = dossier.filePath(QStringLiteral("rouge.png"));
    image.save(chemin, "PNG");
    return chemin;
}

EtiquetteComposee etiquetteType(const QString& image)
{
    EtiquetteComposee etiquette;
    etiquette.nue = false;
    etiquette.cheminImage = image;
    etiquette.contenu = contenuEtiquetteType(1);
    etiquette.contenu.numeroArome = 0;
    etiquette.contenu.additifActif = true;
    etiquette.contenu.nomAlcool = QStringLiteral("Menthol glacial");
    return etiquette;
}

// Share of the neighbouring rows (then columns) of a picture that are the
// same, pixel for pixel, among those that hold ink. A picture enlarged three
// times without blur, as a printer prints a 96-dpi bitmap at 300 dpi,
// repeats each row and each column three times: most neighbours are the
// same, and its edges are staircases of 3 x 3 dots. Text drawn at 300 dpi
// has edges that move at almost every row and every column.
double voisinsIdentiques(const QImage& zone, bool colonnes)
{
    const QImage image = colonnes ? zone.transformed(QTransform().rotate(90)) : zone;
    auto ligne = [&](int y) {
        QByteArray encre(image.width(), 0);
        for (int x = 0; x < image.width(); ++x)
            encre[x] = qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        return encre;
    };
    int paires = 0;
    int identiques = 0;
    QByteArray precedente = ligne(0);
    for (int y = 1; y < image.height(); ++y) {
        const QByteArray courante = ligne(y);
        if (precedente.contains(char(1)) || courante.contains(char(1))) {
            ++paires;
            if (courante == precedente)
                ++identiques;
        }
        precedente = courante;
    }
    return paires ? double(identiques) / paires : 0;
}

// Share of the pixels of a picture rendered without anti-aliasing that are
// neither black nor white: none for text drawn as text, many for a bitmap
// that the renderer enlarged smoothly.
double partDeGris(const QImage& zone)
{
    int gris = 0;
    for (int y = 0; y < zone.height(); ++y)
        for (int x = 0; x < zone.width(); ++x) {
            const int niveau = qGray(zone.pixel(x, y));
            if (niveau > 40 && niveau < 215)
                ++gris;
        }
    return double(gris) / (zone.width() * zone.height());
}

// The texts of the label found on a page: right of the picture, inside the
// frame. `etiquette` is where the label lies on the page.
QImage zoneTextes(const QImage& page, const QRect& etiquette)
{
    const double echelle = etiquette.width() / 198.0;
    return page.copy(QRect(etiquette.left() + qRound(74 * echelle), etiquette.top() + qRound(2 * echelle),
                           qRound(120 * echelle), etiquette.height() - qRound(4 * echelle)));
}

bool rouge(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

QByteArray contenuDe(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("(illisible)");
}

// `nombre` copies of `etiquette` on the sheet measured by hand at its
// defaults (52.4 x 18.8 mm, 10 mm margins, 2 mm gaps: 3 x 13 on A4), with
// no footer, so that each label is centred in its place as it always was.
Planche plancheDe(const EtiquetteComposee& etiquette, int nombre, bool traits = false)
{
    Planche planche;
    planche.traits = traits;
    planche.pied = ChoixPied{false, false, false, false};
    planche.lignes.append(LignePlanche{etiquette, nombre, PiedEtiquette()});
    return planche;
}

// Writes `planche` to `chemin` as "Enregistrer en PDF" does.
bool ecrirePlanche(const QString& chemin, const Planche& planche)
{
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter,
                         QMarginsF());
    return ecrirePdf(chemin, a4, QStringLiteral("Planche"), [&](QPainter& peintre, QPdfWriter& pdf) {
        return DessinPlanche::peindre(peintre, pdf, planche);
    });
}

} // namespace

class TestEtiquetteImpression : public QObject
{
    Q_OBJECT

private slots:
    void etiquetteNetteEnHautAGauche();
    void impressionAnnuleeRienNImprime();
    void impressionImpossibleSignalee_data();
    void impressionImpossibleSignalee();
    void imprimanteSansSortie();
    void planche_data();
    void planche();
    void plageDePages();
    void pdfEntierOuRien_data();
    void pdfEntierOuRien();
};

// One page; the label at its own printed size (198 x 71 at 96 dpi) in the
// top left corner of the printable area; its text drawn at the printer's
// resolution: at 300 dpi, no 3 x 3 staircase, where the screen's bitmap,
// printed as it used to be, is all staircases.
void TestEtiquetteImpression::etiquetteNetteEnHautAGauche()
{
    QTemporaryDir dossier;
    const EtiquetteComposee etiquette = etiquetteType(imageRouge(dossier));
    const QString pdf = dossier.filePath(QStringLiteral("etiquette.pdf"));
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(pdf);
    QVERIFY(imprimerEtiquette(imprimante, etiquette));

    QString erreur;
    SAUTER_SANS_RELECTURE_PDF();
    const QVector<QImage> pages = pagesPdf(pdf, 300, true, &erreur);
    QVERIFY2(!pages.isEmpty(), qPrintable(erreur));
    QCOMPARE(pages.size(), 1);

    const QRect zone = imprimante.pageLayout().paintRectPixels(300);
    const QRect encre = cadreEncre(pages[0], 128);
    QVERIFY2(qAbs(encre.left() - zone.left()) <= 2 && qAbs(encre.top() - zone.top()) <= 2,
             qPrintable(QStringLiteral("étiquette à %1,%2 au lieu de %3,%4")
                            .arg(encre.left())
                            .arg(encre.top())
                            .arg(zone.left())
                            .arg(zone.top())));
    // 52.39 x 18.79 mm.
    QVERIFY2(qAbs(encre.width() - 198 * 300 / 96.0) <= 2 && qAbs(encre.height() - 71 * 300 / 96.0) <= 2,
             qPrintable(QStringLiteral("étiquette de %1 x %2 points").arg(encre.width()).arg(encre.height())));

    // The text is as sharp as the dots: no blur, no staircase.
    const QImage textes = zoneTextes(pages[0], encre);
    QVERIFY2(partDeGris(textes) < 0.01, qPrintable(QString::number(partDeGris(textes))));
    QVERIFY2(voisinsIdentiques(textes, false) < 0.3 && voisinsIdentiques(textes, true) < 0.3,
             qPrintable(QStringLiteral("lignes identiques %1, colonnes %2")
                            .arg(voisinsIdentiques(textes, false))
                            .arg(voisinsIdentiques(textes, true))));
    // Both measures see the screen's bitmap printed as it used to be: as a
    // printer prints it, all staircases; as a PDF viewer shows it, blurred.
    const QImage ecranAgrandi = rendreEtiquette(etiquette).toImage().scaled(
        encre.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage textesAgrandis = zoneTextes(ecranAgrandi, ecranAgrandi.rect());
    QVERIFY(voisinsIdentiques(textesAgrandis, false) > 0.5 && voisinsIdentiques(textesAgrandis, true) > 0.5);
    const QString pdfImage = dossier.filePath(QStringLiteral("image.pdf"));
    QPrinter ecran(QPrinter::ScreenResolution);
    ecran.setOutputFormat(QPrinter::PdfFormat);
    ecran.setOutputFileName(pdfImage);
    QPainter peintre(&ecran);
    peintre.drawPixmap(0, 0, rendreEtiquette(etiquette));
    peintre.end();
    const QImage pageImage = pagesPdf(pdfImage, 300, true).value(0);
    QVERIFY(partDeGris(zoneTextes(pageImage, cadreEncre(pageImage, 128))) > 0.05);

    // What is printed is the label composed: its texts, as text, and its
    // picture in its frame.
    const QString texte = textePdf(pdf, &erreur);
    for (const QString& ligne : {QStringLiteral("Fraise des bois"), QStringLiteral("Verger d'Odile"),
                                 QStringLiteral("10% = 3.00ml ≈ 120gts"), QStringLiteral("Menthol glacial 60gts"),
                                 QStringLiteral("PG/VG 55/45"), QStringLiteral("Nicotine 5.4")})
        QVERIFY2(texte.contains(ligne), qPrintable(ligne + QStringLiteral(" absent de : ") + texte + erreur));
    const double echelle = 300 / 96.0;
    QVERIFY(rouge(pages[0].pixel(encre.topLeft() + QPoint(qRound(35 * echelle), qRound(35 * echelle)))));
}

void TestEtiquetteImpression::impressionAnnuleeRienNImprime()
{
    DossierApplicationTemporaire dossier;
    MaFenetre fenetre;
#ifdef Q_OS_WIN
    if (QPrinter(QPrinter::HighResolution).outputFormat() == QPrinter::NativeFormat)
        QSKIP("a printer is installed: Windows shows its own print dialog, outside Qt's widgets, which a test "
              "cannot answer");
    // With no printer installed, Windows has no print dialog to show: the
    // click is answered all the same.
    {
        RepondeurDialogues repondeur;
        repondeur.attendreBoite(QString(), QStringLiteral("Impression impossible : aucune imprimante n'est disponible."),
                                QMessageBox::Critical);
        fenetre.imprimer();
        QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
        return;
    }
#endif

    RepondeurDialogues repondeur;
    bool dialogueDImpression = false;
    repondeur.attendreDialogue([&](QWidget* w) {
        auto* dialogue = qobject_cast<QPrintDialog*>(w);
        dialogueDImpression = dialogue && dialogue->parentWidget() == &fenetre
                              && dialogue->printer()->resolution() == QPrinter(QPrinter::HighResolution).resolution();
        if (dialogue)
            dialogue->reject();
        else
            w->close();
    });
    fenetre.imprimer();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(dialogueDImpression);
}

void TestEtiquetteImpression::impressionImpossibleSignalee_data()
{
    QTest::addColumn<QString>("fichier"); // typed in the print dialog
    QTest::addColumn<QString>("message");

    const QString dossier = QDir::tempPath();
    QTest::newRow("un dossier au nom du fichier")
        << dossier << QStringLiteral("Impression impossible, vérifier l'accès au fichier ") + dossier;
    const QString manquant = QDir::tempPath() + QStringLiteral("/brumelle-manquant-%1/etiquette.pdf").arg(QCoreApplication::applicationPid());
    QTest::newRow("PDF dans un dossier manquant")
        << manquant << QStringLiteral("Impression impossible, vérifier l'accès au fichier ") + manquant;
}

// A print that cannot start is reported by a critical box, naming the file
// of a printer that prints to a file; no file appears.
void TestEtiquetteImpression::impressionImpossibleSignalee()
{
    QFETCH(QString, fichier);
    QFETCH(QString, message);
#ifdef Q_OS_WIN
    QSKIP("the file to print into is typed in Qt's own print dialog, which Windows replaces by its own");
#endif

    DossierApplicationTemporaire dossier;
    MaFenetre fenetre;
    RepondeurDialogues repondeur;
    repondeur.attendreImpressionPdf(fichier);
    repondeur.attendreBoite(QString(), message, QMessageBox::Critical);
    fenetre.imprimer();
    QVERIFY2(repondeur.toutEstRepondu(), qPrintable(repondeur.rapport()));
    QVERIFY(QFileInfo(fichier).isDir() || !QFileInfo::exists(QFileInfo(fichier).path()));
}

// A printer with nowhere to print, as Qt makes one when no printer is
// installed: neither the label nor the sheet is said to be printed, and the
// message says why.
void TestEtiquetteImpression::imprimanteSansSortie()
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QString());
    const EtiquetteComposee etiquette;
    QVERIFY(!imprimerEtiquette(imprimante, etiquette));
    QVERIFY(!ImpressionPlanche::imprimer(imprimante, plancheDe(etiquette, 1), QPointF()));
    QCOMPARE(messageEchecImpression(imprimante),
             QStringLiteral("Impression impossible : aucune imprimante n'est disponible."));
}

void TestEtiquetteImpression::planche_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<bool>("traits");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("surDernierePage");

    // Defaults: 3 columns x 13 rows on A4.
    QTest::newRow("24 étiquettes, traits de coupe") << 24 << true << 1 << 24;
    QTest::newRow("une page pleine, sans traits") << 39 << false << 1 << 39;
    QTest::newRow("200 étiquettes") << 200 << true << 6 << 5;
}

// Every label at its place, row by row, on as many pages as they take; the
// cutting marks halfway across the gaps; nothing else on the paper. The
// places are read from the PDF's drawing instructions on every page; the
// marks and the ink are looked at on the last page, rendered alone.
void TestEtiquetteImpression::planche()
{
    QFETCH(int, nombre);
    QFETCH(bool, traits);
    QFETCH(int, pages);
    QFETCH(int, surDernierePage);

    QTemporaryDir dossier;
    const EtiquetteComposee etiquette = etiquetteType(imageRouge(dossier));
    const QString pdf = dossier.filePath(QStringLiteral("planche.pdf"));
    QVERIFY(ecrirePlanche(pdf, plancheDe(etiquette, nombre, traits)));

    QString erreur;
    const QVector<QVector<QRectF>> images = imagesPdf(pdf, &erreur);
    QVERIFY2(images.size() == pages, qPrintable(erreur));
    for (int p = 0; p < pages; ++p) {
        const int attendues = p + 1 < pages ? 39 : surDernierePage;
        // Each label's template, as wide as its place, centred in it (the
        // flavour's picture is the other, smaller picture).
        QVector<QRectF> modeles;
        for (const QRectF& image : images[p])
            if (image.width() > 50)
                modeles.append(image);
        QCOMPARE(modeles.size(), attendues);
        const qreal hauteur = 52.4 * 71 / 198;
        for (int indice = 0; indice < attendues; ++indice) {
            const QRectF attendu(10 + (indice % 3) * 54.4, 10 + (indice / 3) * 20.8 + (18.8 - hauteur) / 2, 52.4,
                                 hauteur);
            const QRectF& modele = modeles.at(indice);
            QVERIFY2(qAbs(modele.x() - attendu.x()) < 0.01 && qAbs(modele.y() - attendu.y()) < 0.01
                         && qAbs(modele.width() - attendu.width()) < 0.01
                         && qAbs(modele.height() - attendu.height()) < 0.01,
                     qPrintable(QStringLiteral("page %1, place %2 : %3, %4").arg(p + 1).arg(indice + 1).arg(modele.x()).arg(modele.y())));
        }
    }

    const int dpi = 100;
    SAUTER_SANS_RELECTURE_PDF();
    const QVector<QImage> rendues = pagesPdf(pdf, dpi, false, &erreur, pages);
    QVERIFY2(rendues.size() == 1, qPrintable(erreur));
    const QImage& page = rendues.first();
    const qreal pixelsParMm = dpi / 25.4;
    auto point = [&](qreal xMm, qreal yMm) { return QPoint(qRound(xMm * pixelsParMm), qRound(yMm * pixelsParMm)); };
    for (int indice = 0; indice < 39; ++indice) {
        const qreal x = 10 + (indice % 3) * 54.4;
        const qreal y = 10 + (indice / 3) * 20.8;
        // The picture's middle: red where a label is, white elsewhere.
        const QPoint image = point(x + 18.8 * 35.5 / 71, y + 18.8 * 35.5 / 71);
        QVERIFY2(rouge(page.pixel(image)) == (indice < surDernierePage),
                 qPrintable(QStringLiteral("place %1").arg(indice + 1)));
        // A mark 1 mm left of each label, halfway across the gap.
        const QPoint marque = point(x - 1, y + 9.4);
        int gris = 255;
        for (int dx = -2; dx <= 2; ++dx)
            gris = qMin(gris, qGray(page.pixel(marque + QPoint(dx, 0))));
        if (indice < surDernierePage)
            QVERIFY2((gris < 235) == traits,
                     qPrintable(QStringLiteral("trait, place %1 : gris %2").arg(indice + 1).arg(gris)));
    }
    // Nothing past the margins but the marks, 1 mm into them.
    const QRect interieur(point(8.5, 8.5), point(210 - 8.5, 297 - 8.5));
    QVERIFY2(interieur.contains(cadreEncre(page, 250)), "encre hors des marges");
}

// A range of pages chosen in the print dialog prints those pages and only
// them, with their own labels.
void TestEtiquetteImpression::plageDePages()
{
    QTemporaryDir dossier;
    const EtiquetteComposee etiquette = etiquetteType(imageRouge(dossier));
    const Planche planche = plancheDe(etiquette, 80); // 39 + 39 + 2
    const QString pdf = dossier.filePath(QStringLiteral("pages.pdf"));
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(pdf);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setFullPage(true);
    imprimante.setPrintRange(QPrinter::PageRange);
    imprimante.setFromTo(2, 3);
    QVERIFY(ImpressionPlanche::imprimer(imprimante, planche, QPointF()));

    SAUTER_SANS_RELECTURE_PDF();
    const QVector<QImage> pages = pagesPdf(pdf, 50, false);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(textePdf(pdf).count(QStringLiteral("Fraise des bois")), 41);
    // The last page holds the last two labels, side by side.
    const qreal pixelsParMm = 50 / 25.4;
    auto image = [&](int colonne) {
        return pages[1].pixel(qRound((10 + colonne * 54.4 + 9.4) * pixelsParMm), qRound((10 + 9.4) * pixelsParMm));
    };
    QVERIFY(rouge(image(0)) && rouge(image(1)) && !rouge(image(2)));
}

void TestEtiquetteImpression::pdfEntierOuRien_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("dossier manquant") << QStringLiteral("manquant");
    QTest::newRow("un dossier à ce nom") << QStringLiteral("dossier");
#ifdef Q_OS_UNIX
    QTest::newRow("disque plein") << QStringLiteral("plein");
#endif
    QTest::newRow("dessin abandonné") << QStringLiteral("abandon");
    QTest::newRow("possible") << QStringLiteral("possible");
}

// A PDF replaces the file of its name only once it is whole: on any failure
// the former file stays byte for byte and no temporary file is left.
void TestEtiquetteImpression::pdfEntierOuRien()
{
    QFETCH(QString, cas);

    QTemporaryDir dossier;
    const EtiquetteComposee etiquette = etiquetteType(imageRouge(dossier));
    QString chemin = dossier.filePath(QStringLiteral("planche.pdf"));
    const QByteArray ancien = QByteArrayLiteral("ancien PDF");
    if (cas == QLatin1String("manquant"))
        chemin = dossier.filePath(QStringLiteral("absent/planche.pdf"));
    else if (cas == QLatin1String("dossier"))
        QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("planche.pdf")));
    else {
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(ancien);
    }
    const QStringList avant = QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const Planche planche = plancheDe(etiquette, 80);
    bool ecrit = false;
    if (cas == QLatin1String("plein")) {
#ifdef Q_OS_UNIX
        // A file size limit far below the PDF's size stands for a full disk.
        const LimiteTaille limite(4096);
        ecrit = ecrirePlanche(chemin, planche);
#endif
    } else if (cas == QLatin1String("abandon")) {
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        ecrit = ecrirePdf(chemin, a4, QString(), [&](QPainter& peintre, QPdfWriter& pdf) {
            DessinPlanche::peindre(peintre, pdf, planche);
            return false;
        });
    } else {
        ecrit = ecrirePlanche(chemin, planche);
    }

    QCOMPARE(ecrit, cas == QLatin1String("possible"));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), avant);
    if (ecrit) {
        SAUTER_SANS_RELECTURE_PDF();
        QCOMPARE(pagesPdf(chemin, 20, false).size(), 3);
    } else if (cas != QLatin1String("manquant") && cas != QLatin1String("dossier")) {
        QCOMPARE(contenuDe(chemin), ancien);
    }
}

QTEST_MAIN(TestEtiquetteImpression)
#include "test_etiquette_impression.moc"
