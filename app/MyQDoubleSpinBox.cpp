/*
 * Disables the field on any non-zero value received, negative included, and enables it again on
 * zero.
 */
#include "app/MyQDoubleSpinBox.h"

MyQDoubleSpinBox::MyQDoubleSpinBox()
    : SaisieDecimale(nullptr)
{
}

void MyQDoubleSpinBox::valeurZero(int valeurRecue)
{
    setDisabled(valeurRecue != 0);
}
