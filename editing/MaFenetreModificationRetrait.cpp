// Apply and remove: the selected entry of a panel is changed or taken out, in
// memory only. The catalogue file changes only when its list is saved.

#include "app/MaFenetre.h"

#include "app/MyQSpinBox.h"
#include "catalogue/ModeleCatalogue.h"
#include "catalogue/StockMl.h"
#include "catalogue/TexteUtf8.h"
#include "editing/ChampStock.h"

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

// True when the user changed the field since the display put its value
// there. A field left as shown is not applied: the record keeps its own
// value, which the field may not have been able to show as it is.
template <typename T>
bool change(const T& saisie, const T& affichee)
{
    return !(saisie == affichee);
}

// Applies the stock fields to entry `i` of `liste`: each one the user
// changed, then shows what the entry holds. A stock that reaches 0 ticks "Épuisé", one raised above 0
// unticks it, whatever the box shows.
template <typename Liste>
void appliquerStock(Liste& liste, int i, QDoubleSpinBox* stock, double stockAffiche, QDoubleSpinBox* seuil,
                    double seuilAffiche)
{
    if (change(stock->value(), stockAffiche)) {
        const qint64 avant = liste.getStock(i);
        liste.setStock(i, ChampStock::valeur(stock));
        liste.setEpuise(i, StockMl::epuiseApres(avant, liste.getStock(i), liste.getEpuise(i)));
    }
    if (change(seuil->value(), seuilAffiche))
        liste.setSeuil(i, ChampStock::valeur(seuil));
    // A text of the file that a change let go is no longer said.
    ChampStock::montrer(stock, liste.getStock(i),
                        liste.getTexteGarde(i, ValeursGardees::Stock));
    ChampStock::montrer(seuil, liste.getSeuil(i),
                        liste.getTexteGarde(i, ValeursGardees::Seuil));
}

} // namespace

// Apply writes into the record each field the user changed since the entry
// was shown; a field left as shown keeps the record's value exactly.

void MaFenetre::modifierArome()
{
    const int i = indexSelectionne(choixArome, listeAromes.taille());
    if (i < 0) {
        signalerListeVide(this, texteAromesVide);
        return;
    }
    if (change(numeroArome->value(), affichees.numeroArome))
        listeAromes.setNumero(i, numeroArome->value());
    if (change(nomArome->text(), affichees.nomArome))
        listeAromes.setNom(i, TexteUtf8::enUtf8(nomArome->text()));
    listeAromes.setEpuise(i, epuiseArome->isChecked());
    listeAromes.setCommande(i, commanderArome->isChecked());
    if (change(marqueArome->text(), affichees.marqueArome))
        listeAromes.setFabricant(i, TexteUtf8::enUtf8(marqueArome->text()));
    if (change(pourcentageArome->value(), affichees.pourcentageArome))
        listeAromes.setPourcentage(i, static_cast<float>(pourcentageArome->value()));
    if (change(noteArome->value(), affichees.noteArome))
        listeAromes.setNote(i, noteArome->value());
    appliquerStock(listeAromes, i, stockArome, affichees.stockArome, seuilArome, affichees.seuilArome);
    if (change(maturationArome->value(), affichees.maturationArome))
        listeAromes.setMaturation(i, ChampStock::jours(maturationArome));
    ChampStock::montrerJours(maturationArome, listeAromes.getMaturation(i),
                             listeAromes.getTexteGarde(i, ValeursGardees::Maturation));
    epuiseArome->setChecked(listeAromes.getEpuise(i));
    modeleAromes->modifiee(i);
    noterAffichageArome();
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
    if (change(nomBase->text(), affichees.nomBase))
        listeBases.setNom(i, TexteUtf8::enUtf8(nomBase->text()));
    listeBases.setEpuise(i, epuiseBase->isChecked());
    listeBases.setCommande(i, commanderBase->isChecked());
    // VG is never read: a base's VG always follows from its PG.
    if (change(pgBase->value(), affichees.pgBase))
        listeBases.setTauxPG(i, pgBase->value());
    if (change(nicotineBase->value(), affichees.nicotineBase))
        listeBases.setTauxNico(i, nicotineBase->value());
    appliquerStock(listeBases, i, stockBase, affichees.stockBase, seuilBase, affichees.seuilBase);
    epuiseBase->setChecked(listeBases.getEpuise(i));
    modeleBases->modifiee(i);
    noterAffichageBase();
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
    if (change(nomAlcool->text(), affichees.nomAlcool))
        listeAlcools.setNom(i, TexteUtf8::enUtf8(nomAlcool->text()));
    if (change(pourcentageAlcool->value(), affichees.pourcentageAlcool))
        listeAlcools.setPourcentage(i, static_cast<float>(pourcentageAlcool->value()));
    listeAlcools.setEpuise(i, epuiseAlcool->isChecked());
    listeAlcools.setCommande(i, commanderAlcool->isChecked());
    appliquerStock(listeAlcools, i, stockAlcool, affichees.stockAlcool, seuilAlcool, affichees.seuilAlcool);
    epuiseAlcool->setChecked(listeAlcools.getEpuise(i));
    modeleAlcools->modifiee(i);
    noterAffichageAlcool();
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
    aromesNonEnregistres = true;
    modeleAromes->retirer(i, [&] { listeAromes.retirer(i); });
}

void MaFenetre::retirerBase()
{
    const int i = indexSelectionne(choixBase, listeBases.taille());
    if (i < 0) {
        signalerListeVide(this, texteBasesVide);
        return;
    }
    basesNonEnregistrees = true;
    modeleBases->retirer(i, [&] { listeBases.retirer(i); });
}

void MaFenetre::retirerAlcool()
{
    const int i = indexSelectionne(choixAlcool, listeAlcools.taille());
    if (i < 0) {
        signalerListeVide(this, texteAlcoolsVide);
        return;
    }
    alcoolsNonEnregistres = true;
    modeleAlcools->retirer(i, [&] { listeAlcools.retirer(i); });
}
