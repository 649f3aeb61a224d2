#ifndef ECRITURECATALOGUE_H
#define ECRITURECATALOGUE_H

#include <QString>

class EmpreinteFichier;
class ListeAlcools;
class ListeAromes;
class ListeBases;

// Writing of the three catalogue files. The texts are built apart from the
// file, so that a save is: build the text, write it, tell the user.

// A dose as the files hold it: the stream's real-number form, 6 significant
// digits ("12.345", "1e-05"); a dose just under 100, which would round up to
// "100" and read back as 0, with the 9 digits that keep it.
QString textePourcentage(float pourcentage);

// Text of aromes.txt for `liste`, records in list order, "\n" line ends.
// Pictures inside `dossierImages` are written relative to it; any other
// picture by the part of its path after the last "/".
QString texteAromes(const ListeAromes& liste, const QString& dossierImages);

// Text of bases.txt for `liste`. A base's nicotine is written as
// catalogue/TauxNicotine.h says ("6", "1.5"), or, when the file's value
// could not be read, as the file gave it.
QString texteBases(const ListeBases& liste);

// Text of alcools.txt for `liste`.
QString texteAlcools(const ListeAlcools& liste);

// Replaces the file `chemin` by `texte`, in the bytes of
// EcritureFichier::octetsTexte (the platform's locale encoding and line end,
// or UTF-8), whole or not at all (EcritureFichier::remplacer): on any failure
// the old file stays as it was and the result is false. On success, `ecrite`, when given,
// receives the fingerprint of the bytes written: what the file now holds.
bool ecrireFichierCatalogue(const QString& chemin, const QString& texte, EmpreinteFichier* ecrite = nullptr);

#endif
