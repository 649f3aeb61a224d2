/*
 * Makes a window usable from the keyboard: it links controls in Tab order, shows which view has
 * the focus, and turns Enter into a button press through an event filter on the whole application.
 * That filter sees events before their target does, so it returns false for whatever it does not
 * handle.
 */
#include "app/Clavier.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace {

class EntreeSurBouton : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::KeyPress)
            return false;
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        // The keypad's Enter arrives with KeypadModifier, so that flag is masked out; Ctrl+Enter
        // or Shift+Enter passes through.
        if ((touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter) || (touche->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* bouton = qobject_cast<QPushButton*>(objet);
        // A default button, or one a dialog makes default while it has the
        // focus, already answers Enter.
        if (!bouton || !bouton->hasFocus() || !bouton->isEnabled() || bouton->autoDefault() || bouton->isDefault())
            return false;
        // Returning true after the click stops the key there, so the dialog's default button does
        // not answer it too.
        bouton->animateClick();
        return true;
    }
};

} // namespace

namespace Clavier {

void ordreDeTabulation(std::initializer_list<QWidget*> controles)
{
    QWidget* precedent = nullptr;
    for (QWidget* controle : controles) {
        if (precedent)
            QWidget::setTabOrder(precedent, controle);
        precedent = controle;
    }
}

void montrerLeFocus(QWidget* vue)
{
    const QString classe = QString::fromLatin1(vue->metaObject()->className());
    // The transparent border has the same 2px width as the focused one, so the content does not
    // shift.
    vue->setStyleSheet(QStringLiteral("%1 { border: 2px solid transparent; } "
                                      "%1:focus { border: 2px solid palette(highlight); }")
                           .arg(classe));
}

void entreeAppuieLeBouton(QApplication& application)
{
    application.installEventFilter(new EntreeSurBouton(&application));
}

} // namespace Clavier
