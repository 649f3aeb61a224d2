// Closing the main window: changes made since the last save of a catalogue
// are not lost without the user's word.

#include "app/MaFenetre.h"

#include "editing/ModificationsNonEnregistrees.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

void MaFenetre::closeEvent(QCloseEvent* evenement)
{
    if (!aromesNonEnregistres && !basesNonEnregistrees && !alcoolsNonEnregistres) {
        evenement->accept();
        return;
    }

    QMessageBox question(QMessageBox::Warning, ModificationsNonEnregistrees::titre(),
                         ModificationsNonEnregistrees::texte(aromesNonEnregistres, basesNonEnregistrees,
                                                             alcoolsNonEnregistres),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.button(QMessageBox::Save)->setText(QStringLiteral("Enregistrer"));
    question.button(QMessageBox::Discard)->setText(QStringLiteral("Quitter sans enregistrer"));
    question.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
    question.setDefaultButton(QMessageBox::Save);
    question.setEscapeButton(QMessageBox::Cancel);
    const int reponse = question.exec();

    if (reponse == QMessageBox::Discard) {
        evenement->accept();
        return;
    }
    if (reponse != QMessageBox::Save) {
        evenement->ignore();
        return;
    }

    // Each save shows its own outcome and clears its flag only on success.
    if (aromesNonEnregistres)
        sauverListeAromes();
    if (basesNonEnregistrees)
        sauverListeBases();
    if (alcoolsNonEnregistres)
        sauverListeAlcools();

    if (aromesNonEnregistres || basesNonEnregistrees || alcoolsNonEnregistres)
        evenement->ignore();
    else
        evenement->accept();
}
