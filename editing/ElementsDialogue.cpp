/*
 * Adds the stock check boxes, side by side, and the two buttons, one under the other, to a
 * dialog's vertical layout. Each function appends at the end, so the order of the calls is the
 * order on screen.
 */
#include "editing/ElementsDialogue.h"

#include "app/NomsWidgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ElementsDialogue {

// The pointers are outputs: their former values are overwritten, not read. Connecting the widgets
// is left to the caller.
void ajouterCasesStock(QVBoxLayout* disposition, QCheckBox*& caseEpuise, QCheckBox*& caseCommander)
{
    auto* cases = new QHBoxLayout;
    caseEpuise = nomme(new QCheckBox(QStringLiteral("Épuisé")), "caseEpuise");
    cases->addWidget(caseEpuise);
    caseCommander = nomme(new QCheckBox(QStringLiteral("Commander")), "caseCommander");
    cases->addWidget(caseCommander);
    disposition->addLayout(cases);
}

void ajouterBoutons(QVBoxLayout* disposition, QPushButton*& boutonAjouter, QPushButton*& boutonFermer)
{
    boutonAjouter = boutonSansDefaut(QStringLiteral("Ajouter"), "boutonAjouter");
    disposition->addWidget(boutonAjouter);
    boutonFermer = boutonSansDefaut(QStringLiteral("Fermer"), "boutonFermer");
    disposition->addWidget(boutonFermer);
}

} // namespace ElementsDialogue
