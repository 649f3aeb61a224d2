#ifndef EMPREINTEFICHIER_H
#define EMPREINTEFICHIER_H

#include "catalogue/LectureFichier.h"

#include <QByteArray>
#include <QString>

// What a catalogue file held at one moment, to tell later whether anything
// changed it: nothing at that path, its bytes (kept as their number and a
// 64-bit hash of them), or a file that could not be read, with why. Two
// fingerprints are judged on the content alone: a file rewritten with other
// bytes of the same size in the same second is a change, a file touched
// without a byte changed is not; so is a file that appeared where there was
// none, or that went.
class EmpreinteFichier
{
public:
    // The fingerprint of bytes handed in pieces, as they are read: the same,
    // however the bytes are cut, as deOctets of them all.
    class Calcul
    {
    public:
        void ajouter(const char* octets, qsizetype taille);
        EmpreinteFichier resultat() const;

    private:
        quint64 etat = 0x243F6A8885A308D3ull;
        qint64 total = 0;
        unsigned char reste[8] = {}; // the bytes of an unfinished word
        int enReste = 0;
    };

    // Nothing at that path.
    EmpreinteFichier() = default;

    // A file that holds exactly these bytes.
    static EmpreinteFichier deOctets(const char* octets, qsizetype taille);
    static EmpreinteFichier deOctets(const QByteArray& octets);

    // The file at `chemin` as it is now, read as a catalogue is read
    // (LectureFichier, up to LectureCatalogue::tailleMaximale).
    static EmpreinteFichier lire(const QString& chemin);

    // A file that `LectureFichier::lire` could not read with that result;
    // Lu and Absent give the same as deOctets of nothing and the default.
    static EmpreinteFichier nonLu(LectureFichier::Resultat resultat);

    // Absent, Lu (with its bytes), or why the file was not read.
    LectureFichier::Resultat resultat() const;

    bool operator==(const EmpreinteFichier& autre) const;
    bool operator!=(const EmpreinteFichier& autre) const;

private:
    LectureFichier::Resultat etat = LectureFichier::Resultat::Absent;
    qint64 taille = 0;
    quint64 condense = 0;
};

#endif
