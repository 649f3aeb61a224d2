/*
 * Builds the dialog that adds an additive and copies its fields into variables owned by the
 * caller. The constructor stores the addresses and lays out the form; nothing is written through
 * them until genererCode accepts a press of "Ajouter". The stock and threshold addresses come
 * separately, through setRetourStock, which has to run before that press for them to be filled.
 */
#include "editing/FenAddAlcool.h"

#include "app/NomsWidgets.h"
#include "app/SaisieDecimale.h"
#include "editing/ChampStock.h"
#include "editing/ElementsDialogue.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>


FenAddAlcool::FenAddAlcool(QString* nom, float* pourcentage, bool* epuise, bool* commande,
                           QWidget* parent)
    : QDialog(parent)
    , retourNom(nom)
    , retourPourcentage(pourcentage)
    , retourEpuise(epuise)
    , retourCommande(commande)
{
    setObjectName(QStringLiteral("FenAddAlcool"));
    setWindowTitle(QStringLiteral("Ajout d'un additif"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* disposition = new QVBoxLayout;

    auto* formulaire = new QFormLayout;
    saisieNom = nomme(new QLineEdit, "saisieNom");
    formulaire->addRow(QStringLiteral("Nom : "), saisieNom);
    saisiePourcentage = nomme(new SaisieDecimale, "saisiePourcentage");
    saisiePourcentage->setDecimals(1);
    saisiePourcentage->setSingleStep(0.1);
    saisiePourcentage->setValue(0.0);
    formulaire->addRow(QStringLiteral("Pourcentage d'additif du eliquide : "), saisiePourcentage);
    saisieStock = ChampStock::creer("saisieStock");
    saisieSeuil = ChampStock::creer("saisieSeuil");
    ChampStock::ajouterLigne(formulaire, saisieStock, saisieSeuil);
    disposition->addLayout(formulaire);

    // Both calls fill member pointers passed by reference, null until then, so the connections
    // below have to come after them.
    ElementsDialogue::ajouterCasesStock(disposition, caseEpuise, caseCommander);
    ElementsDialogue::ajouterBoutons(disposition, boutonAjouter, boutonFermer);

    setLayout(disposition);

    connect(boutonAjouter, &QPushButton::clicked, this, &FenAddAlcool::genererCode);
    // Closing accepts the dialog whether or not anything was added, so its result code does not
    // tell the caller; a non-empty name does.
    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::accept);
}

void FenAddAlcool::genererCode()
{
    // The check precedes the first write, so a refused press leaves the caller with the values of
    // the last accepted one.
    if (saisieNom->text().isEmpty()) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Vous devez entrer un nom d'additif"),
                             QMessageBox::Ok);
        return;
    }
    // No check on the percentage: an additive at 0 % is accepted.
    *retourNom = saisieNom->text();
    *retourPourcentage = static_cast<float>(saisiePourcentage->value());
    *retourEpuise = caseEpuise->isChecked();
    *retourCommande = caseCommander->isChecked();
    if (retourStock)
        *retourStock = ChampStock::valeur(saisieStock);
    if (retourSeuil)
        *retourSeuil = ChampStock::valeur(saisieSeuil);
}

// Only the addresses are kept, so the variables must still exist at each later "Ajouter"; either
// may be null.
void FenAddAlcool::setRetourStock(qint64* stock, qint64* seuil)
{
    retourStock = stock;
    retourSeuil = seuil;
}
