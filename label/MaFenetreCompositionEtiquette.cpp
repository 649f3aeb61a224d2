#include "app/MaFenetre.h"

#include "app/Accessibilite.h"
#include "app/MyQSpinBox.h"
#include "label/DessinEtiquette.h"
#include "label/Melange.h"
#include "label/RenduEtiquette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QWindow>

// Composes the label, keeps it in etiquetteComposee and shows it. The
// result tells whether the composition has saved the flavour catalogue,
// which spares the add dialog its reminder. It
// never does: a flavour picture is recognised by its content, so a picture
// under a misleading name is shown as it is, and one that cannot be shown has
// nothing to repair. The result is false.
bool MaFenetre::creerEtiquette()
{
    const int index = choixArome->currentIndex();

    EtiquetteComposee etiquette;
    // No flavour to print (an empty catalogue, or no entry selected): the
    // bare template.
    if (listeAromes.taille() > 0 && index >= 0 && index < listeAromes.taille()) {
        // The picture first: its message runs while no painter is open on
        // the label.
        etiquette.cheminImage = cheminImageEtiquette(index);
        etiquette.contenu = contenuEtiquette();
        etiquette.nue = false;
    }
    etiquetteComposee = etiquette;

    // Drawn once for the preview; pixel for pixel only if the screen or a
    // save asks for it.
    etiquetteExportee = QPixmap();
    ratioApercu = 0;
    montrerApercu();
    // A screen reader reads the preview's lines.
    Accessibilite::decrire(apercuEtiquette, texteEtiquette(etiquetteComposee));
    return false;
}

void MaFenetre::composerPendantSaisie()
{
    const bool avant = saisieEnCours;
    saisieEnCours = true;
    creerEtiquette();
    saisieEnCours = avant;
}

void MaFenetre::montrerApercu()
{
    // On an ordinary screen the preview is the exported label itself.
    const qreal ratio = apercuEtiquette->devicePixelRatioF();
    if (ratio == ratioApercu)
        return;
    ratioApercu = ratio;
    if (ratio == 1.0)
        apercuEtiquette->setPixmap(etiquetteAExporter());
    else
        apercuEtiquette->setPixmap(rendreEtiquette(etiquetteComposee, ratio));
}

const QPixmap& MaFenetre::etiquetteAExporter()
{
    if (etiquetteExportee.isNull())
        etiquetteExportee = rendreEtiquette(etiquetteComposee);
    return etiquetteExportee;
}

void MaFenetre::showEvent(QShowEvent* evenement)
{
    QWidget::showEvent(evenement);
    if (QWindow* fenetre = windowHandle())
        connect(fenetre, &QWindow::screenChanged, this, &MaFenetre::montrerApercu, Qt::UniqueConnection);
    montrerApercu();
}

EntreesMelange MaFenetre::entreesMelange() const
{
    EntreesMelange entrees;
    entrees.quantite = quantite->value();
    entrees.pourcentageArome = pourcentageArome->value();
    entrees.pourcentageAlcool = pourcentageAlcool->value();
    entrees.tauxPGBase = pgBase->value();
    entrees.tauxVGBase = vgBase->value();
    entrees.nicotineBase = nicotineBase->value();
    entrees.volumeGoutte = volumeGoutte;
    return entrees;
}

ContenuEtiquette MaFenetre::contenuEtiquette() const
{
    ContenuEtiquette contenu;
    contenu.nomArome = nomArome->text();
    contenu.affichageArome = affichageArome;
    contenu.numeroArome = numeroArome->value();
    contenu.marqueArome = marqueArome->text();
    contenu.additifActif = activerAlcool->isChecked();
    contenu.nomAlcool = nomAlcool->text();
    contenu.melange = entreesMelange();
    return contenu;
}

Fraction MaFenetre::calculMlArome() const
{
    return ::calculMlArome(entreesMelange());
}

Fraction MaFenetre::calculMlAlcool() const
{
    return ::calculMlAlcool(entreesMelange());
}

Fraction MaFenetre::calculMlPG() const
{
    return ::calculMlPG(entreesMelange());
}

Fraction MaFenetre::calculMlVG() const
{
    return ::calculMlVG(entreesMelange());
}

int MaFenetre::calculTauxPG() const
{
    return ::calculTauxPG(entreesMelange());
}

int MaFenetre::calculTauxVG() const
{
    return ::calculTauxVG(entreesMelange());
}

Fraction MaFenetre::calculNicotine() const
{
    return ::calculNicotine(entreesMelange());
}
