#ifndef LISTECOMMANDE_H
#define LISTECOMMANDE_H

#include <QString>

class ListeAlcools;
class ListeAromes;
class ListeBases;

// The order list as plain text: the flavours, bases and additives flagged to
// be ordered, in three sections always present and in catalogue order:
//
//   Arômes :
//   <name>   <brand>
//
//   Bases :
//   <name> <nicotine>mg
//
//   Additifs :
//   <name>
//
// Returns an empty string when no entry of any catalogue is flagged.
QString texteListeCommande(const ListeAromes& aromes, const ListeBases& bases,
                           const ListeAlcools& alcools);

#endif
