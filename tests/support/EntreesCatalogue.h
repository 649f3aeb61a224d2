/*
 * Builds single flavour, base and additive records as UTF-8 bytes. Each is a run of [KEY]=value
 * lines closed by a blank line, so records can be joined end to end to make a catalogue. Values go
 * in as given, without any check, which lets a test write a malformed percentage or nicotine rate.
 */
#ifndef ENTREESCATALOGUE_H
#define ENTREESCATALOGUE_H

#include <QByteArray>
#include <QString>

// Records in the catalogue file format, to write test catalogues with.
namespace EntreesCatalogue {

inline QByteArray arome(int numero, const QString& nom, const QString& marque = QStringLiteral("Marque"),
                        const QString& pourcentage = QStringLiteral("10"),
                        const QString& image = QStringLiteral("eliquid.png"), int note = 0,
                        int epuise = 0, int commande = 0)
{
    // Each arg call fills the lowest markers left, so the chain follows the order of the file and
    // not that of the parameters: note comes before epuise and commande in the signature but fills
    // %8, the last.
    return QStringLiteral("[NUMERO]=%1\n[NOM]=%2\n[FABRICANT]=%3\n[POURCENTAGE]=%4\n[IMAGE]=%5\n"
                          "[0STOCK]=%6\n[COMMANDE]=%7\n[NOTE]=%8\n\n")
        .arg(numero)
        .arg(nom, marque, pourcentage, image)
        .arg(epuise)
        .arg(commande)
        .arg(note)
        .toUtf8();
}

// A base whose nicotine is written as `tauxNico` says ("1.5", "6mg").
inline QByteArray base(const QString& nom, int tauxPG, const QString& tauxNico, int epuise = 0, int commande = 0)
{
    // The number is 0 in each base, whatever its place in the file.
    return QStringLiteral("[NUMERO]=0\n[NOM]=%1\n[TAUXPG]=%2\n[TAUXNICO]=%3\n[0STOCK]=%4\n"
                          "[COMMANDE]=%5\n\n")
        .arg(nom)
        .arg(tauxPG)
        .arg(tauxNico)
        .arg(epuise)
        .arg(commande)
        .toUtf8();
}

inline QByteArray base(const QString& nom, int tauxPG, int tauxNico, int epuise = 0, int commande = 0)
{
    return base(nom, tauxPG, QString::number(tauxNico), epuise, commande);
}

inline QByteArray alcool(const QString& nom, const QString& pourcentage, int epuise = 0,
                         int commande = 0)
{
    return QStringLiteral("[NOM]=%1\n[POURCENTAGE]=%2\n[0STOCK]=%3\n[COMMANDE]=%4\n\n")
        .arg(nom, pourcentage)
        .arg(epuise)
        .arg(commande)
        .toUtf8();
}

} // namespace EntreesCatalogue

#endif
