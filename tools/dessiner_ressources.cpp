// Draws every picture compiled into Brumelle (resources/brumelle.qrc) and the
// program's own icon (brumelle.png, brumelle.ico, and icones/brumelle-<size>.png
// for the Linux desktop's icon theme), so that the artwork can be redrawn
// instead of patched. The danger pictograms of the sheet's footer
// (pictogramme-*.pic) are drawings, not pictures: Qt's QPicture, played back
// as vector shapes at any size, sharp on paper and in a PDF.
//
// Regenerate, from the top of the repository:
//   cmake --build <build> --target dessiner_ressources
//   <build>/tools/dessiner_ressources resources
// then check the result with
// `identify resources/*.png resources/icones/*.png resources/brumelle.ico`
// and commit the pictures.
//
// Sizes and formats are fixed: the label template is 198 x 71 opaque RGB
// (the label is drawn on it at fixed coordinates), the pictograms fill a
// square of 1000 x 1000 units, everything else is RGBA.
// The artwork is flat shapes only, no text, so the output does not depend on
// the fonts of the machine that draws it.

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPicture>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cmath>

namespace {

// Palette shared by the pictures.
const QColor bleu(0x2f, 0x7b, 0xcf);
const QColor bleuFonce(0x1f, 0x5a, 0x9e);
const QColor bleuClair(0x9c, 0xcf, 0xf0);
const QColor bleuClairOmbre(0x6c, 0xaf, 0xdc);
const QColor brun(0x5b, 0x36, 0x1c);
const QColor brunFonce(0x36, 0x1f, 0x0f);
const QColor vert(0x3b, 0xa5, 0x5c);
const QColor rouge(0xd9, 0x45, 0x3b);
const QColor gris(0x8a, 0x94, 0x9e);
const QColor grisClair(0xd6, 0xdb, 0xe0);
const QColor sarcelle(0x1d, 0x7a, 0x80);
const QColor reflet(255, 255, 255, 80);

constexpr qreal pi = 3.14159265358979323846;

QImage imageTransparente(int cote)
{
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void preparerPeintre(QPainter& peintre)
{
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.setPen(Qt::NoPen);
}

// A drop whose round bottom is the circle (centre, rayon) and whose tip is
// `hauteurPointe` above the centre; the sides are tangent to the circle.
QPainterPath goutte(QPointF centre, qreal rayon, qreal hauteurPointe)
{
    const qreal demiAngle = std::acos(rayon / hauteurPointe); // between the tip direction and a tangent point
    const qreal degres = demiAngle * 180.0 / pi;
    const QRectF cercle(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon);
    QPainterPath chemin;
    chemin.moveTo(centre.x(), centre.y() - hauteurPointe);
    chemin.lineTo(centre.x() + rayon * std::sin(demiAngle), centre.y() - rayon * std::cos(demiAngle));
    chemin.arcTo(cercle, 90.0 - degres, -(360.0 - 2.0 * degres));
    chemin.closeSubpath();
    return chemin;
}

// The glass of a bottle inside `zone`: a round-shouldered body under a short
// neck whose top is `hautCorps` below the top of the zone.
QPainterPath corpsFlacon(const QRectF& zone, qreal hautCorps, qreal largeurCol)
{
    const qreal l = zone.width();
    const qreal cx = zone.center().x();
    const qreal gauche = zone.left();
    const qreal droite = zone.right();
    const qreal bas = zone.bottom();
    const qreal arrondiBas = l * 0.14;
    const qreal epaule = l * 0.22;
    const qreal haut = zone.top() + hautCorps;

    QPainterPath chemin;
    chemin.moveTo(cx - largeurCol / 2, haut);
    chemin.cubicTo(cx - largeurCol / 2 - (cx - largeurCol / 2 - gauche) * 0.6, haut, gauche, haut + epaule * 0.4, gauche, haut + epaule);
    chemin.lineTo(gauche, bas - arrondiBas);
    chemin.quadTo(gauche, bas, gauche + arrondiBas, bas);
    chemin.lineTo(droite - arrondiBas, bas);
    chemin.quadTo(droite, bas, droite, bas - arrondiBas);
    chemin.lineTo(droite, haut + epaule);
    chemin.cubicTo(droite, haut + epaule * 0.4, cx + largeurCol / 2 + (droite - cx - largeurCol / 2) * 0.6, haut, cx + largeurCol / 2, haut);
    chemin.closeSubpath();
    return chemin;
}

// A light streak down the left side of a bottle body.
void dessinerReflet(QPainter& peintre, const QRectF& zone, qreal hautCorps, const QColor& couleur)
{
    const qreal l = zone.width();
    const QRectF trait(zone.left() + l * 0.12, zone.top() + hautCorps + l * 0.32,
                       l * 0.12, zone.height() - hautCorps - l * 0.50);
    peintre.setBrush(couleur);
    peintre.drawRoundedRect(trait, trait.width() / 2, trait.width() / 2);
}

// A dropper bottle: body, screwed collar and rubber bulb, within `zone`.
void dessinerFlaconPipette(QPainter& peintre, const QRectF& zone, const QColor& verre,
                           const QColor& bouchon, const QColor& couleurReflet)
{
    const qreal l = zone.width();
    const qreal h = zone.height();
    const qreal hautCorps = h * 0.42;
    peintre.setBrush(verre);
    peintre.drawPath(corpsFlacon(zone, hautCorps, l * 0.40));

    // Collar, then the bulb on top of it.
    const qreal cx = zone.center().x();
    const QRectF collier(cx - l * 0.25, zone.top() + h * 0.27, l * 0.50, h * 0.17);
    peintre.setBrush(bouchon);
    peintre.drawRoundedRect(collier, l * 0.05, l * 0.05);
    const qreal largeurPoire = l * 0.26;
    const QRectF poire(cx - largeurPoire / 2, zone.top(), largeurPoire, h * 0.30);
    peintre.drawRoundedRect(poire, largeurPoire / 2, largeurPoire / 2);

    dessinerReflet(peintre, zone, hautCorps, couleurReflet);
}

// A plain bottle with a flat screw cap, within `zone`.
void dessinerFlaconSimple(QPainter& peintre, const QRectF& zone, const QColor& verre,
                          const QColor& bouchon, const QColor& couleurReflet)
{
    const qreal l = zone.width();
    const qreal h = zone.height();
    const qreal hautCorps = h * 0.24;
    peintre.setBrush(verre);
    peintre.drawPath(corpsFlacon(zone, hautCorps, l * 0.42));

    const qreal cx = zone.center().x();
    const QRectF capsule(cx - l * 0.26, zone.top(), l * 0.52, h * 0.26);
    peintre.setBrush(bouchon);
    peintre.drawRoundedRect(capsule, l * 0.06, l * 0.06);
    // Grooves of the cap.
    peintre.setBrush(QColor(0, 0, 0, 50));
    for (int i = 1; i <= 3; ++i) {
        const qreal x = capsule.left() + capsule.width() * i / 4.0;
        peintre.drawRect(QRectF(x - l * 0.012, capsule.top() + capsule.height() * 0.18,
                                l * 0.024, capsule.height() * 0.64));
    }

    dessinerReflet(peintre, zone, hautCorps, couleurReflet);
}

// Blank label: white field, 1-pixel black border, opaque RGB.
QImage dessinerEtiquette()
{
    QImage image(198, 71, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setPen(QPen(Qt::black, 0));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawRect(0, 0, image.width() - 1, image.height() - 1);
    return image;
}

// Default flavour picture: white dropper bottle on a blue square.
QImage dessinerEliquid()
{
    QImage image = imageTransparente(100);
    QPainter peintre(&image);
    preparerPeintre(peintre);
    peintre.setBrush(bleu);
    peintre.drawRoundedRect(QRectF(0, 0, 100, 100), 14, 14);
    dessinerFlaconPipette(peintre, QRectF(30, 12, 40, 78), Qt::white, Qt::white, QColor(0, 0, 0, 0));
    // A blue drop on the bottle's body, and the gap between collar and bulb.
    peintre.setBrush(bleu);
    peintre.drawPath(goutte(QPointF(50, 71), 7, 15));
    peintre.drawRect(QRectF(40, 33, 20, 1.6));
    return image;
}

QImage dessinerBase()
{
    QImage image = imageTransparente(178);
    QPainter peintre(&image);
    preparerPeintre(peintre);
    dessinerFlaconSimple(peintre, QRectF(39, 14, 100, 152), bleuClair, bleuClairOmbre, reflet);
    return image;
}

QImage dessinerAlcool()
{
    QImage image = imageTransparente(178);
    QPainter peintre(&image);
    preparerPeintre(peintre);
    dessinerFlaconPipette(peintre, QRectF(44, 10, 90, 158), brun, brunFonce, QColor(255, 255, 255, 45));
    return image;
}

// About box emblem: a blue drop with a light reflection.
QImage dessinerEliquid2()
{
    QImage image = imageTransparente(70);
    QPainter peintre(&image);
    preparerPeintre(peintre);
    peintre.setBrush(bleu);
    peintre.drawPath(goutte(QPointF(35, 43), 22, 40));
    peintre.setPen(QPen(QColor(255, 255, 255, 150), 4, Qt::SolidLine, Qt::RoundCap));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawArc(QRectF(21, 29, 28, 28), 180 * 16, 70 * 16);
    return image;
}

QImage dessinerAjouter()
{
    QImage image = imageTransparente(32);
    QPainter peintre(&image);
    preparerPeintre(peintre);
    peintre.setBrush(vert);
    peintre.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    peintre.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    peintre.drawLine(QPointF(16, 8.5), QPointF(16, 23.5));
    peintre.drawLine(QPointF(8.5, 16), QPointF(23.5, 16));
    return image;
}

QImage dessinerRetirer()
{
    QImage image = imageTransparente(32);
    QPainter peintre(&image);
    preparerPeintre(peintre);
    peintre.setBrush(rouge);
    peintre.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    peintre.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    peintre.drawLine(QPointF(8.5, 16), QPointF(23.5, 16));
    return image;
}

// A floppy disk: body with a cut corner, metal shutter, white label.
QImage dessinerSauver()
{
    QImage image = imageTransparente(32);
    QPainter peintre(&image);
    preparerPeintre(peintre);
    QPainterPath disquette;
    disquette.moveTo(4, 3);
    disquette.lineTo(24, 3);
    disquette.lineTo(29, 8);
    disquette.lineTo(29, 27);
    disquette.quadTo(29, 29, 27, 29);
    disquette.lineTo(5, 29);
    disquette.quadTo(3, 29, 3, 27);
    disquette.lineTo(3, 5);
    disquette.quadTo(3, 3, 5, 3);
    disquette.closeSubpath();
    peintre.setBrush(bleuFonce);
    peintre.drawPath(disquette);
    peintre.setBrush(grisClair);
    peintre.drawRect(QRectF(9, 3, 13, 9));
    peintre.setBrush(bleuFonce);
    peintre.drawRect(QRectF(17, 4.5, 3, 6));
    peintre.setBrush(Qt::white);
    peintre.drawRoundedRect(QRectF(7, 16, 18, 13), 1.5, 1.5);
    peintre.setBrush(grisClair);
    peintre.drawRect(QRectF(9.5, 19.5, 13, 1.5));
    peintre.drawRect(QRectF(9.5, 23.5, 13, 1.5));
    return image;
}

QImage dessinerAppliquer()
{
    QImage image = imageTransparente(32);
    QPainter peintre(&image);
    preparerPeintre(peintre);
    peintre.setPen(QPen(vert, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    peintre.setBrush(Qt::NoBrush);
    QPainterPath coche;
    coche.moveTo(5, 17);
    coche.lineTo(12.5, 24.5);
    coche.lineTo(27, 8);
    peintre.drawPath(coche);
    return image;
}

// A clipboard holding a short list.
QImage dessinerCommande()
{
    QImage image = imageTransparente(32);
    QPainter peintre(&image);
    preparerPeintre(peintre);
    peintre.setBrush(QColor(0xa8, 0x74, 0x45));
    peintre.drawRoundedRect(QRectF(4, 3, 24, 28), 3, 3);
    peintre.setBrush(Qt::white);
    peintre.drawRect(QRectF(7, 7, 18, 21));
    peintre.setBrush(gris);
    peintre.drawRoundedRect(QRectF(10, 1, 12, 6), 2, 2);
    for (int i = 0; i < 3; ++i) {
        const qreal y = 12.5 + i * 5.0;
        peintre.setBrush(bleu);
        peintre.drawEllipse(QPointF(10.5, y), 1.6, 1.6);
        peintre.setBrush(gris);
        peintre.drawRect(QRectF(14, y - 1, 8.5, 2));
    }
    return image;
}

// The preparation sheet: a page with a folded corner, three lines of
// figures, and a blue drop over its lower corner.
QImage dessinerPreparation()
{
    QImage image = imageTransparente(32);
    QPainter peintre(&image);
    preparerPeintre(peintre);
    QPainterPath page;
    page.moveTo(5, 2);
    page.lineTo(19, 2);
    page.lineTo(26, 9);
    page.lineTo(26, 29);
    page.quadTo(26, 30, 25, 30);
    page.lineTo(6, 30);
    page.quadTo(5, 30, 5, 29);
    page.closeSubpath();
    peintre.setPen(QPen(gris, 1.2));
    peintre.setBrush(Qt::white);
    peintre.drawPath(page);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(grisClair);
    QPainterPath coin;
    coin.moveTo(19, 2.6);
    coin.lineTo(19, 9);
    coin.lineTo(25.4, 9);
    coin.closeSubpath();
    peintre.drawPath(coin);
    for (int i = 0; i < 3; ++i) {
        const qreal y = 12 + i * 5.0;
        peintre.setBrush(gris);
        peintre.drawRect(QRectF(8.5, y, 8, 2));
        peintre.setBrush(bleuFonce);
        peintre.drawRect(QRectF(18.5, y, 4, 2));
    }
    peintre.setBrush(bleu);
    peintre.drawPath(goutte(QPointF(24, 25.5), 5, 11));
    peintre.setBrush(reflet);
    peintre.drawEllipse(QPointF(22.3, 25.5), 1.3, 1.9);
    return image;
}

// The program's icon: a white dropper bottle in a teal square, a little mist
// rising beside its bulb; drawn on a 48-pixel grid, at `cote` pixels.
QImage dessinerIconeProgramme(int cote)
{
    QImage image = imageTransparente(cote);
    QPainter peintre(&image);
    preparerPeintre(peintre);
    if (cote != 48)
        peintre.scale(cote / 48.0, cote / 48.0);
    peintre.setBrush(sarcelle);
    peintre.drawRoundedRect(QRectF(1, 1, 46, 46), 9, 9);
    dessinerFlaconPipette(peintre, QRectF(13, 8, 20, 36), Qt::white, Qt::white, QColor(0, 0, 0, 0));
    peintre.setBrush(sarcelle);
    peintre.drawPath(goutte(QPointF(23, 36), 3.5, 7.5));
    peintre.drawRect(QRectF(18, 18.4, 10, 1));
    // One path for the three puffs, so that their overlaps are not lighter.
    QPainterPath brume;
    brume.setFillRule(Qt::WindingFill);
    brume.addEllipse(QPointF(33.5, 13.5), 3, 3);
    brume.addEllipse(QPointF(37.5, 9.5), 3.8, 3.8);
    brume.addEllipse(QPointF(36, 16.5), 2.2, 2.2);
    peintre.setBrush(QColor(255, 255, 255, 140));
    peintre.drawPath(brume);
    return image;
}

// The danger pictograms, after the regulation's models: a square set on a
// point, red-bordered, white inside, with a black symbol, in a square of
// 1000 x 1000 units whose corners the diamond's points touch.
constexpr qreal cotePictogramme = 1000;
const QColor rougeDanger(0xe3, 0x06, 0x13);

void dessinerLosange(QPainter& peintre)
{
    const qreal c = cotePictogramme;
    const qreal m = c / 2;
    // The red border, 50 units across each side.
    const qreal retrait = 50 * std::sqrt(2.0);
    peintre.setBrush(rougeDanger);
    peintre.drawPolygon(QPolygonF({QPointF(m, 0), QPointF(c, m), QPointF(m, c), QPointF(0, m)}));
    peintre.setBrush(Qt::white);
    peintre.drawPolygon(QPolygonF({QPointF(m, retrait), QPointF(c - retrait, m), QPointF(m, c - retrait),
                                   QPointF(retrait, m)}));
}

// A bone from `a` to `b`, `epaisseur` across, with two knobs at each end.
void dessinerOs(QPainter& peintre, QPointF a, QPointF b, qreal epaisseur)
{
    const QPointF sens = b - a;
    const qreal longueur = std::hypot(sens.x(), sens.y());
    const QPointF travers(-sens.y() / longueur, sens.x() / longueur);
    const QPointF demi = travers * (epaisseur / 2);
    peintre.drawPolygon(QPolygonF({a + demi, b + demi, b - demi, a - demi}));
    const qreal rayon = epaisseur * 0.68;
    for (const QPointF& bout : {a, b})
        for (const qreal cote : {1.0, -1.0})
            peintre.drawEllipse(bout + travers * (cote * epaisseur * 0.62), rayon, rayon);
}

QPicture dessinerTeteDeMort()
{
    QPicture dessin;
    QPainter peintre(&dessin);
    preparerPeintre(peintre);
    dessinerLosange(peintre);

    peintre.setBrush(Qt::black);
    dessinerOs(peintre, QPointF(360, 600), QPointF(640, 700), 38);
    dessinerOs(peintre, QPointF(360, 700), QPointF(640, 600), 38);
    // The skull: its dome and its jaw.
    peintre.drawEllipse(QPointF(500, 430), 118, 108);
    peintre.drawRoundedRect(QRectF(432, 455, 136, 120), 28, 28);
    // Eyes, nose and the gaps between the teeth, white.
    peintre.setBrush(Qt::white);
    peintre.drawEllipse(QPointF(456, 440), 32, 36);
    peintre.drawEllipse(QPointF(544, 440), 32, 36);
    peintre.drawPolygon(QPolygonF({QPointF(500, 480), QPointF(481, 522), QPointF(519, 522)}));
    for (const qreal x : {466.0, 500.0, 534.0})
        peintre.drawRect(QRectF(x - 6, 540, 12, 40));
    peintre.end();
    return dessin;
}

QPicture dessinerPointExclamation()
{
    QPicture dessin;
    QPainter peintre(&dessin);
    preparerPeintre(peintre);
    dessinerLosange(peintre);

    peintre.setBrush(Qt::black);
    // A bar narrowing downwards, rounded at the top, and its dot.
    QPainterPath barre;
    barre.moveTo(452, 300);
    barre.quadTo(452, 252, 500, 252);
    barre.quadTo(548, 252, 548, 300);
    barre.lineTo(524, 620);
    barre.lineTo(476, 620);
    barre.closeSubpath();
    peintre.drawPath(barre);
    peintre.drawEllipse(QPointF(500, 705), 46, 46);
    peintre.end();
    return dessin;
}

QImage dessinerIconeProgramme()
{
    return dessinerIconeProgramme(48);
}

// The sizes of the icon that a Linux desktop looks for in the hicolor theme,
// besides the 48 pixels of brumelle.png.
const int taillesIcone[] = {16, 22, 24, 32, 64, 128, 256};

bool enregistrer(const QImage& image, const QString& chemin, const QByteArray& format)
{
    const QImage aEcrire = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32) : image;
    QImageWriter ecrivain(chemin, format);
    if (ecrivain.write(aEcrire))
        return true;
    QTextStream(stderr) << chemin << ": " << ecrivain.errorString() << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv); // the .ico writer is an image plugin
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: dessiner_ressources <output folder>\n";
        return 2;
    }
    const QDir dossier(arguments.at(1));
    if (!dossier.exists() && !QDir().mkpath(dossier.path())) {
        QTextStream(stderr) << dossier.path() << ": cannot create the folder\n";
        return 1;
    }

    struct Dessin
    {
        const char* nom;
        QImage (*dessiner)();
    };
    const Dessin dessins[] = {
        {"etiquette.png", dessinerEtiquette},
        {"eliquid.png", dessinerEliquid},
        {"base.png", dessinerBase},
        {"alcool.png", dessinerAlcool},
        {"eliquid2.png", dessinerEliquid2},
        {"add.png", dessinerAjouter},
        {"delete.png", dessinerRetirer},
        {"save.png", dessinerSauver},
        {"apply.png", dessinerAppliquer},
        {"order.png", dessinerCommande},
        {"preparation.png", dessinerPreparation},
        {"brumelle.png", dessinerIconeProgramme},
    };

    bool reussi = true;
    for (const Dessin& dessin : dessins)
        reussi = enregistrer(dessin.dessiner(), dossier.filePath(QString::fromLatin1(dessin.nom)), "png") && reussi;
    reussi = enregistrer(dessinerIconeProgramme(), dossier.filePath(QStringLiteral("brumelle.ico")), "ico") && reussi;
    const struct
    {
        const char* nom;
        QPicture (*dessiner)();
    } pictogrammes[] = {
        {"pictogramme-tete-de-mort.pic", dessinerTeteDeMort},
        {"pictogramme-point-exclamation.pic", dessinerPointExclamation},
    };
    for (const auto& pictogramme : pictogrammes) {
        const QString chemin = dossier.filePath(QString::fromLatin1(pictogramme.nom));
        if (!pictogramme.dessiner().save(chemin)) {
            QTextStream(stderr) << chemin << ": cannot write the drawing\n";
            reussi = false;
        }
    }
    if (!dossier.exists(QStringLiteral("icones")) && !dossier.mkdir(QStringLiteral("icones"))) {
        QTextStream(stderr) << dossier.filePath(QStringLiteral("icones")) << ": cannot create the folder\n";
        return 1;
    }
    for (const int cote : taillesIcone)
        reussi = enregistrer(dessinerIconeProgramme(cote),
                             dossier.filePath(QStringLiteral("icones/brumelle-%1.png").arg(cote)), "png")
                 && reussi;
    return reussi ? 0 : 1;
}
