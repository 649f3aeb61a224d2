#include "catalogue/EmpreinteFichier.h"

#include "catalogue/LectureCatalogue.h"

#include <cstring>

// The hash: the bytes are taken 8 at a time as one number, each mixed into
// the state by a multiplication and a rotation, the last few padded with
// zeros; the count of bytes and a final avalanche close it. It is there to
// tell a changed file from the same one, not to stand against a forger: any
// change of content changes it but with a chance of 2^-64, and it runs at
// several GB/s (SHA-1, before it, cost a tenth of the loading of a large
// catalogue).

namespace {

const quint64 premier1 = 0x9E3779B185EBCA87ull;
const quint64 premier2 = 0xC2B2AE3D27D4EB4Full;

quint64 rotation(quint64 x, int n)
{
    return (x << n) | (x >> (64 - n));
}

quint64 melanger(quint64 etat, quint64 mot)
{
    return rotation(etat ^ (mot * premier2), 31) * premier1;
}

quint64 avalanche(quint64 x)
{
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return x;
}

quint64 motDe(const unsigned char* octets)
{
    quint64 mot;
    std::memcpy(&mot, octets, sizeof mot);
    return mot;
}

} // namespace

void EmpreinteFichier::Calcul::ajouter(const char* octets, qsizetype taille)
{
    const auto* p = reinterpret_cast<const unsigned char*>(octets);
    const unsigned char* fin = p + taille;
    total += taille;
    if (enReste > 0) {
        while (enReste < 8 && p < fin)
            reste[enReste++] = *p++;
        if (enReste < 8)
            return;
        etat = melanger(etat, motDe(reste));
        enReste = 0;
    }
    for (; fin - p >= 8; p += 8)
        etat = melanger(etat, motDe(p));
    while (p < fin)
        reste[enReste++] = *p++;
}

EmpreinteFichier EmpreinteFichier::Calcul::resultat() const
{
    quint64 final = etat;
    if (enReste > 0) {
        unsigned char dernier[8] = {};
        std::memcpy(dernier, reste, static_cast<std::size_t>(enReste));
        final = melanger(final, motDe(dernier));
    }
    EmpreinteFichier empreinte;
    empreinte.etat = LectureFichier::Resultat::Lu;
    empreinte.taille = total;
    empreinte.condense = avalanche(final ^ static_cast<quint64>(total) * premier1);
    return empreinte;
}

EmpreinteFichier EmpreinteFichier::deOctets(const char* octets, qsizetype taille)
{
    Calcul calcul;
    calcul.ajouter(octets, taille);
    return calcul.resultat();
}

EmpreinteFichier EmpreinteFichier::deOctets(const QByteArray& octets)
{
    return deOctets(octets.constData(), octets.size());
}

EmpreinteFichier EmpreinteFichier::lire(const QString& chemin)
{
    Calcul calcul;
    const LectureFichier::Resultat resultat = LectureFichier::parcourir(chemin, LectureCatalogue::tailleMaximale,
                                                                        [&calcul](const char* octets, qsizetype taille) {
                                                                            calcul.ajouter(octets, taille);
                                                                            return true;
                                                                        });
    return resultat == LectureFichier::Resultat::Lu ? calcul.resultat() : nonLu(resultat);
}

EmpreinteFichier EmpreinteFichier::nonLu(LectureFichier::Resultat resultat)
{
    if (resultat == LectureFichier::Resultat::Lu)
        return deOctets("", 0);
    EmpreinteFichier empreinte;
    empreinte.etat = resultat;
    return empreinte;
}

LectureFichier::Resultat EmpreinteFichier::resultat() const
{
    return etat;
}

bool EmpreinteFichier::operator==(const EmpreinteFichier& autre) const
{
    return etat == autre.etat && taille == autre.taille && condense == autre.condense;
}

bool EmpreinteFichier::operator!=(const EmpreinteFichier& autre) const
{
    return !(*this == autre);
}
