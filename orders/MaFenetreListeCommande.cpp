#include "app/MaFenetre.h"

#include "label/ReglagesBoosters.h"
#include "orders/FenTexteGenere.h"
#include "orders/ListeCommande.h"

#include <QMessageBox>

// Lists every entry flagged to be ordered, as the records hold them: a box
// ticked in a panel counts only once applied; and the boosters, as their
// file holds them.
void MaFenetre::getListeCommande()
{
    const QString texte = texteListeCommande(listeAromes, listeBases, listeAlcools,
                                             lireReglagesBoosters(cheminReglagesBoosters()));
    if (texte.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Recherche terminée"),
                                 QStringLiteral("Aucun produit à commander"), QMessageBox::Ok);
        return;
    }

    auto* fenetre = new FenTexteGenere(texte, this);
    fenetre->exec();
    delete fenetre;
}
