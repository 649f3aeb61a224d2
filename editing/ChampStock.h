#ifndef CHAMPSTOCK_H
#define CHAMPSTOCK_H

#include <QString>
#include <QtGlobal>

#include <string>

class QDoubleSpinBox;
class QFormLayout;
class QSpinBox;
class SaisieDecimale;

// The stock fields of the panels and the add dialogs (catalogue/StockMl.h):
// a quantity in ml, to the hundredth, whose lowest value reads "Non suivi"
// (the entry tracks no stock), and a steeping time in days whose lowest
// value reads "Aucune".
namespace ChampStock {

// A stock or threshold field named `nom`, "Non suivi" at first.
SaisieDecimale* creer(const char* nom);
// The field's quantity in hundredths of a ml, or StockMl::nonSuivi.
qint64 valeur(const QDoubleSpinBox* champ);
// Shows `centiemes` (StockMl::nonSuivi shows "Non suivi"). `ecrit`, the
// text of the file that the entry keeps because it cannot hold it as
// written (catalogue/ValeursGardees.h), is said in the field's tooltip: the
// field shows the nearest value, and the file keeps its own until the field
// is changed.
void montrer(QDoubleSpinBox* champ, qint64 centiemes, const std::string& ecrit = std::string());

// A steeping time field named `nom`, "Aucune" at first.
QSpinBox* creerMaturation(const char* nom);
// Its days, or StockMl::sansMaturation.
int jours(const QSpinBox* champ);
void montrerJours(QSpinBox* champ, int jours, const std::string& ecrit = std::string());

// What a field's tooltip adds for the text `ecrit` the file keeps.
QString texteGarde(const std::string& ecrit);

// The row "Stock : [stock]  Seuil : [seuil]" of `formulaire`; `libelle`
// names the stock field in place of "Stock".
void ajouterLigne(QFormLayout* formulaire, QDoubleSpinBox* stock, QDoubleSpinBox* seuil,
                  const QString& libelle = QStringLiteral("Stock"));

} // namespace ChampStock

#endif
