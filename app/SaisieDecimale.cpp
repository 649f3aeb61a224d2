#include "app/SaisieDecimale.h"

SaisieDecimale::SaisieDecimale(QWidget* parent)
    : QDoubleSpinBox(parent)
{
}

QString SaisieDecimale::avecLaMarqueDuLieu(QString texte) const
{
    const QChar marque = locale().decimalPoint();
    const int debut = texte.startsWith(prefix()) ? prefix().size() : 0;
    const int fin = texte.endsWith(suffix()) ? texte.size() - suffix().size() : texte.size();
    for (int i = debut; i < fin; ++i) {
        if (texte.at(i) == QLatin1Char(',') || texte.at(i) == QLatin1Char('.'))
            texte[i] = marque;
    }
    return texte;
}

// The field's editor takes the text as it is given back here, so a "." typed
// in French shows at once as ",".
QValidator::State SaisieDecimale::validate(QString& texte, int& position) const
{
    texte = avecLaMarqueDuLieu(texte);
    return QDoubleSpinBox::validate(texte, position);
}

double SaisieDecimale::valueFromText(const QString& texte) const
{
    return QDoubleSpinBox::valueFromText(avecLaMarqueDuLieu(texte));
}
