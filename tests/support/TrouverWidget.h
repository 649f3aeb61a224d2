#ifndef TROUVERWIDGET_H
#define TROUVERWIDGET_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <stdexcept>

// Finds a child widget by its object name; a missing or mistyped widget stops
// the test with the name in the message.
template <typename Widget>
Widget* trouver(const QObject* parent, const char* nom)
{
    auto* widget = parent->findChild<Widget*>(QLatin1String(nom));
    if (!widget)
        qFatal("widget introuvable ou d'un autre type : %s", nom);
    return widget;
}

#endif
