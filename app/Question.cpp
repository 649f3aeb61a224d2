/*
 * Asks a two-button question and reduces the answer to a bool, closing the box counting as "no".
 */
#include "app/Question.h"

#include <QPushButton>

namespace Question {

bool poser(QWidget* parent, const QString& titre, const QString& texte, const Bouton& oui, const Bouton& non,
           bool ouiParDefaut)
{
    QMessageBox question(QMessageBox::Warning, titre, texte, oui.role | non.role, parent);
    // button() finds a button by its role, so the two roles must differ: equal ones would make a
    // single button.
    question.button(oui.role)->setText(oui.texte);
    question.button(non.role)->setText(non.texte);
    question.setDefaultButton(ouiParDefaut ? oui.role : non.role);
    question.setEscapeButton(non.role);
    return question.exec() == oui.role;
}

} // namespace Question
