#ifndef SAISIEDECIMALE_H
#define SAISIEDECIMALE_H

#include <QDoubleSpinBox>

// A decimal field that takes "," and "." alike as its decimal mark, whatever
// the locale: "12.5" and "12,5" are both 12.5, as typed, pasted or given by
// the numeric keypad's decimal key (which types "." on many French
// keyboards, the locale's mark on others). What is typed is shown at once
// with the locale's mark ("12,5" in French). A text that is not a number is
// refused as by any QDoubleSpinBox. Every decimal field of the program is one.
class SaisieDecimale : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit SaisieDecimale(QWidget* parent = nullptr);

    QValidator::State validate(QString& texte, int& position) const override;
    double valueFromText(const QString& texte) const override;

private:
    // `texte` with every "," and "." of its number (between the prefix and
    // the suffix) turned into the locale's decimal mark.
    QString avecLaMarqueDuLieu(QString texte) const;
};

#endif
