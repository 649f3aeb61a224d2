/*
 * Turns a list of labels, a sheet geometry, a starting place and the footer boxes into pages to
 * preview, print or save as PDF. The fields hold the state: a change to the sheet ends in
 * mettreAJour(), which gathers them through planche(), lays them out on the paper of `imprimante`
 * and refreshes the plan, text, buttons and preview. The footers' losses follow in timed slices
 * until suiviPied knows each line. The model, lignesActuelles and suiviPied describe the same
 * lines in the same order, so a line added or removed must reach all three. Settings are saved
 * when the dialog closes.
 */
#include "planche/FenPlanche.h"

#include "app/Accessibilite.h"
#include "app/Clavier.h"
#include "app/Emplacements.h"
#include "app/MessagesDossier.h"
#include "app/NomsWidgets.h"
#include "app/SaisieDecimale.h"
#include "label/EcriturePdf.h"
#include "label/ExportEtiquette.h"
#include "label/ImpressionEtiquette.h"
#include "planche/ApercuPlanche.h"
#include "planche/DessinPlanche.h"
#include "planche/ImpressionPlanche.h"
#include "planche/ModeleLignesPlanche.h"
#include "planche/PlanPlanche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The remarks on planches.txt shown in the dialog; all of them are in the
// box "Toutes les remarques…".
constexpr int remarquesMontrees = 10;

// The footers' losses are worked out for this long at each change, then in
// slices of this long while the dialog waits for the user.
constexpr int bilanImmediatMs = 25;
// A slice holds up the event loop while it runs, so this is about how long a click or a key may
// have to wait during the work.
constexpr int bilanParTrancheMs = 15;

// A length in millimetres, to the hundredth, as label sheet makers give them
// (a margin of 4.75 mm).
QDoubleSpinBox* saisieMm(const char* nom, qreal minimum, qreal maximum, int decimales = decimalesPlanche)
{
    // The decimals come before the range, because Qt rounds the bounds to the decimals in force
    // when they are set.
    auto* saisie = nomme(new SaisieDecimale, nom);
    saisie->setDecimals(decimales);
    saisie->setRange(minimum, maximum);
    // A field with two decimals or more steps by 0.5 mm, one with a single decimal by 0.1 mm;
    // finer figures are typed.
    saisie->setSingleStep(decimales > 1 ? 0.5 : 0.1);
    saisie->setSuffix(QStringLiteral(" mm"));
    return saisie;
}

// A number of columns or rows; 0, "as many as fit".
QSpinBox* saisieCompte(const char* nom)
{
    auto* saisie = nomme(new QSpinBox, nom);
    saisie->setRange(0, ModelesPlanche::nombreMaximal);
    // Qt shows this text in place of the minimum, so it stands for 0 only as long as the range
    // begins at 0.
    saisie->setSpecialValueText(QStringLiteral("autant qu'il en tient"));
    return saisie;
}

// French keeps the singular for 0 as for 1: "0 page", "1 page", "2 pages".
QString compter(int nombre, const QString& singulier, const QString& pluriel)
{
    return QString::number(nombre) + QLatin1Char(' ') + (nombre > 1 ? pluriel : singulier);
}

// The first remarks of `remarques`, a line each, and how many more there
// are: "… et 990 autres."
QString premieresRemarques(const QStringList& remarques)
{
    // mid() stops at the end of a shorter list, so ten remarks or fewer are shown whole and
    // `autres` is 0. Eleven give ten lines, then "… et 1 autre."
    QStringList montrees = remarques.mid(0, remarquesMontrees);
    const int autres = remarques.size() - montrees.size();
    if (autres > 0)
        montrees << QStringLiteral("… et %1 %2.")
                        .arg(QLocale(QLocale::French).toString(autres),
                             autres > 1 ? QStringLiteral("autres") : QStringLiteral("autre"));
    return montrees.join(QLatin1Char('\n'));
}

// The progress window of a PDF being written or a sheet being printed, a
// page at a time: it shows once the work has lasted, or promises to last,
// half a second, and "Annuler" stops it after the page being drawn.
class Progression
{
public:
    // `texte` is a pattern: %1 takes the page being drawn, %2 the total. The range starts as 0 to
    // 0, since the total is known only when avancer() is first called.
    Progression(QWidget* parent, const QString& texte)
        : dialogue(QString(), QStringLiteral("Annuler"), 0, 0, parent)
        , texte(texte)
    {
        dialogue.setObjectName(QStringLiteral("progressionPlanche"));
        dialogue.setWindowTitle(parent->windowTitle());
        dialogue.setWindowFlags(dialogue.windowFlags() & ~Qt::WindowContextHelpButtonHint);
        // Modality does two jobs: it keeps the user from changing the sheet during the work, and
        // it makes setValue() process events. Without the second, a press on "Annuler" would not
        // be seen while the drawing keeps the event loop from running.
        dialogue.setWindowModality(Qt::WindowModal);
        dialogue.setMinimumDuration(500);
        // With both set, reaching the maximum resets and hides the window, so the last call of
        // avancer() closes it.
        dialogue.setAutoClose(true);
        dialogue.setAutoReset(true);
    }

    // `faites` pages of `total` drawn; false once "Annuler" was pressed.
    bool avancer(int faites, int total)
    {
        // Set before the value, which is measured against it.
        if (dialogue.maximum() != total)
            dialogue.setMaximum(total);
        // The text names the page about to be drawn, one more than those done. For three pages, 0
        // done gives page 1 and 2 done gives page 3; qMin keeps it at 3 once all are done.
        dialogue.setLabelText(texte.arg(qMin(faites + 1, total)).arg(total));
        dialogue.setValue(faites);
        return !dialogue.wasCanceled();
    }

    // Asked after the work, whose false result alone does not tell a cancelled job from a failed
    // one.
    bool annulee() const { return dialogue.wasCanceled(); }

private:
    QProgressDialog dialogue;
    QString texte;
};

} // namespace

// The sheets and the settings are read before any widget is made, since the widgets start from
// them. Values are then set before the signals are connected, so that no slot runs on a half-built
// dialog; the call at the end does the first layout once.
FenPlanche::FenPlanche(const EtiquetteComposee& etiquetteActuelle, const PiedEtiquette& piedActuel,
                       const QString& nomPdf, QWidget* parent)
    : QDialog(parent)
    , etiquetteActuelle(etiquetteActuelle)
    , piedActuel(piedActuel)
    , nomPdf(nomPdf)
    , modeles(ModelesPlanche::charger(ModelesPlanche::chemin()))
    , reglagesLus(lireReglagesPlanche(cheminReglagesPlanche()))
{
    setWindowTitle(QStringLiteral("Planche d'étiquettes"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Positions are measured from the paper's corner, as label sheets give
    // them, whatever the printer cannot reach.
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    imprimante.setFullPage(true);
    imprimante.setDocName(QStringLiteral("Planche d'étiquettes"));

    // Both are kept apart from their fields, which may be showing something else: a maker's
    // figures instead of those typed by hand, or the count of the selected line instead of the one
    // a newly added current label receives.
    personnalisee = reglagesLus.personnalisee;
    nombreActuel = reglagesLus.nombre;

    // The labels to print.
    modeleLignes = new ModeleLignesPlanche(this);
    listeEtiquettes = nomme(new QTableView, "listeEtiquettes");
    // The model comes first: the columns sized below, and the selection model connected at the
    // end, exist only once it is set.
    listeEtiquettes->setModel(modeleLignes);
    Accessibilite::nommer(listeEtiquettes, QStringLiteral("Étiquettes à imprimer"));
    listeEtiquettes->setSelectionBehavior(QAbstractItemView::SelectRows);
    listeEtiquettes->setSelectionMode(QAbstractItemView::SingleSelection);
    listeEtiquettes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab passes the list in one step; the arrows go through its lines.
    listeEtiquettes->setTabKeyNavigation(false);
    listeEtiquettes->verticalHeader()->hide();
    // Every row as high as the first: the view never measures the others.
    listeEtiquettes->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    listeEtiquettes->horizontalHeader()->setSectionResizeMode(ModeleLignesPlanche::ColonneEtiquette,
                                                              QHeaderView::Stretch);
    listeEtiquettes->horizontalHeader()->setSectionResizeMode(ModeleLignesPlanche::ColonneNombre,
                                                              QHeaderView::ResizeToContents);
    listeEtiquettes->horizontalHeader()->setSectionResizeMode(ModeleLignesPlanche::ColonnePied, QHeaderView::Stretch);
    listeEtiquettes->setMinimumHeight(110);
    saisieNombre = nomme(new QSpinBox, "saisieNombre");
    saisieNombre->setRange(nombrePlancheMinimum, nombrePlancheMaximum);
    boutonAjouterActuelle = boutonSansDefaut(QStringLiteral("Ajouter l'étiquette actuelle"), "boutonAjouterActuelle");
    boutonRetirerLigne = boutonSansDefaut(QStringLiteral("Retirer la ligne"), "boutonRetirerLigne");
    auto* formulaireNombre = new QFormLayout;
    formulaireNombre->addRow(QStringLiteral("Nombre d'étiquettes : "), saisieNombre);
    auto* boutonsListe = new QHBoxLayout;
    boutonsListe->addWidget(boutonAjouterActuelle);
    boutonsListe->addWidget(boutonRetirerLigne);
    auto* groupeListe = new QGroupBox(QStringLiteral("Étiquettes à imprimer"));
    auto* colonneListe = new QVBoxLayout(groupeListe);
    colonneListe->addWidget(listeEtiquettes, 1);
    colonneListe->addLayout(formulaireNombre);
    colonneListe->addLayout(boutonsListe);

    // The footer.
    casePiedDate = nomme(new QCheckBox(QStringLiteral("Date du mélange")), "casePiedDate");
    casePiedLot = nomme(new QCheckBox(QStringLiteral("Numéro de lot")), "casePiedLot");
    casePiedPrete = nomme(new QCheckBox(QStringLiteral("« prête le … »")), "casePiedPrete");
    casePiedAvertissement = nomme(new QCheckBox(QStringLiteral("Avertissement nicotine")), "casePiedAvertissement");
    casePiedDate->setChecked(reglagesLus.pied.dateMelange);
    casePiedLot->setChecked(reglagesLus.pied.lot);
    casePiedPrete->setChecked(reglagesLus.pied.prete);
    casePiedAvertissement->setChecked(reglagesLus.pied.avertissement);
    auto* groupePied = new QGroupBox(QStringLiteral("Pied de l'étiquette, où la planche laisse de la place"));
    auto* grillePied = new QGridLayout(groupePied);
    grillePied->addWidget(casePiedDate, 0, 0);
    grillePied->addWidget(casePiedLot, 0, 1);
    grillePied->addWidget(casePiedPrete, 1, 0);
    grillePied->addWidget(casePiedAvertissement, 1, 1);

    texteDisposition = nomme(new QLabel, "texteDisposition");
    texteDisposition->setWordWrap(true);
    boutonImprimer = boutonSansDefaut(QStringLiteral("Imprimer"), "boutonImprimer");
    boutonPdf = boutonSansDefaut(QStringLiteral("Enregistrer en PDF"), "boutonPdf");
    boutonFermer = boutonSansDefaut(QStringLiteral("Fermer"), "boutonFermer");
    auto* colonneEtiquettes = new QVBoxLayout;
    colonneEtiquettes->addWidget(groupeListe, 1);
    colonneEtiquettes->addWidget(groupePied);
    colonneEtiquettes->addWidget(texteDisposition);
    colonneEtiquettes->addWidget(boutonImprimer);
    colonneEtiquettes->addWidget(boutonPdf);
    colonneEtiquettes->addWidget(boutonFermer);

    // The sheet.
    choixModelePlanche = nomme(new QComboBox, "choixModelePlanche");
    // The sheet measured by hand is item 0, so the sheet at index i of `modeles` is item i + 1.
    // personnaliseeChoisie(), geometrie() and the choice of the first sheet below all count on
    // this shift.
    choixModelePlanche->addItem(ModelesPlanche::nomPersonnalisee());
    for (const ModelePlanche& modele : modeles.modeles)
        choixModelePlanche->addItem(modele.nom);
    // A long name stretches neither the list nor the dialog.
    choixModelePlanche->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choixModelePlanche->setMinimumContentsLength(20);
    // The first remarks on the file; all of them in a box of their own.
    texteModeles = nomme(new QLabel(premieresRemarques(modeles.remarques)), "texteModeles");
    texteModeles->setWordWrap(true);
    // Seven lines at most: more scroll, so that the dialog keeps its size.
    auto* zoneRemarques = new QScrollArea;
    zoneRemarques->setWidget(texteModeles);
    // The label takes the width of the area, so its text wraps there instead of running off to the
    // right, where no scroll bar would reach it.
    zoneRemarques->setWidgetResizable(true);
    zoneRemarques->setFrameShape(QFrame::NoFrame);
    zoneRemarques->setFocusPolicy(Qt::NoFocus);
    zoneRemarques->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Ignoring the width hint keeps a long remark from widening the form; Maximum keeps the area
    // from growing taller than its text needs.
    zoneRemarques->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
    zoneRemarques->setMaximumHeight(7 * texteModeles->fontMetrics().lineSpacing());
    zoneRemarques->viewport()->setAutoFillBackground(false);
    // setWidget() turns this fill on, so it is turned off after that call, for the dialog's own
    // background to show through.
    texteModeles->setAutoFillBackground(false);
    zoneRemarques->setVisible(!modeles.remarques.isEmpty());
    boutonRemarques = boutonSansDefaut(QStringLiteral("Toutes les remarques…"), "boutonRemarques");
    boutonRemarques->setVisible(!modeles.remarques.isEmpty());
    saisieLargeur = saisieMm("saisieLargeur", ModelesPlanche::coteMinimale, ModelesPlanche::coteMaximale);
    saisieHauteur = saisieMm("saisieHauteur", ModelesPlanche::coteMinimale, ModelesPlanche::coteMaximale);
    saisieColonnes = saisieCompte("saisieColonnes");
    saisieLignes = saisieCompte("saisieLignes");
    saisieMargeGauche = saisieMm("saisieMargeGauche", 0, ModelesPlanche::margeMaximale);
    saisieMargeHaut = saisieMm("saisieMargeHaut", 0, ModelesPlanche::margeMaximale);
    saisiePasHorizontal = saisieMm("saisiePasHorizontal", ModelesPlanche::coteMinimale, ModelesPlanche::pasMaximal);
    saisiePasVertical = saisieMm("saisiePasVertical", ModelesPlanche::coteMinimale, ModelesPlanche::pasMaximal);
    caseTraits = nomme(new QCheckBox(QStringLiteral("Traits de coupe")), "caseTraits");
    caseTraits->setChecked(reglagesLus.traits);
    auto* formulaireModele = new QFormLayout;
    formulaireModele->addRow(QStringLiteral("Planche : "), choixModelePlanche);
    formulaireModele->addRow(zoneRemarques);
    formulaireModele->addRow(boutonRemarques);
    formulaireModele->addRow(QStringLiteral("Largeur d'une étiquette : "), saisieLargeur);
    formulaireModele->addRow(QStringLiteral("Hauteur d'une étiquette : "), saisieHauteur);
    formulaireModele->addRow(QStringLiteral("Colonnes : "), saisieColonnes);
    formulaireModele->addRow(QStringLiteral("Lignes : "), saisieLignes);
    formulaireModele->addRow(QStringLiteral("Marge à gauche : "), saisieMargeGauche);
    formulaireModele->addRow(QStringLiteral("Marge en haut : "), saisieMargeHaut);
    formulaireModele->addRow(QStringLiteral("Pas horizontal : "), saisiePasHorizontal);
    formulaireModele->addRow(QStringLiteral("Pas vertical : "), saisiePasVertical);
    formulaireModele->addRow(caseTraits);
    auto* groupeModele = new QGroupBox(QStringLiteral("Planche"));
    groupeModele->setLayout(formulaireModele);

    // Where the first label goes.
    saisieDepart = nomme(new QSpinBox, "saisieDepart");
    // Wide at first, so that the saved start is not cut short before the sheet is laid out;
    // mettreAJour() then lowers the maximum to the places of one page.
    saisieDepart->setRange(1, departMaximum);
    planDepart = nomme(new PlanPlanche, "planDepart");
    Accessibilite::nommer(planDepart, QStringLiteral("Plan de la planche"));
    auto* formulaireDepart = new QFormLayout;
    formulaireDepart->addRow(QStringLiteral("Première étiquette libre : "), saisieDepart);
    auto* groupeDepart = new QGroupBox(QStringLiteral("Planche entamée"));
    auto* colonneDepart = new QVBoxLayout(groupeDepart);
    colonneDepart->addLayout(formulaireDepart);
    colonneDepart->addWidget(planDepart, 1);

    // The printer's offset.
    saisieDecalageX = saisieMm("saisieDecalageX", -decalageMaximum, decalageMaximum, decimalesDecalage);
    // Unlike the margins, an offset may be negative: it moves the print left or up as well as
    // right or down.
    saisieDecalageY = saisieMm("saisieDecalageY", -decalageMaximum, decalageMaximum, decimalesDecalage);
    saisieDecalageX->setValue(reglagesLus.decalageX);
    saisieDecalageY->setValue(reglagesLus.decalageY);
    boutonCalibrage = boutonSansDefaut(QStringLiteral("Page de calibrage"), "boutonCalibrage");
    auto* formulaireDecalage = new QFormLayout;
    formulaireDecalage->addRow(QStringLiteral("Décalage horizontal : "), saisieDecalageX);
    formulaireDecalage->addRow(QStringLiteral("Décalage vertical : "), saisieDecalageY);
    formulaireDecalage->addRow(boutonCalibrage);
    auto* groupeDecalage = new QGroupBox(QStringLiteral("Calibrage de l'imprimante (pas le PDF)"));
    groupeDecalage->setLayout(formulaireDecalage);

    auto* colonnePlanche = new QVBoxLayout;
    colonnePlanche->addWidget(groupeModele);
    colonnePlanche->addWidget(groupeDepart, 1);
    colonnePlanche->addWidget(groupeDecalage);

    apercuPlanche = nomme(new ApercuPlanche, "apercuPlanche");
    Accessibilite::nommer(apercuPlanche, QStringLiteral("Aperçu de la planche"));
    apercuPlanche->setMinimumSize(320, 420);
    // The pages scroll with the arrows once Tab has reached them: the frame
    // shows it.
    Clavier::montrerLeFocus(apercuPlanche);
    minuterieBilan = new QTimer(this);
    // Single shot with no delay: it fires once the events already waiting are handled, and
    // avancerBilan() starts it again after each slice that leaves lines unknown.
    minuterieBilan->setSingleShot(true);
    minuterieBilan->setInterval(0);

    auto* disposition = new QHBoxLayout;
    disposition->addLayout(colonneEtiquettes);
    disposition->addLayout(colonnePlanche);
    disposition->addWidget(apercuPlanche, 1);
    setLayout(disposition);

    // The sheet of the settings, or the sheet measured by hand when it is
    // gone from the file; the start within its page, once it is laid.
    int modele = modeles.indice(reglagesLus.modele);
    // An empty name stands for the sheet measured by hand and is not looked for further. A name no
    // longer in the file gives way to the default sheet, and the hand-measured one serves only if
    // that is absent too.
    if (modele < 0 && !reglagesLus.modele.isEmpty())
        modele = modeles.indice(ModelesPlanche::nomParDefaut());
    // -1, no sheet found, becomes item 0.
    choixModelePlanche->setCurrentIndex(modele + 1);
    // After the choice in the list, because montrerGeometrie() asks personnaliseeChoisie() whether
    // the fields may be edited.
    montrerGeometrie(modele >= 0 ? modeles.modeles.at(modele).geometrie : personnalisee);
    saisieDepart->setValue(reglagesLus.depart);
    // No line is selected yet: the count and the removal button start disabled.
    montrerLigne(-1);

    connect(minuterieBilan, &QTimer::timeout, this, &FenPlanche::poursuivreBilan);
    connect(boutonRemarques, &QPushButton::clicked, this, &FenPlanche::montrerRemarques);
    connect(choixModelePlanche, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FenPlanche::choisirModele);
    const auto valeurEntiere = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto valeurDecimale = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    // The two offset fields are in none of these loops: an offset changes neither the layout nor
    // the preview's sheet, and is read when printing.
    for (QSpinBox* saisie : {saisieColonnes, saisieLignes, saisieDepart})
        connect(saisie, valeurEntiere, this, &FenPlanche::mettreAJour);
    for (QDoubleSpinBox* saisie : {saisieLargeur, saisieHauteur, saisieMargeGauche, saisieMargeHaut,
                                   saisiePasHorizontal, saisiePasVertical})
        connect(saisie, valeurDecimale, this, &FenPlanche::mettreAJour);
    for (QCheckBox* caseACocher : {caseTraits, casePiedDate, casePiedLot, casePiedPrete, casePiedAvertissement})
        connect(caseACocher, &QCheckBox::toggled, this, &FenPlanche::mettreAJour);
    connect(saisieNombre, valeurEntiere, this, &FenPlanche::changerNombre);
    // This selection model came with setModel(); giving the view another model later would replace
    // it and leave this connection behind.
    connect(listeEtiquettes->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FenPlanche::choisirLigne);
    connect(planDepart, &PlanPlanche::departChoisi, this, &FenPlanche::choisirDepart);
    connect(boutonAjouterActuelle, &QPushButton::clicked, this, &FenPlanche::ajouterEtiquetteActuelle);
    connect(boutonRetirerLigne, &QPushButton::clicked, this, &FenPlanche::retirerLigne);
    connect(boutonCalibrage, &QPushButton::clicked, this, &FenPlanche::imprimerCalibrage);
    connect(boutonImprimer, &QPushButton::clicked, this, &FenPlanche::imprimer);
    connect(boutonPdf, &QPushButton::clicked, this, &FenPlanche::enregistrerPdf);
    // accept() ends in done(), where the settings are saved.
    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::accept);

    mettreAJour();
}

// An index of -1, no choice at all, counts as measured by hand too, so geometrie() never looks up
// a sheet at a negative index.
bool FenPlanche::personnaliseeChoisie() const
{
    return choixModelePlanche->currentIndex() <= 0;
}

// Reads the fields whatever the sheet chosen; under a maker's sheet they hold that sheet's figures
// as the fields round and bound them.
GeometriePlanche FenPlanche::geometrieSaisie() const
{
    GeometriePlanche saisie;
    saisie.etiquette = QSizeF(saisieLargeur->value(), saisieHauteur->value());
    saisie.colonnes = saisieColonnes->value();
    saisie.lignes = saisieLignes->value();
    saisie.margeGauche = saisieMargeGauche->value();
    saisie.margeHaut = saisieMargeHaut->value();
    saisie.pasHorizontal = saisiePasHorizontal->value();
    saisie.pasVertical = saisiePasVertical->value();
    return saisie;
}

GeometriePlanche FenPlanche::geometrie() const
{
    if (personnaliseeChoisie())
        return geometrieSaisie();
    // Taken from the list read from the file rather than from the fields, whose decimals and
    // ranges could alter the figures.
    return modeles.modeles.at(choixModelePlanche->currentIndex() - 1).geometrie;
}

// Shows `valeurs` in the sheet's fields, which a maker's sheet fixes.
void FenPlanche::montrerGeometrie(const GeometriePlanche& valeurs)
{
    // These eight fields are silenced together because `valeurs` may be `personnalisee` itself, as
    // in choisirModele(). If the first setValue() reached mettreAJour(), that member would be
    // overwritten with fields still holding the former sheet, and the figures still to be shown
    // would be lost. As no signal leaves here, the caller must run mettreAJour() afterwards.
    const QList<QWidget*> champs = {saisieLargeur, saisieHauteur, saisieColonnes, saisieLignes,
                                    saisieMargeGauche, saisieMargeHaut, saisiePasHorizontal, saisiePasVertical};
    for (QWidget* champ : champs) {
        champ->blockSignals(true);
        champ->setEnabled(personnaliseeChoisie());
    }
    saisieLargeur->setValue(valeurs.etiquette.width());
    saisieHauteur->setValue(valeurs.etiquette.height());
    saisieColonnes->setValue(valeurs.colonnes);
    saisieLignes->setValue(valeurs.lignes);
    saisieMargeGauche->setValue(valeurs.margeGauche);
    saisieMargeHaut->setValue(valeurs.margeHaut);
    saisiePasHorizontal->setValue(valeurs.pasHorizontal);
    saisiePasVertical->setValue(valeurs.pasVertical);
    for (QWidget* champ : champs)
        champ->blockSignals(false);
}

// A maker's sheet fixes the fields; "Personnalisée" gives back the figures
// typed last.
void FenPlanche::choisirModele()
{
    if (personnaliseeChoisie())
        montrerGeometrie(personnalisee);
    else
        montrerGeometrie(geometrie());
    // The fields were filled in silence, so the new sheet is laid out here, once for the eight
    // values.
    mettreAJour();
}

ReglagesPlanche FenPlanche::reglages() const
{
    ReglagesPlanche valeurs;
    // The constructor reads an empty name back as the sheet measured by hand.
    valeurs.modele = personnaliseeChoisie() ? QString() : choixModelePlanche->currentText();
    // Under a maker's sheet the figures typed last are saved, not those displayed, so that they
    // can be found again in a later session.
    valeurs.personnalisee = personnaliseeChoisie() ? geometrieSaisie() : personnalisee;
    // Not the value of saisieNombre, which shows the count of whichever line is selected.
    valeurs.nombre = nombreActuel;
    valeurs.depart = saisieDepart->value();
    valeurs.decalageX = saisieDecalageX->value();
    valeurs.decalageY = saisieDecalageY->value();
    valeurs.traits = caseTraits->isChecked();
    valeurs.pied.dateMelange = casePiedDate->isChecked();
    valeurs.pied.lot = casePiedLot->isChecked();
    valeurs.pied.prete = casePiedPrete->isChecked();
    valeurs.pied.avertissement = casePiedAvertissement->isChecked();
    return valeurs;
}

Planche FenPlanche::planche() const
{
    // The sheet is gathered afresh at each call, so a caller that needs the same one throughout a
    // job keeps the result, as enregistrerPdf() does.
    const ReglagesPlanche valeurs = reglages();
    Planche resultat;
    resultat.geometrie = geometrie();
    resultat.depart = valeurs.depart;
    resultat.traits = valeurs.traits;
    resultat.pied = valeurs.pied;
    resultat.lignes = modeleLignes->lignes();
    return resultat;
}

QPointF FenPlanche::decalage() const
{
    return QPointF(saisieDecalageX->value(), saisieDecalageY->value());
}

// The dialog's own printer, not a copy: a change of paper made through this reference affects
// printing and the PDF, but the layout shown follows only at the next mettreAJour().
QPrinter& FenPlanche::imprimanteApercu()
{
    return imprimante;
}

// An empty list returns at once, leaving the selection and the preview as they were.
void FenPlanche::ajouterEtiquettes(const QVector<LignePlanche>& nouvelles)
{
    if (nouvelles.isEmpty())
        return;
    // The old number of rows is the row of the first new line: with three lines already there, row
    // 3 is selected below.
    const int premiere = modeleLignes->rowCount();
    // Copied only when a count must be brought within its bounds.
    QVector<LignePlanche> ajoutees = nouvelles;
    // The bounds are those of saisieNombre; a count outside them could not be shown in the field
    // without being changed.
    const auto horsBornes = [](const LignePlanche& ligne) {
        return ligne.nombre != qBound(nombrePlancheMinimum, ligne.nombre, nombrePlancheMaximum);
    };
    if (std::any_of(nouvelles.cbegin(), nouvelles.cend(), horsBornes))
        for (LignePlanche& ligne : ajoutees)
            ligne.nombre = qBound(nombrePlancheMinimum, ligne.nombre, nombrePlancheMaximum);
    // The preview lets go before the model is touched, here as in retirerLigne() and
    // changerNombre(); mettreAJour() then hands it the new sheet.
    apercuPlanche->lacher();
    modeleLignes->ajouter(ajoutees);
    // The entries gained are false: a line is taken not to be the current label until
    // ajouterEtiquetteActuelle() says so.
    lignesActuelles.resize(modeleLignes->rowCount());
    suiviPied.ajouter(ajoutees.size());
    // After the lines are in, since the selection's signal makes montrerLigne() read the count of
    // the new row.
    listeEtiquettes->selectRow(premiere);
    mettreAJour();
}

void FenPlanche::ajouterEtiquetteActuelle()
{
    LignePlanche ligne;
    ligne.etiquette = etiquetteActuelle;
    ligne.nombre = nombreActuel;
    ligne.pied = piedActuel;
    ajouterEtiquettes({ligne});
    // Marked only now, because the entry exists once ajouterEtiquettes() has added the line, and
    // it is the last one. From then on, changing this line's count also changes nombreActuel.
    lignesActuelles.last() = true;
}

// Without a current row Qt gives -1, which passes through as "no line"; a row at or past the end
// of the list gives -1 too.
int FenPlanche::ligneChoisie() const
{
    const int ligne = listeEtiquettes->currentIndex().row();
    return ligne < modeleLignes->rowCount() ? ligne : -1;
}

void FenPlanche::retirerLigne()
{
    const int ligne = ligneChoisie();
    if (ligne < 0)
        return;
    apercuPlanche->lacher();
    // The three removals use the same row, before the selection moves; missing one would shift the
    // marks or the footers of the lines after it.
    modeleLignes->retirer(ligne);
    lignesActuelles.remove(ligne);
    suiviPied.retirer(ligne);
    // The row taking its place is selected; the selection may not change
    // (Qt moves it along with the current row), so the count and the button
    // follow it here rather than through the selection's signal.
    if (modeleLignes->rowCount() > 0)
        listeEtiquettes->selectRow(qMin(ligne, modeleLignes->rowCount() - 1));
    // Removing row 2 of three selects row 1. Removing the only line leaves nothing chosen, so the
    // field is disabled and shows nombreActuel.
    montrerLigne(ligneChoisie());
    mettreAJour();
}

void FenPlanche::choisirLigne()
{
    // The line comes from the view's current row, not from the selection carried by the signal.
    montrerLigne(ligneChoisie());
}

// The count of line `ligne` in its field; no line, no field.
void FenPlanche::montrerLigne(int ligne)
{
    const bool choisie = ligne >= 0 && ligne < modeleLignes->rowCount();
    // Otherwise showing a count would pass for typing one: changerNombre() would run, lay the
    // sheet out again, and make the count of a current label's line the new nombreActuel merely
    // because it was selected.
    const QSignalBlocker bloque(saisieNombre);
    saisieNombre->setEnabled(choisie);
    boutonRetirerLigne->setEnabled(choisie);
    saisieNombre->setValue(choisie ? modeleLignes->lignes().at(ligne).nombre : nombreActuel);
}

// With no line chosen there is nothing to change, and nombreActuel stays as it was.
void FenPlanche::changerNombre(int nombre)
{
    const int ligne = ligneChoisie();
    if (ligne < 0)
        return;
    apercuPlanche->lacher();
    // suiviPied is not told: a count changes no line's footer, only the number of labels that lose
    // something, which bilan() sums again.
    modeleLignes->changerNombre(ligne, nombre);
    // Only a line of the current label passes its count on to the next one added and to the saved
    // settings; lines that came through ajouterEtiquettes() alone do not.
    if (lignesActuelles.at(ligne))
        nombreActuel = nombre;
    mettreAJour();
}

void FenPlanche::choisirDepart(int place)
{
    // Goes through the field, whose signal lays the sheet out; choosing the place already shown
    // emits nothing and so costs nothing.
    saisieDepart->setValue(place);
}

// Says how the labels lie on the paper, or why they cannot, and what the
// footers could not hold; lets them be printed only when they can; then
// shows the preview again, which draws the pages in view when it paints.
void FenPlanche::mettreAJour()
{
    // Each edit of the geometry fields passes here, which keeps the last figures typed. Under a
    // maker's sheet the fields hold its figures, and copying them would lose the user's own.
    if (personnaliseeChoisie())
        personnalisee = geometrieSaisie();
    const Planche valeurs = planche();
    // Read from the printer each time, as the print dialog may have changed the paper or its
    // orientation.
    const QSizeF page = DessinPlanche::page(imprimante);
    const DispositionPlanche disposition = disposerPlanche(valeurs.geometrie, page, valeurs.nombre(), valeurs.depart);
    // Two separate conditions: the sheet fits the paper, and there is something to put on it. With
    // the default geometry on A4, three columns of 13 give 39 places, yet an empty list still has
    // 0 pages.
    const bool disposee = disposition.parPage() > 0;
    const bool possible = disposition.nombrePages() > 0;

    {
        // Lowering the maximum can lower the value, whose signal would call this method again from
        // within itself. The layout needs no second pass, since disposerPlanche() has already
        // brought the start within the page.
        const QSignalBlocker bloque(saisieDepart);
        // A sheet that cannot be laid out has 0 places; a maximum below 1 would make Qt lower the
        // minimum as well.
        saisieDepart->setMaximum(qMax(1, disposition.parPage()));
    }
    // Of 50 labels starting at place 30 of 39, the first page takes 39 - 30 + 1 = 10. A sheet that
    // cannot be laid out has 0 places and a start of 1, which gives 0.
    const int surPremierePage = qMin(valeurs.nombre(), disposition.parPage() - disposition.depart + 1);
    planDepart->montrer(page, disposition.places, disposition.depart, qMax(0, surPremierePage));

    QString texte;
    if (!disposee)
        texte = disposition.erreur;
    else if (!possible)
        texte = QStringLiteral("Aucune étiquette à imprimer : ajoutez l'étiquette actuelle.");
    else {
        // Those 50 labels give "39 étiquettes par page (3 colonnes × 13 lignes), 3 pages, à partir
        // de la place 30.": 10, then 39, then 1.
        texte = compter(disposition.parPage(), QStringLiteral("étiquette"), QStringLiteral("étiquettes"))
                + QStringLiteral(" par page (")
                + compter(disposition.colonnes, QStringLiteral("colonne"), QStringLiteral("colonnes"))
                + QStringLiteral(" × ") + compter(disposition.lignes, QStringLiteral("ligne"), QStringLiteral("lignes"))
                + QStringLiteral("), ")
                + compter(disposition.nombrePages(), QStringLiteral("page"), QStringLiteral("pages"));
        if (disposition.depart > 1)
            texte += QStringLiteral(", à partir de la place %1").arg(disposition.depart);
        texte += QLatin1Char('.');
    }
    // Kept without the footers' losses so that avancerBilan() adds them to a clean base; empty, it
    // tells poursuivreBilan() that there is nothing to work out.
    texteDispositionSansPied = possible ? texte : QString();
    texteDisposition->setText(texte);
    boutonImprimer->setEnabled(possible);
    boutonPdf->setEnabled(possible);
    // The calibration page draws places, not labels, so it needs only a sheet that fits, even with
    // an empty list.
    boutonCalibrage->setEnabled(disposee);
    // No page to show rather than the pages of other settings.
    apercuPlanche->setVisible(possible);
    apercuPlanche->montrer(possible ? valeurs : Planche(), page);

    // A slice still waiting belongs to the sheet as it was. It is dropped first, and
    // avancerBilan() starts the timer again if the new sheet needs it; when nothing can be
    // printed, none stays pending.
    minuterieBilan->stop();
    if (possible)
        avancerBilan(valeurs, bilanImmediatMs);
}

// What the footers lose, once every line's footer is known: worked out for
// `budgetMs` now, and the rest later while the dialog waits.
void FenPlanche::avancerBilan(const Planche& valeurs, int budgetMs)
{
    // Until the last line is known the text stays without losses, rather than showing partial
    // numbers that would grow. What was worked out stays in suiviPied, so the next slice goes on
    // from there.
    if (!suiviPied.avancer(valeurs, budgetMs)) {
        minuterieBilan->start();
        return;
    }
    const QString pied = DessinPlanche::texteBilanPied(suiviPied.bilan(valeurs));
    if (!pied.isEmpty())
        texteDisposition->setText(texteDispositionSansPied + QLatin1Char('\n') + pied);
}

void FenPlanche::poursuivreBilan()
{
    // The sheet is gathered again instead of being kept between slices. It is still the one begun,
    // because a change to it goes through mettreAJour(), which stops the timer.
    if (!texteDispositionSansPied.isEmpty())
        avancerBilan(planche(), bilanParTrancheMs);
}

bool FenPlanche::bilanEnCours() const
{
    // The timer is active between two slices, so false means that no more losses will be added to
    // the text, including when the sheet cannot be printed.
    return minuterieBilan->isActive();
}

void FenPlanche::montrerRemarques()
{
    QMessageBox boite(QMessageBox::Information, windowTitle(),
                      modeles.remarques.size() > 1
                          ? QStringLiteral("Le fichier des planches a donné %1 remarques ; les voici toutes.")
                                .arg(QLocale(QLocale::French).toString(modeles.remarques.size()))
                          : QStringLiteral("Le fichier des planches a donné une remarque."),
                      QMessageBox::Ok, this);
    // The detailed text opens in a scrolling box of its own, so a long list does not stretch the
    // message.
    boite.setDetailedText(modeles.remarques.join(QLatin1Char('\n')));
    boite.exec();
}

void FenPlanche::imprimer()
{
    // Checked before the print dialog is created, so the user gets a message instead of a dialog
    // that cannot serve.
    if (!dialogueImpressionPossible(imprimante)) {
        QMessageBox::critical(this, windowTitle(), messageEchecImpression(imprimante), QMessageBox::Ok);
        return;
    }
    // The dialog works on `imprimante` itself: the paper chosen there also becomes that of the
    // preview, the calibration page and the PDF.
    QPrintDialog dialogue(&imprimante, this);
    // A range of pages may be chosen among those of the preview.
    dialogue.setMinMax(1, qMax(1, DessinPlanche::disposerSur(imprimante, planche()).nombrePages()));
    const int reponse = dialogue.exec();
    // The paper may have changed in the dialog.
    mettreAJour();
    if (reponse != QDialog::Accepted)
        return;

    // Laid out again on the paper just chosen: a sheet that fitted A4 may not fit a smaller page.
    const DispositionPlanche disposition = DessinPlanche::disposerSur(imprimante, planche());
    if (disposition.nombrePages() == 0) {
        // mettreAJour() has just run on this paper, so the label already holds the reason, for the
        // user to read here.
        QMessageBox::warning(this, windowTitle(), texteDisposition->text(), QMessageBox::Ok);
        return;
    }
    Progression progression(this, QStringLiteral("Impression : page %1 sur %2…"));
    // The callback's answer is what stops the job: it turns false once "Annuler" is pressed.
    const bool imprimee = ImpressionPlanche::imprimer(imprimante, planche(), decalage(), [&](int faites, int total) {
        return progression.avancer(faites, total);
    });
    // A print cancelled is no failure to report.
    if (!imprimee && !progression.annulee())
        QMessageBox::critical(this, windowTitle(), messageEchecImpression(imprimante), QMessageBox::Ok);
}

void FenPlanche::imprimerCalibrage()
{
    if (!dialogueImpressionPossible(imprimante)) {
        QMessageBox::critical(this, windowTitle(), messageEchecImpression(imprimante), QMessageBox::Ok);
        return;
    }
    QPrintDialog dialogue(&imprimante, this);
    // One page only, so the dialog offers no other range.
    dialogue.setMinMax(1, 1);
    const int reponse = dialogue.exec();
    // Run even when the dialog was refused, so that what is shown agrees with the printer's page
    // layout in either case.
    mettreAJour();
    if (reponse != QDialog::Accepted)
        return;

    const GeometriePlanche valeurs = geometrie();
    // The places are tested, not the pages: with 0 labels asked for, nombrePages() is 0 even for a
    // sheet that fits.
    if (disposerPlanche(valeurs, DessinPlanche::page(imprimante), 0).places.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), texteDisposition->text(), QMessageBox::Ok);
        return;
    }
    if (!ImpressionPlanche::imprimerCalibrage(imprimante, valeurs, choixModelePlanche->currentText(), decalage()))
        QMessageBox::critical(this, windowTitle(), messageEchecImpression(imprimante), QMessageBox::Ok);
}

void FenPlanche::enregistrerPdf()
{
    const QString separateur = Emplacements::separateurProfil();
    const CheminsExport chemins = cheminsExport(Emplacements::dossierProfil(), separateur);
    creerDossierExport(chemins);
    const QString chemin = QFileDialog::getSaveFileName(
        this, QStringLiteral("Enregistrer en PDF"),
        nomEtiquettePropose(chemins, separateur, nomPdf, QStringLiteral(".pdf")), QStringLiteral("PDF (*.pdf)"));
    // An empty path means that the file dialog was cancelled.
    if (chemin.isEmpty())
        return;

    // The PDF is exact: the printer's offset is left out. Cancelled, it is
    // not written, and the file there before stays as it was.
    const Planche valeurs = planche();
    // The label's name is added to the title only when there is one, so that no title ends in a
    // bare colon.
    const QString titre = nomPdf.isEmpty() ? windowTitle() : windowTitle() + QStringLiteral(" : ") + nomPdf;
    Progression progression(this, QStringLiteral("Enregistrement du PDF : page %1 sur %2…"));
    // The printer's page layout is passed on, so the PDF has the same paper and orientation as the
    // preview.
    const bool ecrit = ecrirePdf(chemin, imprimante.pageLayout(), titre, [&](QPainter& peintre, QPdfWriter& pdf) {
        // 0 and 0 ask for the first to the last page: a range chosen earlier in the print dialog
        // does not limit the PDF.
        return DessinPlanche::peindre(peintre, pdf, valeurs, 0, 0, QPointF(), [&](int faites, int total) {
            return progression.avancer(faites, total);
        });
    });
    // `ecrit` is false for a cancelled PDF as well as a failed one; only the failure is reported.
    if (!ecrit && !progression.annulee())
        QMessageBox::critical(this, windowTitle(), messageEchecPdf(chemin), QMessageBox::Ok);
}

// accept(), reject() and closing the window all lead here, so the settings are kept however the
// dialog is left.
void FenPlanche::done(int resultat)
{
    const ReglagesPlanche valeurs = reglages();
    // The order matters: the read-only check can show its message, so it is made only when there
    // are changes to save.
    if (valeurs != reglagesLus
        && !MessagesDossier::refuserEnLectureSeule(
            this, QStringLiteral("Les réglages de la planche n'ont pas été enregistrés."))) {
        const QString chemin = cheminReglagesPlanche();
        if (ecrireReglagesPlanche(chemin, valeurs))
            reglagesLus = valeurs;
        else
            QMessageBox::critical(this, windowTitle(),
                                  QStringLiteral("Réglages de la planche non enregistrés, vérifier l'accès au fichier ")
                                      + chemin,
                                  QMessageBox::Ok);
    }
    // Reached even when the settings were refused or could not be written: a failed save never
    // keeps the dialog open. reglagesLus then keeps its former value, so a later closing tries
    // again.
    QDialog::done(resultat);
}
