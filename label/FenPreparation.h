#ifndef FENPREPARATION_H
#define FENPREPARATION_H

#include "label/Preparation.h"
#include "label/RenduEtiquette.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "Fiche de préparation": what to pour for the bottle of the label, in
// pouring order, in ml, g and drops (label/Preparation.h), read-only, with
// the finished liquid under it. With "Nicotine par boosters" the base is made
// of boosters and a nicotine-free base, given in one row or, with
// "Base sans nicotine en PG et VG séparés", as its PG and its VG; what cannot
// be made that way is said in the dialog, in place of the rows. "Copier" puts the sheet on the
// clipboard as plain text; "Imprimer" prints it on one page through Qt's
// print dialog, with the label; "Enregistrer en PDF" writes the same page to
// a PDF named after the flavour in the label export folder. A print that
// cannot start and a PDF that cannot be written are reported, naming the
// printer or the file. A sheet that cannot be made cannot be copied,
// printed or saved.
//
// The booster fields start from "boosters.ini" in the data folder
// (label/ReglagesBoosters.h); they are written back there when the dialog
// closes, if they changed, and a failure to write them is reported. Among
// them, "Flacons en stock" counts the bottles of boosters kept, with the
// threshold at which the order list names them ("Non suivi": not counted);
// they can be edited whether this bottle is made with boosters or not.
//
// "Noter la préparation" records the bottle shown, once poured, with the
// note typed beside it: the dialog hands the sheet to the recorder it was
// given (the main window's, journal/), which says whether it was noted and
// takes the boosters poured from the bottles kept; a bottle noted once
// cannot be noted again from the same sheet.
class FenPreparation : public QDialog
{
    Q_OBJECT

public:
    // `entrees`: the label's inputs at this moment (their boosters are
    // ignored: the dialog's own are used); `etiquette`: the label to print
    // at the top of the page.
    FenPreparation(const EntreesPreparation& entrees, const EtiquetteComposee& etiquette, QWidget* parent);

    // The sheet as the dialog shows it.
    FichePreparation fiche() const;

    // The boosters as the fields give them.
    ReglagesBoosters reglagesBoosters() const;

    // What records the bottle: the sheet shown, its inputs (with the
    // dialog's boosters, as the fields give them), the note typed; true when
    // it was recorded. When it also wrote the boosters' settings to their
    // file, with the bottles kept lowered, it gives them in its last
    // argument: the fields show them. Without one, "Noter la préparation"
    // stays disabled.
    using Enregistreur = std::function<bool(const FichePreparation&, const EntreesPreparation&, const QString&,
                                            std::optional<ReglagesBoosters>&)>;
    void setEnregistreur(Enregistreur enregistreur);

public slots:
    void copier();
    void imprimer();
    void enregistrerPdf();
    void noter();
    void done(int resultat) override;

private slots:
    void mettreAJour();

private:
    EntreesPreparation entrees;
    EtiquetteComposee etiquette;
    ReglagesBoosters reglagesLus;
    FichePreparation ficheAffichee;

    QLabel* texteTitre = nullptr;
    QCheckBox* caseBoosters = nullptr;
    QSpinBox* saisieForceBooster = nullptr;
    QSpinBox* saisiePGBooster = nullptr;
    QSpinBox* saisieFlaconBooster = nullptr;
    QCheckBox* casePGVGSepares = nullptr;
    QDoubleSpinBox* stockBoosters = nullptr;
    QDoubleSpinBox* seuilBoosters = nullptr;
    QLabel* texteMessage = nullptr;
    QTableWidget* tablePreparation = nullptr;
    QLabel* texteResume = nullptr;
    QPushButton* boutonCopier = nullptr;
    QPushButton* boutonImprimer = nullptr;
    QPushButton* boutonPdf = nullptr;
    QPushButton* boutonFermer = nullptr;
    QLineEdit* noteCarnet = nullptr;
    QPushButton* boutonNoter = nullptr;
    Enregistreur enregistreur;
    bool notee = false;
};

#endif
