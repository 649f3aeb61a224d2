#include "app/MaFenetre.h"

#include "app/MyQSpinBox.h"
#include "catalogue/ModeleCatalogue.h"
#include "catalogue/StockMl.h"
#include "catalogue/TauxNicotine.h"
#include "editing/AffichagePourcentage.h"
#include "editing/ChampStock.h"
#include "images/ChargeurImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {
const QString texteListeVide = QStringLiteral("Liste vide");

// A name longer than its field shows from its start, not from its end where
// setText leaves the cursor.
void montrerDebut(QLineEdit* champ)
{
    champ->setCursorPosition(0);
}

// A dose shown with the decimals it has in the file; one the field still
// cannot show as it is (too many decimals, out of the field's range) is
// said in the field's tooltip.
void montrerPourcentage(QDoubleSpinBox* champ, float valeur)
{
    champ->setDecimals(AffichagePourcentage::decimales(valeur));
    champ->setValue(valeur);
    champ->setToolTip(AffichagePourcentage::montreExactement(champ->value(), valeur)
                          ? QString()
                          : AffichagePourcentage::texteHorsChamp(valeur));
}
// A base's nicotine shown with the decimals it has in the file, one at
// least; one the field cannot show as it is (too many decimals, or a file's
// value that could not be read) is said in the field's tooltip.
void montrerNicotine(QDoubleSpinBox* champ, double valeur, const std::optional<std::string>& illisible)
{
    champ->setDecimals(TauxNicotine::decimales(valeur));
    champ->setValue(valeur);
    champ->setToolTip(!illisible && TauxNicotine::montreExactement(champ->value(), valeur)
                          ? QString()
                          : TauxNicotine::texteHorsChamp(valeur, illisible));
}
} // namespace

// Each selector shows its list through a model that reads the names where
// the list keeps them: nothing is copied, nor measured, per entry.
void MaFenetre::remplirChoixAromes()
{
    modeleAromes = new ModeleCatalogue([this] { return listeAromes.taille(); },
                                       [this](int i) -> const std::string& { return listeAromes.getNom(i); },
                                       [this](int i) -> const std::string& { return listeAromes.getFabricant(i); },
                                       choixArome);
    modeleAromes->setObjectName(QStringLiteral("modeleAromes"));
    choixArome->setModel(modeleAromes);
}

void MaFenetre::remplirChoixBases()
{
    modeleBases = new ModeleCatalogue([this] { return listeBases.taille(); },
                                      [this](int i) -> const std::string& { return listeBases.getNom(i); },
                                      nullptr, choixBase);
    modeleBases->setObjectName(QStringLiteral("modeleBases"));
    choixBase->setModel(modeleBases);
}

void MaFenetre::remplirChoixAlcools()
{
    modeleAlcools = new ModeleCatalogue([this] { return listeAlcools.taille(); },
                                        [this](int i) -> const std::string& { return listeAlcools.getNom(i); },
                                        nullptr, choixAlcool);
    modeleAlcools->setObjectName(QStringLiteral("modeleAlcools"));
    choixAlcool->setModel(modeleAlcools);
}

void MaFenetre::afficherArome(int index)
{
    // No entry selected shows as an empty list, never as a record out of range.
    if (index < 0 || index >= listeAromes.taille()) {
        nomArome->setText(texteListeVide);
        marqueArome->setText(texteListeVide);
        imageArome->setPixmap(ChargeurImage::chargerAjustee(QStringLiteral(":eliquid.png")));
        numeroArome->setValue(0);
        montrerPourcentage(pourcentageArome, 0.0f);
        noteArome->setValue(0);
        epuiseArome->setChecked(true);
        commanderArome->setChecked(true);
        ChampStock::montrer(stockArome, StockMl::nonSuivi);
        ChampStock::montrer(seuilArome, StockMl::nonSuivi);
        ChampStock::montrerJours(maturationArome, StockMl::sansMaturation);
        noterAffichageArome();
        return;
    }
    nomArome->setText(QString::fromUtf8(listeAromes.getNom(index).c_str()));
    marqueArome->setText(QString::fromUtf8(listeAromes.getFabricant(index).c_str()));
    montrerDebut(nomArome);
    montrerDebut(marqueArome);
    // A picture that cannot be loaded leaves the label empty: no stale picture
    // of the entry shown before, and no message (the label composition that
    // follows reports it).
    imageArome->setPixmap(ChargeurImage::chargerAjustee(QString::fromUtf8(listeAromes.getImage(index).c_str())));
    numeroArome->setValue(listeAromes.getNumero(index));
    montrerPourcentage(pourcentageArome, listeAromes.getPourcentage(index));
    noteArome->setValue(listeAromes.getNote(index));
    epuiseArome->setChecked(listeAromes.getEpuise(index));
    commanderArome->setChecked(listeAromes.getCommande(index));
    ChampStock::montrer(stockArome, listeAromes.getStock(index), listeAromes.getTexteGarde(index, ValeursGardees::Stock));
    ChampStock::montrer(seuilArome, listeAromes.getSeuil(index), listeAromes.getTexteGarde(index, ValeursGardees::Seuil));
    ChampStock::montrerJours(maturationArome, listeAromes.getMaturation(index),
                             listeAromes.getTexteGarde(index, ValeursGardees::Maturation));
    noterAffichageArome();
}

void MaFenetre::afficherBase(int index)
{
    imageBase->setPixmap(ChargeurImage::chargerAjustee(QStringLiteral(":/base.png")));
    if (index < 0 || index >= listeBases.taille()) {
        nomBase->setText(texteListeVide);
        pgBase->setValue(0);
        vgBase->setValue(0);
        montrerNicotine(nicotineBase, 0, std::nullopt);
        epuiseBase->setChecked(true);
        commanderBase->setChecked(true);
        ChampStock::montrer(stockBase, StockMl::nonSuivi);
        ChampStock::montrer(seuilBase, StockMl::nonSuivi);
        noterAffichageBase();
        return;
    }
    nomBase->setText(QString::fromUtf8(listeBases.getNom(index).c_str()));
    montrerDebut(nomBase);
    pgBase->setValue(listeBases.getTauxPG(index));
    vgBase->setValue(listeBases.getTauxVG(index));
    montrerNicotine(nicotineBase, listeBases.getTauxNico(index), listeBases.getNicoIllisible(index));
    epuiseBase->setChecked(listeBases.getEpuise(index));
    commanderBase->setChecked(listeBases.getCommande(index));
    ChampStock::montrer(stockBase, listeBases.getStock(index), listeBases.getTexteGarde(index, ValeursGardees::Stock));
    ChampStock::montrer(seuilBase, listeBases.getSeuil(index), listeBases.getTexteGarde(index, ValeursGardees::Seuil));
    noterAffichageBase();
}

void MaFenetre::afficherAlcool(int index)
{
    if (index < 0 || index >= listeAlcools.taille()) {
        nomAlcool->setText(texteListeVide);
        montrerPourcentage(pourcentageAlcool, 0.0f);
        epuiseAlcool->setChecked(true);
        commanderAlcool->setChecked(true);
        ChampStock::montrer(stockAlcool, StockMl::nonSuivi);
        ChampStock::montrer(seuilAlcool, StockMl::nonSuivi);
        noterAffichageAlcool();
        return;
    }
    nomAlcool->setText(QString::fromUtf8(listeAlcools.getNom(index).c_str()));
    montrerDebut(nomAlcool);
    montrerPourcentage(pourcentageAlcool, listeAlcools.getPourcentage(index));
    epuiseAlcool->setChecked(listeAlcools.getEpuise(index));
    commanderAlcool->setChecked(listeAlcools.getCommande(index));
    ChampStock::montrer(stockAlcool, listeAlcools.getStock(index), listeAlcools.getTexteGarde(index, ValeursGardees::Stock));
    ChampStock::montrer(seuilAlcool, listeAlcools.getSeuil(index), listeAlcools.getTexteGarde(index, ValeursGardees::Seuil));
    noterAffichageAlcool();
}

void MaFenetre::noterAffichageArome()
{
    affichees.nomArome = nomArome->text();
    affichees.marqueArome = marqueArome->text();
    affichees.numeroArome = numeroArome->value();
    affichees.pourcentageArome = pourcentageArome->value();
    affichees.noteArome = noteArome->value();
    affichees.stockArome = stockArome->value();
    affichees.seuilArome = seuilArome->value();
    affichees.maturationArome = maturationArome->value();
}

void MaFenetre::noterAffichageBase()
{
    affichees.nomBase = nomBase->text();
    affichees.pgBase = pgBase->value();
    affichees.nicotineBase = nicotineBase->value();
    affichees.stockBase = stockBase->value();
    affichees.seuilBase = seuilBase->value();
}

void MaFenetre::noterAffichageAlcool()
{
    affichees.nomAlcool = nomAlcool->text();
    affichees.pourcentageAlcool = pourcentageAlcool->value();
    affichees.stockAlcool = stockAlcool->value();
    affichees.seuilAlcool = seuilAlcool->value();
}

void MaFenetre::setFenAlcool()
{
    if (activerAlcool->isChecked()) {
        // The additive's picture, the same for every additive, is drawn
        // when its panel first shows: the panel starts hidden.
        if (imageAlcool->pixmap(Qt::ReturnByValue).isNull())
            imageAlcool->setPixmap(ChargeurImage::chargerAjustee(QStringLiteral(":/alcool.png")));
        panneauAlcool->show();
    } else {
        panneauAlcool->hide();
        hide();
        show();
    }
}
