#ifndef MYQDOUBLESPINBOX_H
#define MYQDOUBLESPINBOX_H

#include "app/SaisieDecimale.h"

// A decimal field (both decimal marks, app/SaisieDecimale.h) that switches
// itself off while another field holds a non-zero value (a dose given either
// as a percentage or as drops).
class MyQDoubleSpinBox : public SaisieDecimale
{
    Q_OBJECT

public:
    MyQDoubleSpinBox();

public slots:
    void valeurZero(int valeurRecue);
};

#endif
