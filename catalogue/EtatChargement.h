#ifndef ETATCHARGEMENT_H
#define ETATCHARGEMENT_H

// What became of a catalogue file when a list was loaded from it. Only
// Charge and Absent mean that nothing of the file was left unread.
enum class EtatChargement {
    Charge,       // read whole; its records were appended (none for an empty file)
    Absent,       // no file at that path: the list is left as it was
    PasUnFichier, // a folder, a named pipe, a device...: not opened
    Illisible,    // the file could not be opened or read to its end
    TropGrand,    // larger than LectureCatalogue::tailleMaximale: not read
    Incompris     // read, not blank, but not one record found in it
};

#endif
