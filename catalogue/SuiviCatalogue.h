#ifndef SUIVICATALOGUE_H
#define SUIVICATALOGUE_H

#include "catalogue/EmpreinteFichier.h"

#include <QString>

// What this window last read from a catalogue file or wrote into it, so that
// a save never undoes in silence what was written there since: by another
// Brumelle window on the same data, by another program, or by a restore of
// the data folder. Before a save replaces the file, the file is read again;
// when it is no longer what this window last read or wrote, the user is asked
// first, in a question that names the file, with "Annuler" as the default.
// A file that a restore changed is asked about in words of its own: the list
// in memory was loaded before the restore. This class keeps the state and
// writes the texts; the window asks (catalogue/MaFenetreSauvegardeListes.cpp).
class SuiviCatalogue
{
public:
    // How the file on disk differs from what this window last read or wrote.
    enum class Changement {
        Aucun,    // the same bytes, or the same unread file
        Modifie,  // other bytes, or now too large to be read
        Apparu,   // there was no file, there is one
        Disparu,  // there was a file, there is none
        Illisible // it can no longer be read, so no one can tell
    };

    // The list was loaded from the file, which read as `lue`.
    void apresChargement(const EmpreinteFichier& lue);

    // The list was written to the file `chemin`, which now holds `ecrite`:
    // the file is this window's own again, restored or not before. A file
    // that this window cannot read (it kept the rights of the file it
    // replaced, write without read) is known as unreadable: nothing can tell
    // whether anything else writes it later, and a question at each save
    // would tell nothing either.
    void apresEcriture(const QString& chemin, const EmpreinteFichier& ecrite);

    // After a restore of the data folder from the folder `dossier`: the file
    // at `chemin` counts as restored when the restore changed it, that is
    // when it is no longer what this window last read or wrote. Says whether
    // it counts as restored now.
    bool apresRestauration(const QString& chemin, const QString& dossier);

    // Whether the file counts as restored, until the list is written to it.
    bool restaure() const;

    // How the file at `chemin`, read again now, differs from what this
    // window last read or wrote. A save over it may go on without a question
    // when it is Aucun; otherwise the user is asked first (titreQuestion(),
    // texteQuestion()). A file that counts as restored is not compared: it
    // is the restore's question that is asked (questionRestauration()).
    Changement changementSur(const QString& chemin) const;

    // The question a save of the list `liste` ("la liste d'arômes"...),
    // holding `entrees` entries, over the restored file `chemin` asks first:
    // the file comes from the restore and the list shown predates it.
    QString questionRestauration(const QString& chemin, const QString& liste, int entrees) const;

    static Changement comparer(const EmpreinteFichier& connue, const EmpreinteFichier& actuelle);

    // The texts of both questions.
    static QString titreQuestion();
    static QString texteQuestion(Changement changement, const QString& chemin, const QString& liste,
                                 int entrees);
    static QString titreRestauration();
    static QString texteRestauration(const QString& chemin, const QString& dossier, const QString& liste,
                                     int entrees);

private:
    EmpreinteFichier connue;
    // The folder the file was restored from; empty when it was not.
    QString dossierRestaure;
};

#endif
