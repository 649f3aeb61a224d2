#include "app/Accessibilite.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLayoutItem>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

namespace {

// The widget's accessible name; always empty where Qt is built without
// accessibility (the Windows Qt of older builds).
QString nomAccessible(const QWidget* widget)
{
#if QT_CONFIG(accessibility)
    return widget->accessibleName();
#else
    Q_UNUSED(widget)
    return QString();
#endif
}

// The label of the form row whose field holds `widget`, searching
// `disposition` and the layouts within it; `libelleEnCours` is the label of
// the row whose field `disposition` itself is, if any. Null when `widget` is
// not found there, or its row has no label.
QWidget* libelleDeLigne(const QLayout* disposition, const QWidget* widget, QWidget* libelleEnCours)
{
    const auto* formulaire = qobject_cast<const QFormLayout*>(disposition);
    for (int i = 0; i < disposition->count(); ++i) {
        QLayoutItem* element = disposition->itemAt(i);
        QWidget* libelle = libelleEnCours;
        if (formulaire) {
            int rang = -1;
            QFormLayout::ItemRole role = QFormLayout::SpanningRole;
            formulaire->getItemPosition(i, &rang, &role);
            if (role == QFormLayout::LabelRole)
                continue;
            libelle = nullptr;
            if (role == QFormLayout::FieldRole)
                if (QLayoutItem* elementLibelle = formulaire->itemAt(rang, QFormLayout::LabelRole))
                    libelle = elementLibelle->widget();
        }
        if (element->widget() == widget)
            return libelle;
        if (const QLayout* interieure = element->layout())
            if (QWidget* trouve = libelleDeLigne(interieure, widget, libelle))
                return trouve;
    }
    return nullptr;
}

QString texteLibelle(const QWidget* libelle)
{
    const auto* etiquette = qobject_cast<const QLabel*>(libelle);
    return etiquette ? Accessibilite::nomDepuisLibelle(etiquette->text()) : QString();
}

// On Linux, Qt names a combo box after its current entry, as GTK does, and
// assistive technology learns what the box is for from the label that names
// it as its buddy. A box named by hand, with no such label beside it, gets
// one, hidden, holding its name.
void libellerBoiteCombinee(QComboBox* boite)
{
#ifdef Q_OS_UNIX
    QWidget* parent = boite->parentWidget();
    const QString nom = nomAccessible(boite);
    if (!parent || nom.isEmpty())
        return;
    for (const QObject* enfant : parent->children()) {
        const auto* etiquette = qobject_cast<const QLabel*>(enfant);
        if (etiquette && etiquette->buddy() == boite)
            return;
    }
    auto* libelle = new QLabel(nom, parent);
    libelle->setObjectName(boite->objectName() + QStringLiteral("Libelle"));
    libelle->setBuddy(boite);
    libelle->hide();
#else
    Q_UNUSED(boite)
#endif
}

// Gives `widget` the name nomLu finds, unless it has one.
void nommerSelonLibelle(QWidget* widget)
{
    if (nomAccessible(widget).isEmpty())
        Accessibilite::nommer(widget, Accessibilite::nomLu(widget));
    if (auto* boite = qobject_cast<QComboBox*>(widget))
        libellerBoiteCombinee(boite);
}

// Names each control as it shows; a window, with all its controls.
class NommageAffichage : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Show && objet->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(objet);
            if (widget->isWindow())
                Accessibilite::nommerControles(widget);
            else
                nommerSelonLibelle(widget);
        }
        return false;
    }
};

} // namespace

namespace Accessibilite {

QString nomDepuisLibelle(const QString& libelle)
{
    QString nom;
    nom.reserve(libelle.size());
    for (int i = 0; i < libelle.size(); ++i) {
        if (libelle.at(i) == QLatin1Char('&') && i + 1 < libelle.size())
            ++i;
        nom += libelle.at(i);
    }
    int fin = nom.size();
    while (fin > 0 && (nom.at(fin - 1).isSpace() || nom.at(fin - 1) == QLatin1Char(':')))
        --fin;
    nom.truncate(fin);
    return nom.trimmed();
}

QString nomLu(const QWidget* widget)
{
    if (widget->isWindow()) {
        const Qt::WindowType type = widget->windowType();
        if ((type == Qt::Window || type == Qt::Dialog) && widget->windowTitle().isEmpty())
            return QApplication::applicationDisplayName();
        return QString();
    }
    if (qobject_cast<const QLabel*>(widget) || widget->focusPolicy() == Qt::NoFocus)
        return QString();
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return QString();
    // A part of a control is the control: the field of an editable combo
    // box, the viewport of a scrolled view.
    const auto* boite = qobject_cast<const QComboBox*>(parent);
    const auto* zone = qobject_cast<const QAbstractScrollArea*>(parent);
    if ((boite && static_cast<const QWidget*>(boite->lineEdit()) == widget) || (zone && zone->viewport() == widget))
        return nomAccessible(parent).isEmpty() ? nomLu(parent) : nomAccessible(parent);
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(widget)) {
        if (!bouton->text().isEmpty())
            return QString();
        if (!bouton->toolTip().trimmed().isEmpty())
            return bouton->toolTip().trimmed();
    }
    if (const QLayout* disposition = parent->layout()) {
        const QString nom = texteLibelle(libelleDeLigne(disposition, widget, nullptr));
        if (!nom.isEmpty())
            return nom;
    }
    bool seulControle = true;
    for (const QObject* enfant : parent->children()) {
        const auto* etiquette = qobject_cast<const QLabel*>(enfant);
        if (etiquette && etiquette->buddy() == widget)
            return texteLibelle(etiquette);
        const auto* autre = qobject_cast<const QWidget*>(enfant);
        if (autre && autre != widget && !autre->isWindow() && autre->focusPolicy() != Qt::NoFocus)
            seulControle = false;
    }
    // The one control of a widget that takes no focus itself, and is named:
    // a compound widget (a print preview and its view).
    if (seulControle && !parent->isWindow() && parent->focusPolicy() == Qt::NoFocus)
        return nomAccessible(parent);
    return QString();
}

void nommer(QWidget* widget, const QString& nom)
{
#if QT_CONFIG(accessibility)
    if (!nom.isEmpty())
        widget->setAccessibleName(nom);
#else
    Q_UNUSED(widget)
    Q_UNUSED(nom)
#endif
}

void decrire(QWidget* widget, const QString& description)
{
#if QT_CONFIG(accessibility)
    if (description != widget->accessibleDescription())
        widget->setAccessibleDescription(description);
#else
    Q_UNUSED(widget)
    Q_UNUSED(description)
#endif
}

void nommerControles(QWidget* racine)
{
    nommerSelonLibelle(racine);
    for (QWidget* widget : racine->findChildren<QWidget*>())
        nommerSelonLibelle(widget);
}

void nommerAChaqueAffichage(QApplication& application)
{
    application.installEventFilter(new NommageAffichage(&application));
}

} // namespace Accessibilite
