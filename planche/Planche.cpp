/*
 * Names a line of a sheet's list, finds the flavour its lines share and totals their copies.
 */
#include "planche/Planche.h"

QString nomLignePlanche(const LignePlanche& ligne)
{
    if (ligne.etiquette.nue)
        return QStringLiteral("Étiquette vierge");
    const ContenuEtiquette& contenu = ligne.etiquette.contenu;
    return contenu.nomArome + QStringLiteral(", ") + QString::number(contenu.melange.quantite)
           + QStringLiteral(" ml");
}

QString aromeCommun(const QVector<LignePlanche>& lignes)
{
    QString nom;
    for (const LignePlanche& ligne : lignes) {
        // A bare label counts as having no flavour, so a single one among the lines makes the
        // result empty.
        const QString celuiCi = ligne.etiquette.nue ? QString() : ligne.etiquette.contenu.nomArome;
        if (celuiCi.isEmpty() || (!nom.isEmpty() && celuiCi != nom))
            return QString();
        nom = celuiCi;
    }
    return nom;
}

int Planche::nombre() const
{
    int total = 0;
    // A negative count adds nothing instead of cancelling another line's copies: 3, -2 and 4 give
    // 7.
    for (const LignePlanche& ligne : lignes)
        total += qMax(0, ligne.nombre);
    return total;
}
