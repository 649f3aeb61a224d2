#ifndef STOCKBOOSTERS_H
#define STOCKBOOSTERS_H

#include <QString>
#include <QtGlobal>

// The boosters the user keeps: a count of bottles, kept with the boosters'
// settings (label/ReglagesBoosters.h), and the count at or below which the
// order list names them. Both are optional and held as an entry's stock is
// (catalogue/StockMl.h), in hundredths, here of a bottle: StockMl::nonSuivi
// when the count is not tracked. A bottle is opened whole, but a bottle of
// liquid takes part of one (the sheet's "0,81 flacon"), so the count keeps
// the hundredths the sheet shows and goes down by exactly what it said.
//
// In "boosters.ini" a count is a decimal number of bottles
// ("stock_flacons=2.19"), written only when tracked, and read as an entry's
// stock is: a text that is not a number, a negative or infinite one, or one
// beyond `maximum` leaves it untracked.
namespace StockBoosters {

// Largest count: 999 999,99 bottles, what the stock field takes.
constexpr qint64 maximum = qint64(99999999);

// The count of a file's value, in hundredths of a bottle, brought to the
// nearest hundredth; StockMl::nonSuivi for what is not a count.
qint64 lire(const QString& valeur);

// A count as the user reads it: "0,81 flacon", "1 flacon", "2,5 flacons"
// (the plural from 2, as French counts).
QString texteFlacons(qint64 centiemes);

} // namespace StockBoosters

#endif
