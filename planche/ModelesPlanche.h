#ifndef MODELESPLANCHE_H
#define MODELESPLANCHE_H

#include "planche/DispositionPlanche.h"

#include <QString>
#include <QStringList>
#include <QVector>

// A commercial sheet of labels, by its name and its published geometry.
struct ModelePlanche
{
    QString nom;
    GeometriePlanche geometrie;
};

// The sheets the sheet dialog offers, kept in "planches.txt" beside the
// catalogues, in their format, so that a user can add their own:
//
//   [NOM]=Avery L7160
//   [LARGEUR]=63.5
//   [HAUTEUR]=38.1
//   [COLONNES]=3
//   [LIGNES]=7
//   [MARGE GAUCHE]=7.2
//   [MARGE HAUT]=15.15
//   [PAS HORIZONTAL]=66.04
//   [PAS VERTICAL]=38.1
//
// one sheet per record, records apart by an empty line, lengths in
// millimetres with "." or "," for decimals, kept to the hundredth. The
// file is read as the catalogues are (any encoding and line end, a size
// limit, a regular file only) and never written but to lay it when it is
// missing, from the starter sheets built into the program.
namespace ModelesPlanche {

// Largest file read, in bytes: thousands of sheets.
constexpr qint64 tailleMaximale = 1024 * 1024;

// Ranges of a sheet's figures, the dialog's fields as the file's.
constexpr qreal coteMinimale = 5; // label width and height, mm
constexpr qreal coteMaximale = 400;
constexpr int nombreMaximal = 99; // columns, rows
constexpr qreal margeMaximale = 100;
constexpr qreal pasMaximal = 450;

// The name that stands for the sheet the user measures and types; no sheet
// of the file may take it.
QString nomPersonnalisee();

// The sheet a new user starts with.
QString nomParDefaut();

// "planches.txt" in the catalogues' folder.
QString chemin();

struct Catalogue
{
    QVector<ModelePlanche> modeles;
    // What was wrong with the file, a sentence each, in French for the user
    // (a sheet left out and why, a file that could not be read).
    QStringList remarques;

    // The index of the sheet named `nom`, -1 when there is none.
    int indice(const QString& nom) const;
};

// The sheets of a file's bytes, in the file's order. A sheet whose name is
// missing, taken already or "Personnalisée", or one of whose figures is
// missing, not a number or out of its range, is left out with a remark
// (which quotes at most 60 characters of its name).
Catalogue lireOctets(const QByteArray& octets);

// The starter sheets built into the program.
Catalogue dOrigine();

// The sheets of the file `chemin`. A missing file is laid first from the
// starter sheets (in the platform's text format, as the catalogues are
// written), unless the data was opened read-only (Emplacements::lectureSeule):
// then the starter sheets are given, and nothing is written. A file that
// cannot be laid or read, that is larger than tailleMaximale ("… dépasse la
// taille maximale de 1 Mo"), or that holds no sheet at all, gives the
// starter sheets with a remark that says so.
Catalogue charger(const QString& chemin);

} // namespace ModelesPlanche

#endif
