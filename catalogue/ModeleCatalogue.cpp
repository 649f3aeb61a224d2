/*
 * Answers a Qt view's reads by calling accessors on a list kept elsewhere, and wraps each change
 * to that list in the row, data or reset notices that views rely on. A read goes from data through
 * nom or marque to the stored functions, and the UTF-8 text is converted at each request.
 */
#include "catalogue/ModeleCatalogue.h"

#include "catalogue/TexteUtf8.h"

#include <utility>

namespace {
// marque returns a reference, so the empty text it gives without a brand accessor must outlive the
// call.
const std::string aucuneMarque;
} // namespace

ModeleCatalogue::ModeleCatalogue(Taille taille, Texte nom, Texte marque, QObject* parent)
    : QAbstractListModel(parent)
    , taille(std::move(taille))
    , nomDe(std::move(nom))
    , marqueDe(std::move(marque))
{
}

int ModeleCatalogue::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : taille();
}

QVariant ModeleCatalogue::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= taille())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return TexteUtf8::depuisUtf8(nom(index.row()));
    case RoleMarque:
        return TexteUtf8::depuisUtf8(marque(index.row()));
    default:
        return QVariant();
    }
}

void ModeleCatalogue::ajouter(const std::function<void()>& ajout)
{
    // Taken before the append: with 3 entries the new one becomes row 3, so the first and last
    // inserted rows are both 3.
    const int n = taille();
    beginInsertRows(QModelIndex(), n, n);
    ajout();
    endInsertRows();
}

void ModeleCatalogue::retirer(int i, const std::function<void()>& retrait)
{
    beginRemoveRows(QModelIndex(), i, i);
    retrait();
    endRemoveRows();
}

void ModeleCatalogue::modifiee(int i)
{
    const QModelIndex ligne = index(i);
    emit dataChanged(ligne, ligne);
}

void ModeleCatalogue::reinitialiser(const std::function<void()>& changement)
{
    beginResetModel();
    changement();
    endResetModel();
}

const std::string& ModeleCatalogue::nom(int i) const
{
    return nomDe(i);
}

const std::string& ModeleCatalogue::marque(int i) const
{
    return marqueDe ? marqueDe(i) : aucuneMarque;
}

bool ModeleCatalogue::aDesMarques() const
{
    return static_cast<bool>(marqueDe);
}
