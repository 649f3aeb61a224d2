/*
 * Converts the three options between PARAM.INI text and a Parametres value. Reading starts from
 * the defaults and overwrites a field when its key is met; writing uses the same key constants,
 * which keeps both directions in step. The byte version only wraps its input in a text-mode buffer
 * and hands it to the stream version.
 */
#include "app/Parametres.h"

#include "catalogue/NombreLu.h"

#include <QBuffer>
#include <QTextStream>

namespace {
const QString cleQuantite = QStringLiteral("[QUANTITE]");
const QString cleVolumeGoutte = QStringLiteral("[VOLGOUTTE]");
const QString cleAffichage = QStringLiteral("[AFFICHAGE AROME]");

// The text after the first `n` characters of the line; empty when the line is
// not longer than that.
QString valeurApres(const QString& ligne, int n)
{
    // For "[QUANTITE]=10", the key has 10 characters and n is 11, which leaves "10".
    return ligne.size() > n ? ligne.right(ligne.size() - n) : QString();
}
} // namespace

Parametres lireParametres(QTextStream& flux)
{
    Parametres parametres;
    while (!flux.atEnd()) {
        const QString ligne = flux.readLine();
        // The key is searched anywhere in the line, but the value is counted from the line's
        // start, so a key has to open its line. A value that is not a number becomes 0, not the
        // default.
        if (ligne.indexOf(cleQuantite) != -1)
            parametres.quantiteDefaut = valeurApres(ligne, cleQuantite.size() + 1).toInt(nullptr, 10);
        else if (ligne.indexOf(cleVolumeGoutte) != -1)
            parametres.volumeGoutte = NombreLu::avecPoint(valeurApres(ligne, cleVolumeGoutte.size() + 1)).toFloat();
        else if (ligne.indexOf(cleAffichage) != -1)
            parametres.affichageArome = valeurApres(ligne, cleAffichage.size() + 1).toInt(nullptr, 10);
    }
    return parametres;
}

Parametres lireParametresOctets(const QByteArray& octets)
{
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly | QIODevice::Text);
    QTextStream flux(&tampon);
    return lireParametres(flux);
}

QString texteParametres(int quantiteDefaut, double volumeGoutte, int affichageArome)
{
    // QString::number writes "." whatever the locale. Six significant digits also hide the float's
    // rounding: 0.025f widened to double is still written "0.025".
    return cleQuantite + QLatin1Char('=') + QString::number(quantiteDefaut, 10) + QStringLiteral("\n\n")
           + cleVolumeGoutte + QLatin1Char('=') + QString::number(volumeGoutte, 'g', 6)
           + QStringLiteral("\n\n") + cleAffichage + QLatin1Char('=')
           + QString::number(affichageArome, 10) + QStringLiteral("\n");
}
