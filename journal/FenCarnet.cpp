/*
 * Shows the journal in a dialog where it can be searched, its notes changed, its entries deleted,
 * exported to CSV, or sent out by signal to be mixed again or labelled. A line on screen reaches
 * its entry in two hops: the filter maps the shown row to a row of the model, and the model's
 * ordre maps that to an index in the journal. The journal is held twice, as the TexteCarnet that
 * is edited and written and as the model's list of entries, and both must keep the same indices.
 * An edit works on a copy, which enregistrer() writes to disk before it replaces either of them.
 * The buttons and the count are worked out again from the selection and the filter after each
 * change.
 */
#include "journal/FenCarnet.h"

#include "app/Accessibilite.h"
#include "app/Clavier.h"
#include "app/Emplacements.h"
#include "app/MessagesDossier.h"
#include "app/NomsWidgets.h"
#include "app/Question.h"
#include "catalogue/EcritureFichier.h"
#include "catalogue/StockMl.h"
#include "label/ExportEtiquette.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

// The columns from left to right; titres and largeurs list theirs in this same order.
// colonnesCarnet comes last and so equals their number, 7: a new column goes before it, with an
// entry in both arrays and a case in data().
enum ColonneCarnet { carnetDate,
                     carnetLot,
                     carnetArome,
                     carnetQuantite,
                     carnetNicotine,
                     carnetPrete,
                     carnetNote,
                     colonnesCarnet };

} // namespace

// The journal shown newest first: row r stands for entry ordre[r] of the
// journal. The texts of a row are made when it is painted; the search keys
// once, when the journal changes.
class ModeleCarnet : public QAbstractTableModel
{
public:
    explicit ModeleCarnet(QObject* parent)
        : QAbstractTableModel(parent)
    {}

    // Loads a journal and rebuilds all that is derived from it inside one model reset, so that no
    // view reads an ordre or a cles made for the former entries. The reset also drops the table's
    // selection.
    void remplacer(const QVector<EntreeCarnet>& nouveau)
    {
        beginResetModel();
        carnet = nouveau;
        ordre.resize(carnet.size());
        // Starts as 0, 1, 2... and is then sorted in place of the entries, which do not move.
        // Entries dated 10:00, 12:00 and 12:00 give ordre {2, 1, 0}: row 0 shows entry 2.
        std::iota(ordre.begin(), ordre.end(), 0);
        // Newest first; of two noted in the same second, the later in the file.
        std::stable_sort(ordre.begin(), ordre.end(), [this](int a, int b) {
            if (carnet[a].date != carnet[b].date)
                return carnet[a].date > carnet[b].date;
            return a > b;
        });
        // Indexed like carnet, not like the rows: a reader that starts from a row must go through
        // ordre first.
        cles.resize(carnet.size());
        for (int i = 0; i < carnet.size(); ++i)
            cles[i] = Carnet::cleEntree(carnet[i]);
        // Taken once for each load, so that all rows are compared with the same day.
        aujourdhui = QDate::currentDate();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A valid parent is a cell, and the cells of a table have no children.
        return parent.isValid() ? 0 : ordre.size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : colonnesCarnet;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= ordre.size())
            return QVariant();
        const EntreeCarnet& e = carnet[ordre[index.row()]];
        if (role == Qt::TextAlignmentRole)
            return index.column() == carnetQuantite || index.column() == carnetNicotine
                       ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                       : QVariant();
        // An entry with a part that cannot be read is shown in dark red in all its columns; its
        // tooltip then lists the parts at fault, whichever cell is pointed at.
        if (role == Qt::ForegroundRole)
            return e.lisible() ? QVariant() : QVariant(QColor(Qt::darkRed));
        if (role == Qt::ToolTipRole && !e.lisible())
            return QStringLiteral("Préparation illisible dans le carnet, gardée telle quelle. Ce qui ne se lit "
                                  "pas :\n")
                   + e.illisible.join(QLatin1Char('\n'));
        // The tooltip of a readable entry goes on to the same text as the cell, so a text cut by a
        // narrow column can still be read whole.
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return QVariant();
        switch (index.column()) {
        case carnetDate:
            if (!e.date.isValid())
                return QStringLiteral("illisible");
            return e.date.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        case carnetLot: return e.lot;
        case carnetArome:
            return e.marqueArome.isEmpty() ? e.nomArome : e.nomArome + QStringLiteral(" (") + e.marqueArome + QLatin1Char(')');
        case carnetQuantite: return StockMl::texteAffiche(e.quantiteCentiemes) + QStringLiteral(" ml");
        case carnetNicotine:
            // replace() changes the string it is called on, hence the copy: "3.5" in the entry is
            // shown as "3,5 mg/ml" and the entry keeps its point.
            return QString(e.nicotine).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" mg/ml");
        case carnetPrete: return Carnet::textePret(e.pretLe, aujourdhui);
        case carnetNote: return e.note;
        }
        return QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        static const char* const titres[colonnesCarnet] = {"Date", "Lot", "Arôme", "Quantité", "Nicotine", "Prête",
                                                           "Note"};
        // The titles have accents and are plain char arrays, so they are decoded as UTF-8
        // explicitly.
        return QString::fromUtf8(titres[section]);
    }

    // In the journal's own order, so that an index found through ordre can also be given to
    // TexteCarnet::changerNote() and retirer().
    QVector<EntreeCarnet> carnet;
    QVector<int> ordre;
    QVector<QString> cles;
    QDate aujourdhui;
};

// Keeps the rows whose search key holds the key typed.
class FiltreCarnet : public QSortFilterProxyModel
{
public:
    explicit FiltreCarnet(QObject* parent)
        : QSortFilterProxyModel(parent)
    {}

    void chercher(const QString& texte)
    {
        // The text typed is turned into a key as the entries were, since the two are compared
        // character by character. Spaces around it do not count.
        cle = Carnet::cleRecherche(texte.trimmed());
        invalidateFilter();
    }

protected:
    // ligne is a row of the source model, not a place in the journal, so it passes through ordre
    // before cles is read. The cast holds because the constructor gives this filter a ModeleCarnet
    // and nothing else.
    bool filterAcceptsRow(int ligne, const QModelIndex& parent) const override
    {
        if (cle.isEmpty())
            return true;
        const auto* source = static_cast<const ModeleCarnet*>(sourceModel());
        Q_UNUSED(parent)
        return source->cles[source->ordre[ligne]].contains(cle);
    }

private:
    QString cle;
};

// Builds the widgets without a parent, then setLayout() hands them to the dialog, which deletes
// them with itself. The signals are connected before the first row is selected, so that this
// selection already goes through the slots.
FenCarnet::FenCarnet(const TexteCarnet& carnet, const QString& chemin, QWidget* parent)
    : QDialog(parent)
    , chemin(chemin)
    , carnet(carnet)
{
    setObjectName(QStringLiteral("FenCarnet"));
    setWindowTitle(QStringLiteral("Carnet de préparations"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    modele = new ModeleCarnet(this);
    modele->remplacer(carnet.entrees());
    filtre = new FiltreCarnet(this);
    filtre->setSourceModel(modele);

    rechercheCarnet = nomme(new QLineEdit, "rechercheCarnet");
    rechercheCarnet->setPlaceholderText(QStringLiteral("Arôme, marque, base ou note"));
    rechercheCarnet->setClearButtonEnabled(true);
    auto* etiquetteRecherche = new QLabel(QStringLiteral("Rechercher : "));
    etiquetteRecherche->setBuddy(rechercheCarnet);
    texteNombre = nomme(new QLabel, "texteNombre");

    tableCarnet = nomme(new QTableView, "tableCarnet");
    // Creates the selection model that is connected below; giving the table another model later
    // would create a new one, without that connection.
    tableCarnet->setModel(filtre);
    tableCarnet->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableCarnet->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableCarnet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab passes the table in one step, the arrows go through its lines, and
    // a frame shows that it has the focus even before a line is current.
    tableCarnet->setTabKeyNavigation(false);
    Clavier::montrerLeFocus(tableCarnet);
    tableCarnet->verticalHeader()->hide();
    // Rows of one height, known without measuring each: 10,000 bottles show
    // at once.
    tableCarnet->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableCarnet->verticalHeader()->setDefaultSectionSize(tableCarnet->fontMetrics().height() + 6);
    tableCarnet->setWordWrap(false);
    tableCarnet->horizontalHeader()->setStretchLastSection(true);
    const int caractere = tableCarnet->fontMetrics().averageCharWidth();
    // Widths in average characters: a date such as "01/02/2024 09:30" has 16, so its column gets
    // 17. The last one is only a starting width, as the note stretches to the edge.
    const int largeurs[colonnesCarnet] = {17, 12, 30, 9, 12, 19, 20};
    for (int colonne = 0; colonne < colonnesCarnet; ++colonne)
        tableCarnet->setColumnWidth(colonne, largeurs[colonne] * caractere);
    Accessibilite::nommer(tableCarnet, QStringLiteral("Préparations notées"));

    boutonRefaire = boutonSansDefaut(QStringLiteral("Refaire ce mélange"), "boutonRefaire");
    boutonModifierNote = boutonSansDefaut(QStringLiteral("Modifier la note"), "boutonModifierNote");
    boutonSupprimer = boutonSansDefaut(QStringLiteral("Supprimer"), "boutonSupprimer");
    boutonExporterCsv = boutonSansDefaut(QStringLiteral("Exporter en CSV"), "boutonExporterCsv");
    boutonEtiquettes = boutonSansDefaut(QStringLiteral("Imprimer les étiquettes"), "boutonEtiquettes");
    boutonFermer = boutonSansDefaut(QStringLiteral("Fermer"), "boutonFermer");

    auto* ligneRecherche = new QHBoxLayout;
    ligneRecherche->addWidget(etiquetteRecherche);
    ligneRecherche->addWidget(rechercheCarnet, 1);
    ligneRecherche->addWidget(texteNombre);
    auto* boutons = new QHBoxLayout;
    for (QPushButton* bouton : {boutonRefaire, boutonModifierNote, boutonSupprimer, boutonExporterCsv, boutonEtiquettes})
        boutons->addWidget(bouton);
    boutons->addStretch(1);
    boutons->addWidget(boutonFermer);
    auto* disposition = new QVBoxLayout;
    disposition->addLayout(ligneRecherche);
    disposition->addWidget(tableCarnet, 1);
    disposition->addLayout(boutons);
    setLayout(disposition);
    // The widths add up to 119 characters: at 7 pixels each, the dialog opens 833 + 40 = 873
    // pixels wide, the 40 leaving room for what surrounds the columns.
    int largeur = 0;
    for (int l : largeurs)
        largeur += l * caractere;
    resize(largeur + 40, 480);

    connect(rechercheCarnet, &QLineEdit::textChanged, this, &FenCarnet::filtrer);
    connect(tableCarnet->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FenCarnet::mettreAJourBoutons);
    // A reset clears the selection without sending selectionChanged, so the buttons must follow
    // the reset itself.
    connect(filtre, &QAbstractItemModel::modelReset, this, &FenCarnet::mettreAJourBoutons);
    connect(filtre, &QAbstractItemModel::layoutChanged, this, &FenCarnet::mettreAJourBoutons);
    connect(tableCarnet, &QTableView::doubleClicked, this, &FenCarnet::refaireSelection);
    connect(boutonRefaire, &QPushButton::clicked, this, &FenCarnet::refaireSelection);
    connect(boutonModifierNote, &QPushButton::clicked, this, &FenCarnet::modifierNote);
    connect(boutonSupprimer, &QPushButton::clicked, this, &FenCarnet::supprimer);
    connect(boutonExporterCsv, &QPushButton::clicked, this, &FenCarnet::exporterCsv);
    connect(boutonEtiquettes, &QPushButton::clicked, this, &FenCarnet::demanderEtiquettes);
    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::accept);
    if (filtre->rowCount() > 0)
        tableCarnet->selectRow(0);
    // Needed for an empty journal, where no row is selected and no signal has set the buttons.
    mettreAJourBoutons();
}

FenCarnet::~FenCarnet() = default;

QVector<EntreeCarnet> FenCarnet::entrees() const
{
    return modele->carnet;
}

// Gives the places in the journal of the selected lines, in the order they are shown.
// selectedRows() promises no order, hence the sort. With ordre {2, 1, 0} and no search, selecting
// the first and last lines gives {2, 0}: callers must not expect rising indices.
QVector<int> FenCarnet::indexSelectionnes() const
{
    QVector<int> index;
    QModelIndexList lignes = tableCarnet->selectionModel()->selectedRows();
    std::sort(lignes.begin(), lignes.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& ligne : lignes)
        index << modele->ordre[filtre->mapToSource(ligne).row()];
    return index;
}

QVector<EntreeCarnet> FenCarnet::selection() const
{
    QVector<EntreeCarnet> choisies;
    for (int i : indexSelectionnes())
        choisies << modele->carnet[i];
    return choisies;
}

// Redoing a mix or changing a note takes exactly one line, deleting and labels at least one. The
// export depends on the lines shown, not on those selected.
void FenCarnet::mettreAJourBoutons()
{
    const int choisies = tableCarnet->selectionModel()->selectedRows().size();
    boutonRefaire->setEnabled(choisies == 1);
    boutonModifierNote->setEnabled(choisies == 1);
    boutonSupprimer->setEnabled(choisies > 0);
    boutonEtiquettes->setEnabled(choisies > 0);
    boutonExporterCsv->setEnabled(filtre->rowCount() > 0);
    const int montrees = filtre->rowCount();
    // With 12 entries of which 3 match the search, this reads "3 sur 12"; a search that matches
    // all 12 reads like no search.
    QString nombre = montrees == modele->carnet.size()
                         ? QStringLiteral("%1 préparation(s)").arg(montrees)
                         : QStringLiteral("%1 sur %2").arg(montrees).arg(modele->carnet.size());
    // Counted over the whole journal, whatever the search hides.
    const int illisibles = carnet.illisibles();
    if (illisibles > 0)
        nombre += illisibles == 1 ? QStringLiteral(", dont 1 illisible")
                                  : QStringLiteral(", dont %1 illisibles").arg(illisibles);
    texteNombre->setText(nombre);
}

// Lines the search hides leave the selection. If none is left, the first line shown is selected,
// so the buttons have something to act on; a selection that survives is kept.
void FenCarnet::filtrer(const QString& texte)
{
    filtre->chercher(texte);
    if (filtre->rowCount() > 0 && tableCarnet->selectionModel()->selectedRows().isEmpty())
        tableCarnet->selectRow(0);
    // The number of lines shown can change while the selection does not, and then no signal would
    // refresh the count.
    mettreAJourBoutons();
}

// Reached by the button and by a double click, so the number of lines is checked here too and not
// left to the button's state. The signal goes out before the dialog closes.
void FenCarnet::refaireSelection()
{
    const QVector<EntreeCarnet> choisies = selection();
    if (choisies.size() != 1)
        return;
    emit refaire(choisies.first());
    accept();
}

// Writes the changed journal, then shows it. On false the user has been told, and the file, carnet
// and the model are all as before, so callers have nothing to undo.
bool FenCarnet::enregistrer(const TexteCarnet& nouveau)
{
    if (MessagesDossier::refuserEnLectureSeule(this, QStringLiteral("Le carnet n'a pas été modifié.")))
        return false;
    if (!EcritureFichier::remplacer(chemin, nouveau.octets())) {
        QMessageBox::critical(this, windowTitle(),
                              QStringLiteral("Carnet non modifié, vérifier l'accès au fichier ") + chemin,
                              QMessageBox::Ok);
        return false;
    }
    const QString cherche = rechercheCarnet->text();
    // Set before the model: its reset runs mettreAJourBoutons(), which reads the unreadable count
    // from carnet and the total from the model.
    carnet = nouveau;
    modele->remplacer(carnet.entrees());
    filtre->chercher(cherche);
    return true;
}

void FenCarnet::modifierNote()
{
    const QVector<int> index = indexSelectionnes();
    if (index.size() != 1)
        return;
    const int i = index.first();
    // Refers into the model's list, which enregistrer() replaces: it must not be used after that
    // call.
    const EntreeCarnet& entree = modele->carnet[i];
    bool ok = false;
    // Both texts go into one arg() call, so a "%2" inside the lot would be shown as it is and not
    // be replaced in turn.
    const QString note = QInputDialog::getText(this, QStringLiteral("Modifier la note"),
                                               QStringLiteral("Note du lot %1 (%2) :").arg(entree.lot, entree.nomArome),
                                               QLineEdit::Normal, entree.note, &ok);
    if (!ok || note == entree.note)
        return;
    TexteCarnet nouveau = carnet;
    // simplified() trims the note and brings each run of white space inside it to one space: "
    // trop   doux " is kept as "trop doux".
    nouveau.changerNote(i, note.simplified());
    if (enregistrer(nouveau)) {
        // The reload cleared the selection, so the entry is found again from its place in the
        // journal. If its new note no longer matches the search, mapFromSource() gives row -1 and
        // nothing is selected.
        const int ligne = filtre->mapFromSource(modele->index(modele->ordre.indexOf(i), 0)).row();
        if (ligne >= 0)
            tableCarnet->selectRow(ligne);
    }
}

void FenCarnet::supprimer()
{
    QVector<int> index = indexSelectionnes();
    if (index.isEmpty())
        return;
    const QString quoi = index.size() == 1
                             ? QStringLiteral("la préparation du lot %1 (%2)")
                                   .arg(modele->carnet[index.first()].lot, modele->carnet[index.first()].nomArome)
                             : QStringLiteral("ces %1 préparations").arg(index.size());
    if (!Question::poser(this, QStringLiteral("Supprimer"),
                         QStringLiteral("Supprimer %1 du carnet ?\n\nLe stock n'est pas rendu.").arg(quoi),
                         {QMessageBox::Yes, QStringLiteral("Supprimer")}, {QMessageBox::Cancel, QStringLiteral("Annuler")},
                         false))
        return;
    TexteCarnet nouveau = carnet;
    // All the indices are given at once, since removing entries one by one would shift the places
    // of those that follow.
    nouveau.retirer(index);
    enregistrer(nouveau);
    // enregistrer() filters again after the model's reset, so the count is brought up to date once
    // the final lines are known.
    mettreAJourBoutons();
}

// Exports the lines shown, in the order shown and whatever is selected: a search narrows the file
// as it narrows the table. On failure it tells the user and returns false.
bool FenCarnet::exporterVers(const QString& cheminCsv)
{
    QVector<EntreeCarnet> montrees;
    for (int ligne = 0; ligne < filtre->rowCount(); ++ligne)
        montrees << modele->carnet[modele->ordre[filtre->mapToSource(filtre->index(ligne, 0)).row()]];
    if (!EcritureFichier::remplacer(cheminCsv, Carnet::csv(montrees))) {
        QMessageBox::critical(this, windowTitle(),
                              QStringLiteral("Fichier CSV non enregistré, vérifier l'accès au fichier ") + cheminCsv,
                              QMessageBox::Ok);
        return false;
    }
    return true;
}

void FenCarnet::exporterCsv()
{
    const QString separateur = Emplacements::separateurProfil();
    const CheminsExport chemins = cheminsExport(Emplacements::dossierProfil(), separateur);
    // Done before the dialog opens, so that the folder proposed can be there to start from.
    creerDossierExport(chemins);
    const QString choisi = QFileDialog::getSaveFileName(
        this, QStringLiteral("Exporter en CSV"),
        nomEtiquettePropose(chemins, separateur, QStringLiteral("Carnet de préparations"), QStringLiteral(".csv")),
        QStringLiteral("CSV (*.csv)"));
    // An empty path means the user cancelled. The result is not needed, as exporterVers() shows
    // its own error.
    if (!choisi.isEmpty())
        exporterVers(choisi);
}

// Sends the selected entries in the order shown; unlike refaireSelection(), it leaves the dialog
// open.
void FenCarnet::demanderEtiquettes()
{
    const QVector<EntreeCarnet> choisies = selection();
    if (!choisies.isEmpty())
        emit imprimerEtiquettes(choisies);
}
