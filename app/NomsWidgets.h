#ifndef NOMSWIDGETS_H
#define NOMSWIDGETS_H

#include <QLatin1String>
#include <QPushButton>
#include <QString>

// Gives a widget its member name, so that it can be found by name.
template <typename Widget>
Widget* nomme(Widget* widget, const char* nom)
{
    widget->setObjectName(QLatin1String(nom));
    return widget;
}

// A named push button that Enter in a field of its dialog never presses.
inline QPushButton* boutonSansDefaut(const QString& texte, const char* nom)
{
    auto* bouton = nomme(new QPushButton(texte), nom);
    bouton->setAutoDefault(false);
    bouton->setDefault(false);
    return bouton;
}

#endif
