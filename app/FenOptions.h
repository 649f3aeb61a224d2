#ifndef FENOPTIONS_H
#define FENOPTIONS_H

#include <QDialog>

class QDoubleSpinBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The options dialog: the default quantity, the volume of one drop and what
// the label shows beside the flavour name. Saving rewrites PARAM.INI; the
// running program keeps the values it read at start-up.
class FenOptions : public QDialog
{
    Q_OBJECT

public:
    FenOptions(int quantiteDefaut, float volumeGoutte, int affichageArome, QWidget* parent);

public slots:
    // Writes the three settings to PARAM.INI, recreating it first when it is
    // missing. The dialog stays open, whatever the outcome.
    void enregistrer();

private:
    QSpinBox* champQuantite = nullptr;
    QDoubleSpinBox* champGoutte = nullptr;
    QRadioButton* radioNumero = nullptr;
    QRadioButton* radioMarque = nullptr;
    QRadioButton* radioAucun = nullptr;
    QPushButton* boutonSauver = nullptr;
    QPushButton* boutonFermer = nullptr;

    // Display mode of the selected radio button: 0 number, 1 brand, 2 nothing.
    int affichageChoisi() const;
};

#endif
