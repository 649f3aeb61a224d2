#ifndef REGLAGESBOOSTERS_H
#define REGLAGESBOOSTERS_H

#include "catalogue/StockMl.h"

#include <QByteArray>
#include <QString>

// The nicotine boosters the user makes bases with, remembered from one run to
// the next in the data folder's "boosters.ini" (app/FichierReglages.h), apart
// from PARAM.INI:
//
//   # Boosters de nicotine de Brumelle
//   actifs=1
//   flacon=10
//   force=20
//   pg_vg_separes=0
//   seuil_flacons=1        (only when the boosters kept are counted)
//   stock_flacons=2.19     (only when the boosters kept are counted)
//   taux_pg=50
//
// A setting that is missing or not a whole number keeps its default; one out
// of its range is brought to the nearest bound, so that the file can never
// give a booster the dialog could not. A file written before "pg_vg_separes"
// existed reads as it did, with the nicotine-free base in one row. The count
// of bottles kept and its threshold follow the rules of a stock
// (label/StockBoosters.h): a file without them counts nothing, and is
// written again as it was. Lines the program does not own (comments, keys it
// does not know) stay as they are when the file is written again.
struct ReglagesBoosters
{
    bool actifs = false;                     // the nicotine is made from boosters
    int force = 20;                          // nicotine of a booster, mg/ml
    int tauxPG = 50;                         // PG share of a booster, percent (the rest is VG)
    int flacon = 10;                         // content of one booster bottle, ml
    bool pgVgSepares = false;                // the nicotine-free base given as PG and VG, poured apart
    qint64 stockFlacons = StockMl::nonSuivi; // bottles kept, in hundredths, or not counted
    qint64 seuilFlacons = StockMl::nonSuivi; // the order list names them at this count or below

    bool operator==(const ReglagesBoosters& autre) const;
    bool operator!=(const ReglagesBoosters& autre) const { return !(*this == autre); }
};

// Ranges of the settings, the dialog's as the file's. In France boosters are
// sold at 20 mg/ml at most; stronger nicotine is sold elsewhere up to 72.
constexpr int forceBoosterMinimum = 1;
constexpr int forceBoosterMaximum = 72;
constexpr int flaconBoosterMinimum = 1;
constexpr int flaconBoosterMaximum = 1000;

// The file "boosters.ini" of the data folder.
QString cheminReglagesBoosters();

// The settings of the file `chemin`: the defaults, for what the file does not
// give (all of them when it is missing, unreadable or not a file).
ReglagesBoosters lireReglagesBoosters(const QString& chemin);

// The bytes of a settings file holding `reglages`, laid over the file
// `chemin` as it is now when one is given: its lines that are not settings
// of these (comments, keys of another version) kept as they are
// (FichierReglages::octets).
QByteArray octetsReglagesBoosters(const ReglagesBoosters& reglages, const QString& chemin = QString());

// Replaces the file `chemin` with `reglages`, laid over it as
// octetsReglagesBoosters does, whole or not at all; false when it cannot be
// written.
bool ecrireReglagesBoosters(const QString& chemin, const ReglagesBoosters& reglages);

#endif
