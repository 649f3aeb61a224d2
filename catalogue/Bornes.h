#ifndef BORNES_H
#define BORNES_H

// Clamping rules shared by the records: a record never holds an out-of-range
// value, whatever a file or a widget supplied.
namespace Bornes {

// A dose is kept when strictly between 0 and 100; anything else (0, 100,
// negative, above 100, not a number) becomes 0.
inline float pourcentage(float valeur)
{
    return (valeur > 0.0f && valeur < 100.0f) ? valeur : 0.0f;
}

// An entry's number is kept when 0 or above; a negative one becomes 0.
inline int numero(int valeur)
{
    return valeur > 0 ? valeur : 0;
}

// A rating is kept from 0 to 5 inclusive; anything else becomes 0.
inline int note(int valeur)
{
    return (valeur >= 0 && valeur <= 5) ? valeur : 0;
}

// A PG share is kept from 0 to 100 inclusive; anything else becomes 100.
inline int tauxPG(int valeur)
{
    return (valeur >= 0 && valeur <= 100) ? valeur : 100;
}

// Largest nicotine strength of a base, mg/ml: ten times pure nicotine's
// (about 1010 mg/ml), so above any base or booster. Every figure of a mix on
// such a base, taken to six decimals, fits in a Fraction: a nicotine of
// 10^10 millionths times a flavour share of 10^8 is below 2^63.
constexpr double nicotineMaximale = 10000;

// A nicotine strength is kept from 0 to nicotineMaximale inclusive; anything
// else (negative, above, not a number) becomes 0.
inline double tauxNico(double valeur)
{
    return (valeur > 0 && valeur <= nicotineMaximale) ? valeur : 0.0;
}

} // namespace Bornes

#endif
