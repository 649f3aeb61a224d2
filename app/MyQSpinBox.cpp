/*
 * Links the field to a partner: a partner at 30 sets this one to 70, clamped by setValue to the
 * field's range.
 */
#include "app/MyQSpinBox.h"

MyQSpinBox::MyQSpinBox()
    : QSpinBox(nullptr)
{
}

void MyQSpinBox::valeurChage(int nouvelleValeur)
{
    setValue(100 - nouvelleValeur);
}

void MyQSpinBox::valeurZero(double valeurRecue)
{
    setDisabled(valeurRecue != 0.0);
}
