#ifndef ELEMENTSDIALOGUE_H
#define ELEMENTSDIALOGUE_H

class QCheckBox;
class QPushButton;
class QVBoxLayout;

// The bottom of the three add dialogs, alike in each: the two stock check
// boxes side by side, then "Ajouter" and "Fermer", neither pressed by Enter.
namespace ElementsDialogue {

void ajouterCasesStock(QVBoxLayout* disposition, QCheckBox*& caseEpuise, QCheckBox*& caseCommander);
void ajouterBoutons(QVBoxLayout* disposition, QPushButton*& boutonAjouter, QPushButton*& boutonFermer);

} // namespace ElementsDialogue

#endif
