// Apply and remove: the selected entry of a panel is changed or taken out, in
// memory only. The catalogue file changes only when its list is saved.

#include "app/MaFenetre.h"

#include "app/MyQSpinBox.h"
#include "catalogue/TexteUtf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>

namespace {

const QString titreListeVide = QStringLiteral("Liste vide");
const QString texteAromesVide = QStringLiteral("La liste des arômes est vide.");
const QString texteBasesVide = QStringLiteral("La liste de bases est vide.");
const QString texteAlcoolsVide = QStringLiteral("La liste des additifs est vide.");

void signalerListeVide(QWidget* fenetre, const QString& texte)
{
    QMessageBox::information(fenetre, titreListeVide, texte, QMessageBox::Ok);
}

void rappelerEnregistrement(QWidget* fenetre)
{
    QMessageBox::information(fenetre, QStringLiteral("Modification effectuée"),
                             QStringLiteral("Enregistrez la liste pour conserver les modifications."),
                             QMessageBox::Ok);
}

// Index of the selected entry when it stands for a record of a list of
// `taille` records, -1 otherwise.
int indexSelectionne(const QComboBox* choix, int taille)
{
    const int index = choix->currentIndex();
    return index >= 0 && index < taille ? index : -1;
}

} // namespace

void MaFenetre::modifierArome()
{
    const int i = indexSelectionne(choixArome, listeAromes.taille());
    if (i < 0) {
        signalerListeVide(this, texteAromesVide);
        return;
    }
    choixArome->setItemText(i, nomArome->text());
    listeAromes.setNumero(i, numeroArome->value());
    listeAromes.setNom(i, TexteUtf8::enUtf8(nomArome->text()));
    listeAromes.setEpuise(i, epuiseArome->isChecked());
    listeAromes.setCommande(i, commanderArome->isChecked());
    listeAromes.setFabricant(i, TexteUtf8::enUtf8(marqueArome->text()));
    listeAromes.setPourcentage(i, static_cast<float>(pourcentageArome->value()));
    listeAromes.setNote(i, noteArome->value());
    aromesNonEnregistres = true;
    rappelerEnregistrement(this);
}

void MaFenetre::modifierBase()
{
    const int i = indexSelectionne(choixBase, listeBases.taille());
    if (i < 0) {
        signalerListeVide(this, texteBasesVide);
        return;
    }
    choixBase->setItemText(i, nomBase->text());
    listeBases.setNom(i, TexteUtf8::enUtf8(nomBase->text()));
    listeBases.setEpuise(i, epuiseBase->isChecked());
    listeBases.setCommande(i, commanderBase->isChecked());
    // VG is never read: a base's VG always follows from its PG.
    listeBases.setTauxPG(i, pgBase->value());
    listeBases.setTauxNico(i, nicotineBase->value());
    basesNonEnregistrees = true;
    rappelerEnregistrement(this);
}

void MaFenetre::modifierAlcool()
{
    const int i = indexSelectionne(choixAlcool, listeAlcools.taille());
    if (i < 0) {
        signalerListeVide(this, texteAlcoolsVide);
        return;
    }
    choixAlcool->setItemText(i, nomAlcool->text());
    listeAlcools.setNom(i, TexteUtf8::enUtf8(nomAlcool->text()));
    listeAlcools.setPourcentage(i, static_cast<float>(pourcentageAlcool->value()));
    listeAlcools.setEpuise(i, epuiseAlcool->isChecked());
    listeAlcools.setCommande(i, commanderAlcool->isChecked());
    alcoolsNonEnregistres = true;
    rappelerEnregistrement(this);
}

// The list is shortened before the selector: removing the selector's entry
// moves its selection, which runs the display and the label composition, and
// both must find the record already gone.

void MaFenetre::retirerArome()
{
    const int i = indexSelectionne(choixArome, listeAromes.taille());
    if (i < 0) {
        signalerListeVide(this, texteAromesVide);
        return;
    }
    listeAromes.retirer(i);
    aromesNonEnregistres = true;
    choixArome->removeItem(i);
}

void MaFenetre::retirerBase()
{
    const int i = indexSelectionne(choixBase, listeBases.taille());
    if (i < 0) {
        signalerListeVide(this, texteBasesVide);
        return;
    }
    listeBases.retirer(i);
    basesNonEnregistrees = true;
    choixBase->removeItem(i);
}

void MaFenetre::retirerAlcool()
{
    const int i = indexSelectionne(choixAlcool, listeAlcools.taille());
    if (i < 0) {
        signalerListeVide(this, texteAlcoolsVide);
        return;
    }
    listeAlcools.retirer(i);
    alcoolsNonEnregistres = true;
    choixAlcool->removeItem(i);
}
