/*
 * Shows a sheet's pages in a scrolling column, painted by the same DessinPlanche::Tirage that
 * serves for printing. montrer() builds the Tirage and sets the scroll range; paintEvent() then
 * finds the pages in view from the scroll bar's value and draws those it does not hold yet. Page
 * size and step are worked out afresh from the view's width, so whatever changes the width or the
 * paper must go through mettreEnPlace().
 */
#include "planche/ApercuPlanche.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <limits>

namespace {

// Around and between the pages, in the view's pixels.
constexpr int marge = 10;
constexpr int ecart = 10;
const QColor couleurFond(0x80, 0x80, 0x80);
const QColor couleurBord(0x40, 0x40, 0x40);

} // namespace

ApercuPlanche::ApercuPlanche(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Kept on because the pages' height follows the view's width: a bar that came and went would
    // change the very height that called for it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // paintEvent() fills the whole viewport itself.
    viewport()->setAutoFillBackground(false);
}

ApercuPlanche::~ApercuPlanche() = default;

void ApercuPlanche::montrer(const Planche& planche, const QSizeF& page)
{
    tirage = std::make_unique<DessinPlanche::Tirage>(planche, page);
    papier = page;
    // Another sheet on the same paper has pages of the same size, so the size test in paintEvent()
    // would not drop the old images.
    rendues.clear();
    mettreEnPlace();
    viewport()->update();
}

void ApercuPlanche::lacher()
{
    // The scroll range and value are left alone, so the next montrer() finds the view where it
    // was. A repaint in between shows the grey ground only.
    tirage.reset();
    rendues.clear();
}

int ApercuPlanche::nombrePages() const
{
    return tirage ? tirage->nombrePages() : 0;
}

QSize ApercuPlanche::sizeHint() const
{
    return QSize(360, 480);
}

// As wide as the view, with the paper's proportions.
QSize ApercuPlanche::taillePage() const
{
    // Also keeps the division below from meeting a zero width.
    if (papier.isEmpty())
        return QSize();
    // A view 380 pixels wide gives pages of 360, and A4 paper then a height of 360 * 297 / 210,
    // rounded to 509.
    const int largeur = qMax(1, viewport()->width() - 2 * marge);
    return QSize(largeur, qMax(1, qRound(largeur * papier.height() / papier.width())));
}

int ApercuPlanche::pasVertical() const
{
    return taillePage().height() + ecart;
}

QRect ApercuPlanche::cadrePage(int page) const
{
    return QRect(QPoint(marge, marge + page * pasVertical() - verticalScrollBar()->value()), taillePage());
}

void ApercuPlanche::allerALaPage(int page)
{
    verticalScrollBar()->setValue(page * pasVertical());
}

void ApercuPlanche::mettreEnPlace()
{
    const int pages = nombrePages();
    // Three pages of 509 pixels, 519 with the gap, take 20 + 3 * 519 - 10 = 1567 pixels; a view
    // 480 high then scrolls up to 1087. The sum is made in 64 bits because thousands of pages can
    // pass what an int holds, and is bounded before the cast.
    const qint64 hauteur = pages > 0 ? 2 * marge + qint64(pages) * pasVertical() - ecart : 0;
    const int maximum = int(qBound<qint64>(0, hauteur - viewport()->height(), std::numeric_limits<int>::max()));
    verticalScrollBar()->setRange(0, maximum);
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(qMax(1, pasVertical() / 20));
}

void ApercuPlanche::resizeEvent(QResizeEvent* evenement)
{
    // The page at the top of the view stays there.
    const int pas = pasVertical();
    const int enHaut = pas > 0 ? verticalScrollBar()->value() / pas : 0;
    QAbstractScrollArea::resizeEvent(evenement);
    mettreEnPlace();
    // A change of height alone keeps the images. tailleRendues is brought up to date by the next
    // paintEvent().
    if (taillePage() != tailleRendues)
        rendues.clear();
    allerALaPage(enHaut);
}

void ApercuPlanche::scrollContentsBy(int, int)
{
    // Places are computed from the scroll bar's value at paint time, so a repaint is enough, and
    // pages still in view come from rendues.
    viewport()->update();
}

void ApercuPlanche::keyPressEvent(QKeyEvent* evenement)
{
    // The base class handles the arrows and the Page keys, but not Home and End.
    if (evenement->key() == Qt::Key_Home)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    else if (evenement->key() == Qt::Key_End)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    else
        QAbstractScrollArea::keyPressEvent(evenement);
}

// The page at the view's density, drawn as a printer at that resolution
// would draw it: its fonts in points come out at their size on the paper.
QImage ApercuPlanche::dessiner(int page)
{
    const qreal densite = devicePixelRatioF();
    const QSize pixels = taillePage() * densite;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    const qreal pixelsParMm = pixels.width() / papier.width();
    // Set before the painter opens, since it takes the size of fonts in points from the image's
    // resolution.
    image.setDotsPerMeterX(qRound(pixelsParMm * 1000));
    image.setDotsPerMeterY(qRound(pixelsParMm * 1000));
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        // One scale for each axis, because width and height were rounded separately; the empty
        // origin puts the paper's corner at the image's corner.
        tirage->peindrePage(peintre, page, DessinPlanche::Repere{pixelsParMm, pixels.height() / papier.height(), {}});
    }
    // Only after painting: set earlier, the painter would apply the ratio on top of a scale
    // already in device pixels.
    image.setDevicePixelRatio(densite);
    ++dessinees;
    return image;
}

void ApercuPlanche::paintEvent(QPaintEvent*)
{
    QPainter peintre(viewport());
    peintre.fillRect(viewport()->rect(), couleurFond);
    const int pages = nombrePages();
    if (pages == 0 || taillePage().isEmpty())
        return;
    if (taillePage() != tailleRendues) {
        rendues.clear();
        tailleRendues = taillePage();
    }

    const int pas = pasVertical();
    const int haut = verticalScrollBar()->value();
    // With a step of 519, a scroll of 600 starts at (600 - 10) / 519 = page 1.
    const int premiere = qBound(0, (haut - marge) / pas, pages - 1);
    QHash<int, QImage> enVue;
    for (int page = premiere; page < pages; ++page) {
        const QRect cadre = cadrePage(page);
        if (cadre.top() >= viewport()->height())
            break;
        // The first page can lie just above the view when its top falls in a gap: at a scroll of
        // 525, page 0 is chosen but ends at -7.
        if (cadre.bottom() < 0)
            continue;
        QImage image = rendues.value(page);
        if (image.isNull())
            image = dessiner(page);
        peintre.setPen(couleurBord);
        // One pixel wider on the left and top, which puts the outline just outside the page on its
        // four sides.
        peintre.drawRect(cadre.adjusted(-1, -1, 0, 0));
        peintre.drawImage(cadre.topLeft(), image);
        enVue.insert(page, image);
    }
    // Only the pages in view are kept.
    rendues = enVue;
}
