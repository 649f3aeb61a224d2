#ifndef PARAMETRES_H
#define PARAMETRES_H

#include <QString>

class QByteArray;
class QTextStream;

// The three options of PARAM.INI.
struct Parametres
{
    int quantiteDefaut = 0;      // "[QUANTITE]": 0 when the file has no such line
    float volumeGoutte = 0.025f; // "[VOLGOUTTE]": the default's value when missing
    int affichageArome = 0;      // "[AFFICHAGE AROME]": the default's value when missing
};

// Largest PARAM.INI that is read, in bytes: 1 MiB (the file the program
// writes holds some 60 bytes). A larger file gets the "Fichier illisible"
// handling, as an unreadable one does.
const qint64 tailleMaximaleParametres = qint64(1) << 20;

// Reads PARAM.INI line by line. A line counts for the first key it holds,
// tested in the order quantity, drop volume, display; its value is read at a
// fixed position after the key (the key, then one character for "="), so a
// blank around "=" reads as 0. The drop volume takes "," as well as "." for
// its decimal mark. The last line of a key wins.
Parametres lireParametres(QTextStream& flux);

// Same as lireParametres, from the bytes of the file read as the program opens
// it (text mode, the locale's encoding).
Parametres lireParametresOctets(const QByteArray& octets);

// The file's text as the options dialog writes it ("\n" line ends; text mode
// turns them into the platform's line end).
QString texteParametres(int quantiteDefaut, double volumeGoutte, int affichageArome);

#endif
