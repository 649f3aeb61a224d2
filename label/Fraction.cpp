/*
 * Does exact arithmetic on fractions of 64-bit integers, so that decimal amounts add, multiply and
 * round without binary error. The public constructor brings each value to lowest terms with a
 * positive denominator, and the comparisons and products rely on that. A result that does not fit,
 * or a division by zero, becomes the undefined fraction, whose denominator is 0; it passes through
 * later operations and ends as NaN or "?". Decimals enter through depuisDecimal() and leave
 * through arrondie(), versDouble() or the text methods.
 */
#include "label/Fraction.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Bound for both signs: values run from -plusGrand to plusGrand.
constexpr qint64 plusGrand = std::numeric_limits<qint64>::max();

// Decimals that arrondie and texte accept: 10^12 leaves room for the
// numerators of a mix.
constexpr int decimalesAuPlus = 12;

// a x b into `resultat`; false when it does not fit (the smallest qint64 is
// never made, so that every value can change sign).
bool produit(qint64 a, qint64 b, qint64& resultat)
{
    // Zero is settled first, as the test below divides by absB.
    if (a == 0 || b == 0) {
        resultat = 0;
        return true;
    }
    const qint64 absA = a < 0 ? -a : a;
    const qint64 absB = b < 0 ? -b : b;
    // Tested by division, because the product itself would overflow before it could be compared.
    if (absA > plusGrand / absB)
        return false;
    resultat = a * b;
    return true;
}

// a + b into `resultat`; false when it does not fit.
bool somme(qint64 a, qint64 b, qint64& resultat)
{
    // Each side of the test moves the limit towards zero, so the test cannot overflow itself.
    if ((b > 0 && a > plusGrand - b) || (b < 0 && a < -plusGrand - b))
        return false;
    resultat = a + b;
    return true;
}

// 10 to the power `n`, 0 <= n <= 18.
qint64 puissanceDeDix(int n)
{
    // 10^18 is the last power of ten that fits in a qint64.
    qint64 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// The fraction n / 10^d nearest to `valeur` with at most `decimalesMax`
// decimals for which `retrouve(n, d)` holds; the rounded value at
// `decimalesMax` decimals when none does.
template <typename Retrouve>
Fraction plusCourteDecimale(double valeur, int decimalesMax, Retrouve retrouve)
{
    // Integers of a double are exact up to 2^53.
    constexpr double entierExactAuPlus = 9007199254740992.0;
    if (!std::isfinite(valeur))
        return Fraction::indefinie();
    // A request outside 0 to 12 is brought to the nearest limit, not refused.
    decimalesMax = qBound(0, decimalesMax, decimalesAuPlus);
    for (int d = 0; d <= decimalesMax; ++d) {
        const double echelle = double(puissanceDeDix(d));
        const double mise = valeur * echelle;
        // Written as a negation so that an infinite product is refused as well. Beyond 2^53 the
        // integer found would no longer be certain.
        if (!(std::abs(mise) < entierExactAuPlus))
            return Fraction::indefinie();
        const qint64 n = std::llround(mise);
        // For 0.25: no decimals gives 0, one gives 3/10, two give 25/100, which matches and is
        // reduced to 1/4.
        if (retrouve(n, echelle))
            return Fraction(n, puissanceDeDix(d));
        if (d == decimalesMax)
            return Fraction(n, puissanceDeDix(d));
    }
    return Fraction::indefinie();
}

} // namespace

Fraction::Fraction(qint64 numerateur, qint64 denominateur)
{
    constexpr qint64 plusPetit = std::numeric_limits<qint64>::min();
    // The smallest qint64 has no positive counterpart, so neither the sign change below nor the
    // gcd could handle it.
    if (denominateur == 0 || numerateur == plusPetit || denominateur == plusPetit) {
        *this = indefinie();
        return;
    }
    if (denominateur < 0) {
        numerateur = -numerateur;
        denominateur = -denominateur;
    }
    // 6/-8 has become -6/8 here and ends as -3/4. Zero takes the denominator 1, since gcd(0, d) is
    // d, so it has a single form.
    const qint64 pgcd = std::gcd(numerateur, denominateur);
    numerateur_ = numerateur / pgcd;
    denominateur_ = denominateur / pgcd;
}

// Takes the shortest decimal that reads back as the same double: 0.1 gives 1/10, not the long
// binary fraction the double really holds.
Fraction Fraction::depuisDecimal(double valeur, int decimalesMax)
{
    return plusCourteDecimale(valeur, decimalesMax,
                              [valeur](qint64 n, double echelle) { return double(n) / echelle == valeur; });
}

Fraction Fraction::depuisDecimal(float valeur, int decimalesMax)
{
    return plusCourteDecimale(double(valeur), decimalesMax, [valeur](qint64 n, double echelle) {
        // Compared as float: 0.1f widened to double differs from 1/10, and would match no short
        // decimal if the test were made in double.
        return static_cast<float>(double(n) / echelle) == valeur;
    });
}

// Sets the field directly, because the constructor calls this method for a zero denominator and
// would otherwise call itself without end.
Fraction Fraction::indefinie()
{
    Fraction f;
    f.denominateur_ = 0;
    return f;
}

Fraction Fraction::operator+(const Fraction& autre) const
{
    if (!definie() || !autre.definie())
        return indefinie();
    // Over the least common denominator, which keeps the terms small.
    const qint64 pgcd = std::gcd(denominateur_, autre.denominateur_);
    // For 1/6 + 1/4 the gcd is 2: the denominator is 3 x 4 = 12, the numerators 1 x 2 and 1 x 3,
    // and the sum 5/12.
    qint64 denominateur = 0;
    qint64 gauche = 0;
    qint64 droite = 0;
    qint64 numerateur = 0;
    if (!produit(denominateur_ / pgcd, autre.denominateur_, denominateur)
        || !produit(numerateur_, autre.denominateur_ / pgcd, gauche)
        || !produit(autre.numerateur_, denominateur_ / pgcd, droite) || !somme(gauche, droite, numerateur))
        return indefinie();
    return Fraction(numerateur, denominateur);
}

// The sign can change without overflow, as the constructor refuses the smallest qint64, and the
// terms stay reduced.
Fraction Fraction::operator-() const
{
    if (!definie())
        return indefinie();
    Fraction f = *this;
    f.numerateur_ = -numerateur_;
    return f;
}

Fraction Fraction::operator-(const Fraction& autre) const
{
    return *this + (-autre);
}

Fraction Fraction::operator*(const Fraction& autre) const
{
    if (!definie() || !autre.definie())
        return indefinie();
    // Crosswise reduction first: each factor is already reduced.
    const qint64 g1 = std::gcd(numerateur_, autre.denominateur_);
    // For 2/3 x 9/4, g1 is 2 and g2 is 3, which leaves 1 x 3 over 1 x 2, so 3/2. Multiplying first
    // could overflow on a result that fits.
    const qint64 g2 = std::gcd(autre.numerateur_, denominateur_);
    qint64 numerateur = 0;
    qint64 denominateur = 0;
    // Neither is 0: a denominator never is.
    if (!produit(numerateur_ / g1, autre.numerateur_ / g2, numerateur)
        || !produit(denominateur_ / g2, autre.denominateur_ / g1, denominateur))
        return indefinie();
    return Fraction(numerateur, denominateur);
}

Fraction Fraction::operator/(const Fraction& autre) const
{
    // An undefined left side is caught by the product below. The constructor moves the sign of a
    // negative divisor to the numerator.
    if (!autre.definie() || autre.numerateur_ == 0)
        return indefinie();
    return *this * Fraction(autre.denominateur_, autre.numerateur_);
}

// Comparing the terms is enough because equal values have the same reduced form. An undefined
// fraction equals nothing, itself included.
bool Fraction::operator==(const Fraction& autre) const
{
    return definie() && autre.definie() && numerateur_ == autre.numerateur_
           && denominateur_ == autre.denominateur_;
}

// Not the plain opposite of ==: with an undefined operand both are false.
bool Fraction::operator!=(const Fraction& autre) const
{
    return definie() && autre.definie() && !(*this == autre);
}

// Decided by the sign of the difference. If that is undefined, by an operand or by overflow, the
// answer is false, so !(a < b) does not prove a >= b.
bool Fraction::operator<(const Fraction& autre) const
{
    const Fraction ecart = *this - autre;
    return ecart.definie() && ecart.numerateur_ < 0;
}

bool Fraction::operator<=(const Fraction& autre) const
{
    const Fraction ecart = *this - autre;
    return ecart.definie() && ecart.numerateur_ <= 0;
}

bool Fraction::operator>(const Fraction& autre) const
{
    return autre < *this;
}

bool Fraction::operator>=(const Fraction& autre) const
{
    return autre <= *this;
}

qint64 Fraction::tronquee() const
{
    // Integer division in C++ goes toward zero.
    return definie() ? numerateur_ / denominateur_ : 0;
}

Fraction Fraction::arrondie(int decimales) const
{
    if (!definie() || decimales < 0 || decimales > decimalesAuPlus)
        return indefinie();
    const Fraction mise = *this * Fraction(puissanceDeDix(decimales));
    if (!mise.definie())
        return indefinie();
    // 1/8 at two decimals: 25/2 gives 12, remainder 1; 1 >= 2 - 1, so 13, and 13/100. The
    // remainder is compared with what is missing, as doubling it could overflow.
    qint64 entier = mise.numerateur_ / mise.denominateur_;
    const qint64 reste = mise.numerateur_ % mise.denominateur_;
    const qint64 absReste = reste < 0 ? -reste : reste;
    // A half or more of the last decimal goes away from zero.
    if (absReste >= mise.denominateur_ - absReste)
        entier += mise.numerateur_ < 0 ? -1 : 1;
    return Fraction(entier, puissanceDeDix(decimales));
}

double Fraction::versDouble() const
{
    if (!definie())
        return std::numeric_limits<double>::quiet_NaN();
    return double(numerateur_) / double(denominateur_);
}

QString Fraction::texte(int decimales) const
{
    const Fraction arrondi = arrondie(decimales);
    if (!arrondi.definie())
        return QStringLiteral("?");
    // The rounded value is a whole number of 10^-decimales.
    const Fraction enUnites = arrondi * Fraction(puissanceDeDix(decimales));
    if (!enUnites.definie())
        return QStringLiteral("?");
    // The sign comes from the rounded units, so -1/100 at one decimal gives "0.0" with no minus,
    // while -1/20 gives "-0.1", whose sign the whole part 0 could not carry.
    const qint64 unites = enUnites.tronquee();
    const qint64 echelle = puissanceDeDix(decimales);
    const qint64 absUnites = unites < 0 ? -unites : unites;
    QString resultat = unites < 0 ? QStringLiteral("-") : QString();
    // The decimals are padded with zeros on the left: 105 units at two decimals give "1" and "05",
    // so "1.05".
    resultat += QString::number(absUnites / echelle);
    if (decimales > 0)
        resultat += QLatin1Char('.') + QStringLiteral("%1").arg(absUnites % echelle, decimales, 10, QLatin1Char('0'));
    return resultat;
}

QString Fraction::texteCourt(int decimales) const
{
    QString resultat = texte(decimales);
    // Zeros go only after a point: "1.50" becomes "1.5" and "2.00" becomes "2", but "100" keeps
    // its zeros.
    if (resultat.contains(QLatin1Char('.'))) {
        while (resultat.endsWith(QLatin1Char('0')))
            resultat.chop(1);
        if (resultat.endsWith(QLatin1Char('.')))
            resultat.chop(1);
    }
    return resultat;
}
