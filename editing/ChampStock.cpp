/*
 * Builds the stock, threshold and steeping time fields, and converts between what they show and
 * the catalogue's numbers: hundredths of a ml for quantities, whole days for steeping. A quantity
 * that is not tracked is the field's minimum, which Qt replaces with the special text. Both
 * montrer functions set the value, then rebuild the tooltip from the field's own one and the text
 * kept from the file.
 */
#include "editing/ChampStock.h"

#include "app/Accessibilite.h"
#include "app/NomsWidgets.h"
#include "app/SaisieDecimale.h"
#include "catalogue/StockMl.h"
#include "catalogue/TexteUtf8.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <cmath>

namespace ChampStock {

namespace {
// One hundredth below 0: the only value below 0, which reads "Non suivi".
constexpr double horsSuivi = -0.01;

// The field's own tooltip, then what it adds for a text the file keeps.
void direGarde(QWidget* champ, const std::string& ecrit)
{
    // The field's own tooltip is copied into a property at the first call, and each later call
    // starts from that copy; otherwise the added sentences would pile up. A tooltip set on the
    // field after that first call is lost at the next one.
    const char* const propre = "bulleDuChamp";
    if (!champ->property(propre).isValid())
        champ->setProperty(propre, champ->toolTip());
    const QString bulle = champ->property(propre).toString();
    if (ecrit.empty())
        champ->setToolTip(bulle);
    else
        champ->setToolTip(bulle.isEmpty() ? texteGarde(ecrit) : bulle + QLatin1Char('\n') + texteGarde(ecrit));
}
} // namespace

QString texteGarde(const std::string& ecrit)
{
    return QStringLiteral("Dans le fichier : « %1 », gardé tel quel tant que ce champ n'est pas modifié.")
        .arg(TexteUtf8::depuisUtf8(ecrit));
}

SaisieDecimale* creer(const char* nom)
{
    auto* champ = nomme(new SaisieDecimale, nom);
    // Set before the range, since QDoubleSpinBox rounds its bounds to the decimals in force: with
    // none, -0.01 would become 0.
    champ->setDecimals(2);
    champ->setRange(horsSuivi, 999999.99);
    champ->setSingleStep(1);
    champ->setSpecialValueText(QStringLiteral("Non suivi"));
    champ->setSuffix(QStringLiteral(" ml"));
    champ->setValue(horsSuivi);
    return champ;
}

qint64 valeur(const QDoubleSpinBox* champ)
{
    const double ml = champ->value();
    if (ml < 0)
        return StockMl::nonSuivi;
    // Rounded, not truncated: 0.29 * 100 is slightly under 29 in binary and would be cut to 28.
    return StockMl::borne(static_cast<qint64>(std::llround(ml * 100)));
}

void montrer(QDoubleSpinBox* champ, qint64 centiemes, const std::string& ecrit)
{
    champ->setValue(centiemes == StockMl::nonSuivi ? horsSuivi : static_cast<double>(centiemes) / 100);
    direGarde(champ, ecrit);
}

QSpinBox* creerMaturation(const char* nom)
{
    auto* champ = nomme(new QSpinBox, nom);
    champ->setRange(StockMl::sansMaturation, StockMl::maturationMaximale);
    champ->setSpecialValueText(QStringLiteral("Aucune"));
    champ->setSuffix(QStringLiteral(" jours"));
    champ->setValue(StockMl::sansMaturation);
    return champ;
}

int jours(const QSpinBox* champ)
{
    return StockMl::borneJours(champ->value());
}

void montrerJours(QSpinBox* champ, int jours, const std::string& ecrit)
{
    champ->setValue(jours);
    direGarde(champ, ecrit);
}

void ajouterLigne(QFormLayout* formulaire, QDoubleSpinBox* stock, QDoubleSpinBox* seuil, const QString& libelle)
{
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(stock, 1);
    auto* etiquette = new QLabel(QStringLiteral("Seuil : "));
    etiquette->setBuddy(seuil);
    ligne->addWidget(etiquette);
    ligne->addWidget(seuil, 1);
    formulaire->addRow(libelle + QStringLiteral(" : "), ligne);
    Accessibilite::nommer(stock, libelle);
    Accessibilite::nommer(seuil, QStringLiteral("Seuil"));
    // These replace the fields' tooltips, so the row must be built before montrer is first called
    // on them, when direGarde takes its copy.
    stock->setToolTip(QStringLiteral("Quantité en stock ; « Non suivi » : le stock n'est pas suivi"));
    seuil->setToolTip(QStringLiteral("La liste de commande l'indique à ce stock ou en dessous"));
}

} // namespace ChampStock
