#ifndef CLAVIER_H
#define CLAVIER_H

#include <initializer_list>

class QApplication;
class QWidget;

// What the keyboard alone needs of a window: Tab goes through its controls
// in the order one reads them, and Enter, as Space, presses the button that
// has the focus.
namespace Clavier {

// Puts `controles` one after the other in the Tab order of their window, in
// the order given; a control left out keeps its place after the one it
// followed.
void ordreDeTabulation(std::initializer_list<QWidget*> controles);

// Gives `vue`, a scrolled view whose style draws nothing when it has the
// focus (the pages of a print preview), a frame in the highlight colour
// while it has it.
void montrerLeFocus(QWidget* vue);

// From now on, Enter or Return presses the push button of `application`
// that has the focus, as Space does, where Qt leaves it to the dialog's
// default button: in the main window, and for the buttons of a dialog that
// are no default so that their focus shows.
void entreeAppuieLeBouton(QApplication& application);

} // namespace Clavier

#endif
