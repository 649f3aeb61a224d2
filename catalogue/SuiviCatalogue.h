#ifndef SUIVICATALOGUE_H
#define SUIVICATALOGUE_H

#include "catalogue/EmpreinteFichier.h"

#include <QString>

class QWidget;

// What this window last read from a catalogue file or wrote into it, so that
// a save never undoes in silence what was written there since: by another
// Brumelle window on the same data, or by another program. Before a save
// replaces the file, the file is read again; when it is no longer what this
// window last read or wrote, the user is asked first, in a question that
// names the file, with "Annuler" as the default.
class SuiviCatalogue
{
public:
    // How the file on disk differs from what this window last read or wrote.
    enum class Changement {
        Aucun,      // the same bytes, or the same unread file
        Modifie,    // other bytes, or now too large to be read
        Apparu,     // there was no file, there is one
        Disparu,    // there was a file, there is none
        Illisible   // it can no longer be read, so no one can tell
    };

    // The list was loaded from the file, which read as `lue`.
    void apresChargement(const EmpreinteFichier& lue);

    // The list was written to the file `chemin`, which now holds `ecrite`:
    // the file is this window's own again. A file
    // that this window cannot read (it kept the rights of the file it
    // replaced, write without read) is known as unreadable: nothing can tell
    // whether anything else writes it later, and a question at each save
    // would tell nothing either.
    void apresEcriture(const QString& chemin, const EmpreinteFichier& ecrite);

    // Whether a save of the list `liste` ("la liste d'arômes"...), holding
    // `entrees` entries, over `chemin` may go on: true when the file is what
    // this window last read or wrote, or when the user agrees to replace it
    // in a question parented to `parent`.
    bool accepterRemplacement(const QString& chemin, const QString& liste, int entrees, QWidget* parent) const;

    static Changement comparer(const EmpreinteFichier& connue, const EmpreinteFichier& actuelle);

    // The texts of the question.
    static QString titreQuestion();
    static QString texteQuestion(Changement changement, const QString& chemin, const QString& liste,
                                 int entrees);

private:
    EmpreinteFichier connue;
};

#endif
