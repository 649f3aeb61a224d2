/*
 * Turns a worked-out preparation sheet into what noting a bottle needs: the amounts to take from
 * each stock, the sentences shown when a stock falls short, and the journal record. Nothing here
 * changes a list or writes a file: the caller asks its questions from the results, then lowers the
 * stocks and saves. Volumes pass from exact fractions to whole hundredths of a millilitre through
 * one helper, so the stock taken and the ingredients recorded are rounded alike.
 */
#include "journal/NotePreparation.h"

#include "catalogue/ListeAlcools.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ListeBases.h"
#include "catalogue/StockMl.h"
#include "catalogue/TexteUtf8.h"
#include "label/Melange.h"
#include "label/StockBoosters.h"

namespace NotePreparation {

namespace {

// Rounds before truncating: 2.346 ml becomes 234.6, then 235, where truncating alone would give
// 234.
qint64 centiemesDe(const Fraction& ml)
{
    return (ml * 100).arrondie(0).tronquee();
}

} // namespace

QVector<Prelevement> prelevements(const FichePreparation& fiche, const Selection& selection,
                                  const ListeAromes& aromes, const ListeBases& bases, const ListeAlcools& alcools)
{
    qint64 arome = 0;
    qint64 base = 0;
    qint64 alcool = 0;
    // Each row is rounded before it is added, so two base rows of 10.004 ml take 2000 hundredths,
    // as the journal records them, and not 2001. The nicotine-free base comes out of the same
    // selected base. Boosters are counted in bottles by priseBoosters, and the total would count
    // everything twice.
    for (const LignePreparation& ligne : fiche.ingredients) {
        switch (ligne.role) {
        case RoleIngredient::Arome: arome += centiemesDe(ligne.ml); break;
        case RoleIngredient::Additif: alcool += centiemesDe(ligne.ml); break;
        case RoleIngredient::Base:
        case RoleIngredient::BaseSansNicotine: base += centiemesDe(ligne.ml); break;
        case RoleIngredient::Boosters:
        case RoleIngredient::Total: break;
        }
    }

    QVector<Prelevement> resultat;
    const auto ajouter = [&resultat](Catalogue catalogue, int index, const std::string& nom, qint64 stock,
                                     qint64 demande) {
        // An untracked stock or a zero demand gives no entry, so noterPreparation neither asks
        // about that catalogue nor writes it.
        if (stock == StockMl::nonSuivi || demande == 0)
            return;
        Prelevement p;
        p.catalogue = catalogue;
        p.index = index;
        p.nom = TexteUtf8::depuisUtf8(nom);
        p.demande = demande;
        p.stock = stock;
        resultat << p;
    };
    if (selection.arome >= 0 && selection.arome < aromes.taille())
        ajouter(Catalogue::Aromes, selection.arome, aromes.getNom(selection.arome), aromes.getStock(selection.arome),
                arome);
    if (selection.base >= 0 && selection.base < bases.taille())
        ajouter(Catalogue::Bases, selection.base, bases.getNom(selection.base), bases.getStock(selection.base), base);
    if (selection.alcool >= 0 && selection.alcool < alcools.taille())
        ajouter(Catalogue::Alcools, selection.alcool, alcools.getNom(selection.alcool),
                alcools.getStock(selection.alcool), alcool);
    return resultat;
}

QString texteManque(const Prelevement& p)
{
    // One arg call with all three texts: a "%3" inside a name is not taken for a placeholder, as
    // it would be with chained calls.
    return QStringLiteral("Il ne reste que %1 ml de %2 : la préparation en demande %3 ml.")
        .arg(StockMl::texteAffiche(p.stock), p.nom, StockMl::texteAffiche(p.demande));
}

Prise priseBoosters(const FichePreparation& fiche, qint64 stock)
{
    Prise prise;
    prise.stock = stock;
    // Without a tracked stock the demand keeps its default; noterPreparation takes bottles only
    // when it is above 0.
    if (stock != StockMl::nonSuivi)
        prise.demande = fiche.flaconsBoosters;
    return prise;
}

QString texteManqueBoosters(const Prise& prise)
{
    return QStringLiteral("Il ne reste que %1 de boosters : la préparation en demande %2.")
        .arg(StockBoosters::texteFlacons(prise.stock), StockBoosters::texteFlacons(prise.demande));
}

// `deja` must be the journal before this record is added, since the batch number is drawn from it
// and the day.
EntreeCarnet entree(const FichePreparation& fiche, const EntreesPreparation& entrees, const QString& marque,
                    int numero, int maturation, const QDateTime& quand, const QVector<EntreeCarnet>& deja,
                    const QString& note)
{
    const EntreesMelange& melange = entrees.melange;
    EntreeCarnet e;
    // Drops the milliseconds.
    e.date = QDateTime(quand.date(), QTime(quand.time().hour(), quand.time().minute(), quand.time().second()));
    e.lot = Carnet::numeroLot(deja, quand.date());
    e.nomArome = entrees.nomArome;
    e.marqueArome = marque;
    e.numeroArome = numero;
    e.nomBase = entrees.nomBase;
    // Widened before multiplying, so a large quantity cannot overflow an int.
    e.quantiteCentiemes = qint64(melange.quantite) * 100;
    e.pourcentageArome = pourcentageArome(melange).texteCourt(Fraction::decimalesSaisies);
    if (entrees.additifActif) {
        // The name is never left empty when an additive is used: refaireMelange and the labels
        // read an empty name as no additive.
        e.nomAlcool = entrees.nomAlcool.isEmpty() ? QStringLiteral("Additif") : entrees.nomAlcool;
        e.pourcentageAlcool = pourcentageAlcool(melange).texteCourt(Fraction::decimalesSaisies);
    }
    e.ratio = QStringLiteral("%1/%2").arg(calculTauxPG(melange)).arg(calculTauxVG(melange));
    e.nicotine = calculNicotine(melange).texteCourt(1);
    for (const LignePreparation& ligne : fiche.ingredients) {
        IngredientNote ingredient;
        ingredient.nom = ligne.ingredient;
        ingredient.centiemes = centiemesDe(ligne.ml);
        e.ingredients << ingredient;
        if (ligne.role == RoleIngredient::Boosters)
            e.boosters = ligne.ingredient;
    }
    e.note = note;
    e.pretLe = Carnet::datePrete(quand.date(), maturation);
    return e;
}

} // namespace NotePreparation
