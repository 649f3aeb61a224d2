#ifndef VALEURSGARDEES_H
#define VALEURSGARDEES_H

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

// The values of a list's entries that a catalogue file gives but that the
// entries cannot hold as written (catalogue/StockMl.h: a stock of
// "12.345", a steeping time of "12,5" or "999999999" days, a threshold that
// is no number, a base's nicotine of "6mg" or of nothing at all), kept as
// the file gave them, in UTF-8, so that the file is written back with them
// as they were. The entry holds meanwhile the nearest value it can, and the
// number of its texts here (0: none); setting the field forgets its text,
// and the entry's value is written from then on.
//
// A list keeps one such table; few entries have a text in it, usually none.
// The texts of an entry removed from the list stay (the few that a session
// leaves behind), as the list's other pools do.
class ValeursGardees
{
public:
    enum Cle { Stock,
               Seuil,
               Maturation,
               Nicotine };
    using Indice = std::uint32_t;
    static constexpr Indice aucune = 0;

    // A table whose numbers go up to `plusGrand` (what the entries can hold).
    explicit ValeursGardees(Indice plusGrand);
    ValeursGardees(const ValeursGardees&) = delete;
    ValeursGardees& operator=(const ValeursGardees&) = delete;

    // The text kept for `cle` of the entry whose number is `indice`, empty
    // ones included; nothing when there is none.
    const std::optional<std::string>& garde(Indice indice, Cle cle) const;
    // The same, empty when there is none (a value kept because it is not
    // the entry's as written is never blank).
    const std::string& texte(Indice indice, Cle cle) const;

    // Keeps `texte` for `cle` of the entry numbered `indice`, an empty one
    // too; nothing forgets it. Gives the number the entry must hold from
    // then on: its own, or a new one when it had none and a text is kept.
    // When the table is full a new text is not kept (the entry's value is
    // written instead), and `indice` comes back as it was.
    Indice garderTel(Indice indice, Cle cle, std::optional<std::string_view> texte);
    // The same, an empty text forgetting it.
    Indice garder(Indice indice, Cle cle, std::string_view texte);

    // The same for an entry that holds its number (getGardees, setGardees).
    template <typename Entree>
    const std::optional<std::string>& garde(const Entree& entree, Cle cle) const
    {
        return garde(entree.getGardees(), cle);
    }
    template <typename Entree>
    const std::string& texte(const Entree& entree, Cle cle) const
    {
        return texte(entree.getGardees(), cle);
    }
    template <typename Entree>
    void garderTel(Entree& entree, Cle cle, std::optional<std::string_view> texte)
    {
        entree.setGardees(garderTel(entree.getGardees(), cle, texte));
    }
    template <typename Entree>
    void garder(Entree& entree, Cle cle, std::string_view texte)
    {
        entree.setGardees(garder(entree.getGardees(), cle, texte));
    }

private:
    std::deque<std::array<std::optional<std::string>, 4>> textes;
    Indice plusGrand;
};

#endif
