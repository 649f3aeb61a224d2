#ifndef TRIPARNOM_H
#define TRIPARNOM_H

#include <algorithm>
#include <cstddef>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

// Puts records in ascending order of their UTF-8 name, compared byte by byte
// as unsigned values (the order of std::string comparison): upper-case ASCII
// before lower case, accented letters after every ASCII character. Records
// of the same name keep their order, so that a catalogue saved and read again
// comes back in the order of its file.
template <typename Enregistrement>
void trierParNom(std::vector<std::unique_ptr<Enregistrement>>& liste)
{
    // The names are copied once, not twice per comparison.
    std::vector<std::string> noms;
    noms.reserve(liste.size());
    for (const auto& enregistrement : liste)
        noms.push_back(enregistrement->getNom());
    std::vector<std::size_t> ordre(liste.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t{0});
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&noms](std::size_t a, std::size_t b) { return noms[a] < noms[b]; });

    std::vector<std::unique_ptr<Enregistrement>> triee;
    triee.reserve(liste.size());
    for (const std::size_t i : ordre)
        triee.push_back(std::move(liste[i]));
    liste = std::move(triee);
}

#endif
