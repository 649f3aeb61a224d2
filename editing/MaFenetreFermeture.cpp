// Closing the main window: changes made since the last save of a catalogue
// are not lost without the user's word. After a restore they predate the
// restored data, and what the user would expect is the restored data at the
// next start: not saving them becomes the default, and the question says why.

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

    const bool apresRestauration = donneesRestaurees;
    const QString texte = apresRestauration ? ModificationsNonEnregistrees::texteApresRestauration(
                              aromesNonEnregistres, basesNonEnregistrees, alcoolsNonEnregistres)
                                            : ModificationsNonEnregistrees::texte(aromesNonEnregistres, basesNonEnregistrees,
                                                                                  alcoolsNonEnregistres);
    QMessageBox question(QMessageBox::Warning, ModificationsNonEnregistrees::titre(), texte,
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.button(QMessageBox::Save)->setText(QStringLiteral("Enregistrer"));
    question.button(QMessageBox::Discard)->setText(QStringLiteral("Quitter sans enregistrer"));
    question.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
    question.setDefaultButton(apresRestauration ? QMessageBox::Discard : QMessageBox::Save);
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

    // Each save shows its own outcome and clears its flag only on success; a
    // save refused at its own question keeps the window open too. After a
    // restore, "Enregistrer" was chosen against a question that said the
    // restored data would be replaced: it is not asked again.
    if (aromesNonEnregistres)
        enregistrerAromes(apresRestauration);
    if (basesNonEnregistrees)
        enregistrerBases(apresRestauration);
    if (alcoolsNonEnregistres)
        enregistrerAlcools(apresRestauration);

    if (aromesNonEnregistres || basesNonEnregistrees || alcoolsNonEnregistres)
        evenement->ignore();
    else
        evenement->accept();
}
