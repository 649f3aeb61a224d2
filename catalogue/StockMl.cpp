#include "catalogue/StockMl.h"

#include "catalogue/NombreLu.h"

#include <cmath>

namespace StockMl {

namespace {

// The number of a file's value, or a negative number when it is none.
double nombre(const QString& valeur)
{
    bool ok = false;
    const double v = NombreLu::avecPoint(valeur.trimmed()).toDouble(&ok);
    return ok && std::isfinite(v) ? v : -1.0;
}

} // namespace

qint64 lire(const QString& valeur)
{
    const double ml = nombre(valeur);
    if (ml < 0 || ml * 100 > static_cast<double>(maximum))
        return nonSuivi;
    return borne(static_cast<qint64>(std::llround(ml * 100)));
}

int lireJours(const QString& valeur)
{
    const double jours = nombre(valeur);
    if (jours < 0 || jours > maturationMaximale)
        return sansMaturation;
    return borneJours(static_cast<int>(std::lround(jours)));
}

QString texteFichier(qint64 centiemes)
{
    QString texte = QString::number(centiemes / 100);
    const qint64 reste = centiemes % 100;
    if (reste != 0) {
        texte += QLatin1Char('.') + QString::number(reste).rightJustified(2, QLatin1Char('0'));
        if (texte.endsWith(QLatin1Char('0')))
            texte.chop(1);
    }
    return texte;
}

QString texteAffiche(qint64 centiemes)
{
    return texteFichier(centiemes).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool aCommander(qint64 stock, qint64 seuil)
{
    if (stock == nonSuivi)
        return false;
    return stock <= (seuil == nonSuivi ? 0 : seuil);
}

bool epuiseApres(qint64 avant, qint64 apres, bool epuise)
{
    if (apres == nonSuivi || apres == avant)
        return epuise;
    return apres == 0;
}

} // namespace StockMl
