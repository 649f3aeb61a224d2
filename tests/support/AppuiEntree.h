#ifndef APPUIENTREE_H
#define APPUIENTREE_H

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

#include <functional>

// What a message box showed: its texts, its buttons and the one Enter presses.
struct BoiteVue
{
    QString titre;
    QString texte;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList boutons;
    QString parDefaut;
    bool fermeeParEntree = false;
};

// An action for RepondeurDialogues::attendreDialogue: notes in `vue` what
// the message box shows and answers it with the Enter key, as a user in a
// hurry does, so that its default button is what the test sees pressed.
inline std::function<void(QWidget*)> appuyerSurEntree(BoiteVue* vue)
{
    return [vue](QWidget* dialogue) {
        auto* boite = qobject_cast<QMessageBox*>(dialogue);
        if (!boite) {
            vue->titre = QStringLiteral("<pas une boîte : %1>").arg(dialogue->windowTitle());
            dialogue->close();
            return;
        }
        vue->titre = boite->windowTitle();
        vue->texte = boite->text();
        vue->icone = boite->icon();
        for (QAbstractButton* bouton : boite->buttons())
            vue->boutons << bouton->text();
        vue->boutons.sort();
        vue->parDefaut = boite->defaultButton() ? boite->defaultButton()->text() : QString();
        QTest::keyClick(boite, Qt::Key_Return);
        vue->fermeeParEntree = !boite->isVisible();
        if (!vue->fermeeParEntree)
            boite->reject();
    };
}

#endif
