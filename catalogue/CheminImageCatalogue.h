#ifndef CHEMINIMAGECATALOGUE_H
#define CHEMINIMAGECATALOGUE_H

#include <QString>

// How a flavour's picture is named in aromes.txt. In memory a picture is a
// full path; in the file it is a name relative to the picture folder, so that
// the data folder can move with the program. Neither way leads out of the
// picture folder.
namespace CheminImageCatalogue {

// The picture path for the "[IMAGE]" value `valeur`: `dossierImages` (with its
// trailing "/") followed by the value. A value that is absolute ("/", "\" or a
// drive such as "C:" at its start) or that holds a ".." component is first
// reduced to its file name (the part after its last "/" or "\").
QString cheminDepuisValeur(const QString& valeur, const QString& dossierImages);

// The "[IMAGE]" value for the picture path `image`: its path relative to
// `dossierImages` when it lies inside that folder (sub-folders kept), else the
// part after its last "/" (the whole of `image` when it holds none).
QString valeurDepuisChemin(const QString& image, const QString& dossierImages);

} // namespace CheminImageCatalogue

#endif
