#ifndef TRIPARNOM_H
#define TRIPARNOM_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Puts records in ascending order of their UTF-8 name, compared byte by byte
// as unsigned values (the order of std::string comparison): upper-case ASCII
// before lower case, accented letters after every ASCII character. Records
// of the same name keep their order, so that a catalogue saved and read again
// comes back in the order of its file. Only the pointers move: neither the
// records nor their names are copied. Each name's first 8 bytes are compared
// as one number, held beside its index, so that most comparisons need not
// reach the records scattered in memory.
template <typename Enregistrement>
void trierParNom(std::vector<std::unique_ptr<Enregistrement>>& liste)
{
    struct Cle
    {
        std::uint64_t debut;
        std::size_t indice;
    };
    std::vector<Cle> cles(liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const std::string& nom = liste[i]->getNom();
        std::uint64_t debut = 0;
        for (std::size_t k = 0; k < 8; ++k)
            debut = (debut << 8) | (k < nom.size() ? static_cast<unsigned char>(nom[k]) : 0u);
        cles[i] = {debut, i};
    }
    std::sort(cles.begin(), cles.end(), [&liste](const Cle& a, const Cle& b) {
        if (a.debut != b.debut)
            return a.debut < b.debut;
        const int ordre = liste[a.indice]->getNom().compare(liste[b.indice]->getNom());
        return ordre != 0 ? ordre < 0 : a.indice < b.indice;
    });
    std::vector<std::unique_ptr<Enregistrement>> triee;
    triee.reserve(liste.size());
    for (const Cle& cle : cles)
        triee.push_back(std::move(liste[cle.indice]));
    liste = std::move(triee);
}

#endif
