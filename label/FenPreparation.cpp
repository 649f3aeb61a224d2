/*
 * Builds and runs the dialog that turns a label's inputs into a pouring sheet. The constructor
 * loads the booster settings, fills the fields and calls mettreAJour(), which the checkboxes and
 * the whole-number fields call again on each change: fields to entrees.boosters, entrees to
 * ficheAffichee, ficheAffichee to the widgets. Copying, printing, saving and recording take
 * ficheAffichee as it stands and do nothing when it is not possible. reglagesLus stands for what
 * the settings file holds; done() compares the fields with it to decide whether to write, so a
 * successful write must update it.
 */
#include "label/FenPreparation.h"

#include "app/Accessibilite.h"
#include "app/Emplacements.h"
#include "app/MessagesDossier.h"
#include "app/NomsWidgets.h"
#include "app/SaisieDecimale.h"
#include "editing/ChampStock.h"
#include "editing/ChoixCatalogue.h"
#include "label/EcriturePdf.h"
#include "label/ExportEtiquette.h"
#include "label/ImpressionEtiquette.h"
#include "label/ImpressionPreparation.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// The order is that of the header labels given to the table. nombreColonnes stays last, as it
// serves as the column count, and colonneIngredient first, as the loop over the fixed-width
// columns starts at colonneMl.
enum Colonne { colonneIngredient,
               colonneMl,
               colonneGrammes,
               colonneGouttes,
               nombreColonnes };

// The range goes in before the value: a new QSpinBox stops at 99, so a larger value set first
// would be cut to 99. A value outside the range is brought to its nearest limit.
QSpinBox* saisieEntiere(const char* nom, int minimum, int maximum, int valeur, const QString& suffixe)
{
    auto* saisie = nomme(new QSpinBox, nom);
    saisie->setRange(minimum, maximum);
    saisie->setSuffix(suffixe);
    saisie->setValue(valeur);
    return saisie;
}

// A read-only cell.
QTableWidgetItem* cellule(const QString& texte, bool chiffre, bool gras)
{
    auto* item = new QTableWidgetItem(texte);
    // Enabled alone: without the selectable and editable flags the cell is drawn as normal text
    // but can be neither picked nor typed in.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(int(chiffre ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (gras) {
        QFont police = item->font();
        police.setBold(true);
        item->setFont(police);
    }
    return item;
}

// Widest name the dialog gives room to, as the main window's selectors do
// (editing/ChoixCatalogue): a longer one is cut with "…", and shown whole in
// the tooltip.
int largeurNom(const QFontMetrics& mesures)
{
    return ChoixCatalogue::caracteresMontres * mesures.horizontalAdvance(QLatin1Char('x'));
}

// `titre`, whose start is the flavour's name `nom`, with that name cut to
// fit, so that what follows it (the quantity) always shows.
QString titreBorne(const QString& titre, const QString& nom, const QFontMetrics& mesures)
{
    // A title that does not begin with the name has no part to protect, so it is cut as a whole.
    // An empty name needs its own test, since every string starts with the empty one.
    if (nom.isEmpty() || !titre.startsWith(nom))
        return mesures.elidedText(titre, Qt::ElideRight, largeurNom(mesures));
    // The rest is taken from the length of the full name, not of the cut one, so the text after
    // the name is kept whole.
    return mesures.elidedText(nom, Qt::ElideRight, largeurNom(mesures)) + titre.mid(nom.size());
}

} // namespace

// Keeps its own copies of the inputs and of the label, so the sheet stays that of the moment the
// dialog was opened. The widgets are made without a parent and get one when the layout is set.
FenPreparation::FenPreparation(const EntreesPreparation& entrees, const EtiquetteComposee& etiquette,
                               QWidget* parent)
    : QDialog(parent)
    , entrees(entrees)
    , etiquette(etiquette)
    , reglagesLus(lireReglagesBoosters(cheminReglagesBoosters()))
{
    setWindowTitle(QStringLiteral("Fiche de préparation"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    texteTitre = nomme(new QLabel, "texteTitre");
    QFont policeTitre = texteTitre->font();
    policeTitre.setBold(true);
    policeTitre.setPointSizeF(policeTitre.pointSizeF() * 1.2);
    texteTitre->setFont(policeTitre);

    caseBoosters = nomme(new QCheckBox(QStringLiteral("Nicotine par boosters")), "caseBoosters");
    caseBoosters->setChecked(reglagesLus.actifs);
    auto* formulaire = new QFormLayout;
    saisieForceBooster = saisieEntiere("saisieForceBooster", forceBoosterMinimum, forceBoosterMaximum,
                                       reglagesLus.force, QStringLiteral(" mg/ml"));
    formulaire->addRow(QStringLiteral("Force des boosters : "), saisieForceBooster);
    saisiePGBooster = saisieEntiere("saisiePGBooster", 0, 100, reglagesLus.tauxPG, QStringLiteral(" %"));
    formulaire->addRow(QStringLiteral("PG des boosters : "), saisiePGBooster);
    saisieFlaconBooster = saisieEntiere("saisieFlaconBooster", flaconBoosterMinimum, flaconBoosterMaximum,
                                        reglagesLus.flacon, QStringLiteral(" ml"));
    formulaire->addRow(QStringLiteral("Contenance d'un flacon : "), saisieFlaconBooster);
    casePGVGSepares = nomme(new QCheckBox(QStringLiteral("Base sans nicotine en PG et VG séparés")), "casePGVGSepares");
    casePGVGSepares->setChecked(reglagesLus.pgVgSepares);
    formulaire->addRow(casePGVGSepares);
    // The bottles kept are counted in hundredths, as the sheet counts them.
    stockBoosters = ChampStock::creer("stockBoosters");
    seuilBoosters = ChampStock::creer("seuilBoosters");
    // These two fields count bottles, so they carry no unit, whatever suffix ChampStock gave them.
    for (QDoubleSpinBox* champ : {stockBoosters, seuilBoosters})
        champ->setSuffix(QString());
    ChampStock::montrer(stockBoosters, reglagesLus.stockFlacons);
    ChampStock::montrer(seuilBoosters, reglagesLus.seuilFlacons);
    ChampStock::ajouterLigne(formulaire, stockBoosters, seuilBoosters, QStringLiteral("Flacons en stock"));

    texteMessage = nomme(new QLabel, "texteMessage");
    texteMessage->setWordWrap(true);
    // Wide enough that a sentence keeps its figures and units on one line.
    texteMessage->setMinimumWidth(texteMessage->fontMetrics().averageCharWidth() * 64);

    tablePreparation = nomme(new QTableWidget(0, nombreColonnes), "tablePreparation");
    tablePreparation->setHorizontalHeaderLabels(
        {QStringLiteral("Ingrédient"), QStringLiteral("ml"), QStringLiteral("g"), QStringLiteral("gouttes")});
    tablePreparation->verticalHeader()->hide();
    tablePreparation->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablePreparation->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab passes the table in one step, as any field; the arrows go through
    // its cells.
    tablePreparation->setTabKeyNavigation(false);
    // A name too long for its column is cut with "…", on one line.
    tablePreparation->setWordWrap(false);
    tablePreparation->setTextElideMode(Qt::ElideRight);
    // No scroll bars are needed because mettreAJour() fixes the table's height to its rows and its
    // minimum width to its columns.
    tablePreparation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tablePreparation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The ingredient column takes the width left over; the figures keep the widths that
    // mettreAJour() measures for them.
    tablePreparation->horizontalHeader()->setSectionResizeMode(colonneIngredient, QHeaderView::Stretch);
    for (int colonne = colonneMl; colonne < nombreColonnes; ++colonne)
        tablePreparation->horizontalHeader()->setSectionResizeMode(colonne, QHeaderView::Fixed);

    texteResume = nomme(new QLabel, "texteResume");

    boutonCopier = boutonSansDefaut(QStringLiteral("Copier"), "boutonCopier");
    boutonImprimer = boutonSansDefaut(QStringLiteral("Imprimer"), "boutonImprimer");
    boutonPdf = boutonSansDefaut(QStringLiteral("Enregistrer en PDF"), "boutonPdf");
    boutonFermer = boutonSansDefaut(QStringLiteral("Fermer"), "boutonFermer");
    noteCarnet = nomme(new QLineEdit, "noteCarnet");
    noteCarnet->setPlaceholderText(QStringLiteral("Note pour le carnet (facultative)"));
    boutonNoter = boutonSansDefaut(QStringLiteral("Noter la préparation"), "boutonNoter");
    boutonNoter->setToolTip(QStringLiteral("Inscrit ce flacon au carnet de préparations et retire du stock ce qu'il a pris"));
    auto* formulaireNote = new QFormLayout;
    auto* ligneNote = new QHBoxLayout;
    ligneNote->addWidget(noteCarnet, 1);
    ligneNote->addWidget(boutonNoter);
    formulaireNote->addRow(QStringLiteral("Note : "), ligneNote);
    Accessibilite::nommer(noteCarnet, QStringLiteral("Note pour le carnet"));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(boutonCopier);
    boutons->addWidget(boutonImprimer);
    boutons->addWidget(boutonPdf);
    boutons->addStretch(1);
    boutons->addWidget(boutonFermer);

    auto* disposition = new QVBoxLayout;
    disposition->addWidget(texteTitre);
    disposition->addWidget(caseBoosters);
    disposition->addLayout(formulaire);
    disposition->addWidget(texteMessage);
    disposition->addWidget(tablePreparation);
    disposition->addWidget(texteResume);
    disposition->addLayout(formulaireNote);
    disposition->addStretch(1);
    disposition->addLayout(boutons);
    // Setting the layout makes the dialog the parent of the widgets in it, nested rows included,
    // and so their owner.
    setLayout(disposition);

    // Connected after the fields have their first values: setting those would otherwise run
    // mettreAJour() while some of the widgets it uses were still null. The stock and threshold
    // fields are not connected, so typing in them does not work the sheet out again; their values
    // are read when the bottle is noted or the dialog closes.
    connect(caseBoosters, &QCheckBox::toggled, this, &FenPreparation::mettreAJour);
    connect(casePGVGSepares, &QCheckBox::toggled, this, &FenPreparation::mettreAJour);
    // Names the int overload, as valueChanged also exists with a QString in Qt 5 and its address
    // alone would be ambiguous.
    const auto valeurEntiere = QOverload<int>::of(&QSpinBox::valueChanged);
    for (QSpinBox* saisie : {saisieForceBooster, saisiePGBooster, saisieFlaconBooster})
        connect(saisie, valeurEntiere, this, &FenPreparation::mettreAJour);
    connect(boutonCopier, &QPushButton::clicked, this, &FenPreparation::copier);
    connect(boutonImprimer, &QPushButton::clicked, this, &FenPreparation::imprimer);
    connect(boutonPdf, &QPushButton::clicked, this, &FenPreparation::enregistrerPdf);
    // accept() goes through done(), where the booster settings are written.
    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::accept);
    connect(boutonNoter, &QPushButton::clicked, this, &FenPreparation::noter);

    // First calculation: until here ficheAffichee is a default sheet and the table has no rows.
    mettreAJour();
}

// Gives a copy of the last sheet worked out, without calculating again.
FichePreparation FenPreparation::fiche() const
{
    return ficheAffichee;
}

// Reads every field, the disabled ones too, so that unticking the boosters does not lose their
// strength, PG share or bottle size when the settings are written.
ReglagesBoosters FenPreparation::reglagesBoosters() const
{
    ReglagesBoosters reglages;
    reglages.actifs = caseBoosters->isChecked();
    reglages.force = saisieForceBooster->value();
    reglages.tauxPG = saisiePGBooster->value();
    reglages.flacon = saisieFlaconBooster->value();
    reglages.pgVgSepares = casePGVGSepares->isChecked();
    reglages.stockFlacons = ChampStock::valeur(stockBoosters);
    reglages.seuilFlacons = ChampStock::valeur(seuilBoosters);
    return reglages;
}

// Works the sheet out again from the boosters of the fields and shows it:
// its rows, or the sentence that says why it cannot be made.
void FenPreparation::mettreAJour()
{
    // Stored in entrees, not just passed on, so that noter() starts from the inputs the sheet was
    // made from.
    entrees.boosters = reglagesBoosters();
    ficheAffichee = calculerPreparation(entrees);
    const bool possible = ficheAffichee.possible();

    // The list's type is spelled out because spin boxes and a checkbox have different pointer
    // types, from which a plain braced list could not deduce one.
    for (QWidget* champ : std::initializer_list<QWidget*>{saisieForceBooster, saisiePGBooster, saisieFlaconBooster,
                                                          casePGVGSepares})
        champ->setEnabled(entrees.boosters.actifs);
    const QString titre = titreBorne(ficheAffichee.titre, entrees.nomArome, texteTitre->fontMetrics());
    texteTitre->setText(titre);
    // The tooltip is emptied again when the title fits, or that of an earlier, longer title would
    // stay.
    texteTitre->setToolTip(titre == ficheAffichee.titre ? QString() : ficheAffichee.titre);
    // One label serves both cases: a remark beside a sheet that can be made, or the reason in
    // place of the rows. It is hidden when there is nothing to say.
    const QString message = possible ? ficheAffichee.remarque : ficheAffichee.empechement;
    texteMessage->setText(message);
    texteMessage->setVisible(!message.isEmpty());
    texteResume->setText(ficheAffichee.resume);
    texteResume->setVisible(possible);
    tablePreparation->setVisible(possible);
    for (QPushButton* bouton : {boutonCopier, boutonImprimer, boutonPdf})
        bouton->setEnabled(possible);
    // The same three conditions stand in setEnregistreur() and noter(); change them together. Once
    // notee is true, changing a field no longer enables the button.
    boutonNoter->setEnabled(possible && !notee && enregistreur);

    // The total is added as one more row, at the end: with three ingredients the table has four
    // rows and rank 3 is the bold one. A sheet that cannot be made gets no total, and no row is
    // then taken for one.
    QVector<LignePreparation> lignes = ficheAffichee.ingredients;
    if (possible)
        lignes << ficheAffichee.total;
    tablePreparation->setRowCount(lignes.size());
    for (int rang = 0; rang < lignes.size(); ++rang) {
        const LignePreparation& ligne = lignes.at(rang);
        const bool total = possible && rang == lignes.size() - 1;
        // setItem hands the item to the table, which deletes the one it replaces, so each update
        // starts from new cells with no old tooltip on them.
        tablePreparation->setItem(rang, colonneIngredient, cellule(ligne.ingredient, false, total));
        tablePreparation->setItem(rang, colonneMl, cellule(texteVolume(ligne.ml), true, total));
        tablePreparation->setItem(rang, colonneGrammes, cellule(texteGrammes(ligne.grammes), true, total));
        // A row not measured in drops shows an empty cell, not a zero.
        tablePreparation->setItem(
            rang, colonneGouttes, cellule(ligne.avecGouttes ? texteGouttes(ligne.gouttes) : QString(), true, total));
    }

    // Every row in view, without scroll bars, and every name up to the
    // width the main window gives a name: a longer one is cut with "…" and
    // shown whole in its tooltip.
    QHeaderView* entete = tablePreparation->horizontalHeader();
    // A stretched section cannot be resized by code, so the column leaves that mode while it is
    // measured and goes back to it below.
    entete->setSectionResizeMode(colonneIngredient, QHeaderView::Interactive);
    int largeur = 0;
    for (int colonne = colonneIngredient; colonne < nombreColonnes; ++colonne) {
        tablePreparation->resizeColumnToContents(colonne);
        largeur += entete->sectionSize(colonne);
    }
    const QFontMetrics mesures = tablePreparation->fontMetrics();
    // The room a cell keeps on both sides of its text, with 8 pixels to spare.
    const int marge = 2 * tablePreparation->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tablePreparation) + 8;
    // Widest ingredient column allowed: the longest name shown whole, the "Additif : " that may
    // come before it, and the cell's margins.
    const int ingredientMaximal = largeurNom(mesures) + mesures.horizontalAdvance(QStringLiteral("Additif : ")) + marge;
    if (entete->sectionSize(colonneIngredient) > ingredientMaximal) {
        // The sum of widths loses the same surplus as the column: at 500 pixels for a limit of
        // 320, both go down by 180. It must be done before the section is resized, which would
        // make the surplus 0.
        largeur -= entete->sectionSize(colonneIngredient) - ingredientMaximal;
        entete->resizeSection(colonneIngredient, ingredientMaximal);
    }
    for (int rang = 0; rang < tablePreparation->rowCount(); ++rang) {
        QTableWidgetItem* item = tablePreparation->item(rang, colonneIngredient);
        // Compared with the limit, not with the column's present width, which changes as the
        // dialog is widened.
        if (mesures.horizontalAdvance(item->text()) + marge > ingredientMaximal)
            item->setToolTip(item->text());
    }
    // Back to stretching, so that a wider dialog gives its extra room to the names.
    entete->setSectionResizeMode(colonneIngredient, QHeaderView::Stretch);
    tablePreparation->resizeRowsToContents();
    const int cadre = 2 * tablePreparation->frameWidth();
    tablePreparation->setMinimumWidth(largeur + cadre + 8);
    // Header, rows and frame. The vertical header is hidden but still holds the row heights, so
    // its length is their sum; it is read after resizeRowsToContents(), which sets them.
    tablePreparation->setFixedHeight(entete->sizeHint().height() + tablePreparation->verticalHeader()->length() + cadre);
}

// May be called at any time after construction; an empty function disables the button again.
void FenPreparation::setEnregistreur(Enregistreur nouvel)
{
    enregistreur = std::move(nouvel);
    boutonNoter->setEnabled(ficheAffichee.possible() && !notee && enregistreur);
}

// Hands the sheet to the recorder and locks the note and the button once it is accepted. A refusal
// changes nothing here, so the user can try again with the same note.
void FenPreparation::noter()
{
    if (!ficheAffichee.possible() || notee || !enregistreur)
        return;
    EntreesPreparation notees = entrees;
    // Read again from the fields: entrees.boosters dates from the last mettreAJour(), which a
    // change of stock or threshold does not trigger.
    notees.boosters = reglagesBoosters();
    // Stays empty unless the recorder wrote the settings file itself.
    std::optional<ReglagesBoosters> boostersEcrits;
    if (!enregistreur(ficheAffichee, notees, noteCarnet->text().trimmed(), boostersEcrits))
        return;
    if (boostersEcrits) {
        // The file holds them now: closing has nothing more to write.
        reglagesLus = *boostersEcrits;
        // The field must follow the file: if it still showed 5 bottles where the file now holds
        // 3.5, done() would see a difference and write the 5 back.
        ChampStock::montrer(stockBoosters, reglagesLus.stockFlacons);
    }
    // Nothing sets this back to false: one dialog records one bottle at most.
    notee = true;
    boutonNoter->setEnabled(false);
    boutonNoter->setText(QStringLiteral("Préparation notée"));
    noteCarnet->setEnabled(false);
}

void FenPreparation::copier()
{
    // The button is disabled in this case, but the slot is public and can be called without it.
    if (!ficheAffichee.possible())
        return;
    QGuiApplication::clipboard()->setText(texteFichePreparation(ficheAffichee));
}

// Prints in three steps that can each end it: a check that the dialog can open for this printer,
// the user's choice, then the printing. Cancelling is silent; the other two failures show a
// message.
void FenPreparation::imprimer()
{
    if (!ficheAffichee.possible())
        return;
    // Declared before the dialog, which keeps a pointer to it and must be destroyed first.
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(windowTitle());
    if (!dialogueImpressionPossible(imprimante)) {
        QMessageBox::critical(this, windowTitle(), messageEchecImpression(imprimante), QMessageBox::Ok);
        return;
    }
    QPrintDialog dialogue(&imprimante, this);
    // One page, always.
    dialogue.setMinMax(1, 1);
    if (dialogue.exec() != QDialog::Accepted)
        return;
    if (!imprimerFichePreparation(imprimante, ficheAffichee, etiquette, QDate::currentDate()))
        QMessageBox::critical(this, windowTitle(), messageEchecImpression(imprimante), QMessageBox::Ok);
}

// Proposes a name in the export folder, lets the user change it, then writes the page. Only a
// failed write is reported; a cancelled choice ends quietly.
void FenPreparation::enregistrerPdf()
{
    if (!ficheAffichee.possible())
        return;
    const QString separateur = Emplacements::separateurProfil();
    const CheminsExport chemins = cheminsExport(Emplacements::dossierProfil(), separateur);
    // Done before the file dialog opens, so that the proposed path lies in a folder that exists.
    // The folder is thus created even if the user then cancels.
    creerDossierExport(chemins);
    // A blank name would leave just the ending, so a general word replaces it. "Vanille" gives
    // "Vanille - préparation.pdf", which keeps the sheet apart from a label saved under the
    // flavour's name.
    const QString nom = entrees.nomArome.trimmed().isEmpty() ? QStringLiteral("Préparation")
                                                             : entrees.nomArome + QStringLiteral(" - préparation");
    const QString chemin = QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer en PDF"),
                                                        nomEtiquettePropose(chemins, separateur, nom, QStringLiteral(".pdf")),
                                                        QStringLiteral("PDF (*.pdf)"));
    if (chemin.isEmpty())
        return;

    // The page is painted from this copy and this date, fixed before the writing starts, and the
    // PDF's title comes from the same copy.
    const FichePreparation ficheEcrite = ficheAffichee;
    const QDate date = QDate::currentDate();
    const QString titre = windowTitle() + QStringLiteral(" : ") + ficheEcrite.titre;
    const bool ecrit = ecrirePdf(chemin, miseEnPageFichePreparation(), titre, [&](QPainter& peintre, QPdfWriter& pdf) {
        peindreFichePreparation(peintre, pdf, ficheEcrite, etiquette, date);
        return true;
    });
    if (!ecrit)
        QMessageBox::critical(this, windowTitle(), messageEchecPdf(chemin), QMessageBox::Ok);
}

// Button, Escape and window close all come through here, so this is the one place where the dialog
// itself writes the settings.
void FenPreparation::done(int resultat)
{
    const ReglagesBoosters valeurs = reglagesBoosters();
    // The order of the tests matters: the read-only message must appear only if there was
    // something to save. When it refuses, the write is skipped.
    if (valeurs != reglagesLus
        && !MessagesDossier::refuserEnLectureSeule(
            this, QStringLiteral("Les réglages des boosters n'ont pas été enregistrés."))) {
        const QString chemin = cheminReglagesBoosters();
        if (ecrireReglagesBoosters(chemin, valeurs))
            reglagesLus = valeurs;
        else
            QMessageBox::critical(this, windowTitle(),
                                  QStringLiteral("Réglages des boosters non enregistrés, vérifier l'accès au fichier ")
                                      + chemin,
                                  QMessageBox::Ok);
    }
    // Reached in every case: settings that could not be saved do not keep the dialog open.
    QDialog::done(resultat);
}
