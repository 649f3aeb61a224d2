/*
 * Builds the order list in one pass over the three catalogues, then the boosters. Each entry goes
 * through surLaListe(), and the lines kept are appended to one text with texteReste() closing
 * them. A single flag, shared by the four sections, records whether a product was found and
 * decides at the end between the text and an empty string.
 */
#include "orders/ListeCommande.h"

#include "catalogue/ListeAlcools.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ListeBases.h"
#include "catalogue/StockMl.h"
#include "catalogue/TauxNicotine.h"
#include "catalogue/TexteUtf8.h"
#include "label/ReglagesBoosters.h"
#include "label/StockBoosters.h"

#include <string>

namespace {

// An entry goes on the list when it is ticked "Commander" or when its
// tracked stock is at or below its threshold; then its line says what is
// left: "   (reste 8 ml)".
bool surLaListe(bool commande, qint64 stock, qint64 seuil)
{
    // The tick is enough by itself, whatever the stock.
    return commande || StockMl::aCommander(stock, seuil);
}

QString texteReste(qint64 stock, qint64 seuil)
{
    // Tested again because a ticked entry can be listed while its stock is not down to its
    // threshold; its line then ends without a remainder.
    if (!StockMl::aCommander(stock, seuil))
        return QString();
    return QStringLiteral("   (reste ") + StockMl::texteAffiche(stock) + QStringLiteral(" ml)");
}

// "6mg", "1,5mg"; for a nicotine that its file gave in a form that could
// not be read, that form: "(nicotine illisible : « 6 mg/ml »)".
QString texteNicotine(const ListeBases& bases, int i)
{
    if (const std::optional<std::string>& illisible = bases.getNicoIllisible(i))
        return QStringLiteral("(nicotine illisible : ") + TauxNicotine::citation(*illisible) + QLatin1Char(')');
    return TauxNicotine::texteAffiche(bases.getTauxNico(i)) + QStringLiteral("mg");
}

} // namespace

QString texteListeCommande(const ListeAromes& aromes, const ListeBases& bases,
                           const ListeAlcools& alcools, const ReglagesBoosters& boosters)
{
    // Set by the first product found. The text itself cannot tell, since the three headings are
    // added even when no entry follows them.
    bool trouve = false;

    QString texte = QStringLiteral("Arômes :\n");
    for (int i = 0; i < aromes.taille(); ++i) {
        if (surLaListe(aromes.getCommande(i), aromes.getStock(i), aromes.getSeuil(i))) {
            texte += TexteUtf8::depuisUtf8(aromes.getNom(i)) + QStringLiteral("   ")
                     + TexteUtf8::depuisUtf8(aromes.getFabricant(i)) + texteReste(aromes.getStock(i), aromes.getSeuil(i))
                     + QLatin1Char('\n');
            trouve = true;
        }
    }

    texte += QStringLiteral("\nBases :\n");
    for (int i = 0; i < bases.taille(); ++i) {
        if (surLaListe(bases.getCommande(i), bases.getStock(i), bases.getSeuil(i))) {
            texte += TexteUtf8::depuisUtf8(bases.getNom(i)) + QLatin1Char(' ') + texteNicotine(bases, i)
                     + texteReste(bases.getStock(i), bases.getSeuil(i)) + QLatin1Char('\n');
            trouve = true;
        }
    }

    texte += QStringLiteral("\nAdditifs :\n");
    for (int i = 0; i < alcools.taille(); ++i) {
        if (surLaListe(alcools.getCommande(i), alcools.getStock(i), alcools.getSeuil(i))) {
            texte += TexteUtf8::depuisUtf8(alcools.getNom(i)) + texteReste(alcools.getStock(i), alcools.getSeuil(i))
                     + QLatin1Char('\n');
            trouve = true;
        }
    }

    // Boosters have no tick here, so the stock test alone decides, and the heading is added
    // together with the line.
    if (StockMl::aCommander(boosters.stockFlacons, boosters.seuilFlacons)) {
        // Only the PG share is stored, the other is what remains of 100: a tauxPG of 70 is written
        // "70/30".
        texte += QStringLiteral("\nBoosters :\n%1 mg/ml, %2/%3, flacons de %4 ml   (reste %5)\n")
                     .arg(boosters.force)
                     .arg(boosters.tauxPG)
                     .arg(100 - boosters.tauxPG)
                     .arg(boosters.flacon)
                     .arg(StockBoosters::texteFlacons(boosters.stockFlacons));
        trouve = true;
    }

    return trouve ? texte : QString();
}
