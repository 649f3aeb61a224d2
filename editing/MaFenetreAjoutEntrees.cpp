// The add slots: each runs its dialog, and when the dialog handed an entry
// over, appends it to its list and its selector, selects it and recomposes the
// label. The new entry lives in memory until its list is saved.

#include "app/MaFenetre.h"

#include "catalogue/ModeleCatalogue.h"
#include "catalogue/StockMl.h"
#include "catalogue/TexteUtf8.h"
#include "editing/FenAddAlcool.h"
#include "editing/FenAddArome.h"
#include "editing/FenAddBase.h"
#include "editing/PreparationAjoutArome.h"

#include <QComboBox>
#include <QMessageBox>

#include <memory>

namespace {

void confirmerAjout(QWidget* fenetre, const QString& texte)
{
    QMessageBox::information(fenetre, QStringLiteral("Ajout effectué"), texte, QMessageBox::Ok);
}

} // namespace

// Nothing is reserved: the same number comes back until a flavour carrying it enters listeAromes.
int MaFenetre::numeroAromeLibre() const
{
    return PreparationAjoutArome::premierNumeroLibre(listeAromes);
}

void MaFenetre::ajouterArome()
{
    // The dialog gets the addresses of these locals, so they are declared outside its block and
    // outlive it.
    int numero = numeroAromeLibre();
    QString nom;
    bool epuise = false;
    bool commande = false;
    QString marque;
    float pourcentage = 0.0f;
    QString image;
    int note = 0;
    // A stock or threshold that the dialog does not write stays untracked.
    qint64 stock = StockMl::nonSuivi;
    qint64 seuil = StockMl::nonSuivi;
    int maturation = StockMl::sansMaturation;

    {
        // The dialog lives only while it runs.
        const auto fenetre = std::make_unique<FenAddArome>(
            &numero, &nom, &epuise, &commande, &marque, &pourcentage, &image, &note, &dossierImages,
            PreparationAjoutArome::marquesConnues(listeAromes), volumeGoutte, this);
        fenetre->setRetourStock(&stock, &seuil);
        fenetre->setRetourMaturation(&maturation);
        fenetre->exec();
    }
    // The name starts empty and only the dialog can fill it, so an empty one means no entry was
    // handed over: list, selector and unsaved flag stay as they were.
    if (nom.isEmpty())
        return;

    // The record is appended inside the function handed to the model, not before the call, so the
    // model controls when the list grows. The lambda captures locals by reference, and the index
    // computed below counts on it having run.
    modeleAromes->ajouter([&] {
        listeAromes.ajouter(numero, TexteUtf8::enUtf8(nom), epuise, commande, TexteUtf8::enUtf8(marque), pourcentage,
                            TexteUtf8::enUtf8(image), note);
        // Read after the append, so it is the new record's index: with 5 flavours before, the size
        // is now 6 and the index 5.
        const int ajoute = listeAromes.taille() - 1;
        listeAromes.setStock(ajoute, stock);
        listeAromes.setSeuil(ajoute, seuil);
        listeAromes.setMaturation(ajoute, maturation);
        // A new entry had no stock before, hence nonSuivi as the earlier value. The result
        // replaces the flag given to ajouter, so this comes after it.
        listeAromes.setEpuise(ajoute, StockMl::epuiseApres(StockMl::nonSuivi, stock, epuise));
    });
    // Set before creerEtiquette, which may save the list: set afterwards, it would mark a list
    // just saved as unsaved.
    aromesNonEnregistres = true;
    const int dernier = listeAromes.taille() - 1;
    afficherArome(dernier);
    // QComboBox signals a change only when the index differs, so the display above does not depend
    // on this selection.
    choixArome->setCurrentIndex(dernier);
    // True means the composition has just saved the flavour list itself,
    // the new flavour included: no reminder then.
    if (!creerEtiquette())
        confirmerAjout(this, QStringLiteral("Enregistrez la liste pour conserver la base d'arômes."));
}

void MaFenetre::ajouterBase()
{
    QString nom;
    bool epuise = false;
    bool commande = false;
    int tauxPG = 0;
    double tauxNico = 0;
    qint64 stock = StockMl::nonSuivi;
    qint64 seuil = StockMl::nonSuivi;

    {
        const auto fenetre = std::make_unique<FenAddBase>(&nom, &epuise, &commande, &tauxPG, &tauxNico, this);
        fenetre->setRetourStock(&stock, &seuil);
        fenetre->exec();
    }
    // An empty name leaves the bases untouched, even if other fields were filled.
    if (nom.isEmpty())
        return;

    modeleBases->ajouter([&] {
        listeBases.ajouter(TexteUtf8::enUtf8(nom), epuise, commande, tauxPG, tauxNico);
        listeBases.setStock(listeBases.taille() - 1, stock);
        listeBases.setSeuil(listeBases.taille() - 1, seuil);
        // Computed from the stock entered and the box's value together, so the flag kept can
        // differ from the one passed to ajouter.
        listeBases.setEpuise(listeBases.taille() - 1, StockMl::epuiseApres(StockMl::nonSuivi, stock, epuise));
    });
    basesNonEnregistrees = true;
    const int dernier = listeBases.taille() - 1;
    afficherBase(dernier);
    choixBase->setCurrentIndex(dernier);
    // The result is ignored here, unlike for a flavour: the reminder follows whatever the
    // composition returns.
    creerEtiquette();
    confirmerAjout(this, QStringLiteral("Enregistrez la liste pour conserver la base."));
}

void MaFenetre::ajouterAlcool()
{
    QString nom;
    float pourcentage = 0.0f;
    bool epuise = false;
    bool commande = false;
    qint64 stock = StockMl::nonSuivi;
    qint64 seuil = StockMl::nonSuivi;

    {
        const auto fenetre = std::make_unique<FenAddAlcool>(&nom, &pourcentage, &epuise, &commande, this);
        fenetre->setRetourStock(&stock, &seuil);
        fenetre->exec();
    }
    if (nom.isEmpty())
        return;

    modeleAlcools->ajouter([&] {
        listeAlcools.ajouter(TexteUtf8::enUtf8(nom), pourcentage, epuise, commande);
        listeAlcools.setStock(listeAlcools.taille() - 1, stock);
        listeAlcools.setSeuil(listeAlcools.taille() - 1, seuil);
        listeAlcools.setEpuise(listeAlcools.taille() - 1, StockMl::epuiseApres(StockMl::nonSuivi, stock, epuise));
    });
    // This flag makes closeEvent ask before the window closes.
    alcoolsNonEnregistres = true;
    const int dernier = listeAlcools.taille() - 1;
    afficherAlcool(dernier);
    choixAlcool->setCurrentIndex(dernier);
    creerEtiquette();
    confirmerAjout(this, QStringLiteral("Enregistrez la liste pour conserver l'additif."));
}
