#ifndef EXPORTETIQUETTE_H
#define EXPORTETIQUETTE_H

#include <QString>

class QPixmap;

// Where saved labels go: "Pictures", "Brumelle" and "exports" under the
// user's profile, joined with the profile's separator ("\" for a Windows
// profile, "/" for a home folder).
struct CheminsExport
{
    QString dossierBrumelle; // <profil>\Pictures\Brumelle
    QString dossierExports;  // <profil>\Pictures\Brumelle\exports
};

CheminsExport cheminsExport(const QString& profil, const QString& separateur);

// The file name of a label: the flavour name made fit for a file name on
// Windows as on Linux, and `extension` (".jpg" for the picture, ".pdf" for a
// sheet of labels). Each character a file name cannot hold
// ("\ / : * ? " < > |" and the control characters) becomes "_", so that no
// name can point into another folder; the blanks at either end and the dots
// at the end go; a name that Windows reserves for a device (CON, PRN, AUX,
// NUL, COM0 to COM9, LPT0 to LPT9, before any dot) gets a "_" after it; and a
// name too long is cut, between two characters, so that the file name holds
// in 255 bytes of UTF-8 (and so in 255 UTF-16 units on NTFS). An empty name
// gives the extension alone.
QString nomFichierEtiquette(const QString& nomArome, const QString& extension = QStringLiteral(".jpg"));

// The name proposed for a label: the export folder, the separator and
// nomFichierEtiquette(nomArome, extension), always a file of the export
// folder.
QString nomEtiquettePropose(const CheminsExport& chemins, const QString& separateur, const QString& nomArome,
                            const QString& extension = QStringLiteral(".jpg"));

// Creates the export folder when it is missing, the Brumelle folder first.
void creerDossierExport(const CheminsExport& chemins);

// Writes `etiquette` to the file `chemin` as JPEG at Qt's default quality,
// whatever the name's extension. The file is replaced whole or not at all:
// false, and a file already there left as it was, when the file cannot be
// opened or written to the end (a missing folder, a folder at that path, a
// read-only file, a full disk).
bool ecrireEtiquetteJpeg(const QPixmap& etiquette, const QString& chemin);

#endif
