#ifndef NOMBRELU_H
#define NOMBRELU_H

#include <QString>
#include <QStringView>

// Decimal numbers as the program's files hold them. The program writes "."
// as the decimal mark; a file edited by hand on a French keyboard often
// holds "," instead ("12,5"): both read the same.
namespace NombreLu {

// `texte` with its decimal comma made a point, ready for QString::toFloat or
// toDouble (which read the C form: "12.5", "1e-05"): "12,5" gives "12.5". A
// text with a "." already, or with more than one ",", is given back as it is
// ("1,234.5" and "1,2,3" stay no number at all).
QString avecPoint(const QString& texte);

// The float that `texte` holds, its decimal comma read as avecPoint reads it,
// as QString::toFloat gives it (0 for no number); nothing is allocated for a
// text of up to 64 characters.
float decimal(QStringView texte);

} // namespace NombreLu

#endif
