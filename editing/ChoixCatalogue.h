#ifndef CHOIXCATALOGUE_H
#define CHOIXCATALOGUE_H

#include <QComboBox>
#include <QSize>
#include <QString>

class QStyleOptionComboBox;
class QTimer;
class RechercheChoix;

// The selector of a catalogue: a QComboBox that never measures its entries,
// and that the user can type into to find one.
//
// Width. A QComboBox asks for the width of its widest entry, measuring the
// text of every entry to find it: with a catalogue of 100,000 flavours that
// was most of the start-up, and a name of a thousand characters made the
// window thousands of pixels wide. This box asks for the width of
// `caracteresMontres` characters "x" (or of its minimum contents length,
// when one is set), whatever its entries, so that neither its size nor its
// cost follows the catalogue; a current entry wider than the field is shown
// cut, ending with "…", and the whole name appears in the box's tooltip.
//
// Finding. A letter typed on the box opens a search field over it, with the
// letter in it, and under it the list of the entries whose text (name or
// brand, for a ModeleCatalogue) contains what is typed, whatever its case
// and accents (FiltreCatalogue). The arrow keys move in the list, Enter or a
// click picks the entry, which becomes the box's current entry as if picked
// from its own list (currentIndexChanged, then activated); Escape, or a click
// elsewhere, closes the search and leaves the current entry as it was. The
// list follows the catalogue while it is open. The texts the search compares
// are made shortly after the box gets the keyboard, so that the first letter
// typed costs no more than the next ones, and go when it loses it.
//
// No Q_OBJECT: it adds no signal, and shows in the widget tree as a QComboBox.
class ChoixCatalogue : public QComboBox
{
public:
    explicit ChoixCatalogue(QWidget* parent = nullptr);
    ~ChoixCatalogue() override;

    // Widest text the box asks room for, in characters "x".
    static constexpr int caracteresMontres = 40;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The current entry's text as the box shows it: whole when it fits in
    // the field, otherwise cut to fit and ending with "…".
    QString texteMontre() const;

    // The search opened by typing, or null while none is open.
    QWidget* recherche() const;

    void showPopup() override;

protected:
    bool event(QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    friend class RechercheChoix;
    QString texteMontre(const QStyleOptionComboBox& option) const;
    // Makes entry `ligne` current, as a pick from the box's own list does.
    void choisir(int ligne);

    RechercheChoix* fenetreRecherche = nullptr;
    QTimer* minuteriePreparation = nullptr;
    static constexpr int delaiPreparation = 300; // ms
};

#endif
