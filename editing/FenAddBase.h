#ifndef FENADDBASE_H
#define FENADDBASE_H

#include <QDialog>
#include <QtGlobal>

class MyQSpinBox;
class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

// The add-base dialog. The caller owns the values and gives their addresses;
// "Ajouter" writes them (the dialog stays open, each press overwriting the
// last), "Fermer" closes it. The name stays empty until a base has been
// handed over. The PG and VG fields always add up to 100; only PG is handed
// over, a base's VG following from it. The nicotine takes a tenth of a mg/ml
// ("1,5" or "1.5").
class FenAddBase : public QDialog
{
    Q_OBJECT

public:
    FenAddBase(QString* nom, bool* epuise, bool* commande, int* tauxPG, double* tauxNico,
               QWidget* parent);

    // Where "Ajouter" also hands over the stock and the threshold (in
    // hundredths of a ml, or StockMl::nonSuivi); nowhere by default.
    void setRetourStock(qint64* stock, qint64* seuil);

public slots:
    void genererCode();

private:
    QString* retourNom;
    bool* retourEpuise;
    bool* retourCommande;
    int* retourTauxPG;
    double* retourTauxNico;
    QLineEdit* saisieNom = nullptr;
    MyQSpinBox* saisiePG = nullptr;
    MyQSpinBox* saisieVG = nullptr;
    QDoubleSpinBox* saisieNicotine = nullptr;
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
