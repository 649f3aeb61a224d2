#include "planche/FenPlanche.h"

#include "app/Accessibilite.h"
#include "app/Emplacements.h"
#include "app/NomsWidgets.h"
#include "app/SaisieDecimale.h"
#include "label/EcriturePdf.h"
#include "label/ExportEtiquette.h"
#include "label/ImpressionEtiquette.h"
#include "planche/DessinPlanche.h"
#include "planche/ImpressionPlanche.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A length in millimetres, to the hundredth, as label sheet makers give them
// (a margin of 4.75 mm).
QDoubleSpinBox* saisieMm(const char* nom, qreal minimum, qreal maximum, qreal valeur)
{
    auto* saisie = nomme(new SaisieDecimale, nom);
    saisie->setDecimals(decimalesPlanche);
    saisie->setRange(minimum, maximum);
    saisie->setSingleStep(0.5);
    saisie->setSuffix(QStringLiteral(" mm"));
    saisie->setValue(valeur);
    return saisie;
}

QString compter(int nombre, const QString& singulier, const QString& pluriel)
{
    return QString::number(nombre) + QLatin1Char(' ') + (nombre > 1 ? pluriel : singulier);
}

} // namespace

FenPlanche::FenPlanche(const EtiquetteComposee& etiquette, const QString& nomArome, QWidget* parent)
    : QDialog(parent),
      etiquette(etiquette),
      nomArome(nomArome),
      reglagesLus(lireReglagesPlanche(cheminReglagesPlanche()))
{
    setWindowTitle(QStringLiteral("Planche d'étiquettes"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Positions are measured from the paper's corner, as label sheets give
    // them, whatever the printer cannot reach.
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    imprimante.setFullPage(true);
    imprimante.setDocName(QStringLiteral("Planche d'étiquettes"));

    auto* formulaire = new QFormLayout;
    saisieNombre = nomme(new QSpinBox, "saisieNombre");
    saisieNombre->setRange(nombrePlancheMinimum, nombrePlancheMaximum);
    saisieNombre->setValue(reglagesLus.nombre);
    formulaire->addRow(QStringLiteral("Nombre d'étiquettes : "), saisieNombre);
    saisieLargeur = saisieMm("saisieLargeur", cotePlancheMinimum, cotePlancheMaximum, reglagesLus.largeur);
    formulaire->addRow(QStringLiteral("Largeur d'une étiquette : "), saisieLargeur);
    saisieHauteur = saisieMm("saisieHauteur", cotePlancheMinimum, cotePlancheMaximum, reglagesLus.hauteur);
    formulaire->addRow(QStringLiteral("Hauteur d'une étiquette : "), saisieHauteur);
    saisieMargeHautBas = saisieMm("saisieMargeHautBas", 0, margePlancheMaximum, reglagesLus.margeHautBas);
    formulaire->addRow(QStringLiteral("Marges en haut et en bas : "), saisieMargeHautBas);
    saisieMargeCotes = saisieMm("saisieMargeCotes", 0, margePlancheMaximum, reglagesLus.margeCotes);
    formulaire->addRow(QStringLiteral("Marges à gauche et à droite : "), saisieMargeCotes);
    saisieEcartColonnes = saisieMm("saisieEcartColonnes", 0, ecartPlancheMaximum, reglagesLus.ecartColonnes);
    formulaire->addRow(QStringLiteral("Écart entre les colonnes : "), saisieEcartColonnes);
    saisieEcartLignes = saisieMm("saisieEcartLignes", 0, ecartPlancheMaximum, reglagesLus.ecartLignes);
    formulaire->addRow(QStringLiteral("Écart entre les lignes : "), saisieEcartLignes);
    caseTraits = nomme(new QCheckBox(QStringLiteral("Traits de coupe")), "caseTraits");
    caseTraits->setChecked(reglagesLus.traits);
    formulaire->addRow(caseTraits);

    texteDisposition = nomme(new QLabel, "texteDisposition");
    texteDisposition->setWordWrap(true);

    boutonImprimer = boutonSansDefaut(QStringLiteral("Imprimer"), "boutonImprimer");
    boutonPdf = boutonSansDefaut(QStringLiteral("Enregistrer en PDF"), "boutonPdf");
    boutonFermer = boutonSansDefaut(QStringLiteral("Fermer"), "boutonFermer");

    auto* colonneReglages = new QVBoxLayout;
    colonneReglages->addLayout(formulaire);
    colonneReglages->addWidget(texteDisposition);
    colonneReglages->addStretch(1);
    colonneReglages->addWidget(boutonImprimer);
    colonneReglages->addWidget(boutonPdf);
    colonneReglages->addWidget(boutonFermer);

    apercuPlanche = nomme(new QPrintPreviewWidget(&imprimante), "apercuPlanche");
    Accessibilite::nommer(apercuPlanche, QStringLiteral("Aperçu de la planche"));
    apercuPlanche->setMinimumSize(320, 420);
    apercuPlanche->setZoomMode(QPrintPreviewWidget::FitToWidth);

    auto* disposition = new QHBoxLayout;
    disposition->addLayout(colonneReglages);
    disposition->addWidget(apercuPlanche, 1);
    setLayout(disposition);

    connect(apercuPlanche, &QPrintPreviewWidget::paintRequested, this, &FenPlanche::dessinerApercu);
    const auto valeurEntiere = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto valeurDecimale = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    connect(saisieNombre, valeurEntiere, this, &FenPlanche::mettreAJour);
    for (QDoubleSpinBox* saisie :
         {saisieLargeur, saisieHauteur, saisieMargeHautBas, saisieMargeCotes, saisieEcartColonnes, saisieEcartLignes})
        connect(saisie, valeurDecimale, this, &FenPlanche::mettreAJour);
    connect(caseTraits, &QCheckBox::toggled, this, &FenPlanche::mettreAJour);
    connect(boutonImprimer, &QPushButton::clicked, this, &FenPlanche::imprimer);
    connect(boutonPdf, &QPushButton::clicked, this, &FenPlanche::enregistrerPdf);
    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::accept);

    mettreAJour();
}

ReglagesPlanche FenPlanche::reglages() const
{
    ReglagesPlanche valeurs;
    valeurs.nombre = saisieNombre->value();
    valeurs.largeur = saisieLargeur->value();
    valeurs.hauteur = saisieHauteur->value();
    valeurs.margeHautBas = saisieMargeHautBas->value();
    valeurs.margeCotes = saisieMargeCotes->value();
    valeurs.ecartColonnes = saisieEcartColonnes->value();
    valeurs.ecartLignes = saisieEcartLignes->value();
    valeurs.traits = caseTraits->isChecked();
    return valeurs;
}

QPrinter& FenPlanche::imprimanteApercu()
{
    return imprimante;
}

// Says how the labels lie on the paper, or why they cannot, and lets them be
// printed only when they fit; then draws the preview again.
void FenPlanche::mettreAJour()
{
    const DispositionPlanche disposition = DessinPlanche::disposerSur(imprimante, reglages());
    const bool possible = !disposition.pages.isEmpty();
    if (possible)
        texteDisposition->setText(compter(disposition.parPage(), QStringLiteral("étiquette"), QStringLiteral("étiquettes"))
                                  + QStringLiteral(" par page (")
                                  + compter(disposition.colonnes, QStringLiteral("colonne"), QStringLiteral("colonnes"))
                                  + QStringLiteral(" × ")
                                  + compter(disposition.lignes, QStringLiteral("ligne"), QStringLiteral("lignes"))
                                  + QStringLiteral("), ")
                                  + compter(disposition.pages.size(), QStringLiteral("page"), QStringLiteral("pages"))
                                  + QLatin1Char('.'));
    else
        texteDisposition->setText(disposition.erreur);
    boutonImprimer->setEnabled(possible);
    boutonPdf->setEnabled(possible);
    // No page to show rather than the pages of other settings. The preview
    // draws itself the first time it is shown, and only then.
    apercuPlanche->setVisible(possible);
    if (possible && apercuDessine)
        apercuPlanche->updatePreview();
    apercuDessine = apercuDessine || possible;
}

void FenPlanche::dessinerApercu(QPrinter* imprimanteApercu)
{
    if (DessinPlanche::disposerSur(*imprimanteApercu, reglages()).pages.isEmpty())
        return;
    QPainter peintre(imprimanteApercu);
    DessinPlanche::peindre(peintre, *imprimanteApercu, reglages(), etiquette);
}

void FenPlanche::imprimer()
{
    if (!dialogueImpressionPossible(imprimante)) {
        QMessageBox::critical(this, windowTitle(), messageEchecImpression(imprimante), QMessageBox::Ok);
        return;
    }
    QPrintDialog dialogue(&imprimante, this);
    // A range of pages may be chosen among those of the preview.
    dialogue.setMinMax(1, qMax(1, DessinPlanche::disposerSur(imprimante, reglages()).pages.size()));
    const int reponse = dialogue.exec();
    // The paper may have changed in the dialog.
    mettreAJour();
    if (reponse != QDialog::Accepted)
        return;

    const DispositionPlanche disposition = DessinPlanche::disposerSur(imprimante, reglages());
    if (disposition.pages.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), disposition.erreur, QMessageBox::Ok);
        return;
    }
    if (!ImpressionPlanche::imprimer(imprimante, reglages(), etiquette))
        QMessageBox::critical(this, windowTitle(), messageEchecImpression(imprimante), QMessageBox::Ok);
}

void FenPlanche::enregistrerPdf()
{
    const QString separateur = Emplacements::separateurProfil();
    const CheminsExport chemins = cheminsExport(Emplacements::dossierProfil(), separateur);
    creerDossierExport(chemins);
    const QString chemin = QFileDialog::getSaveFileName(
        this, QStringLiteral("Enregistrer en PDF"),
        nomEtiquettePropose(chemins, separateur, nomArome, QStringLiteral(".pdf")), QStringLiteral("PDF (*.pdf)"));
    if (chemin.isEmpty())
        return;

    const ReglagesPlanche valeurs = reglages();
    const QString titre = nomArome.isEmpty() ? windowTitle() : windowTitle() + QStringLiteral(" : ") + nomArome;
    const bool ecrit = ecrirePdf(chemin, imprimante.pageLayout(), titre, [&](QPainter& peintre, QPdfWriter& pdf) {
        return DessinPlanche::peindre(peintre, pdf, valeurs, etiquette);
    });
    if (!ecrit)
        QMessageBox::critical(this, windowTitle(), messageEchecPdf(chemin), QMessageBox::Ok);
}

void FenPlanche::done(int resultat)
{
    const ReglagesPlanche valeurs = reglages();
    if (valeurs != reglagesLus) {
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
