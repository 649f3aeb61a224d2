#ifndef CHOIXCATALOGUE_H
#define CHOIXCATALOGUE_H

#include <QComboBox>
#include <QPointer>
#include <QSize>
#include <QString>

class QAbstractItemModel;
class QStyleOptionComboBox;

// The selector of a catalogue: a QComboBox whose width a long name cannot
// stretch, and that measures its entries once where QComboBox would measure
// them again for the same result.
//
// Width. A QComboBox asks for the width of its widest entry, so a name of a
// thousand characters made the window thousands of pixels wide. This box
// asks for at most the width of `caracteresMontres` characters "x" (or of
// its minimum contents length, when one is set), whatever its entries; a
// current entry wider than the field is shown cut, ending with "…", and the
// whole name appears in the box's tooltip. The list that opens stays
// QComboBox's own.
//
// To size itself to its entries, a QComboBox measures the text of every entry,
// and on the way to its first show it does so three times: for the minimum
// size hint, for the size hint, and for the size hint again because its first
// show event forgets it. With thousands of flavours that was most of the
// start-up. This box answers both hints from one measure when nothing they
// depend on changed in between, and otherwise lets QComboBox answer, so that
// the values are always those of a QComboBox, bounded in width as above
// (Qt 5.15: the size hint is forgotten on a font or style change, on a new
// icon size or size policy, at every change of the entries when the policy
// adjusts to the contents, and at the first show when it adjusts on first
// show; the minimum size hint is kept from its first measure until the style
// changes).
//
// No Q_OBJECT: it adds no signal, and shows in the widget tree as a QComboBox.
class ChoixCatalogue : public QComboBox
{
public:
    explicit ChoixCatalogue(QWidget* parent = nullptr);

    // Widest text the box asks room for, in characters "x".
    static const int caracteresMontres = 40;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The current entry's text as the box shows it: whole when it fits in
    // the field, otherwise cut to fit and ending with "…".
    QString texteMontre() const;

protected:
    bool event(QEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

private:
    // `taille` no wider than the width allowed to the box.
    QSize borner(QSize taille) const;
    QString texteMontre(const QStyleOptionComboBox& option) const;

    // Everything besides the entries and the font and style that the measure
    // depends on.
    struct Reglages {
        SizeAdjustPolicy politique = AdjustToContentsOnFirstShow;
        QSize tailleIcones;
        int longueurMinimale = 0;
        QString texteIndicatif;
        bool modifiable = false;
        const QAbstractItemModel* modele = nullptr;
        // The settings whose change makes QComboBox forget its size hint.
        bool memeOubli(const Reglages& autre) const;
        bool operator==(const Reglages& autre) const;
    };
    Reglages reglagesActuels() const;

    // Follows the entries of the current model.
    void suivreModele() const;
    void entreesChangees() const;

    // True when `indication` is what QComboBox would measure now.
    bool indicationAJour() const;

    // Who holds the size hint. QComboBox forgets it at its first show and
    // would measure it again at the next question: when nothing it depends on
    // changed, the box answers the same value instead and holds it from then
    // on, as QComboBox would.
    enum class Detenteur { Personne, QComboBox, QComboBoxOublieMemeMesure, Boite };

    // Last size hint QComboBox measured, with the settings of that measure.
    mutable QSize indication;
    mutable Reglages reglagesIndication;
    mutable Detenteur detenteur = Detenteur::Personne;
    mutable bool entreesChangeesDepuisMesure = true;
    mutable QSize indicationMinimale;
    mutable QPointer<QAbstractItemModel> modeleSuivi;
    bool montre = false;
};

#endif
