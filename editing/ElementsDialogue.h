#ifndef ELEMENTSDIALOGUE_H
#define ELEMENTSDIALOGUE_H

#include <QLatin1String>
#include <QPushButton>
#include <QString>

// Small pieces shared by the add dialogs.
namespace ElementsDialogue {

// Gives a widget its member name, so that it can be found by name.
template <typename Widget>
Widget* nomme(Widget* widget, const char* nom)
{
    widget->setObjectName(QLatin1String(nom));
    return widget;
}

// A push button that Enter in a field never presses.
inline QPushButton* bouton(const QString& texte, const char* nom)
{
    auto* cree = nomme(new QPushButton(texte), nom);
    cree->setAutoDefault(false);
    cree->setDefault(false);
    return cree;
}

} // namespace ElementsDialogue

#endif
