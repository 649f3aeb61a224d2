/*
 * Builds the dialog that adds a base and copies its fields into variables owned by the caller. The
 * PG and VG fields drive each other through a pair of connections, so genererCode hands over PG
 * alone. As nothing is written before an accepted "Ajouter", the caller's variables keep their own
 * starting values until then.
 */
#include "editing/FenAddBase.h"

#include "app/MyQSpinBox.h"
#include "app/NomsWidgets.h"
#include "app/SaisieDecimale.h"
#include "editing/ChampStock.h"
#include "editing/ElementsDialogue.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>


FenAddBase::FenAddBase(QString* nom, bool* epuise, bool* commande, int* tauxPG, double* tauxNico,
                       QWidget* parent)
    : QDialog(parent)
    , retourNom(nom)
    , retourEpuise(epuise)
    , retourCommande(commande)
    , retourTauxPG(tauxPG)
    , retourTauxNico(tauxNico)
{
    setObjectName(QStringLiteral("FenAddBase"));
    setWindowTitle(QStringLiteral("Ajout d'une base"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* disposition = new QVBoxLayout;

    auto* formulaire = new QFormLayout;
    // With this name filled in, the form is valid as it opens: pressing "Ajouter" at once hands
    // over "Base", 50 % PG and no nicotine.
    saisieNom = nomme(new QLineEdit(QStringLiteral("Base")), "saisieNom");
    formulaire->addRow(QStringLiteral("Nom : "), saisieNom);
    saisiePG = nomme(new MyQSpinBox, "saisiePG");
    // The default limit of 99 would not do, as a base with 0 % of one part needs 100 % of the
    // other.
    saisiePG->setMaximum(100);
    saisiePG->setValue(50);
    formulaire->addRow(QStringLiteral("Pourcentage de pg dans la base : "), saisiePG);
    saisieVG = nomme(new MyQSpinBox, "saisieVG");
    saisieVG->setMaximum(100);
    saisieVG->setValue(50);
    formulaire->addRow(QStringLiteral("Pourcentage de vg dans la base : "), saisieVG);
    saisieNicotine = nomme(new SaisieDecimale, "saisieNicotine");
    saisieNicotine->setDecimals(1);
    saisieNicotine->setMaximum(100);
    saisieNicotine->setValue(0);
    formulaire->addRow(QStringLiteral("mg/ml de nicotine dans la base : "), saisieNicotine);
    saisieStock = ChampStock::creer("saisieStock");
    saisieSeuil = ChampStock::creer("saisieSeuil");
    ChampStock::ajouterLigne(formulaire, saisieStock, saisieSeuil);
    disposition->addLayout(formulaire);

    ElementsDialogue::ajouterCasesStock(disposition, caseEpuise, caseCommander);
    ElementsDialogue::ajouterBoutons(disposition, boutonAjouter, boutonFermer);

    // The fields above were created without a parent; installing the layout makes the dialog their
    // owner, which deletes them with itself.
    setLayout(disposition);

    connect(boutonAjouter, &QPushButton::clicked, this, &FenAddBase::genererCode);
    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::accept);
    // Linked once both fields hold 50, so the start values stay as they are.
    connect(saisiePG, QOverload<int>::of(&QSpinBox::valueChanged), saisieVG, &MyQSpinBox::valeurChage);
    // The two links do not loop: PG set to 70 brings VG to 30, whose signal asks PG for the 70 it
    // already holds, and a spin box emits valueChanged only when its value differs.
    connect(saisieVG, QOverload<int>::of(&QSpinBox::valueChanged), saisiePG, &MyQSpinBox::valeurChage);
}

void FenAddBase::genererCode()
{
    // Refused before the first write, so the values of the last accepted press stay whole.
    if (saisieNom->text().isEmpty()) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Vous devez entrer un nom pour la base"),
                             QMessageBox::Ok);
        return;
    }
    *retourNom = saisieNom->text();
    *retourTauxPG = saisiePG->value();
    *retourTauxNico = saisieNicotine->value();
    *retourEpuise = caseEpuise->isChecked();
    *retourCommande = caseCommander->isChecked();
    // Null unless setRetourStock was called with an address, in which case the field is not
    // reported.
    if (retourStock)
        *retourStock = ChampStock::valeur(saisieStock);
    if (retourSeuil)
        *retourSeuil = ChampStock::valeur(saisieSeuil);
}

void FenAddBase::setRetourStock(qint64* stock, qint64* seuil)
{
    retourStock = stock;
    retourSeuil = seuil;
}
