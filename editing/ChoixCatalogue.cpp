#include "editing/ChoixCatalogue.h"

#include <QAbstractItemModel>
#include <QEvent>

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
        return indication;

    const QSize mesure = QComboBox::sizeHint();
    if (detenteur == Detenteur::Personne) {
        indication = mesure;
        reglagesIndication = reglages;
        entreesChangeesDepuisMesure = false;
        detenteur = Detenteur::QComboBox;
    }
    return mesure;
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
    return indicationMinimale;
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
