#ifndef NOTEPREPARATION_H
#define NOTEPREPARATION_H

#include "journal/Carnet.h"
#include "label/Preparation.h"

#include <QDateTime>
#include <QString>
#include <QVector>

class ListeAlcools;
class ListeAromes;
class ListeBases;

// Noting a bottle from the preparation sheet: the journal entry it makes and
// what it takes from the tracked stocks.
namespace NotePreparation {

enum class Catalogue { Aromes,
                       Bases,
                       Alcools };

// What the bottle takes from one stock, in hundredths (of a ml, or of a
// bottle of boosters).
struct Prise
{
    qint64 demande = 0; // what the sheet pours from it
    qint64 stock = 0;   // what is left before

    // Taking something that is not there; taking nothing never lacks.
    bool manque() const { return demande > 0 && demande > stock; }
    // What is left after: never below 0 (a stock not tracked, taken
    // nothing, stays so).
    qint64 reste() const { return manque() ? 0 : stock - demande; }
};

// What the bottle takes from one tracked entry, in hundredths of a ml.
struct Prelevement : Prise
{
    Catalogue catalogue = Catalogue::Aromes;
    int index = -1;
    QString nom;
};

// Indexes of the selected entries in their lists (-1: none; the additive's
// only when it is on).
struct Selection
{
    int arome = -1;
    int base = -1;
    int alcool = -1;
};

// What the rows of `fiche` take from the entries of `selection` that track
// their stock: the flavour row from the flavour, the additive row from the
// additive, the base row, or the nicotine-free base rows, from the base. The
// boosters come from no catalogue. Each entry once, in that order, with the
// ml as the sheet shows them; entries without stock, and those the bottle
// takes nothing from, are left out.
QVector<Prelevement> prelevements(const FichePreparation& fiche, const Selection& selection,
                                  const ListeAromes& aromes, const ListeBases& bases, const ListeAlcools& alcools);

// "Il ne reste que 12 ml de Fraise des bois : la préparation en demande 15 ml."
QString texteManque(const Prelevement& prelevement);

// What the bottle of `fiche` takes from the boosters kept, `stock` bottles
// in hundredths (StockMl::nonSuivi: not counted): the bottles its boosters
// row says. A demand of 0 when the count is not tracked or the sheet pours
// no boosters: nothing is taken.
Prise priseBoosters(const FichePreparation& fiche, qint64 stock);

// "Il ne reste que 0,5 flacon de boosters : la préparation en demande
// 0,81 flacon."
QString texteManqueBoosters(const Prise& prise);

// The journal entry of the bottle of `fiche`, made from `entrees`, noted at
// `quand` after the entries `deja` (for its batch number), with the
// flavour's brand, number and steeping time (days, or a negative number for
// none) and the user's `note`.
EntreeCarnet entree(const FichePreparation& fiche, const EntreesPreparation& entrees, const QString& marque,
                    int numero, int maturation, const QDateTime& quand, const QVector<EntreeCarnet>& deja,
                    const QString& note);

} // namespace NotePreparation

#endif
