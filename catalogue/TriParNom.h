#ifndef TRIPARNOM_H
#define TRIPARNOM_H

#include <algorithm>
#include <memory>
#include <vector>

// Puts records in ascending order of their UTF-8 name, compared byte by byte
// as unsigned values (the order of std::string comparison): upper-case ASCII
// before lower case, accented letters after every ASCII character. Records
// of the same name keep their order, so that a catalogue saved and read again
// comes back in the order of its file. Only the pointers move: neither the
// records nor their names are copied.
template <typename Enregistrement>
void trierParNom(std::vector<std::unique_ptr<Enregistrement>>& liste)
{
    std::stable_sort(liste.begin(), liste.end(),
                     [](const std::unique_ptr<Enregistrement>& a, const std::unique_ptr<Enregistrement>& b) {
                         return a->getNom() < b->getNom();
                     });
}

#endif
