#ifndef TRIPARNOM_H
#define TRIPARNOM_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Puts the records of `liste` (a std::deque or std::vector of records held
// by value, each with getNom()) in ascending order of their UTF-8 name,
// compared byte by byte as unsigned values (the order of std::string
// comparison): upper-case ASCII before lower case, accented letters after
// every ASCII character. Records of the same name keep their order, so that
// a catalogue saved and read again comes back in the order of its file. The
// records are moved into their places, each once: no name is copied.
//
// The sort keys are made once, before the sort: each name's first 16 bytes
// as two numbers, held beside its index, so that the comparisons of a sort
// read one small array instead of the records; only names that share their
// first 16 bytes are compared whole. The records are then put in their
// places without a second array.
template <typename Liste>
void trierParNom(Liste& liste)
{
    using Entree = typename Liste::value_type;
    struct Cle
    {
        std::uint64_t debut;
        std::uint64_t suite;
        std::size_t indice;
    };
    const auto mot = [](const std::string& nom, std::size_t depuis) {
        std::uint64_t valeur = 0;
        for (std::size_t k = depuis; k < depuis + 8; ++k)
            valeur = (valeur << 8) | (k < nom.size() ? static_cast<unsigned char>(nom[k]) : 0u);
        return valeur;
    };
    // A catalogue that the program saved comes back in order: no keys.
    bool dejaTriee = true;
    for (std::size_t i = 1; i < liste.size() && dejaTriee; ++i)
        dejaTriee = liste[i - 1].getNom().compare(liste[i].getNom()) <= 0;
    if (dejaTriee)
        return;
    std::vector<Cle> cles(liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const std::string& nom = liste[i].getNom();
        cles[i] = {mot(nom, 0), mot(nom, 8), i};
    }
    std::sort(cles.begin(), cles.end(), [&liste](const Cle& a, const Cle& b) {
        if (a.debut != b.debut)
            return a.debut < b.debut;
        if (a.suite != b.suite)
            return a.suite < b.suite;
        const int ordre = liste[a.indice].getNom().compare(liste[b.indice].getNom());
        return ordre != 0 ? ordre < 0 : a.indice < b.indice;
    });

    // Position k takes the record at cles[k].indice: each cycle of that
    // permutation is followed once, the keys walked marked done.
    const std::size_t fait = liste.size();
    for (std::size_t depart = 0; depart < liste.size(); ++depart) {
        if (cles[depart].indice == fait || cles[depart].indice == depart)
            continue;
        Entree enMain = std::move(liste[depart]);
        std::size_t place = depart;
        while (cles[place].indice != depart) {
            const std::size_t source = cles[place].indice;
            liste[place] = std::move(liste[source]);
            cles[place].indice = fait;
            place = source;
        }
        liste[place] = std::move(enMain);
        cles[place].indice = fait;
    }
}

#endif
