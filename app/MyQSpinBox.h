#ifndef MYQSPINBOX_H
#define MYQSPINBOX_H

#include <QSpinBox>

// An integer field that can follow a partner field: with valeurChage it takes
// the complement to 100 of the partner's value (a PG share follows the VG
// share and back); with valeurZero it switches itself off while another field
// holds a non-zero value.
class MyQSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    MyQSpinBox();

public slots:
    void valeurChage(int nouvelleValeur);
    void valeurZero(double valeurRecue);
};

#endif
