#ifndef FRACTION_H
#define FRACTION_H

#include <QString>
#include <QtGlobal>

#include <type_traits>

// An exact rational number, for the figures that go on a bottle: the mix is
// worked out on the decimals the user typed (12.5 is 25/2, not the double
// nearest to it), so that a share of exactly 46 % stays 46 and a nicotine of
// exactly 2.55 is a half.
//
// Numerator and denominator are 64-bit integers, kept reduced, the
// denominator above 0. A computation that would not fit in them, a division
// by zero, or a value read from a number that is not finite gives an
// undefined fraction (`definie()` false); every operation on it stays
// undefined, it compares as neither smaller, equal nor larger than anything,
// and it prints as "?". The figures of a mix, whose inputs are bounded by
// their fields, never come near that.
class Fraction
{
public:
    // Decimals kept from a value typed in a field: more than any field of
    // the program shows.
    static constexpr int decimalesSaisies = 6;

    Fraction() = default; // 0

    // An integer is a fraction; a double or a float is not taken for one
    // silently: it goes through depuisDecimal.
    template <typename Entier, std::enable_if_t<std::is_integral<Entier>::value, int> = 0>
    Fraction(Entier entier) // NOLINT(google-explicit-constructor)
        : Fraction(qint64(entier), 1)
    {
    }
    Fraction(qint64 numerateur, qint64 denominateur);

    // The decimal that `valeur` stands for: the shortest one with at most
    // `decimalesMax` decimals whose nearest double is `valeur` (a field's
    // value, or a number read from a file, is the double nearest to the
    // decimal typed); otherwise `valeur` brought to `decimalesMax` decimals,
    // halves away from zero. Undefined for a value that is not finite or
    // whose decimals do not fit.
    static Fraction depuisDecimal(double valeur, int decimalesMax = decimalesSaisies);

    // The same for a 32-bit float (the drop volume): the shortest decimal
    // whose nearest float is `valeur`, so 0.025f is 1/40.
    static Fraction depuisDecimal(float valeur, int decimalesMax = decimalesSaisies);

    static Fraction indefinie();

    bool definie() const { return denominateur_ != 0; }
    qint64 numerateur() const { return numerateur_; }
    qint64 denominateur() const { return denominateur_; }

    Fraction operator+(const Fraction& autre) const;
    Fraction operator-(const Fraction& autre) const;
    Fraction operator*(const Fraction& autre) const;
    Fraction operator/(const Fraction& autre) const;
    Fraction operator-() const;

    // Same value; false when either is undefined.
    bool operator==(const Fraction& autre) const;
    bool operator!=(const Fraction& autre) const;
    bool operator<(const Fraction& autre) const;
    bool operator<=(const Fraction& autre) const;
    bool operator>(const Fraction& autre) const;
    bool operator>=(const Fraction& autre) const;

    // The integer part, toward zero (45.7 gives 45, -45.7 gives -45); 0 when
    // undefined.
    qint64 tronquee() const;

    // Brought to `decimales` decimals (0 to 12), halves away from zero:
    // 2.55 to one decimal is 2.6, -0.25 is -0.3.
    Fraction arrondie(int decimales) const;

    // The double nearest to it (not a number when undefined).
    double versDouble() const;

    // Brought to `decimales` decimals and written with exactly that many,
    // a "." as decimal mark: "3.00", "120". Never "-0.00": what rounds to 0
    // is written without a sign.
    QString texte(int decimales) const;

    // Brought to at most `decimales` decimals and written without the zeros
    // at the end: "5.4", "6", "26.5".
    QString texteCourt(int decimales) const;

private:
    qint64 numerateur_ = 0;
    qint64 denominateur_ = 1; // 0: undefined
};

#endif
