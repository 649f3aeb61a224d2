#ifndef QUESTION_H
#define QUESTION_H

#include <QMessageBox>
#include <QString>

class QWidget;

// The program's yes-or-no questions: a warning box with two buttons of its
// own words, the "no" one on Escape.
namespace Question {

// A button of the question: its role, and the words on it.
struct Bouton
{
    QMessageBox::StandardButton role;
    QString texte;
};

// Asks `texte` in a warning box titled `titre`, parented to `parent`, with
// `oui` and `non`; Enter presses `oui` when `ouiParDefaut`, `non` otherwise.
// True when the user chose `oui`.
bool poser(QWidget* parent, const QString& titre, const QString& texte, const Bouton& oui, const Bouton& non,
           bool ouiParDefaut);

} // namespace Question

#endif
