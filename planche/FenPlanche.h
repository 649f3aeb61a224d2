#ifndef FENPLANCHE_H
#define FENPLANCHE_H

#include "planche/DessinPlanche.h"
#include "planche/ModelesPlanche.h"
#include "planche/Planche.h"
#include "planche/ReglagesPlanche.h"

#include <QDialog>
#include <QPrinter>

class ApercuPlanche;
class ModeleLignesPlanche;
class PlanPlanche;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;

// "Planche d'étiquettes": a list of labels, each with its count, laid on a
// sheet of labels (a commercial sheet of planches.txt, or one measured and
// typed by hand) from its first free place, with a footer under each label
// where the sheet leaves room (planche/PiedEtiquette.h), and a preview of
// the pages following every change (planche/ApercuPlanche.h: only the pages
// in view are drawn, so that tens of thousands of labels answer as a few
// do). "Imprimer" goes through Qt's print dialog, moved by the printer's
// offset; "Enregistrer en PDF" writes the same pages, exact, to a PDF named
// after the flavour in the label export folder; both show a progress window
// once they last, whose "Annuler" stops them (a PDF cancelled is not
// written). "Page de calibrage" prints the places' outlines and rulers to
// measure that offset. A print that cannot start and a PDF that cannot be
// written are reported, naming the printer or the file; nothing is
// reported when they succeed or are cancelled.
//
// The remarks on planches.txt (sheets left out, and why) show ten at most
// under the sheet's name, with how many more there are; "Toutes les
// remarques…" shows them all in a box.
//
// The settings start from "planche.ini" in the data folder
// (planche/ReglagesPlanche.h); they are written back there when the dialog
// closes, if they changed, and a failure to write them is reported.
class FenPlanche : public QDialog
{
    Q_OBJECT

public:
    // `etiquetteActuelle` is the label composed in the window, with its
    // footer `piedActuel`, which "Ajouter l'étiquette actuelle" adds;
    // `nomPdf` names the PDF proposed. The list starts empty.
    FenPlanche(const EtiquetteComposee& etiquetteActuelle, const PiedEtiquette& piedActuel, const QString& nomPdf,
               QWidget* parent);

    // Adds `lignes` after the lines of the list, and selects the first of
    // them: the journal's "Imprimer les étiquettes".
    void ajouterEtiquettes(const QVector<LignePlanche>& lignes);

    // The settings as the fields show them.
    ReglagesPlanche reglages() const;

    // The sheet as it prints: the fields and the list.
    Planche planche() const;

    // True while what the footers lose is still being worked out, a slice at
    // a time while the dialog waits (a list of thousands of bottles after a
    // change of sheet); the text under the list says it once it is known.
    bool bilanEnCours() const;

    // The printer of the preview and of "Imprimer": A4 portrait at first,
    // its positions measured from the paper's corner.
    QPrinter& imprimanteApercu();

public slots:
    // Adds the label composed in the window, as many copies as last time
    // (a full page of the sheet the first time).
    void ajouterEtiquetteActuelle();
    void retirerLigne();
    void imprimer();
    void enregistrerPdf();
    void imprimerCalibrage();
    void done(int resultat) override;

private slots:
    void choisirModele();
    void choisirLigne();
    void changerNombre(int nombre);
    void choisirDepart(int place);
    void mettreAJour();
    void poursuivreBilan();
    void montrerRemarques();

private:
    int ligneChoisie() const;
    void avancerBilan(const Planche& valeurs, int budgetMs);
    bool personnaliseeChoisie() const;
    GeometriePlanche geometrie() const;
    GeometriePlanche geometrieSaisie() const;
    void montrerGeometrie(const GeometriePlanche& geometrie);
    void montrerLigne(int ligne);
    QPointF decalage() const;

    EtiquetteComposee etiquetteActuelle;
    PiedEtiquette piedActuel;
    QString nomPdf;
    ModelesPlanche::Catalogue modeles;
    ReglagesPlanche reglagesLus;
    // The sheet measured by hand, kept while a maker's sheet is shown.
    GeometriePlanche personnalisee;
    // The lines that hold the window's label, and its count.
    QVector<bool> lignesActuelles;
    int nombreActuel = 1;
    QPrinter imprimante{QPrinter::HighResolution};
    // What the footers lose, line by line, and the text it follows.
    DessinPlanche::SuiviPied suiviPied;
    QString texteDispositionSansPied;
    QTimer* minuterieBilan = nullptr;
    ModeleLignesPlanche* modeleLignes = nullptr;

    QComboBox* choixModelePlanche = nullptr;
    QLabel* texteModeles = nullptr;
    QPushButton* boutonRemarques = nullptr;
    QDoubleSpinBox* saisieLargeur = nullptr;
    QDoubleSpinBox* saisieHauteur = nullptr;
    QSpinBox* saisieColonnes = nullptr;
    QSpinBox* saisieLignes = nullptr;
    QDoubleSpinBox* saisieMargeGauche = nullptr;
    QDoubleSpinBox* saisieMargeHaut = nullptr;
    QDoubleSpinBox* saisiePasHorizontal = nullptr;
    QDoubleSpinBox* saisiePasVertical = nullptr;
    QCheckBox* caseTraits = nullptr;
    QSpinBox* saisieDepart = nullptr;
    PlanPlanche* planDepart = nullptr;
    QDoubleSpinBox* saisieDecalageX = nullptr;
    QDoubleSpinBox* saisieDecalageY = nullptr;
    QPushButton* boutonCalibrage = nullptr;
    QCheckBox* casePiedDate = nullptr;
    QCheckBox* casePiedLot = nullptr;
    QCheckBox* casePiedPrete = nullptr;
    QCheckBox* casePiedAvertissement = nullptr;
    QTableView* listeEtiquettes = nullptr;
    QSpinBox* saisieNombre = nullptr;
    QPushButton* boutonAjouterActuelle = nullptr;
    QPushButton* boutonRetirerLigne = nullptr;
    QLabel* texteDisposition = nullptr;
    ApercuPlanche* apercuPlanche = nullptr;
    QPushButton* boutonImprimer = nullptr;
    QPushButton* boutonPdf = nullptr;
    QPushButton* boutonFermer = nullptr;
};

#endif
