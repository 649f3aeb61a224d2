#ifndef LISTECOMMANDE_H
#define LISTECOMMANDE_H

#include <QString>

class ListeAlcools;
class ListeAromes;
class ListeBases;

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
//   Additifs :
//   <name>
//
// Returns an empty string when no entry of any catalogue is to be ordered.
QString texteListeCommande(const ListeAromes& aromes, const ListeBases& bases,
                           const ListeAlcools& alcools);

#endif
