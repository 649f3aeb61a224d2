#ifndef STOCKML_H
#define STOCKML_H

#include <QString>
#include <QtGlobal>

// What is left of an entry, and the threshold under which it is to be
// ordered, in millilitres. Both are optional: an entry that tracks no stock
// holds `nonSuivi`, and behaves as if there were no stock at all. A quantity
// is held in hundredths of a millilitre, the precision of the preparation
// sheet, so that what a bottle takes comes off exactly.
//
// In the catalogue files a quantity is a decimal number of millilitres
// ("[STOCKML]=12.5"), and a flavour's steeping time a number of days
// ("[MATURATION]=14"); the lines are written only for the entries that have
// them. They are read as the other numbers are ("," or "." as decimal mark):
// a text that is not a number, a negative or infinite one, or one beyond
// the largest quantity leaves the entry untracked. A value that the entry
// cannot hold as written (more decimals than hundredths, a steeping time
// with decimals or beyond a hundred years, a text that is no quantity) is
// kept as the file gave it and written back so (catalogue/ValeursGardees.h).
namespace StockMl {

constexpr qint64 nonSuivi = -1;
// Largest quantity: a million litres, far above any stock, far below what
// would overflow.
constexpr qint64 maximum = qint64(1000000000) * 100;
// No steeping time; the largest one, in days (a hundred years).
constexpr int sansMaturation = -1;
constexpr int maturationMaximale = 36500;

// A quantity as stored: `nonSuivi` for anything below 0 or above `maximum`.
inline qint64 borne(qint64 centiemes)
{
    return centiemes >= 0 && centiemes <= maximum ? centiemes : nonSuivi;
}

inline int borneJours(int jours)
{
    return jours >= 0 && jours <= maturationMaximale ? jours : sansMaturation;
}

// A file's value as the program holds it, and whether it holds it exactly:
// written back, `valeur` says what the text said, so the text need not be
// kept. A blank text is exact: it says no more than a missing line.
struct Lu
{
    qint64 valeur;
    bool exact;
};

// The quantity of a file's value, in hundredths of a millilitre, brought to
// the nearest hundredth (halves up, worked out on the decimals written, not
// on a binary number); `nonSuivi` for what is not a quantity. Exact for a
// plain decimal ("8", "12.5", "12,50") with nothing beyond the hundredths,
// within the largest quantity.
Lu lireQuantite(const QString& valeur);
qint64 lire(const QString& valeur);

// The steeping time of a file's value, in whole days. A part of a day counts
// as a whole day, so that a bottle is never said ready before its time
// ("12,5" gives 13); a time beyond `maturationMaximale` is that maximum (the
// bottle still never ready in practice); `sansMaturation` for what is not a
// number or is negative. Exact for a plain whole number of days within range.
Lu lireDuree(const QString& valeur);
int lireJours(const QString& valeur);

// A quantity as the files hold it: "12.5", "8", "0.05".
QString texteFichier(qint64 centiemes);

// A quantity as the user reads it: "12,5", "8", "0,05".
QString texteAffiche(qint64 centiemes);

// True when a tracked stock is at or below its threshold: the entry goes on
// the order list. An entry without threshold counts as 0: it goes there
// once it has run out.
bool aCommander(qint64 stock, qint64 seuil);

// The "Épuisé" tick after a stock went from `avant` to `apres`: ticked when
// a tracked stock reaches 0, unticked when it is raised above 0, left as
// `epuise` otherwise (no change, or a stock no longer tracked).
bool epuiseApres(qint64 avant, qint64 apres, bool epuise);

} // namespace StockMl

#endif
