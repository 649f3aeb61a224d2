/*
 * Lays the preparation sheet out from top to bottom: a running position y says where the next
 * block goes, and most blocks move it down by their own height. Measures in millimetres and fonts
 * in points both become pixels through the target device's resolution, so one drawing serves a
 * printer and a PDF. The printing function only opens a painter around that drawing and turns the
 * outcome into a result.
 */
#include "label/ImpressionPreparation.h"

#include "label/Preparation.h"
#include "label/RenduEtiquette.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>

namespace {

// The sheet's measures, mm.
constexpr qreal largeurMaximale = 180; // of the table; narrower on a narrow page
constexpr qreal largeurChiffres = 25;  // of each column of figures
constexpr qreal marge = 2;             // inside each cell
constexpr qreal ecartEntete = 8;       // between the header and the table
constexpr qreal ecartResume = 4;       // between the table and the lines under it
constexpr qreal traitFin = 0.2;
constexpr qreal traitTotal = 0.4;

const QColor grisEntete(0xe6, 0xe6, 0xe6);
const QColor grisTraits(0xa0, 0xa0, 0xa0);
const QColor grisDate(0x55, 0x55, 0x55);

QFont police(qreal points, bool gras = false, bool italique = false)
{
    // The family is left to the application's default font; only size, weight and slant are chosen
    // here.
    QFont resultat;
    resultat.setPointSizeF(points);
    resultat.setBold(gras);
    resultat.setItalic(italique);
    return resultat;
}

// Millimetres on the page to the device's pixels.
class Echelle
{
public:
    // Logical dots per inch divided by the millimetres in an inch give pixels per millimetre,
    // about 23.6 at 600 dpi.
    explicit Echelle(const QPaintDevice& appareil)
        : x(appareil.logicalDpiX() / millimetresParPouce)
        , y(appareil.logicalDpiY() / millimetresParPouce)
    {
    }
    qreal enX(qreal mm) const { return mm * x; }
    qreal enY(qreal mm) const { return mm * y; }

private:
    qreal x;
    qreal y;
};

} // namespace

void peindreFichePreparation(QPainter& peintre, const QPagedPaintDevice& appareil, const FichePreparation& fiche,
                             const EtiquetteComposee& etiquette, const QDate& date)
{
    const Echelle mm(appareil);
    // On A4 with 15 mm margins the paint rect is 210 - 30 = 180 mm wide, exactly the maximum; a
    // narrower page shrinks the table instead of letting it run off the edge.
    const qreal largeur = mm.enX(qMin(appareil.pageLayout().paintRect(QPageLayout::Millimeter).width(), largeurMaximale));
    // The caller gets its pen and font back as they were, so each way out of this function needs
    // its own restore().
    peintre.save();
    peintre.setPen(Qt::black);

    // The label, at its own printed size, in the top right corner.
    const QSizeF etiquetteMm = tailleEtiquetteMm();
    const QRectF cadreEtiquette(largeur - mm.enX(etiquetteMm.width()), 0, mm.enX(etiquetteMm.width()),
                                mm.enY(etiquetteMm.height()));
    peindreEtiquette(peintre, cadreEtiquette, etiquette);

    // Left of it, the title, the flavour and quantity, the date.
    const qreal largeurEntete = qMax(mm.enX(20), cadreEtiquette.left() - mm.enX(4));
    // From here y is shared by reference with the lambdas below, which draw at its current value;
    // the order of their calls is the order on the page.
    qreal y = 0;
    auto ligneEntete = [&](const QFont& fonte, const QColor& couleur, const QString& texte) {
        peintre.setFont(fonte);
        peintre.setPen(couleur);
        // Metrics are taken for the target device; without it they would follow the screen's
        // resolution and the heights and cuts would not match the text drawn.
        const QFontMetricsF mesures(fonte, &appareil);
        peintre.drawText(QRectF(0, y, largeurEntete, mesures.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         mesures.elidedText(texte, Qt::ElideRight, largeurEntete));
        y += mesures.lineSpacing() * 1.2;
    };
    ligneEntete(police(16, true), Qt::black, QStringLiteral("Fiche de préparation"));
    ligneEntete(police(12), Qt::black, fiche.titre);
    ligneEntete(police(10), grisDate, texteDateFiche(date));
    // The table starts under whichever reaches lower, the three header lines or the label, so it
    // can overlap neither.
    y = qMax(y, cadreEtiquette.bottom()) + mm.enY(ecartEntete);
    peintre.setPen(Qt::black);

    const QFont normale = police(11);
    const QFontMetricsF mesures(normale, &appareil);
    if (!fiche.possible()) {
        peintre.setFont(normale);
        peintre.drawText(QRectF(0, y, largeur, mesures.height() * 6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         fiche.empechement);
        peintre.restore();
        return;
    }

    // The table: a header row, the ingredients, the total.
    const qreal hauteurLigne = mesures.height() * 1.8;
    const qreal chiffres = mm.enX(largeurChiffres);
    const qreal interieur = mm.enX(marge);
    // The ingredient column takes what the three figure columns leave: 180 - 3 x 25 = 105 mm on
    // A4.
    const qreal largeurIngredient = largeur - 3 * chiffres;
    // Draws one row at y without moving it. A list shorter than four texts leaves its last cells
    // blank, since value() gives an empty string past the end.
    auto cellules = [&](const QFont& fonte, const QStringList& textes) {
        peintre.setFont(fonte);
        const QFontMetricsF metriques(fonte, &appareil);
        const QRectF premiere(interieur, y, largeurIngredient - 2 * interieur, hauteurLigne);
        peintre.drawText(premiere, Qt::AlignLeft | Qt::AlignVCenter,
                         metriques.elidedText(textes.value(0), Qt::ElideRight, premiere.width()));
        for (int colonne = 1; colonne < 4; ++colonne)
            peintre.drawText(QRectF(largeurIngredient + (colonne - 1) * chiffres, y, chiffres - interieur, hauteurLigne),
                             Qt::AlignRight | Qt::AlignVCenter, textes.value(colonne));
    };
    // Rules a line across the table at y, then puts the pen back to black so that the next row's
    // text does not take the line's colour.
    auto trait = [&](qreal epaisseur, const QColor& couleur) {
        QPen stylo(couleur);
        // The thickness of a horizontal line runs down the page, hence the vertical scale.
        stylo.setWidthF(mm.enY(epaisseur));
        peintre.setPen(stylo);
        peintre.drawLine(QPointF(0, y), QPointF(largeur, y));
        peintre.setPen(Qt::black);
    };

    // The grey band is filled before the header's text, which it would otherwise cover.
    peintre.fillRect(QRectF(0, y, largeur, hauteurLigne), grisEntete);
    cellules(police(11, true), {QStringLiteral("Ingrédient"), QStringLiteral("ml"), QStringLiteral("g"),
                                QStringLiteral("gouttes")});
    y += hauteurLigne;
    for (const LignePreparation& ligne : fiche.ingredients) {
        cellules(normale, {ligne.ingredient, texteVolume(ligne.ml), texteGrammes(ligne.grammes),
                           ligne.avecGouttes ? texteGouttes(ligne.gouttes) : QString()});
        // y moves first, so that the rule lands on the row's bottom edge.
        y += hauteurLigne;
        trait(traitFin, grisTraits);
    }
    // Falls at the same y as the last ingredient's grey rule and, being thicker and black, covers
    // it; with no ingredient it closes the header row.
    trait(traitTotal, Qt::black);
    cellules(police(11, true), {fiche.total.ingredient, texteVolume(fiche.total.ml),
                                texteGrammes(fiche.total.grammes), QString()});
    y += hauteurLigne + mm.enY(ecartResume);

    peintre.setFont(normale);
    peintre.drawText(QRectF(0, y, largeur, mesures.height()), Qt::AlignLeft | Qt::AlignVCenter, fiche.resume);
    y += mesures.lineSpacing() * 1.4;
    if (!fiche.remarque.isEmpty()) {
        peintre.setFont(police(11, false, true));
        peintre.drawText(QRectF(0, y, largeur, mesures.height() * 3), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         fiche.remarque);
    }
    peintre.restore();
}

bool imprimerFichePreparation(QPrinter& imprimante, const FichePreparation& fiche, const EtiquetteComposee& etiquette,
                              const QDate& date)
{
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return false;
    peindreFichePreparation(peintre, imprimante, fiche, etiquette, date);
    // The printer's state is read only once end() has succeeded, so a failure to finish the page
    // already gives false.
    return peintre.end() && imprimante.printerState() != QPrinter::Error
           && imprimante.printerState() != QPrinter::Aborted;
}

QPageLayout miseEnPageFichePreparation()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

QString texteDateFiche(const QDate& date)
{
    // The locale is fixed to French so that the month's name matches the sheet's texts whatever
    // the system's language.
    return QLocale(QLocale::French).toString(date, QStringLiteral("d MMMM yyyy"));
}
