#ifndef FENADDALCOOL_H
#define FENADDALCOOL_H

#include <QDialog>
#include <QtGlobal>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

// The add-additive dialog. The caller owns the values and gives their
// addresses; "Ajouter" writes them (the dialog stays open, each press
// overwriting the last), "Fermer" closes it. The name stays empty until an
// additive has been handed over.
class FenAddAlcool : public QDialog
{
    Q_OBJECT

public:
    FenAddAlcool(QString* nom, float* pourcentage, bool* epuise, bool* commande, QWidget* parent);

    // Where "Ajouter" also hands over the stock and the threshold (in
    // hundredths of a ml, or StockMl::nonSuivi); nowhere by default.
    void setRetourStock(qint64* stock, qint64* seuil);

public slots:
    void genererCode();

private:
    QString* retourNom;
    float* retourPourcentage;
    bool* retourEpuise;
    bool* retourCommande;
    QLineEdit* saisieNom = nullptr;
    QDoubleSpinBox* saisiePourcentage = nullptr;
    QCheckBox* caseEpuise = nullptr;
    QCheckBox* caseCommander = nullptr;
    QPushButton* boutonAjouter = nullptr;
    QPushButton* boutonFermer = nullptr;
    qint64* retourStock = nullptr;
    qint64* retourSeuil = nullptr;
    QDoubleSpinBox* saisieStock = nullptr;
    QDoubleSpinBox* saisieSeuil = nullptr;
};

#endif
