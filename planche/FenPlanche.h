#ifndef FENPLANCHE_H
#define FENPLANCHE_H

#include "label/RenduEtiquette.h"
#include "planche/ReglagesPlanche.h"

#include <QDialog>
#include <QPrinter>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPrintPreviewWidget;
class QPushButton;
class QSpinBox;

// "Planche d'étiquettes": many copies of the label last composed, laid in
// rows across the pages (planche/DispositionPlanche.h), with Qt's print
// preview following every change of the fields. "Imprimer" goes through
// Qt's print dialog; "Enregistrer en PDF" writes the same pages to a PDF
// named after the flavour in the label export folder. A print that cannot
// start and a PDF that cannot be written are reported, naming the printer
// or the file; nothing is reported when they succeed.
//
// The fields start from the settings of "planche.ini" in the data folder
// (planche/ReglagesPlanche.h); they are written back there when the dialog
// closes, if they changed, and a failure to write them is reported.
class FenPlanche : public QDialog
{
    Q_OBJECT

public:
    FenPlanche(const EtiquetteComposee& etiquette, const QString& nomArome, QWidget* parent);

    // The settings as the fields show them.
    ReglagesPlanche reglages() const;

    // The printer of the preview and of "Imprimer": A4 portrait at first,
    // its positions measured from the paper's corner.
    QPrinter& imprimanteApercu();

public slots:
    void imprimer();
    void enregistrerPdf();
    void done(int resultat) override;

private slots:
    void mettreAJour();
    void dessinerApercu(QPrinter* imprimante);

private:
    EtiquetteComposee etiquette;
    QString nomArome;
    ReglagesPlanche reglagesLus;
    QPrinter imprimante{QPrinter::HighResolution};
    bool apercuDessine = false;

    QSpinBox* saisieNombre = nullptr;
    QDoubleSpinBox* saisieLargeur = nullptr;
    QDoubleSpinBox* saisieHauteur = nullptr;
    QDoubleSpinBox* saisieMargeHautBas = nullptr;
    QDoubleSpinBox* saisieMargeCotes = nullptr;
    QDoubleSpinBox* saisieEcartColonnes = nullptr;
    QDoubleSpinBox* saisieEcartLignes = nullptr;
    QCheckBox* caseTraits = nullptr;
    QLabel* texteDisposition = nullptr;
    QPrintPreviewWidget* apercuPlanche = nullptr;
    QPushButton* boutonImprimer = nullptr;
    QPushButton* boutonPdf = nullptr;
    QPushButton* boutonFermer = nullptr;
};

#endif
