#ifndef FENCARNET_H
#define FENCARNET_H

#include "journal/Carnet.h"

#include <QDialog>
#include <QVector>

class ModeleCarnet;
class FiltreCarnet;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// "Carnet de préparations": every bottle noted, newest first (date, batch,
// flavour, quantity, nicotine, ready date, note), with a search field that
// keeps the bottles whose flavour, brand, base, additive, note or batch
// holds what is typed, whatever its case and accents. Actions on the
// selected bottles: "Refaire ce mélange" (refaire, then the dialog closes),
// "Modifier la note", "Supprimer" (asks; the stock is not given back),
// "Exporter en CSV" (the bottles shown, for a French spreadsheet) and
// "Imprimer les étiquettes" (imprimerEtiquettes, with the bottles
// selected). A change of the journal is written to its file at once, whole
// or not at all, changing the lines of the bottles concerned only; a failure
// is reported, naming the file, and the journal shown stays as the file is.
// A record the journal cannot read whole is shown with what was read of it,
// marked, and counted apart.
class FenCarnet : public QDialog
{
    Q_OBJECT

public:
    // `carnet`: the journal as read from `chemin`.
    FenCarnet(const TexteCarnet& carnet, const QString& chemin, QWidget* parent);
    ~FenCarnet() override;

    // The journal as it now is, in file order.
    QVector<EntreeCarnet> entrees() const;
    // The bottles selected, newest first.
    QVector<EntreeCarnet> selection() const;

signals:
    void refaire(const EntreeCarnet& entree);
    void imprimerEtiquettes(const QVector<EntreeCarnet>& entrees);

public slots:
    void filtrer(const QString& texte);
    void refaireSelection();
    void modifierNote();
    void supprimer();
    void exporterCsv();
    void demanderEtiquettes();
    // The CSV of the bottles shown, to the file `chemin`; false, reported,
    // when it cannot be written.
    bool exporterVers(const QString& chemin);

private slots:
    void mettreAJourBoutons();

private:
    // Index in the journal of each selected row.
    QVector<int> indexSelectionnes() const;
    // Writes the journal `nouveau`; on success it becomes the one shown.
    bool enregistrer(const TexteCarnet& nouveau);

    QString chemin;
    TexteCarnet carnet;
    ModeleCarnet* modele = nullptr;
    FiltreCarnet* filtre = nullptr;
    QLineEdit* rechercheCarnet = nullptr;
    QTableView* tableCarnet = nullptr;
    QLabel* texteNombre = nullptr;
    QPushButton* boutonRefaire = nullptr;
    QPushButton* boutonModifierNote = nullptr;
    QPushButton* boutonSupprimer = nullptr;
    QPushButton* boutonExporterCsv = nullptr;
    QPushButton* boutonEtiquettes = nullptr;
    QPushButton* boutonFermer = nullptr;
};

#endif
