#ifndef MYQDOUBLESPINBOX_H
#define MYQDOUBLESPINBOX_H

#include <QDoubleSpinBox>

// A decimal field that switches itself off while another field holds a
// non-zero value (a dose given either as a percentage or as drops).
class MyQDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    MyQDoubleSpinBox();

public slots:
    void valeurZero(int valeurRecue);
};

#endif
