#ifndef APERCUPLANCHE_H
#define APERCUPLANCHE_H

#include "planche/DessinPlanche.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>

#include <memory>

// The pages of a sheet of labels as they print, one under the other, as
// wide as the view, on a grey ground. Only the pages in view are drawn, when
// they come into view, at the screen's own density, and kept while they stay
// in view: a sheet of thousands of pages costs what its two or three pages
// on screen cost, to show and at each change. The arrows, Page Up and Page
// Down, Home and End scroll through them once Tab has reached the view.
class ApercuPlanche : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit ApercuPlanche(QWidget* parent = nullptr);
    ~ApercuPlanche() override;

    // Shows `planche` on a paper of `page` mm, from the page in view before;
    // no page when it has no label or cannot be laid out.
    void montrer(const Planche& planche, const QSizeF& page);

    // Lets go of the sheet shown, until the next montrer(): the list it
    // shares with the dialog can then change without being copied.
    void lacher();

    int nombrePages() const;

    // The pages (from 0) drawn since the view was made: each is drawn as it
    // comes into view after a change, and not again while it stays there.
    int pagesDessinees() const { return dessinees; }

    // Where page `page` (from 0) stands in the view, in the viewport's
    // coordinates (partly or wholly out of it when it is not in view).
    QRect cadrePage(int page) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Scrolls until page `page` (from 0) is at the top of the view.
    void allerALaPage(int page);
    QSize taillePage() const;
    int pasVertical() const;
    void mettreEnPlace();
    QImage dessiner(int page);

    std::unique_ptr<DessinPlanche::Tirage> tirage;
    QSizeF papier;
    // The pages drawn that are in view, for the size they were drawn at.
    QHash<int, QImage> rendues;
    QSize tailleRendues;
    int dessinees = 0;
};

#endif
