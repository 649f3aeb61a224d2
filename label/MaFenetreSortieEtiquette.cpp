#include "app/MaFenetre.h"

#include "app/Emplacements.h"
#include "label/ExportEtiquette.h"
#include "label/FenPreparation.h"
#include "label/ImpressionEtiquette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>

// Saves the label last composed as a JPEG file that the user names, in the
// export folder under the profile by default; that folder is made before the
// dialog opens. A file that cannot be written is reported.
void MaFenetre::enregistrer()
{
    const QString separateur = Emplacements::separateurProfil();
    const CheminsExport chemins = cheminsExport(Emplacements::dossierProfil(), separateur);
    creerDossierExport(chemins);

    const QString nom = QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer l'étiquette"),
                                                     nomEtiquettePropose(chemins, separateur, nomArome->text()),
                                                     QStringLiteral("Images (*.jpg)"));
    if (nom.isEmpty())
        return;
    if (!ecrireEtiquetteJpeg(etiquetteAExporter(), nom))
        QMessageBox::critical(this, windowTitle(),
                              QStringLiteral("Étiquette non enregistrée, vérifier l'accès au fichier ") + nom,
                              QMessageBox::Ok);
}

// Prints the label last composed on one page, at its own printed size, drawn
// at the printer's resolution. A print that cannot be done is reported.
void MaFenetre::imprimer()
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (!dialogueImpressionPossible(imprimante)) {
        QMessageBox::critical(this, windowTitle(), messageEchecImpression(imprimante), QMessageBox::Ok);
        return;
    }
    QPrintDialog dialogue(&imprimante, this);
    if (dialogue.exec() != QDialog::Accepted)
        return;
    if (!imprimerEtiquette(imprimante, etiquetteComposee))
        QMessageBox::critical(this, windowTitle(), messageEchecImpression(imprimante), QMessageBox::Ok);
}

// Opens the preparation sheet of the bottle the label describes, from the
// fields as they are now (unapplied edits included), with that label to
// print at the top of its page.
void MaFenetre::afficherPreparation()
{
    const int index = choixArome->currentIndex();
    EntreesPreparation entrees;
    entrees.aromeChoisi = index >= 0 && index < listeAromes.taille();
    const ContenuEtiquette contenu = contenuEtiquette();
    entrees.nomArome = contenu.nomArome;
    entrees.nomBase = nomBase->text();
    entrees.additifActif = contenu.additifActif;
    entrees.nomAlcool = contenu.nomAlcool;
    entrees.melange = contenu.melange;

    EtiquetteComposee etiquette = etiquetteComposee;
    if (!etiquette.nue)
        etiquette.contenu = contenu;

    auto* fenetre = new FenPreparation(entrees, etiquette, this);
    fenetre->setEnregistreur([this, fenetre](const FichePreparation& fiche, const EntreesPreparation& notees,
                                             const QString& note, std::optional<ReglagesBoosters>& boostersEcrits) {
        return noterPreparation(fiche, notees, note, fenetre, boostersEcrits);
    });
    fenetre->exec();
    delete fenetre;
}
