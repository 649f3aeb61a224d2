#ifndef LISTECOMMANDE_H
#define LISTECOMMANDE_H

#include <QString>

class ListeAlcools;
class ListeAromes;
class ListeBases;
struct ReglagesBoosters;

// The order list as plain text: the flavours, bases and additives flagged to
// be ordered, and those whose tracked stock is at or below its threshold
// (catalogue/StockMl.h), each once, in three sections always present and in
// catalogue order:
//
//   Arômes :
//   <name>   <brand>
//   <name>   <brand>   (reste 8 ml)
//
//   Bases :
//   <name> <nicotine>mg
//
// the nicotine as the user reads it, with a decimal comma ("Base 50/50 6mg",
// "Base 50/50 1,5mg"), or, when its file's value could not be read, that
// value ("Base 50/50 (nicotine illisible : « 6 mg/ml »)");
//
//   Additifs :
//   <name>
//
// The boosters kept, when their count of bottles is tracked and at or below
// its threshold (none counts as 0), follow in a fourth section, absent
// otherwise:
//
//   Boosters :
//   20 mg/ml, 50/50, flacons de 10 ml   (reste 0,5 flacon)
//
// Returns an empty string when nothing is to be ordered.
QString texteListeCommande(const ListeAromes& aromes, const ListeBases& bases,
                           const ListeAlcools& alcools, const ReglagesBoosters& boosters);

#endif
