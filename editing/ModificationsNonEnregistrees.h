#ifndef MODIFICATIONSNONENREGISTREES_H
#define MODIFICATIONSNONENREGISTREES_H

#include <QString>

// The question asked when the window closes while catalogues hold changes
// that are not saved.
namespace ModificationsNonEnregistrees {

QString titre();

// Names the catalogues concerned, in the order flavours, bases, additives;
// empty when none is.
QString texte(bool aromes, bool bases, bool alcools);

// The same question once a restore has copied data over the data folder:
// the changes predate the restore, and saving them would replace restored
// data. Empty when no catalogue is concerned.
QString texteApresRestauration(bool aromes, bool bases, bool alcools);

} // namespace ModificationsNonEnregistrees

#endif
