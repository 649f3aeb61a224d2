/*
 * Builds the main window's widget tree and shows the modal "À propos" box. Small helpers make the
 * titles and icon buttons; the main method then fills two columns, catalogue panels on the left
 * and the label's controls on the right, and stores the widgets in the members that the slots work
 * with. Those pointers are null until it has run, so whatever fills, connects or reads the widgets
 * must come after it, while PARAM.INI must be read before it, because the quantity field starts
 * from quantiteDefaut. It connects no signal and leaves the selectors and pictures empty.
 */
#include "app/MaFenetre.h"

#include "app/Accessibilite.h"
#include "app/Clavier.h"
#include "app/MyQSpinBox.h"
#include "app/NomsWidgets.h"
#include "app/SaisieDecimale.h"
#include "catalogue/Bornes.h"
#include "editing/ChampStock.h"
#include "editing/ChoixCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

// Creates a widget member and names it after the member.
#define CREER(membre, ...) membre = nomme(__VA_ARGS__, #membre)

// Takes only the family from the widget's font; size, weight and slant are fixed here. The
// widget's font must therefore be read before setFont replaces it, as both callers do.
QFont policeTitre(const QWidget* widget)
{
    return QFont(widget->font().family(), 14, QFont::Bold, false);
}

// The label is returned without a parent: the caller must put it in a layout, and it gets its
// owner when that layout is installed on a widget. Titles are not members, so the object name is
// passed in as text.
QLabel* titre(const QString& texte, const char* nom)
{
    auto* etiquette = new QLabel(texte);
    etiquette->setObjectName(QLatin1String(nom));
    etiquette->setFont(policeTitre(etiquette));
    etiquette->setAlignment(Qt::AlignHCenter);
    return etiquette;
}

// The button carries no text, so the tooltip holds its only words. It gets no object name here:
// CREER gives it the member's name. A resource path that does not load gives a null pixmap, hence
// a blank button rather than an error.
QPushButton* boutonIcone(const char* ressource, const QString& infobulle)
{
    auto* bouton = new QPushButton;
    bouton->setIcon(QIcon(QPixmap(QLatin1String(ressource))));
    bouton->setToolTip(infobulle);
    return bouton;
}

} // namespace

// Most widgets and layouts are created without a parent. Adding them to a layout that is not yet
// installed only records them; each setLayout call then reparents them, the panels first and the
// window last, after which Qt deletes them with the window. A widget left out of the layouts and
// without a parent would be neither shown in the window nor freed with it.
void MaFenetre::creerInterface()
{
    auto* colonneGauche = new QVBoxLayout;
    colonneGauche->addWidget(titre(QStringLiteral("Arôme"), "titreArome"));

    // Flavour panel.
    auto* panneauArome = new QWidget;
    // This panel is a local variable, so CREER cannot name it after a member and the name is
    // written out. The base and label panels follow the same pattern; the additive panel is a
    // member, since it is hidden and shown again after construction.
    panneauArome->setObjectName(QStringLiteral("panneauArome"));
    auto* dispositionArome = new QHBoxLayout;
    auto* gaucheArome = new QVBoxLayout;
    auto* droiteArome = new QVBoxLayout;
    // Two columns side by side: picture and list buttons on the left; selector, form and check
    // boxes on the right. The base and additive panels repeat this skeleton, so a change of
    // arrangement has to be made three times.
    dispositionArome->addLayout(gaucheArome);
    dispositionArome->addLayout(droiteArome);

    CREER(imageArome, new QLabel);
    gaucheArome->addWidget(imageArome);
    auto* boutonsArome = new QHBoxLayout;
    gaucheArome->addLayout(boutonsArome);
    CREER(boutonAjouterArome, boutonIcone(":add.png", QStringLiteral("Ajouter l'arôme")));
    boutonsArome->addWidget(boutonAjouterArome);
    CREER(boutonRetirerArome, boutonIcone(":delete.png", QStringLiteral("Retirer l'arôme")));
    boutonsArome->addWidget(boutonRetirerArome);
    CREER(boutonSauverAromes, boutonIcone(":save.png", QStringLiteral("Enregister la liste")));
    boutonsArome->addWidget(boutonSauverAromes);

    CREER(choixArome, new ChoixCatalogue);
    droiteArome->addWidget(choixArome);
    auto* formulaireArome = new QFormLayout;
    droiteArome->addLayout(formulaireArome);
    CREER(nomArome, new QLineEdit);
    // addRow with a text creates the row's label itself and makes the field its buddy. That link
    // ties the words to the field, which is why fields with a row label need no spoken name of
    // their own further down.
    formulaireArome->addRow(QStringLiteral("Nom : "), nomArome);
    CREER(marqueArome, new QLineEdit);
    formulaireArome->addRow(QStringLiteral("Marque : "), marqueArome);
    CREER(numeroArome, new QSpinBox);
    // Any number a flavour may hold, so that the field shows it as it is.
    numeroArome->setMaximum(std::numeric_limits<int>::max());
    formulaireArome->addRow(QStringLiteral("Numéro : "), numeroArome);
    CREER(pourcentageArome, new SaisieDecimale);
    // One decimal is all the field can hold: a stored dose of 7.25 is rounded when it is put in.
    // Comparing the field with the stored dose would then see a change nobody made; affichees
    // exists to tell the two cases apart.
    pourcentageArome->setDecimals(1);
    // The step only affects the arrows and the wheel: from 2.0 they go to 2.5, while 2.3 can still
    // be typed.
    pourcentageArome->setSingleStep(0.5);
    formulaireArome->addRow(QStringLiteral("Pourcentage arôme : "), pourcentageArome);
    CREER(noteArome, new QSpinBox);
    // The minimum stays at the spin box's default of 0, so the field offers six values, 0 to 5.
    noteArome->setMaximum(5);
    formulaireArome->addRow(QStringLiteral("Note/5 : "), noteArome);
    // These fields come from ChampStock and not through CREER, so their object names are plain
    // text. Renaming the member does not rename the widget: both have to be changed together.
    stockArome = ChampStock::creer("stockArome");
    seuilArome = ChampStock::creer("seuilArome");
    ChampStock::ajouterLigne(formulaireArome, stockArome, seuilArome);
    maturationArome = ChampStock::creerMaturation("maturationArome");
    formulaireArome->addRow(QStringLiteral("Maturation : "), maturationArome);
    auto* casesArome = new QHBoxLayout;
    droiteArome->addLayout(casesArome);
    CREER(epuiseArome, new QCheckBox(QStringLiteral("Épuisé")));
    casesArome->addWidget(epuiseArome);
    CREER(commanderArome, new QCheckBox(QStringLiteral("Commander")));
    casesArome->addWidget(commanderArome);
    CREER(boutonModifierArome, boutonIcone(":apply.png", QStringLiteral("Appliquer les modifications à l'arôme")));
    casesArome->addWidget(boutonModifierArome);
    panneauArome->setLayout(dispositionArome);
    colonneGauche->addWidget(panneauArome);

    colonneGauche->addWidget(titre(QStringLiteral("Base"), "titreBase"));

    // Base panel.
    auto* panneauBase = new QWidget;
    // Built like the flavour panel, with the base's own fields in the form and no maturation.
    panneauBase->setObjectName(QStringLiteral("panneauBase"));
    auto* dispositionBase = new QHBoxLayout;
    auto* gaucheBase = new QVBoxLayout;
    auto* droiteBase = new QVBoxLayout;
    dispositionBase->addLayout(gaucheBase);
    dispositionBase->addLayout(droiteBase);

    CREER(imageBase, new QLabel);
    gaucheBase->addWidget(imageBase);
    auto* boutonsBase = new QHBoxLayout;
    gaucheBase->addLayout(boutonsBase);
    CREER(boutonAjouterBase, boutonIcone(":add.png", QStringLiteral("Ajouter la base")));
    boutonsBase->addWidget(boutonAjouterBase);
    CREER(boutonRetirerBase, boutonIcone(":delete.png", QStringLiteral("Retirer la base")));
    boutonsBase->addWidget(boutonRetirerBase);
    CREER(boutonSauverBases, boutonIcone(":save.png", QStringLiteral("Enregister la liste")));
    boutonsBase->addWidget(boutonSauverBases);

    CREER(choixBase, new ChoixCatalogue);
    droiteBase->addWidget(choixBase);
    auto* formulaireBase = new QFormLayout;
    droiteBase->addLayout(formulaireBase);
    CREER(nomBase, new QLineEdit);
    formulaireBase->addRow(QStringLiteral("Nom : "), nomBase);
    CREER(pgBase, new MyQSpinBox);
    // The bound holds for this field alone, as does the one on vgBase: nothing in this method
    // makes the two add up to 100.
    pgBase->setMaximum(100);
    formulaireBase->addRow(QStringLiteral("Pourcentage PG : "), pgBase);
    CREER(vgBase, new MyQSpinBox);
    vgBase->setMaximum(100);
    formulaireBase->addRow(QStringLiteral("Pourcentage VG : "), vgBase);
    CREER(nicotineBase, new SaisieDecimale);
    nicotineBase->setDecimals(1);
    // The ceiling comes from catalogue/Bornes and not from a literal, so changing it there moves
    // the field's limit as well.
    nicotineBase->setMaximum(Bornes::nicotineMaximale);
    formulaireBase->addRow(QStringLiteral("Nicotine (mg/ml) : "), nicotineBase);
    stockBase = ChampStock::creer("stockBase");
    seuilBase = ChampStock::creer("seuilBase");
    ChampStock::ajouterLigne(formulaireBase, stockBase, seuilBase);
    auto* casesBase = new QHBoxLayout;
    droiteBase->addLayout(casesBase);
    CREER(epuiseBase, new QCheckBox(QStringLiteral("Épuisé")));
    casesBase->addWidget(epuiseBase);
    CREER(commanderBase, new QCheckBox(QStringLiteral("Commander")));
    casesBase->addWidget(commanderBase);
    CREER(boutonModifierBase, boutonIcone(":apply.png", QStringLiteral("Appliquer les modifications à la base")));
    casesBase->addWidget(boutonModifierBase);
    panneauBase->setLayout(dispositionBase);
    colonneGauche->addWidget(panneauBase);

    // "Additif" switch, then the additive panel, hidden until it is ticked.
    CREER(activerAlcool, new QCheckBox(QStringLiteral("Additif"), this));
    // The check box already has the window as its parent, so the family read here is the one it
    // inherits from the window.
    activerAlcool->setFont(policeTitre(activerAlcool));
    auto* ligneActiverAlcool = new QHBoxLayout;
    ligneActiverAlcool->addWidget(activerAlcool);
    colonneGauche->addLayout(ligneActiverAlcool);
    // setAlignment looks for the layout among the items of colonneGauche, so it must follow
    // addLayout; called earlier it would find nothing and change nothing.
    colonneGauche->setAlignment(ligneActiverAlcool, Qt::AlignHCenter);

    CREER(panneauAlcool, new QWidget);
    // An explicit hide() lasts: showing the window later does not bring the panel back, only a
    // call on the panel itself does. While hidden it takes no room in the column. This matches
    // activerAlcool, which starts unticked.
    panneauAlcool->hide();
    auto* dispositionAlcool = new QHBoxLayout;
    auto* gaucheAlcool = new QVBoxLayout;
    auto* droiteAlcool = new QVBoxLayout;
    dispositionAlcool->addLayout(gaucheAlcool);
    dispositionAlcool->addLayout(droiteAlcool);

    CREER(imageAlcool, new QLabel);
    gaucheAlcool->addWidget(imageAlcool);
    auto* boutonsAlcool = new QHBoxLayout;
    gaucheAlcool->addLayout(boutonsAlcool);
    CREER(boutonAjouterAlcool, boutonIcone(":add.png", QStringLiteral("Ajouter l'additif")));
    boutonsAlcool->addWidget(boutonAjouterAlcool);
    CREER(boutonRetirerAlcool, boutonIcone(":delete.png", QStringLiteral("Retirer l'additif")));
    boutonsAlcool->addWidget(boutonRetirerAlcool);
    CREER(boutonSauverAlcools, boutonIcone(":save.png", QStringLiteral("Enregister la liste")));
    boutonsAlcool->addWidget(boutonSauverAlcools);

    CREER(choixAlcool, new ChoixCatalogue);
    droiteAlcool->addWidget(choixAlcool);
    auto* formulaireAlcool = new QFormLayout;
    droiteAlcool->addLayout(formulaireAlcool);
    CREER(nomAlcool, new QLineEdit);
    formulaireAlcool->addRow(QStringLiteral("Nom : "), nomAlcool);
    CREER(pourcentageAlcool, new SaisieDecimale);
    pourcentageAlcool->setDecimals(1);
    // 0.1 is the smallest step that a field with one decimal can show; a step of 0.01 would be
    // rounded away and the arrows would seem dead.
    pourcentageAlcool->setSingleStep(0.1);
    formulaireAlcool->addRow(QStringLiteral("Pourcentage additif : "), pourcentageAlcool);
    stockAlcool = ChampStock::creer("stockAlcool");
    seuilAlcool = ChampStock::creer("seuilAlcool");
    ChampStock::ajouterLigne(formulaireAlcool, stockAlcool, seuilAlcool);
    auto* casesAlcool = new QHBoxLayout;
    droiteAlcool->addLayout(casesAlcool);
    CREER(epuiseAlcool, new QCheckBox(QStringLiteral("Épuisé")));
    casesAlcool->addWidget(epuiseAlcool);
    CREER(commanderAlcool, new QCheckBox(QStringLiteral("Commander")));
    casesAlcool->addWidget(commanderAlcool);
    CREER(boutonModifierAlcool, boutonIcone(":apply.png", QStringLiteral("Appliquer les modifications à l'a base'additif")));
    casesAlcool->addWidget(boutonModifierAlcool);
    panneauAlcool->setLayout(dispositionAlcool);
    colonneGauche->addWidget(panneauAlcool);

    CREER(boutonListeCommande, new QPushButton(QIcon(QPixmap(QStringLiteral(":order.png"))),
                                               QStringLiteral("Afficher la liste de commande")));
    // Added to the column and not to a panel, so it stays visible when the additive panel is
    // hidden.
    colonneGauche->addWidget(boutonListeCommande);

    // Label column, light grey.
    auto* panneauEtiquette = new QWidget;
    panneauEtiquette->setObjectName(QStringLiteral("panneauEtiquette"));
    // A child widget does not paint its own background by default; without this the grey set in
    // the palette below would not appear.
    panneauEtiquette->setAutoFillBackground(true);
    QPalette palette = this->palette();
    // Works on a copy of the window's palette, so only this panel turns grey. QPalette::All covers
    // the active, inactive and disabled groups: the colour stays when the window loses the focus.
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::lightGray));
    panneauEtiquette->setPalette(palette);
    auto* colonneEtiquette = new QVBoxLayout;
    colonneEtiquette->addWidget(titre(QStringLiteral("Étiquette"), "titreEtiquette"));
    auto* formulaireQuantite = new QFormLayout;
    colonneEtiquette->addLayout(formulaireQuantite);
    CREER(quantite, new MyQSpinBox);
    // The value goes in while the range is still 0 to 99, then the maximum is
    // raised: a default quantity above 99 shows as 99.
    quantite->setValue(quantiteDefaut);
    quantite->setMaximum(1000);
    formulaireQuantite->addRow(QStringLiteral("Millilitres à produire : "), quantite);
    CREER(apercuEtiquette, new QLabel);
    colonneEtiquette->addWidget(apercuEtiquette);
    CREER(boutonEnregistrer, new QPushButton(QStringLiteral("Enregistrer l'étiquette")));
    colonneEtiquette->addWidget(boutonEnregistrer);
    CREER(boutonImprimer, new QPushButton(QStringLiteral("Imprimer l'étiquette")));
    colonneEtiquette->addWidget(boutonImprimer);
    CREER(boutonPlanche, new QPushButton(QStringLiteral("Planche d'étiquettes")));
    colonneEtiquette->addWidget(boutonPlanche);
    CREER(boutonPreparation, new QPushButton(QIcon(QPixmap(QStringLiteral(":preparation.png"))),
                                             QStringLiteral("Fiche de préparation")));
    colonneEtiquette->addWidget(boutonPreparation);
    CREER(boutonCarnet, new QPushButton(QStringLiteral("Carnet de préparations")));
    colonneEtiquette->addWidget(boutonCarnet);
    CREER(boutonExporter, new QPushButton(QStringLiteral("Exporter la base")));
    colonneEtiquette->addWidget(boutonExporter);
    CREER(boutonRestaurer, new QPushButton(QStringLiteral("Restaurer la base")));
    colonneEtiquette->addWidget(boutonRestaurer);
    // The stretch takes the spare height, which keeps "Options" and "À propos" at the bottom of
    // the column when the window is taller than its content.
    colonneEtiquette->addStretch(0);
    CREER(boutonOptions, new QPushButton(QStringLiteral("Options")));
    colonneEtiquette->addWidget(boutonOptions);
    CREER(boutonAPropos, new QPushButton(QStringLiteral("À propos")));
    colonneEtiquette->addWidget(boutonAPropos);
    panneauEtiquette->setLayout(colonneEtiquette);

    // What a screen reader says of the widgets that no label beside them
    // names (app/Accessibilite names the others as the window shows): each
    // panel after its title, so that "Nom" is heard within "Arôme" or "Base".
    Accessibilite::nommer(panneauArome, QStringLiteral("Arôme"));
    Accessibilite::nommer(panneauBase, QStringLiteral("Base"));
    Accessibilite::nommer(panneauAlcool, QStringLiteral("Additif"));
    Accessibilite::nommer(panneauEtiquette, QStringLiteral("Étiquette"));
    Accessibilite::nommer(choixArome, QStringLiteral("Choix de l'arôme"));
    Accessibilite::nommer(choixBase, QStringLiteral("Choix de la base"));
    Accessibilite::nommer(choixAlcool, QStringLiteral("Choix de l'additif"));
    Accessibilite::nommer(imageArome, QStringLiteral("Image de l'arôme"));
    Accessibilite::nommer(imageBase, QStringLiteral("Image de la base"));
    Accessibilite::nommer(imageAlcool, QStringLiteral("Image de l'additif"));
    Accessibilite::nommer(apercuEtiquette, QStringLiteral("Aperçu de l'étiquette"));

    auto* disposition = new QHBoxLayout;
    disposition->addLayout(colonneGauche);
    disposition->addWidget(panneauEtiquette);
    // Until this call the panels are separate top-level widgets. Qt's tab order links only widgets
    // of the same window, so the layout must be installed before the order is set.
    setLayout(disposition);

    // Tab reads the window as one reads it: each panel from its selector down
    // to its buttons, the additive after the base, then the label's column.
    Clavier::ordreDeTabulation({
        choixArome,
        nomArome,
        marqueArome,
        numeroArome,
        pourcentageArome,
        noteArome,
        stockArome,
        seuilArome,
        maturationArome,
        boutonAjouterArome,
        boutonRetirerArome,
        boutonSauverAromes,
        epuiseArome,
        commanderArome,
        boutonModifierArome,
        choixBase,
        nomBase,
        pgBase,
        vgBase,
        nicotineBase,
        stockBase,
        seuilBase,
        boutonAjouterBase,
        boutonRetirerBase,
        boutonSauverBases,
        epuiseBase,
        commanderBase,
        boutonModifierBase,
        activerAlcool,
        choixAlcool,
        nomAlcool,
        pourcentageAlcool,
        stockAlcool,
        seuilAlcool,
        boutonAjouterAlcool,
        boutonRetirerAlcool,
        boutonSauverAlcools,
        epuiseAlcool,
        commanderAlcool,
        boutonModifierAlcool,
        boutonListeCommande,
        quantite,
        boutonEnregistrer,
        boutonImprimer,
        boutonPlanche,
        boutonPreparation,
        boutonCarnet,
        boutonExporter,
        boutonRestaurer,
        boutonOptions,
        boutonAPropos,
    });
}

#undef CREER

// The box has no parent and lives on the stack: exec() blocks until it is closed, holding back
// input to the program's other windows, and the box is destroyed on return.
void MaFenetre::about()
{
    QMessageBox boite;
    boite.setObjectName(QStringLiteral("boiteAPropos"));
    boite.setIconPixmap(QPixmap(QStringLiteral(":eliquid2.png")));
    // The tags make Qt show the text as rich text. BRUMELLE_VERSION must expand to a string
    // literal for QStringLiteral to accept it, and arg() puts it in place of %1; another %
    // followed by a digit in this text would be read as a place marker too.
    boite.setText(QStringLiteral(
                      "<p><b>Brumelle %1</b></p>"
                      "<p>Brumelle calcule l'étiquette de mélange de vos e-liquides : le dosage de l'arôme "
                      "en pourcentage, en millilitres et en gouttes, le ratio PG/VG et le taux de nicotine "
                      "du flacon, à partir de vos catalogues d'arômes, de bases et d'additifs.</p>"
                      "<p>Logiciel libre distribué sous licence GNU GPL version 3 ou ultérieure, "
                      "sans aucune garantie.</p>")
                      .arg(QStringLiteral(BRUMELLE_VERSION)));
    boite.setWindowTitle(QStringLiteral("À propos"));
    boite.exec();
}
