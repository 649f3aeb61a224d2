#ifndef EXPORTETIQUETTE_H
#define EXPORTETIQUETTE_H

#include <QString>

class QPixmap;

// Where saved labels go: "Pictures", "Brumelle" and "exports" under the
// user's profile, joined with the profile's separator ("\" for a Windows
// profile, "/" for a home folder).
struct CheminsExport
{
    QString dossierBrumelle;   // <profil>\Pictures\Brumelle
    QString dossierExports;    // <profil>\Pictures\Brumelle\exports
};

CheminsExport cheminsExport(const QString& profil, const QString& separateur);

// The name proposed for a label: the export folder, the separator, the
// flavour name and ".jpg".
QString nomEtiquettePropose(const CheminsExport& chemins, const QString& separateur, const QString& nomArome);

// Creates the export folder when it is missing, the Brumelle folder first.
void creerDossierExport(const CheminsExport& chemins);

// Writes `etiquette` to the file `chemin` as JPEG at Qt's default quality,
// whatever the name's extension. The file is replaced whole or not at all:
// false, and a file already there left as it was, when the file cannot be
// opened or written to the end (a missing folder, a folder at that path, a
// read-only file, a full disk).
bool ecrireEtiquetteJpeg(const QPixmap& etiquette, const QString& chemin);

#endif
