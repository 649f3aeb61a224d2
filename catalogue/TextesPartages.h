#ifndef TEXTESPARTAGES_H
#define TEXTESPARTAGES_H

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

// Texts that many entries of a list share (a flavour's maker, its picture's
// path), each kept once: an entry holds its text's number. A text keeps its
// place as long as the pool lives, so that a reference to it stays good
// whatever becomes of the entries; a text that no entry holds any more is
// kept all the same (the few that a session's changes leave behind).
class TextesPartages
{
public:
    using Indice = std::uint32_t;

    TextesPartages();
    TextesPartages(const TextesPartages&) = delete;
    TextesPartages& operator=(const TextesPartages&) = delete;

    // The number of `texte`, which is kept now if it was not.
    Indice indice(std::string_view texte);
    // Text number `i`, as `indice` gave it.
    const std::string& texte(Indice i) const;

private:
    std::deque<std::string> textes;
    // Views of the texts above, which never move.
    std::unordered_map<std::string_view, Indice> indices;
    // The last text asked for: the entries of a file that follow one
    // another often share it.
    Indice dernier = 0;
};

#endif
