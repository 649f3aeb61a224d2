#include "editing/ChoixCatalogue.h"

#include "app/Accessibilite.h"
#include "catalogue/RechercheCatalogue.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtMath>

// The search of a selector: a popup window laid over the box, with the text
// typed at the top and the entries found under it.
class RechercheChoix : public QFrame
{
public:
    explicit RechercheChoix(ChoixCatalogue* choix)
        : QFrame(choix, Qt::Popup)
        , choix(choix)
    {
        setObjectName(QStringLiteral("recherche"));
        setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        auto* disposition = new QVBoxLayout(this);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->setSpacing(0);

        champRecherche = new QLineEdit;
        champRecherche->setObjectName(QStringLiteral("champRecherche"));
        champRecherche->installEventFilter(this);
        Accessibilite::nommer(champRecherche, QStringLiteral("Rechercher dans la liste"));
        disposition->addWidget(champRecherche);

        filtre = new FiltreCatalogue(this);
        listeRecherche = new QListView;
        listeRecherche->setObjectName(QStringLiteral("listeRecherche"));
        listeRecherche->setUniformItemSizes(true);
        listeRecherche->setFocusPolicy(Qt::NoFocus);
        listeRecherche->setEditTriggers(QAbstractItemView::NoEditTriggers);
        listeRecherche->setModel(filtre);
        Accessibilite::nommer(listeRecherche, QStringLiteral("Entrées trouvées"));
        disposition->addWidget(listeRecherche);

        texteAucune = new QLabel(QStringLiteral("Aucune entrée ne contient ce texte."));
        texteAucune->setObjectName(QStringLiteral("texteAucune"));
        texteAucune->setContentsMargins(4, 4, 4, 4);
        disposition->addWidget(texteAucune);

        connect(champRecherche, &QLineEdit::textEdited, filtre, &FiltreCatalogue::chercher);
        connect(listeRecherche, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& index) { choisir(index.row()); });
        // Every search, and every change of the catalogue, resets the filter:
        // the list is laid out once for each.
        connect(filtre, &QAbstractItemModel::modelReset, this, [this] { suivreTrouvees(); });
    }

    void ouvrir(const QString& debut)
    {
        if (filtre->source() != choix->model())
            filtre->setSource(choix->model());
        champRecherche->setText(debut);
        filtre->chercher(debut);
        setFixedWidth(qMax(choix->width(), choix->sizeHint().width()));
        champRecherche->setFixedHeight(choix->height());
        move(choix->mapToGlobal(QPoint(0, 0)));
        show();
        champRecherche->setFocus(Qt::PopupFocusReason);
        activateWindow();
    }

    QLineEdit* champ() const { return champRecherche; }

    // The texts compared, made before the first letter is typed.
    void preparer()
    {
        if (filtre->source() != choix->model())
            filtre->setSource(choix->model());
        filtre->preparer();
    }

    // The texts compared go, with what was found.
    void liberer() { filtre->setSource(nullptr); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet != champRecherche || evenement->type() != QEvent::KeyPress)
            return QFrame::eventFilter(objet, evenement);
        auto* touche = static_cast<QKeyEvent*>(evenement);
        switch (touche->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            deplacer(touche->key());
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (listeRecherche->currentIndex().isValid())
                choisir(listeRecherche->currentIndex().row());
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default:
            return QFrame::eventFilter(objet, evenement);
        }
    }

    void hideEvent(QHideEvent* evenement) override
    {
        // Nothing is looked for while the search is closed: a change of the
        // catalogue costs nothing then.
        filtre->chercher(QString());
        QFrame::hideEvent(evenement);
    }

private:
    // The first entry found is the one Enter picks; the list shows up to
    // `lignesMontrees` of them, or a line saying that none was found.
    void suivreTrouvees()
    {
        const int trouvees = filtre->rowCount();
        listeRecherche->setVisible(trouvees > 0);
        texteAucune->setVisible(trouvees == 0);
        if (trouvees > 0) {
            listeRecherche->setCurrentIndex(filtre->index(0));
            const int hauteurLigne = qMax(listeRecherche->sizeHintForRow(0), 1);
            const int lignes = qMin(trouvees, lignesMontrees);
            listeRecherche->setFixedHeight(lignes * hauteurLigne + 2 * listeRecherche->frameWidth());
        }
        adjustSize();
    }

    void deplacer(int touche)
    {
        const int trouvees = filtre->rowCount();
        if (trouvees == 0)
            return;
        int ligne = listeRecherche->currentIndex().isValid() ? listeRecherche->currentIndex().row() : 0;
        switch (touche) {
        case Qt::Key_Up: --ligne; break;
        case Qt::Key_Down: ++ligne; break;
        case Qt::Key_PageUp: ligne -= lignesMontrees - 1; break;
        default: ligne += lignesMontrees - 1; break;
        }
        ligne = qBound(0, ligne, trouvees - 1);
        listeRecherche->setCurrentIndex(filtre->index(ligne));
        listeRecherche->scrollTo(filtre->index(ligne));
    }

    void choisir(int ligneTrouvee)
    {
        const int ligne = filtre->ligneSource(ligneTrouvee);
        close();
        if (ligne >= 0)
            choix->choisir(ligne);
    }

    static constexpr int lignesMontrees = 10;
    ChoixCatalogue* choix;
    QLineEdit* champRecherche;
    QListView* listeRecherche;
    QLabel* texteAucune;
    FiltreCatalogue* filtre;
};

ChoixCatalogue::ChoixCatalogue(QWidget* parent)
    : QComboBox(parent)
{
}

ChoixCatalogue::~ChoixCatalogue() = default;

QWidget* ChoixCatalogue::recherche() const
{
    return fenetreRecherche && fenetreRecherche->isVisible() ? fenetreRecherche : nullptr;
}

QSize ChoixCatalogue::sizeHint() const
{
    // As QComboBox sizes itself around the text it must show: the style
    // adds the frame and the arrow to the text's width and height.
    const QFontMetrics mesures = fontMetrics();
    int largeurTexte = caracteresMontres * mesures.horizontalAdvance(QLatin1Char('x'));
    largeurTexte = qMax(largeurTexte, minimumContentsLength() * mesures.horizontalAdvance(QLatin1Char('X')));
    const int hauteurTexte = qMax(qCeil(QFontMetricsF(mesures).height()), 14) + 2;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(largeurTexte, hauteurTexte), this);
}

QSize ChoixCatalogue::minimumSizeHint() const
{
    return sizeHint();
}

QString ChoixCatalogue::texteMontre() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return texteMontre(option);
}

QString ChoixCatalogue::texteMontre(const QStyleOptionComboBox& option) const
{
    // The line edit of an editable box scrolls its own text.
    if (isEditable())
        return option.currentText;
    // The style draws the text in the edit field less a pixel on each side,
    // after the icon if there is one.
    const QRect champ = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    int largeur = champ.width() - 2;
    if (!option.currentIcon.isNull())
        largeur -= option.iconSize.width() + 4;
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, qMax(largeur, 0));
}

bool ChoixCatalogue::event(QEvent* evenement)
{
    // A name shown cut is shown whole in the tooltip, unless the box was
    // given a tooltip of its own.
    if (evenement->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString texte = currentText();
        if (texteMontre() != texte) {
            QToolTip::showText(static_cast<QHelpEvent*>(evenement)->globalPos(), texte, this);
            return true;
        }
    }
    return QComboBox::event(evenement);
}

void ChoixCatalogue::keyPressEvent(QKeyEvent* evenement)
{
    // Keys that reach the box while its search is open belong to the search.
    if (recherche()) {
        QApplication::sendEvent(fenetreRecherche->champ(), evenement);
        return;
    }
    const QString texte = evenement->text();
    const bool raccourci = evenement->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Space keeps opening the box's own list, as in any QComboBox.
    if (isEditable() || raccourci || texte.isEmpty() || !texte.at(0).isPrint() || texte.at(0).isSpace()) {
        QComboBox::keyPressEvent(evenement);
        return;
    }
    if (!fenetreRecherche)
        fenetreRecherche = new RechercheChoix(this);
    fenetreRecherche->ouvrir(texte);
    evenement->accept();
}

void ChoixCatalogue::focusInEvent(QFocusEvent* evenement)
{
    QComboBox::focusInEvent(evenement);
    // A box that has the keyboard may be typed into: what its search
    // compares (some 40 ms for 100,000 flavours) is made a moment after it
    // got it, rather than at the first letter; the moment lets the window
    // show first when the box gets the keyboard as the window opens.
    if (isEditable() || recherche())
        return;
    if (!fenetreRecherche)
        fenetreRecherche = new RechercheChoix(this);
    if (!minuteriePreparation) {
        minuteriePreparation = new QTimer(this);
        minuteriePreparation->setSingleShot(true);
        minuteriePreparation->setInterval(delaiPreparation);
        connect(minuteriePreparation, &QTimer::timeout, this, [this] {
            if (hasFocus())
                fenetreRecherche->preparer();
        });
    }
    minuteriePreparation->start();
}

void ChoixCatalogue::focusOutEvent(QFocusEvent* evenement)
{
    // The search's own field takes the keyboard while it is open.
    if (fenetreRecherche && !recherche() && evenement->reason() != Qt::PopupFocusReason) {
        minuteriePreparation->stop();
        fenetreRecherche->liberer();
    }
    QComboBox::focusOutEvent(evenement);
}

void ChoixCatalogue::choisir(int ligne)
{
    setCurrentIndex(ligne);
    emit activated(ligne);
    emit textActivated(itemText(ligne));
}

void ChoixCatalogue::showPopup()
{
    // Rows of one height: the list lays out 100,000 entries without asking
    // each its size.
    if (auto* liste = qobject_cast<QListView*>(view()))
        liste->setUniformItemSizes(true);
    QComboBox::showPopup();
}

void ChoixCatalogue::paintEvent(QPaintEvent*)
{
    // QComboBox's painting, with the current text cut to the field.
    QStylePainter peintre(this);
    peintre.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    peintre.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    option.currentText = texteMontre(option);
    peintre.drawControl(QStyle::CE_ComboBoxLabel, option);
}
