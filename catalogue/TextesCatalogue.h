#ifndef TEXTESCATALOGUE_H
#define TEXTESCATALOGUE_H

#include <QString>

// Pieces of text shared by the questions asked before a save replaces a
// catalogue file.
namespace TextesCatalogue {

// What a save of the list `liste` ("la liste d'arômes"...) holding
// `entrees` entries would write, as the subject of a sentence: "les 3 entrées
// de la liste d'arômes", "l'unique entrée de la liste d'arômes", "la liste
// d'arômes, qui est vide,".
QString entreesDe(const QString& liste, int entrees);

// `texte` with its first letter in upper case.
QString avecMajuscule(QString texte);

} // namespace TextesCatalogue

#endif
