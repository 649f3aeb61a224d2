#ifndef MODELECATALOGUE_H
#define MODELECATALOGUE_H

#include <QAbstractListModel>

#include <functional>
#include <string>

// A catalogue list as a Qt model, for the selectors: row i is entry i of the
// list, shown by its name. The model holds no copy of the list: it reads the
// names through the accessors it was given, and only for the rows a view
// asks about, so that a selector over a list of 100,000 entries costs what
// the rows it shows cost.
//
// The list changes only through the model's ajouter, retirer and modifiee
// (or reinitialiser), so that every view follows: the change runs between
// the model's notices, as Qt's models require.
class ModeleCatalogue : public QAbstractListModel
{
public:
    using Taille = std::function<int()>;
    using Texte = std::function<const std::string&(int)>;

    // Role of an entry's brand, as a QString (an empty one for a list that
    // has none).
    static constexpr int RoleMarque = Qt::UserRole + 1;

    // `nom(i)` and `marque(i)` (which may be empty, for a list without
    // brands) give entry i's texts in UTF-8.
    ModeleCatalogue(Taille taille, Texte nom, Texte marque = nullptr, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Runs `ajout`, which appends one entry at the end of the list.
    void ajouter(const std::function<void()>& ajout);
    // Runs `retrait`, which removes entry `i` from the list.
    void retirer(int i, const std::function<void()>& retrait);
    // Entry `i` changed in place.
    void modifiee(int i);
    // Runs `changement`, after which the list may hold anything.
    void reinitialiser(const std::function<void()>& changement);

    // The texts of entry `i`, in UTF-8, with no copy; marque is empty when
    // the list has no brands.
    const std::string& nom(int i) const;
    const std::string& marque(int i) const;
    bool aDesMarques() const;

private:
    Taille taille;
    Texte nomDe;
    Texte marqueDe;
};

#endif
