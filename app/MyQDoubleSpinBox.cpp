#include "app/MyQDoubleSpinBox.h"

MyQDoubleSpinBox::MyQDoubleSpinBox()
    : QDoubleSpinBox(nullptr)
{
}

void MyQDoubleSpinBox::valeurZero(int valeurRecue)
{
    setDisabled(valeurRecue != 0);
}
