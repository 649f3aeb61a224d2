/*
 * Holds the lines of a sheet and serves them to Qt views as a flat table of three columns. The
 * three editing methods alone change the list, and each tells the views of its change, so rows and
 * counts on screen follow the data. Reading goes the other way: a view asks for the size, then for
 * each cell's text or alignment, which is made from the line on the spot.
 */
#include "planche/ModeleLignesPlanche.h"

#include <QStringList>

namespace {

// Absent parts leave no stray comma, since only those present are joined. Runs of blanks in the
// batch shrink to one: " L  7 " gives "lot L 7".
QString textePied(const PiedEtiquette& pied)
{
    QStringList elements;
    if (!pied.lot.trimmed().isEmpty())
        elements << QStringLiteral("lot ") + pied.lot.simplified();
    if (pied.dateMelange.isValid())
        elements << QStringLiteral("mélange du ") + pied.dateMelange.toString(QStringLiteral("dd/MM/yyyy"));
    if (pied.datePrete.isValid())
        elements << QStringLiteral("prête le ") + pied.datePrete.toString(QStringLiteral("dd/MM/yyyy"));
    return elements.join(QStringLiteral(", "));
}

} // namespace

ModeleLignesPlanche::ModeleLignesPlanche(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void ModeleLignesPlanche::ajouter(const QVector<LignePlanche>& nouvelles)
{
    if (nouvelles.isEmpty())
        return;
    // Qt wants the last row included: 3 lines added to 5 are rows 5 to 7. An empty addition would
    // give a last row before the first, hence the return above.
    beginInsertRows(QModelIndex(), liste.size(), liste.size() + nouvelles.size() - 1);
    liste += nouvelles;
    endInsertRows();
}

void ModeleLignesPlanche::retirer(int ligne)
{
    if (ligne < 0 || ligne >= liste.size())
        return;
    beginRemoveRows(QModelIndex(), ligne, ligne);
    liste.remove(ligne);
    endRemoveRows();
}

void ModeleLignesPlanche::changerNombre(int ligne, int nombre)
{
    // An unchanged count sends no signal.
    if (ligne < 0 || ligne >= liste.size() || liste.at(ligne).nombre == nombre)
        return;
    liste[ligne].nombre = nombre;
    const QModelIndex cellule = index(ligne, ColonneNombre);
    emit dataChanged(cellule, cellule, {Qt::DisplayRole});
}

int ModeleLignesPlanche::rowCount(const QModelIndex& parent) const
{
    // A cell has no children; only the invalid root index has rows.
    return parent.isValid() ? 0 : liste.size();
}

int ModeleLignesPlanche::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NombreColonnes;
}

QVariant ModeleLignesPlanche::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= liste.size())
        return QVariant();
    const LignePlanche& ligne = liste.at(index.row());
    if (role == Qt::TextAlignmentRole)
        return int(index.column() == ColonneNombre ? Qt::AlignRight | Qt::AlignVCenter
                                                   : Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case ColonneEtiquette: return nomLignePlanche(ligne);
    case ColonneNombre: return QString::number(ligne.nombre);
    case ColonnePied: return textePied(ligne.pied);
    default: return QVariant();
    }
}

QVariant ModeleLignesPlanche::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColonneEtiquette: return QStringLiteral("Étiquette");
    case ColonneNombre: return QStringLiteral("Nombre");
    case ColonnePied: return QStringLiteral("Pied");
    default: return QVariant();
    }
}
