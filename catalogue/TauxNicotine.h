#ifndef TAUXNICOTINE_H
#define TAUXNICOTINE_H

#include <QString>

#include <optional>
#include <string>

class ListeBases;

// A base's nicotine, in mg/ml: how a catalogue file holds it, how the user
// reads it, and how the field shows it.
//
// In bases.txt it is a decimal number, "[TAUXNICO]=6" or "[TAUXNICO]=1.5",
// read as the other decimal numbers of the files are: "," or "." as decimal
// mark, blanks around it ("6.0", "1,5", " 3.5 ", "1e3"). A value that is no
// number ("6mg", empty), a negative one, one that is not finite ("nan",
// "inf") or one above Bornes::nicotineMaximale is no nicotine: the base
// counts 0 mg/ml, the window says so once loaded, and a save writes the
// value back as the file gave it until the user sets the nicotine
// (ListeBases::getNicoIllisible, catalogue/ValeursGardees.h).
//
// A nicotine is written as it always was when it is whole ("6"), and with a
// "." otherwise: the shortest decimal that reads back to the very number
// held ("1.5", "2.25", never "1e-07"). So a catalogue of whole values is
// written as before, and a decimal comes back as the file gave it.
namespace TauxNicotine {

// The nicotine of a file's value, or nothing when it is none (see above).
std::optional<double> lire(const QString& valeur);

// The nicotine as bases.txt holds it: "6", "1.5", "2.25".
QString texteFichier(double mgParMl);

// The nicotine as the user reads it, with a decimal comma: "6", "1,5".
QString texteAffiche(double mgParMl);

// Most decimals the nicotine field shows, as the dose fields
// (editing/AffichagePourcentage.h).
const int decimalesMaximales = 6;

// Decimals the field needs to show `mgParMl` as the file writes it: one at
// least (the field takes a tenth), at most decimalesMaximales.
int decimales(double mgParMl);

// True when a field that holds `affichee` shows `mgParMl` as the file
// writes it.
bool montreExactement(double affichee, double mgParMl);

// A file's value that could not be read (UTF-8), as the texts quote it:
// « 6mg », cut after 40 characters; "vide" for an empty one.
QString citation(const std::string& valeur);

// What the field says, in its tooltip, of a nicotine it cannot show as it
// is: a decimal with too many decimals, or a file's value that could not be
// read (`illisible`, UTF-8, given when the base has one).
QString texteHorsChamp(double mgParMl, const std::optional<std::string>& illisible);

// The notice that follows the loading of `liste` from the file `fichier`
// when some of its bases hold a nicotine that could not be read, naming
// them with what their file says; empty when there is none. At most
// `nomsMontres` bases are named, then how many more there are.
QString avisIllisibles(const ListeBases& liste, const QString& fichier, int nomsMontres = 20);

// Its title.
QString titreIllisibles();

} // namespace TauxNicotine

#endif
