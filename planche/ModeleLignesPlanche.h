#ifndef MODELELIGNESPLANCHE_H
#define MODELELIGNESPLANCHE_H

#include "planche/Planche.h"

#include <QAbstractTableModel>
#include <QVector>

// The list of a sheet's labels as its table shows it: a row per line, its
// name, its count and what its footer says ("lot L-7, mélange du
// 01/12/2026, prête le 15/12/2026"). The texts are made when a row is
// shown, never for the whole list: tens of thousands of lines from the
// journal go in at once, at the cost of copying them.
class ModeleLignesPlanche : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Colonne { ColonneEtiquette,
                   ColonneNombre,
                   ColonnePied,
                   NombreColonnes };

    explicit ModeleLignesPlanche(QObject* parent = nullptr);

    const QVector<LignePlanche>& lignes() const { return liste; }

    // Adds `nouvelles` after the last line.
    void ajouter(const QVector<LignePlanche>& nouvelles);
    // Removes line `ligne`; nothing when there is none.
    void retirer(int ligne);
    // Gives line `ligne` the count `nombre`.
    void changerNombre(int ligne, int nombre);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<LignePlanche> liste;
};

#endif
