#ifndef PLANPLANCHE_H
#define PLANPLANCHE_H

#include <QRectF>
#include <QSizeF>
#include <QVector>
#include <QWidget>

// A small picture of the first page of a sheet of labels: the places before
// the first free one greyed (already used), the places the labels will take
// tinted, the others white. A click on a place makes it the first free one.
class PlanPlanche : public QWidget
{
    Q_OBJECT

public:
    explicit PlanPlanche(QWidget* parent = nullptr);

    // Shows a page of `page` mm with `places` (mm), from `depart` (from 1)
    // on, `aImprimer` of them taken by labels.
    void montrer(const QSizeF& page, const QVector<QRectF>& places, int depart, int aImprimer);

    // The place (from 1) under `point`, in the widget's coordinates; 0 for
    // none.
    int placeA(const QPointF& point) const;

    // Where the place `numero` (from 1) is drawn, in the widget's
    // coordinates.
    QRectF cadrePlace(int numero) const;

    QSize sizeHint() const override;
    // Never squeezed away by a crowded dialog: a page stays big enough to
    // click a place of the smallest starter sheet.
    QSize minimumSizeHint() const override;

signals:
    void departChoisi(int place);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    // The page, scaled to the widget, centred; and mm to the widget's pixels.
    QRectF cadrePage() const;
    qreal echelle() const;

    QSizeF page = QSizeF(210, 297);
    QVector<QRectF> places;
    int depart = 1;
    int aImprimer = 0;
};

#endif
