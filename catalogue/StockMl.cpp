/*
 * Turns the text of a catalogue value into hundredths of a millilitre or whole days, writes
 * quantities back as text, and decides from a stock and its threshold whether to order. Both
 * readers try decimalSimple first, which works on the digits as written, and fall back on nombre,
 * a double, for other forms such as "1e3". Apart from a blank text, only the digit route can
 * report an exact value. lire and lireJours drop that flag and keep the value.
 */
#include "catalogue/StockMl.h"

#include "catalogue/NombreLu.h"

#include <QStringView>

#include <cmath>
#include <optional>

namespace StockMl {

namespace {

// The number of a file's value (its decimal comma read as a point), or
// nothing for a text that is not one; infinities and NaN included.
std::optional<double> nombre(const QString& valeur)
{
    bool ok = false;
    const double v = NombreLu::avecPoint(valeur.trimmed()).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// A plain decimal number as written: digits, perhaps a point or a comma and
// more digits, blanks around; the whole part without its leading zeros.
struct Decimal
{
    QStringView entiers;
    QStringView decimales;
};

bool chiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The views returned point into the characters of `valeur`, so they must not outlive it.
std::optional<Decimal> decimalSimple(const QString& valeur)
{
    const QStringView texte = QStringView(valeur).trimmed();
    const qsizetype taille = texte.size();
    qsizetype i = 0;
    while (i < taille && chiffre(texte[i]))
        ++i;
    Decimal d;
    d.entiers = texte.left(i);
    if (i < taille && (texte[i] == QLatin1Char('.') || texte[i] == QLatin1Char(','))) {
        const qsizetype debut = ++i;
        while (i < taille && chiffre(texte[i]))
            ++i;
        d.decimales = texte.mid(debut, i - debut);
    }
    // A sign, an exponent or a second mark stops the scan early, so "-1", "1e3" and "1.2.3" are
    // refused here. ".5" and "5." pass; "." alone does not.
    if (i != taille || (d.entiers.isEmpty() && d.decimales.isEmpty()))
        return std::nullopt;
    // The callers limit the number of digits, so "00012" must count as two. "0" becomes empty,
    // which entier reads as 0.
    while (!d.entiers.isEmpty() && d.entiers[0] == QLatin1Char('0'))
        d.entiers = d.entiers.mid(1);
    return d;
}

int valeurChiffre(QStringView chiffres, qsizetype i)
{
    return i < chiffres.size() ? chiffres[i].unicode() - '0' : 0;
}

bool queDesZeros(QStringView chiffres)
{
    for (const QChar c : chiffres)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

// The whole number of `chiffres`, which hold at most 18 digits.
qint64 entier(QStringView chiffres)
{
    qint64 resultat = 0;
    for (const QChar c : chiffres)
        resultat = resultat * 10 + (c.unicode() - '0');
    return resultat;
}

// Digits of the largest quantity's whole millilitres, and of the longest
// steeping time.
constexpr int chiffresMl = 10;
constexpr int chiffresJours = 5;

} // namespace

Lu lireQuantite(const QString& valeur)
{
    if (valeur.trimmed().isEmpty())
        return {nonSuivi, true};
    if (const std::optional<Decimal> d = decimalSimple(valeur)) {
        // Checked before entier, so that neither the digits nor the product by 100 can overflow.
        if (d->entiers.size() > chiffresMl)
            return {nonSuivi, false};
        // "12.345" gives 1200 + 30 + 4 = 1234; the first digit left over, 5, then rounds it up to
        // 1235, not exact.
        qint64 centiemes = entier(d->entiers) * 100 + valeurChiffre(d->decimales, 0) * 10
                           + valeurChiffre(d->decimales, 1);
        const QStringView reste = d->decimales.size() > 2 ? d->decimales.mid(2) : QStringView();
        if (valeurChiffre(reste, 0) >= 5)
            ++centiemes;
        // Tested after the rounding, which can itself pass the limit: "1000000000.005" ends one
        // hundredth above `maximum`.
        if (centiemes > maximum)
            return {nonSuivi, false};
        return {centiemes, queDesZeros(reste)};
    }
    const std::optional<double> ml = nombre(valeur);
    // The range is tested on the double, before llround, whose result is unspecified for a number
    // too large for it.
    if (!ml || !std::isfinite(*ml) || *ml < 0 || *ml * 100 > static_cast<double>(maximum))
        return {nonSuivi, false};
    return {borne(static_cast<qint64>(std::llround(*ml * 100))), false};
}

qint64 lire(const QString& valeur)
{
    return lireQuantite(valeur).valeur;
}

Lu lireDuree(const QString& valeur)
{
    if (valeur.trimmed().isEmpty())
        return {sansMaturation, true};
    if (const std::optional<Decimal> d = decimalSimple(valeur)) {
        // Too many digits still make a time, only a long one, hence the maximum and not
        // `sansMaturation`.
        if (d->entiers.size() > chiffresJours)
            return {maturationMaximale, false};
        const bool entiere = queDesZeros(d->decimales);
        // "12.0" stays 12 and exact, while "0.01" becomes 1.
        const qint64 jours = entier(d->entiers) + (entiere ? 0 : 1);
        if (jours > maturationMaximale)
            return {maturationMaximale, false};
        return {jours, entiere};
    }
    const std::optional<double> jours = nombre(valeur);
    // Only NaN is refused here: a positive infinity goes on to the next test and becomes the
    // maximum.
    if (!jours || std::isnan(*jours) || *jours < 0)
        return {sansMaturation, false};
    if (*jours > maturationMaximale)
        return {maturationMaximale, false};
    return {static_cast<qint64>(std::ceil(*jours)), false};
}

int lireJours(const QString& valeur)
{
    return static_cast<int>(lireDuree(valeur).valeur);
}

QString texteFichier(qint64 centiemes)
{
    QString texte = QString::number(centiemes / 100);
    const qint64 reste = centiemes % 100;
    // 1205 gives "12.05", the padding keeping the 0 of the tenths; 1250 gives "12.50", then
    // "12.5". One chop is enough, as the two digits are not both 0.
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
    // Needed first: `nonSuivi` is -1, which would pass as below any threshold.
    if (stock == nonSuivi)
        return false;
    return stock <= (seuil == nonSuivi ? 0 : seuil);
}

bool epuiseApres(qint64 avant, qint64 apres, bool epuise)
{
    // A stock that stays at 0 keeps the tick as it was, even if cleared.
    if (apres == nonSuivi || apres == avant)
        return epuise;
    return apres == 0;
}

} // namespace StockMl
