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
#include "planche/DessinPlanche.h"
#include "planche/ImpressionPlanche.h"
#include "planche/PlanPlanche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Colonne { ColonneEtiquette,
               ColonneNombre,
               ColonnePied,
               NombreColonnes };

// A length in millimetres, to the hundredth, as label sheet makers give them
// (a margin of 4.75 mm).
QDoubleSpinBox* saisieMm(const char* nom, qreal minimum, qreal maximum, int decimales = decimalesPlanche)
{
    auto* saisie = nomme(new SaisieDecimale, nom);
    saisie->setDecimals(decimales);
    saisie->setRange(minimum, maximum);
    saisie->setSingleStep(decimales > 1 ? 0.5 : 0.1);
    saisie->setSuffix(QStringLiteral(" mm"));
    return saisie;
}

// A number of columns or rows; 0, "as many as fit".
QSpinBox* saisieCompte(const char* nom)
{
    auto* saisie = nomme(new QSpinBox, nom);
    saisie->setRange(0, ModelesPlanche::nombreMaximal);
    saisie->setSpecialValueText(QStringLiteral("autant qu'il en tient"));
    return saisie;
}

QString compter(int nombre, const QString& singulier, const QString& pluriel)
{
    return QString::number(nombre) + QLatin1Char(' ') + (nombre > 1 ? pluriel : singulier);
}

QString textePied(const PiedEtiquette& pied)
{
    QStringList elements;
    if (!pied.lot.trimmed().isEmpty())
        elements << QStringLiteral("lot ") + pied.lot.simplified();
    if (pied.dateMelange.isValid())
        elements << QStringLiteral("mélange du ") + pied.dateMelange.toString(QStringLiteral("dd/MM/yyyy"));
    if (pied.datePrete.isValid())
        elements << QStringLiteral("prête le ") + pied.datePrete.toString(QStringLiteral("dd/MM/yyyy"));
    return elements.join(QStringLiteral(", "));
}

QTableWidgetItem* cellule(const QString& texte, Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* element = new QTableWidgetItem(texte);
    element->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    element->setTextAlignment(int(alignement));
    return element;
}

} // namespace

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

    personnalisee = reglagesLus.personnalisee;
    nombreActuel = reglagesLus.nombre;

    // The labels to print.
    listeEtiquettes = nomme(new QTableWidget(0, NombreColonnes), "listeEtiquettes");
    Accessibilite::nommer(listeEtiquettes, QStringLiteral("Étiquettes à imprimer"));
    listeEtiquettes->setHorizontalHeaderLabels(
        {QStringLiteral("Étiquette"), QStringLiteral("Nombre"), QStringLiteral("Pied")});
    listeEtiquettes->setSelectionBehavior(QAbstractItemView::SelectRows);
    listeEtiquettes->setSelectionMode(QAbstractItemView::SingleSelection);
    listeEtiquettes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab passes the list in one step; the arrows go through its lines.
    listeEtiquettes->setTabKeyNavigation(false);
    listeEtiquettes->verticalHeader()->hide();
    listeEtiquettes->horizontalHeader()->setSectionResizeMode(ColonneEtiquette, QHeaderView::Stretch);
    listeEtiquettes->horizontalHeader()->setSectionResizeMode(ColonneNombre, QHeaderView::ResizeToContents);
    listeEtiquettes->horizontalHeader()->setSectionResizeMode(ColonnePied, QHeaderView::Stretch);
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
    choixModelePlanche->addItem(ModelesPlanche::nomPersonnalisee());
    for (const ModelePlanche& modele : modeles.modeles)
        choixModelePlanche->addItem(modele.nom);
    texteModeles = nomme(new QLabel(modeles.remarques.join(QLatin1Char('\n'))), "texteModeles");
    texteModeles->setWordWrap(true);
    texteModeles->setVisible(!modeles.remarques.isEmpty());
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
    formulaireModele->addRow(texteModeles);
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

    apercuPlanche = nomme(new QPrintPreviewWidget(&imprimante), "apercuPlanche");
    Accessibilite::nommer(apercuPlanche, QStringLiteral("Aperçu de la planche"));
    apercuPlanche->setMinimumSize(320, 420);
    apercuPlanche->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // The pages scroll with the arrows once Tab has reached them: the frame
    // shows it.
    for (QGraphicsView* vue : apercuPlanche->findChildren<QGraphicsView*>())
        Clavier::montrerLeFocus(vue);

    auto* disposition = new QHBoxLayout;
    disposition->addLayout(colonneEtiquettes);
    disposition->addLayout(colonnePlanche);
    disposition->addWidget(apercuPlanche, 1);
    setLayout(disposition);

    // The sheet of the settings, or the sheet measured by hand when it is
    // gone from the file; the start within its page, once it is laid.
    int modele = modeles.indice(reglagesLus.modele);
    if (modele < 0 && !reglagesLus.modele.isEmpty())
        modele = modeles.indice(ModelesPlanche::nomParDefaut());
    choixModelePlanche->setCurrentIndex(modele + 1);
    montrerGeometrie(modele >= 0 ? modeles.modeles.at(modele).geometrie : personnalisee);
    saisieDepart->setValue(reglagesLus.depart);
    montrerLigne(-1);

    connect(apercuPlanche, &QPrintPreviewWidget::paintRequested, this, &FenPlanche::dessinerApercu);
    connect(choixModelePlanche, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FenPlanche::choisirModele);
    const auto valeurEntiere = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto valeurDecimale = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    for (QSpinBox* saisie : {saisieColonnes, saisieLignes, saisieDepart})
        connect(saisie, valeurEntiere, this, &FenPlanche::mettreAJour);
    for (QDoubleSpinBox* saisie : {saisieLargeur, saisieHauteur, saisieMargeGauche, saisieMargeHaut,
                                   saisiePasHorizontal, saisiePasVertical})
        connect(saisie, valeurDecimale, this, &FenPlanche::mettreAJour);
    for (QCheckBox* caseACocher : {caseTraits, casePiedDate, casePiedLot, casePiedPrete, casePiedAvertissement})
        connect(caseACocher, &QCheckBox::toggled, this, &FenPlanche::mettreAJour);
    connect(saisieNombre, valeurEntiere, this, &FenPlanche::changerNombre);
    connect(listeEtiquettes, &QTableWidget::itemSelectionChanged, this, &FenPlanche::choisirLigne);
    connect(planDepart, &PlanPlanche::departChoisi, this, &FenPlanche::choisirDepart);
    connect(boutonAjouterActuelle, &QPushButton::clicked, this, &FenPlanche::ajouterEtiquetteActuelle);
    connect(boutonRetirerLigne, &QPushButton::clicked, this, &FenPlanche::retirerLigne);
    connect(boutonCalibrage, &QPushButton::clicked, this, &FenPlanche::imprimerCalibrage);
    connect(boutonImprimer, &QPushButton::clicked, this, &FenPlanche::imprimer);
    connect(boutonPdf, &QPushButton::clicked, this, &FenPlanche::enregistrerPdf);
    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::accept);

    mettreAJour();
}

bool FenPlanche::personnaliseeChoisie() const
{
    return choixModelePlanche->currentIndex() <= 0;
}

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
    return modeles.modeles.at(choixModelePlanche->currentIndex() - 1).geometrie;
}

// Shows `valeurs` in the sheet's fields, which a maker's sheet fixes.
void FenPlanche::montrerGeometrie(const GeometriePlanche& valeurs)
{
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
    mettreAJour();
}

ReglagesPlanche FenPlanche::reglages() const
{
    ReglagesPlanche valeurs;
    valeurs.modele = personnaliseeChoisie() ? QString() : choixModelePlanche->currentText();
    valeurs.personnalisee = personnaliseeChoisie() ? geometrieSaisie() : personnalisee;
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
    const ReglagesPlanche valeurs = reglages();
    Planche resultat;
    resultat.geometrie = geometrie();
    resultat.depart = valeurs.depart;
    resultat.traits = valeurs.traits;
    resultat.pied = valeurs.pied;
    resultat.lignes = lignes;
    return resultat;
}

QPointF FenPlanche::decalage() const
{
    return QPointF(saisieDecalageX->value(), saisieDecalageY->value());
}

QPrinter& FenPlanche::imprimanteApercu()
{
    return imprimante;
}

void FenPlanche::ajouterEtiquettes(const QVector<LignePlanche>& nouvelles)
{
    if (nouvelles.isEmpty())
        return;
    const int premiere = lignes.size();
    for (const LignePlanche& ligne : nouvelles) {
        LignePlanche ajoutee = ligne;
        ajoutee.nombre = qBound(nombrePlancheMinimum, ligne.nombre, nombrePlancheMaximum);
        const int rang = lignes.size();
        lignes.append(ajoutee);
        lignesActuelles.append(false);
        listeEtiquettes->insertRow(rang);
        listeEtiquettes->setItem(rang, ColonneEtiquette, cellule(nomLignePlanche(ajoutee)));
        listeEtiquettes->setItem(rang, ColonneNombre,
                                 cellule(QString::number(ajoutee.nombre), Qt::AlignRight | Qt::AlignVCenter));
        listeEtiquettes->setItem(rang, ColonnePied, cellule(textePied(ajoutee.pied)));
    }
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
    lignesActuelles.last() = true;
}

void FenPlanche::retirerLigne()
{
    const int ligne = listeEtiquettes->currentRow();
    if (ligne < 0 || ligne >= lignes.size())
        return;
    lignes.remove(ligne);
    lignesActuelles.remove(ligne);
    listeEtiquettes->removeRow(ligne);
    // The row taking its place is selected; the selection may not change
    // (Qt moves it along with the current row), so the count and the button
    // follow it here rather than through the selection's signal.
    if (!lignes.isEmpty())
        listeEtiquettes->selectRow(qMin(ligne, lignes.size() - 1));
    montrerLigne(listeEtiquettes->currentRow());
    mettreAJour();
}

void FenPlanche::choisirLigne()
{
    montrerLigne(listeEtiquettes->currentRow());
}

// The count of line `ligne` in its field; no line, no field.
void FenPlanche::montrerLigne(int ligne)
{
    const bool choisie = ligne >= 0 && ligne < lignes.size();
    const QSignalBlocker bloque(saisieNombre);
    saisieNombre->setEnabled(choisie);
    boutonRetirerLigne->setEnabled(choisie);
    saisieNombre->setValue(choisie ? lignes.at(ligne).nombre : nombreActuel);
}

void FenPlanche::changerNombre(int nombre)
{
    const int ligne = listeEtiquettes->currentRow();
    if (ligne < 0 || ligne >= lignes.size())
        return;
    lignes[ligne].nombre = nombre;
    if (lignesActuelles.at(ligne))
        nombreActuel = nombre;
    listeEtiquettes->item(ligne, ColonneNombre)->setText(QString::number(nombre));
    mettreAJour();
}

void FenPlanche::choisirDepart(int place)
{
    saisieDepart->setValue(place);
}

// Says how the labels lie on the paper, or why they cannot, and what the
// footers could not hold; lets them be printed only when they can; then
// draws the preview again.
void FenPlanche::mettreAJour()
{
    if (personnaliseeChoisie())
        personnalisee = geometrieSaisie();
    const Planche valeurs = planche();
    const QSizeF page = DessinPlanche::page(imprimante);
    const DispositionPlanche disposition = disposerPlanche(valeurs.geometrie, page, valeurs.nombre(), valeurs.depart);
    const bool disposee = disposition.parPage() > 0;
    const bool possible = !disposition.pages.isEmpty();

    {
        const QSignalBlocker bloque(saisieDepart);
        saisieDepart->setMaximum(qMax(1, disposition.parPage()));
    }
    const int surPremierePage = qMin(valeurs.nombre(), disposition.parPage() - disposition.depart + 1);
    planDepart->montrer(page, disposition.places, disposition.depart, qMax(0, surPremierePage));

    QString texte;
    if (!disposee)
        texte = disposition.erreur;
    else if (!possible)
        texte = QStringLiteral("Aucune étiquette à imprimer : ajoutez l'étiquette actuelle.");
    else {
        texte = compter(disposition.parPage(), QStringLiteral("étiquette"), QStringLiteral("étiquettes"))
                + QStringLiteral(" par page (")
                + compter(disposition.colonnes, QStringLiteral("colonne"), QStringLiteral("colonnes"))
                + QStringLiteral(" × ") + compter(disposition.lignes, QStringLiteral("ligne"), QStringLiteral("lignes"))
                + QStringLiteral("), ") + compter(disposition.pages.size(), QStringLiteral("page"), QStringLiteral("pages"));
        if (disposition.depart > 1)
            texte += QStringLiteral(", à partir de la place %1").arg(disposition.depart);
        texte += QLatin1Char('.');
        const QString pied = DessinPlanche::texteBilanPied(DessinPlanche::bilanPied(valeurs));
        if (!pied.isEmpty())
            texte += QLatin1Char('\n') + pied;
    }
    texteDisposition->setText(texte);
    boutonImprimer->setEnabled(possible);
    boutonPdf->setEnabled(possible);
    boutonCalibrage->setEnabled(disposee);
    // No page to show rather than the pages of other settings. The preview
    // draws itself the first time it is shown, and only then.
    apercuPlanche->setVisible(possible);
    if (possible && apercuDessine)
        apercuPlanche->updatePreview();
    apercuDessine = apercuDessine || possible;
}

void FenPlanche::dessinerApercu(QPrinter* imprimanteApercu)
{
    const Planche valeurs = planche();
    if (DessinPlanche::disposerSur(*imprimanteApercu, valeurs).pages.isEmpty())
        return;
    QPainter peintre(imprimanteApercu);
    DessinPlanche::peindre(peintre, *imprimanteApercu, valeurs);
}

void FenPlanche::imprimer()
{
    if (!dialogueImpressionPossible(imprimante)) {
        QMessageBox::critical(this, windowTitle(), messageEchecImpression(imprimante), QMessageBox::Ok);
        return;
    }
    QPrintDialog dialogue(&imprimante, this);
    // A range of pages may be chosen among those of the preview.
    dialogue.setMinMax(1, qMax(1, DessinPlanche::disposerSur(imprimante, planche()).pages.size()));
    const int reponse = dialogue.exec();
    // The paper may have changed in the dialog.
    mettreAJour();
    if (reponse != QDialog::Accepted)
        return;

    const DispositionPlanche disposition = DessinPlanche::disposerSur(imprimante, planche());
    if (disposition.pages.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), texteDisposition->text(), QMessageBox::Ok);
        return;
    }
    if (!ImpressionPlanche::imprimer(imprimante, planche(), decalage()))
        QMessageBox::critical(this, windowTitle(), messageEchecImpression(imprimante), QMessageBox::Ok);
}

void FenPlanche::imprimerCalibrage()
{
    if (!dialogueImpressionPossible(imprimante)) {
        QMessageBox::critical(this, windowTitle(), messageEchecImpression(imprimante), QMessageBox::Ok);
        return;
    }
    QPrintDialog dialogue(&imprimante, this);
    dialogue.setMinMax(1, 1);
    const int reponse = dialogue.exec();
    mettreAJour();
    if (reponse != QDialog::Accepted)
        return;

    const GeometriePlanche valeurs = geometrie();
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
    if (chemin.isEmpty())
        return;

    // The PDF is exact: the printer's offset is left out.
    const Planche valeurs = planche();
    const QString titre = nomPdf.isEmpty() ? windowTitle() : windowTitle() + QStringLiteral(" : ") + nomPdf;
    const bool ecrit = ecrirePdf(chemin, imprimante.pageLayout(), titre, [&](QPainter& peintre, QPdfWriter& pdf) {
        return DessinPlanche::peindre(peintre, pdf, valeurs);
    });
    if (!ecrit)
        QMessageBox::critical(this, windowTitle(), messageEchecPdf(chemin), QMessageBox::Ok);
}

void FenPlanche::done(int resultat)
{
    const ReglagesPlanche valeurs = reglages();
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
    QDialog::done(resultat);
}
