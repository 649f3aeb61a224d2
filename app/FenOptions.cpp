/*
 * Shows the three settings in a modeless-agnostic form and writes them back to the settings file
 * on request. The constructor fills the fields from the values it is given, and nothing is read
 * from disk there. Saving takes the values straight from the widgets, so they hold the only copy
 * of unsaved changes.
 */
#include "app/FenOptions.h"

#include "app/Emplacements.h"
#include "app/MessagesDossier.h"
#include "app/MessagesParametres.h"
#include "app/NomsWidgets.h"
#include "app/Parametres.h"
#include "app/SaisieDecimale.h"
#include "catalogue/EcritureFichier.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

FenOptions::FenOptions(int quantiteDefaut, float volumeGoutte, int affichageArome, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Options"));
    // Clears only the "?" title bar button that Qt may give a dialog; the other window flags stay
    // as they were.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* disposition = new QVBoxLayout;
    auto* formulaire = new QFormLayout;
    disposition->addLayout(formulaire);

    champQuantite = nomme(new QSpinBox, "champQuantite");
    champQuantite->setValue(quantiteDefaut);
    formulaire->addRow(QStringLiteral("Quantité à produire par défaut : "), champQuantite);

    champGoutte = nomme(new SaisieDecimale, "champGoutte");
    champGoutte->setSingleStep(0.001);
    // Set before the value, because a spin box rounds what it receives to its current decimals:
    // with two, 0.035 could not be kept.
    champGoutte->setDecimals(3);
    champGoutte->setValue(volumeGoutte);
    formulaire->addRow(QStringLiteral("Volume d'une goutte (en ml) : "), champGoutte);

    auto* groupe = new QGroupBox(QStringLiteral("Affichage dans l'étiquette"));
    groupe->setObjectName(QStringLiteral("groupeAffichage"));
    auto* dispositionGroupe = new QVBoxLayout;
    radioNumero = nomme(new QRadioButton(QStringLiteral("Numéro de l'arôme")), "radioNumero");
    dispositionGroupe->addWidget(radioNumero);
    radioMarque = nomme(new QRadioButton(QStringLiteral("Marque de l'arôme")), "radioMarque");
    dispositionGroupe->addWidget(radioMarque);
    radioAucun = nomme(new QRadioButton(QStringLiteral("Ne pas afficher")), "radioAucun");
    dispositionGroupe->addWidget(radioAucun);
    // Gives the three radio buttons the same parent, which is what makes them exclude one another.
    groupe->setLayout(dispositionGroupe);
    disposition->addWidget(groupe);

    boutonSauver = boutonSansDefaut(QStringLiteral("Enregistrer"), "boutonSauver");
    disposition->addWidget(boutonSauver);
    boutonFermer = boutonSansDefaut(QStringLiteral("Fermer"), "boutonFermer");
    disposition->addWidget(boutonFermer);

    // Any mode but 0 and 1 shows nothing beside the flavour on the label.
    if (affichageArome == 0)
        radioNumero->setChecked(true);
    else if (affichageArome == 1)
        radioMarque->setChecked(true);
    else
        radioAucun->setChecked(true);

    // The widgets above were created without a parent; installing the layout hands them to the
    // dialog, which deletes them with itself.
    setLayout(disposition);
    connect(boutonSauver, &QPushButton::clicked, this, &FenOptions::enregistrer);
    // Closing accepts the dialog without saving, so its result code does not tell whether anything
    // was written.
    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::accept);
}

// Inverse of the constructor's choice, with 2 as the fallback: a mode of 7 selects radioAucun and
// is saved as 2.
int FenOptions::affichageChoisi() const
{
    if (radioNumero->isChecked())
        return 0;
    if (radioMarque->isChecked())
        return 1;
    return 2;
}

void FenOptions::enregistrer()
{
    // Checked before anything touches the disk, since the next steps may create or replace the
    // file.
    if (MessagesDossier::refuserEnLectureSeule(this, QStringLiteral("Les options n'ont pas été enregistrées.")))
        return;
    const QString chemin = Emplacements::fichierParametres();

    recreerParametresManquants(this, chemin);

    const QString texte = texteParametres(champQuantite->value(), champGoutte->value(), affichageChoisi());
    // A text file of the program's: the old file is replaced only by a
    // complete new one, in the platform's encoding and line ends.
    if (!EcritureFichier::remplacer(chemin, EcritureFichier::octetsTexte(texte))) {
        // The program does not end here, whatever the text says: the dialog
        // stays open and the user may try again or close it.
        signalerParametresIllisibles(this, chemin);
        // Leaves before the success message; the fields keep what the user entered for another
        // try.
        return;
    }

    QMessageBox::information(this, QStringLiteral("Modifications effectuées"),
                             QStringLiteral("Vous devez relancer le programme afin de prendre en compte les modifications."),
                             QMessageBox::Ok);
}
