/*
 * Folds texts to a plain form without case or accents, and filters a source model down to the rows
 * whose folded text contains the folded search. chercher folds the search text and calls filtrer,
 * which builds the compared texts if they are out of date and then lists the matching source rows
 * in ascending order. ligneSource and ligneDe convert between the two row numberings, and data
 * reads through the first. Any change in the source marks the texts as out of date and filters
 * again under a model reset.
 */
#include "catalogue/RechercheCatalogue.h"

#include "catalogue/ModeleCatalogue.h"
#include "catalogue/TexteUtf8.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The code point `point` as a search compares it, in UTF-8 into `sortie`.
void replierPoint(char32_t point, std::string& sortie);

// Worked out from Unicode's tables: the first letter of the canonical
// decomposition (the letter without its marks), case folded; nothing for a
// mark.
std::string pointReplie(char32_t point)
{
    // These letters have no canonical decomposition, so the loop below could not split them; their
    // two-letter forms are given by hand, already in lower case.
    switch (point) {
    case 0x00C6:
    case 0x00E6: return "ae";
    case 0x0152:
    case 0x0153: return "oe";
    case 0x00DF:
    case 0x1E9E: return "ss";
    default: break;
    }
    // Dropping marks makes a letter followed by a combining accent fold like the single accented
    // letter: "e" then U+0301 gives "e", as "é" does.
    const QChar::Category categorie = QChar::category(point);
    if (categorie == QChar::Mark_NonSpacing || categorie == QChar::Mark_Enclosing
        || categorie == QChar::Mark_SpacingCombining)
        return std::string();
    char32_t base = point;
    // Goes on while the first character of the result can itself be decomposed, so that a letter
    // carrying several marks ends at its bare base.
    while (QChar::decompositionTag(base) == QChar::Canonical) {
        const QString decomposition = QChar::decomposition(base);
        if (decomposition.isEmpty())
            break;
        // A code point above U+FFFF takes two QChars, which must be joined again before the next
        // lookup.
        base = decomposition.at(0).isHighSurrogate() && decomposition.size() > 1
                   ? QChar::surrogateToUcs4(decomposition.at(0), decomposition.at(1))
                   : decomposition.at(0).unicode();
    }
    std::string sortie;
    TexteUtf8::ecrirePoint(QChar::toCaseFolded(base), sortie);
    return sortie;
}

// Latin letters, the most common by far, once and for all.
const std::array<std::string, 0x250>& tableLatine()
{
    // Built on the first call and then shared: entry 0xC9, "É", holds "e", and an entry may be
    // empty or hold two letters.
    static const std::array<std::string, 0x250> table = [] {
        std::array<std::string, 0x250> t;
        for (char32_t point = 0; point < t.size(); ++point)
            t[point] = pointReplie(point);
        return t;
    }();
    return table;
}

void replierPoint(char32_t point, std::string& sortie)
{
    if (point < 0x250) {
        sortie += tableLatine()[point];
        return;
    }
    const QChar::Category categorie = QChar::category(point);
    if (categorie == QChar::Mark_NonSpacing || categorie == QChar::Mark_Enclosing
        || categorie == QChar::Mark_SpacingCombining)
        return;
    // Without a decomposition the point is its own base, so it is folded straight into the output
    // with no temporary string.
    if (QChar::decompositionTag(point) == QChar::NoDecomposition) {
        TexteUtf8::ecrirePoint(QChar::toCaseFolded(point), sortie);
        return;
    }
    sortie += pointReplie(point);
}

} // namespace

namespace RechercheCatalogue {

void replier(const std::string& texte, std::string& sortie)
{
    const auto* p = reinterpret_cast<const unsigned char*>(texte.data());
    const unsigned char* fin = p + texte.size();
    while (p < fin) {
        // An ASCII byte is a whole character in UTF-8, so it needs neither decoding nor the table.
        if (*p < 0x80) {
            const unsigned char c = *p++;
            sortie.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
            continue;
        }
        char32_t point;
        const int longueur = TexteUtf8::lirePoint(p, fin, point);
        // A length of 0 means that no code point was read; stepping over one byte keeps the loop
        // moving and lets reading resume at the next.
        if (longueur == 0) {
            sortie.push_back(static_cast<char>(*p++));
            continue;
        }
        replierPoint(point, sortie);
        p += longueur;
    }
}

std::string replier(const QString& texte)
{
    std::string sortie;
    replier(TexteUtf8::enUtf8(texte), sortie);
    return sortie;
}

} // namespace RechercheCatalogue

FiltreCatalogue::FiltreCatalogue(QObject* parent)
    : QAbstractListModel(parent)
{
}

void FiltreCatalogue::setSource(QAbstractItemModel* source)
{
    beginResetModel();
    // Otherwise the former source would go on triggering searches here.
    if (modele)
        modele->disconnect(this);
    modele = source;
    // Null for any other kind of model, which preparerTextes and data take as the sign to use the
    // display text alone.
    catalogue = dynamic_cast<const ModeleCatalogue*>(source);
    if (source) {
        const auto changement = [this] { catalogueChange(); };
        connect(source, &QAbstractItemModel::rowsInserted, this, changement);
        connect(source, &QAbstractItemModel::rowsRemoved, this, changement);
        connect(source, &QAbstractItemModel::rowsMoved, this, changement);
        connect(source, &QAbstractItemModel::dataChanged, this, changement);
        connect(source, &QAbstractItemModel::modelReset, this, changement);
        connect(source, &QAbstractItemModel::layoutChanged, this, changement);
    }
    textesPrets = false;
    textes.clear();
    debuts.clear();
    trouvees.clear();
    toutes = true;
    texte.clear();
    aiguille.clear();
    endResetModel();
}

QAbstractItemModel* FiltreCatalogue::source() const
{
    return modele;
}

void FiltreCatalogue::catalogueChange()
{
    // Must come before filtrer, which would otherwise search the texts of the old list. With no
    // search text they are not rebuilt until a search or preparer needs them.
    textesPrets = false;
    beginResetModel();
    filtrer(false);
    endResetModel();
}

void FiltreCatalogue::preparer()
{
    if (!textesPrets)
        preparerTextes();
}

void FiltreCatalogue::preparerTextes()
{
    textes.clear();
    debuts.clear();
    // If the source has been destroyed, modele is null and n is 0, so the loops below never reach
    // through catalogue.
    const int n = modele ? modele->rowCount() : 0;
    debuts.reserve(static_cast<std::size_t>(n) + 1);
    if (catalogue) {
        // Sizes the buffer in one go, with a sixteenth to spare because folding can lengthen a
        // text: 1,600 bytes reserve 1,700. Beyond that the string grows by itself.
        std::size_t octets = 0;
        for (int i = 0; i < n; ++i)
            octets += catalogue->nom(i).size() + 1 + catalogue->marque(i).size();
        textes.reserve(octets + octets / 16);
    }
    for (int i = 0; i < n; ++i) {
        debuts.push_back(static_cast<std::uint32_t>(textes.size()));
        if (catalogue) {
            RechercheCatalogue::replier(catalogue->nom(i), textes);
            // A separator no search text holds, so that a match never runs
            // from the name into the brand.
            textes.push_back('\n');
            RechercheCatalogue::replier(catalogue->marque(i), textes);
        } else {
            RechercheCatalogue::replier(TexteUtf8::enUtf8(modele->index(i, 0).data().toString()), textes);
        }
    }
    // The extra offset closes the last entry. "Fraise" with brand "X", then "Kiwi" without one,
    // give "fraise\nx" and "kiwi\n", so debuts holds 0, 8 and 13.
    debuts.push_back(static_cast<std::uint32_t>(textes.size()));
    textes.shrink_to_fit();
    textesPrets = true;
}

void FiltreCatalogue::filtrer(bool parmiTrouvees)
{
    toutes = aiguille.empty();
    if (toutes) {
        trouvees.clear();
        return;
    }
    // Rebuilt texts may belong to a changed list, where the row numbers in trouvees no longer
    // hold, so the whole list is walked.
    if (!textesPrets) {
        preparerTextes();
        parmiTrouvees = false;
    }
    const std::string_view tout(textes);
    const auto contient = [&](int i) {
        const std::size_t debut = debuts[static_cast<std::size_t>(i)];
        return tout.substr(debut, debuts[static_cast<std::size_t>(i) + 1] - debut).find(aiguille)
               != std::string_view::npos;
    };
    // Filtering in order keeps trouvees ascending, which the binary search in ligneDe depends on.
    if (parmiTrouvees) {
        std::vector<int> restent;
        for (const int i : trouvees) {
            if (contient(i))
                restent.push_back(i);
        }
        trouvees = std::move(restent);
        return;
    }
    trouvees.clear();
    const int n = static_cast<int>(debuts.size()) - 1;
    for (int i = 0; i < n; ++i) {
        if (contient(i))
            trouvees.push_back(i);
    }
}

void FiltreCatalogue::chercher(const QString& nouveau)
{
    // Going from "fra" to "Frai" narrows the rows already found; going back to "fra" walks the
    // whole list again.
    const std::string nouvelleAiguille = RechercheCatalogue::replier(nouveau);
    // What contains the new text contains the old one: only the entries
    // found before can still be found.
    const bool parmiTrouvees = textesPrets && !toutes && nouvelleAiguille.find(aiguille) != std::string::npos;
    texte = nouveau;
    aiguille = nouvelleAiguille;
    beginResetModel();
    filtrer(parmiTrouvees);
    endResetModel();
}

QString FiltreCatalogue::texteCherche() const
{
    return texte;
}

int FiltreCatalogue::ligneSource(int ligne) const
{
    if (ligne < 0 || ligne >= rowCount())
        return -1;
    return toutes ? ligne : trouvees[static_cast<std::size_t>(ligne)];
}

int FiltreCatalogue::ligneDe(int ligneSource) const
{
    if (toutes)
        return modele && ligneSource >= 0 && ligneSource < modele->rowCount() ? ligneSource : -1;
    // With trouvees holding 2, 5 and 9, entry 5 gives row 1; entry 6 lands on 9, which differs,
    // and gives -1.
    const auto trouve = std::lower_bound(trouvees.begin(), trouvees.end(), ligneSource);
    return trouve != trouvees.end() && *trouve == ligneSource ? static_cast<int>(trouve - trouvees.begin()) : -1;
}

int FiltreCatalogue::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !modele)
        return 0;
    return toutes ? modele->rowCount() : static_cast<int>(trouvees.size());
}

QVariant FiltreCatalogue::data(const QModelIndex& index, int role) const
{
    const int ligne = ligneSource(index.row());
    if (!index.isValid() || ligne < 0)
        return QVariant();
    const QModelIndex entree = modele->index(ligne, 0);
    // Only the displayed text gains the brand; the other roles, EditRole included, come unchanged
    // from the source.
    if (role != Qt::DisplayRole)
        return entree.data(role);
    QString nom = entree.data(Qt::DisplayRole).toString();
    if (catalogue && !catalogue->marque(ligne).empty())
        nom += QStringLiteral(" — ") + TexteUtf8::depuisUtf8(catalogue->marque(ligne));
    return nom;
}
