/*
 * Draws a scaled picture of one page of places and turns a left click on it into a place number.
 * montrer stores the page, the places and the counts, then asks for a repaint. Drawing and hit
 * testing both go through cadrePlace, so a click is tested against the rectangles that were drawn.
 * A click changes nothing here: it emits departChoisi, and the colours follow at the next call of
 * montrer.
 */
#include "planche/PlanPlanche.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor couleurUtilisee(0xb8, 0xb8, 0xb8);
const QColor couleurAImprimer(0xa8, 0xcc, 0xf0);
const QColor couleurTrait(0x60, 0x60, 0x60);

} // namespace

PlanPlanche::PlanPlanche(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Cliquer sur la première étiquette libre de la planche"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PlanPlanche::montrer(const QSizeF& taillePage, const QVector<QRectF>& lesPlaces, int premiere, int nombre)
{
    page = taillePage;
    places = lesPlaces;
    depart = premiere;
    aImprimer = nombre;
    update();
}

QSize PlanPlanche::sizeHint() const
{
    return QSize(110, 150);
}

QSize PlanPlanche::minimumSizeHint() const
{
    return QSize(85, 120);
}

QRectF PlanPlanche::cadrePage() const
{
    if (page.isEmpty())
        return QRectF();
    QSizeF taille = page;
    // The 2 pixels taken off leave room for the outline at the edges. A 210 x 297 page in a 110 x
    // 150 widget is limited by its height: 148 / 297 gives about 0.498 pixel per mm.
    taille.scale(QSizeF(size()) - QSizeF(2, 2), Qt::KeepAspectRatio);
    QRectF cadre(QPointF(0, 0), taille);
    cadre.moveCenter(QRectF(rect()).center());
    return cadre;
}

qreal PlanPlanche::echelle() const
{
    return page.width() > 0 ? cadrePage().width() / page.width() : 0;
}

QRectF PlanPlanche::cadrePlace(int numero) const
{
    if (numero < 1 || numero > places.size())
        return QRectF();
    const QRectF& place = places.at(numero - 1);
    const qreal e = echelle();
    return QRectF(cadrePage().topLeft() + place.topLeft() * e, place.size() * e);
}

int PlanPlanche::placeA(const QPointF& point) const
{
    // QRectF::contains includes the edges, so where two places touch or overlap the lower number
    // wins.
    for (int numero = 1; numero <= places.size(); ++numero)
        if (cadrePlace(numero).contains(point))
            return numero;
    return 0;
}

void PlanPlanche::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    const QRectF feuille = cadrePage();
    peintre.setPen(couleurTrait);
    peintre.setBrush(Qt::white);
    peintre.drawRect(feuille);
    for (int numero = 1; numero <= places.size(); ++numero) {
        // With depart 4 and aImprimer 3, places 1 to 3 are grey, 4 to 6 tinted, and the others
        // white.
        const bool utilisee = numero < depart;
        const bool prise = !utilisee && numero < depart + aImprimer;
        peintre.setBrush(utilisee ? couleurUtilisee : prise ? couleurAImprimer
                                                            : QColor(Qt::white));
        peintre.drawRect(cadrePlace(numero));
    }
}

void PlanPlanche::mousePressEvent(QMouseEvent* evenement)
{
    const int numero = placeA(evenement->localPos());
    if (evenement->button() == Qt::LeftButton && numero > 0)
        emit departChoisi(numero);
    QWidget::mousePressEvent(evenement);
}
