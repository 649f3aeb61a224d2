#ifndef RECHERCHECATALOGUE_H
#define RECHERCHECATALOGUE_H

#include <QAbstractListModel>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class ModeleCatalogue;

// Finding entries of a catalogue by a few letters typed.
namespace RechercheCatalogue {

// Appends to `sortie` the UTF-8 text `texte` as searches compare it: lower
// case, accents and other marks dropped ("Fraîse" gives "fraise", "É" "e"),
// "œ", "æ" and "ß" written "oe", "ae" and "ss". Bytes that are no UTF-8 are
// kept as they are.
void replier(const std::string& texte, std::string& sortie);
std::string replier(const QString& texte);

} // namespace RechercheCatalogue

// The entries of a catalogue model whose name, or brand, contains the text
// looked for, whatever its case and accents ("fraise" finds "Fraîse des
// Bois"), in the model's order. An empty text finds every entry.
//
// Row r of this model is entry ligneSource(r) of the catalogue; it shows the
// entry's name, followed by its brand when it has one. The texts compared are
// made once, at the first search after the catalogue changed (a change empties
// them and searches again); a text that extends the one looked for before
// looks only among the entries found before, so typing one more letter costs
// a walk through what is left.
//
// Over a model that is not a ModeleCatalogue, the text compared is the
// entry's display text.
class FiltreCatalogue : public QAbstractListModel
{
public:
    explicit FiltreCatalogue(QObject* parent = nullptr);

    void setSource(QAbstractItemModel* source);
    QAbstractItemModel* source() const;

    // Makes the texts compared now, if they are not made yet: a search
    // that follows costs only its walk.
    void preparer();

    // Looks for `texte`.
    void chercher(const QString& texte);
    QString texteCherche() const;

    int ligneSource(int ligne) const;
    // The row showing entry `ligne` of the catalogue, -1 when it is not found.
    int ligneDe(int ligneSource) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void catalogueChange();
    void preparerTextes();
    void filtrer(bool parmiTrouvees);

    QPointer<QAbstractItemModel> modele;
    const ModeleCatalogue* catalogue = nullptr;
    QString texte;
    std::string aiguille;
    // The compared texts of every entry, end to end: entry i's is
    // textes[debuts[i], debuts[i + 1]).
    std::string textes;
    std::vector<std::uint32_t> debuts;
    bool textesPrets = false;
    std::vector<int> trouvees;
    bool toutes = true; // no text looked for: every entry, `trouvees` unused
};

#endif
