#ifndef FENADDBASE_H
#define FENADDBASE_H

#include <QDialog>

class MyQSpinBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The add-base dialog. The caller owns the values and gives their addresses;
// "Ajouter" writes them (the dialog stays open, each press overwriting the
// last), "Fermer" closes it. The name stays empty until a base has been
// handed over. The PG and VG fields always add up to 100; only PG is handed
// over, a base's VG following from it.
class FenAddBase : public QDialog
{
    Q_OBJECT

public:
    FenAddBase(QString* nom, bool* epuise, bool* commande, int* tauxPG, int* tauxNico,
               QWidget* parent);

public slots:
    void genererCode();

private:
    QString* retourNom;
    bool* retourEpuise;
    bool* retourCommande;
    int* retourTauxPG;
    int* retourTauxNico;
    QLineEdit* saisieNom = nullptr;
    MyQSpinBox* saisiePG = nullptr;
    MyQSpinBox* saisieVG = nullptr;
    QSpinBox* saisieNicotine = nullptr;
    QCheckBox* caseEpuise = nullptr;
    QCheckBox* caseCommander = nullptr;
    QPushButton* boutonAjouter = nullptr;
    QPushButton* boutonFermer = nullptr;
};

#endif
