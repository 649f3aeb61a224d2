#include "app/MaFenetre.h"

#include "catalogue/StockMl.h"
#include "planche/FenPlanche.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

#include <optional>

// The footer of the label composed in the window: mixed today, no batch
// number (a batch comes with a bottle recorded in the journal), ready once
// the flavour shown has steeped, when its steeping time is known.
PiedEtiquette MaFenetre::piedEtiquetteActuelle() const
{
    std::optional<int> maturationJours;
    const int arome = choixArome->currentIndex();
    if (!etiquetteComposee.nue && arome >= 0 && arome < listeAromes.taille() && listeAromes.getMaturation(arome) != StockMl::sansMaturation)
        maturationJours = listeAromes.getMaturation(arome);
    return piedDuJour(QDate::currentDate(), maturationJours);
}

// Opens the sheet of labels on the label last composed, as many copies as
// last time.
void MaFenetre::imprimerPlanche()
{
    auto* fenetre = new FenPlanche(etiquetteComposee, piedEtiquetteActuelle(), nomArome->text(), this);
    fenetre->ajouterEtiquetteActuelle();
    fenetre->exec();
    delete fenetre;
}

void MaFenetre::imprimerEtiquettes(const QVector<LignePlanche>& lignes)
{
    const QString arome = aromeCommun(lignes);
    auto* fenetre = new FenPlanche(etiquetteComposee, piedEtiquetteActuelle(),
                                   arome.isEmpty() ? QStringLiteral("Planche d'étiquettes") : arome, this);
    fenetre->ajouterEtiquettes(lignes);
    fenetre->exec();
    delete fenetre;
}
