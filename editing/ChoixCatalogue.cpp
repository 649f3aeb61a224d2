#include "editing/ChoixCatalogue.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

bool ChoixCatalogue::Reglages::memeOubli(const Reglages& autre) const
{
    return politique == autre.politique && tailleIcones == autre.tailleIcones;
}

bool ChoixCatalogue::Reglages::operator==(const Reglages& autre) const
{
    return memeOubli(autre) && longueurMinimale == autre.longueurMinimale
           && texteIndicatif == autre.texteIndicatif && modifiable == autre.modifiable
           && modele == autre.modele;
}

ChoixCatalogue::ChoixCatalogue(QWidget* parent)
    : QComboBox(parent)
{
    suivreModele();
}

ChoixCatalogue::Reglages ChoixCatalogue::reglagesActuels() const
{
    return {sizeAdjustPolicy(), iconSize(), minimumContentsLength(), placeholderText(), isEditable(), model()};
}

void ChoixCatalogue::suivreModele() const
{
    QAbstractItemModel* modele = model();
    if (modeleSuivi == modele)
        return;
    // Called from the const size hints when the model was replaced: the
    // connections belong to the box, not to the measure.
    auto* boite = const_cast<ChoixCatalogue*>(this);
    if (modeleSuivi)
        modeleSuivi->disconnect(boite);
    modeleSuivi = modele;
    const auto changement = [this] { entreesChangees(); };
    connect(modele, &QAbstractItemModel::rowsInserted, boite, changement);
    connect(modele, &QAbstractItemModel::rowsRemoved, boite, changement);
    connect(modele, &QAbstractItemModel::rowsMoved, boite, changement);
    connect(modele, &QAbstractItemModel::dataChanged, boite, changement);
    connect(modele, &QAbstractItemModel::modelReset, boite, changement);
    connect(modele, &QAbstractItemModel::layoutChanged, boite, changement);
    entreesChangeesDepuisMesure = true;
}

void ChoixCatalogue::entreesChangees() const
{
    entreesChangeesDepuisMesure = true;
    if (sizeAdjustPolicy() == AdjustToContents)
        detenteur = Detenteur::Personne;
}

bool ChoixCatalogue::indicationAJour() const
{
    return detenteur != Detenteur::Personne && !entreesChangeesDepuisMesure
           && reglagesIndication == reglagesActuels();
}

QSize ChoixCatalogue::sizeHint() const
{
    suivreModele();
    const Reglages reglages = reglagesActuels();
    if (!reglages.memeOubli(reglagesIndication))
        detenteur = Detenteur::Personne;
    if (detenteur == Detenteur::QComboBoxOublieMemeMesure)
        detenteur = indicationAJour() ? Detenteur::Boite : Detenteur::Personne;
    if (detenteur == Detenteur::Boite)
        return borner(indication);

    const QSize mesure = QComboBox::sizeHint();
    if (detenteur == Detenteur::Personne) {
        indication = mesure;
        reglagesIndication = reglages;
        entreesChangeesDepuisMesure = false;
        detenteur = Detenteur::QComboBox;
    }
    return borner(mesure);
}

QSize ChoixCatalogue::minimumSizeHint() const
{
    // QComboBox measures its minimum size hint once, as it measures its size
    // hint while no minimum contents length is set.
    if (!indicationMinimale.isValid()) {
        suivreModele();
        if (minimumContentsLength() == 0 && indicationAJour())
            indicationMinimale = indication;
        else
            indicationMinimale = QComboBox::minimumSizeHint();
    }
    return borner(indicationMinimale);
}

QSize ChoixCatalogue::borner(QSize taille) const
{
    // As QComboBox sizes itself around its text: the style adds the frame
    // and the arrow to the text's width.
    const QFontMetrics mesures = fontMetrics();
    int largeurTexte = caracteresMontres * mesures.horizontalAdvance(QLatin1Char('x'));
    largeurTexte = qMax(largeurTexte, minimumContentsLength() * mesures.horizontalAdvance(QLatin1Char('X')));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize contenu(largeurTexte, taille.height());
    const int largeurMaximale = style()->sizeFromContents(QStyle::CT_ComboBox, &option, contenu, this).width();
    taille.setWidth(qMin(taille.width(), largeurMaximale));
    return taille;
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

void ChoixCatalogue::changeEvent(QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::StyleChange:
        indicationMinimale = QSize();
        Q_FALLTHROUGH();
    case QEvent::FontChange:
    case QEvent::MacSizeChange:
        detenteur = Detenteur::Personne;
        break;
    default:
        break;
    }
    QComboBox::changeEvent(evenement);
}

void ChoixCatalogue::showEvent(QShowEvent* evenement)
{
    if (!montre && sizeAdjustPolicy() == AdjustToContentsOnFirstShow && detenteur == Detenteur::QComboBox)
        detenteur = Detenteur::QComboBoxOublieMemeMesure;
    montre = true;
    QComboBox::showEvent(evenement);
}
