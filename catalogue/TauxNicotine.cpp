/*
 * Reads a nicotine from a file's text, writes it back, and words what the user is told when a
 * value cannot be read or shown. texteFichier gives the reference form: texteAffiche changes its
 * decimal mark, decimales counts its digits and montreExactement compares two of them.
 * avisIllisibles goes through a whole list for the values that could not be read, and quotes them
 * with citation, as texteHorsChamp does for a single base. No state is kept between calls.
 */
#include "catalogue/TauxNicotine.h"

#include "catalogue/Bornes.h"
#include "catalogue/ListeBases.h"
#include "catalogue/NombreLu.h"
#include "catalogue/TexteUtf8.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Integers of a double are exact up to 2^53.
constexpr double entierExactAuPlus = 9007199254740992.0;

// Characters of a file's value that a quotation shows; a longer one is cut.
constexpr int longueurMontree = 40;

} // namespace

namespace TauxNicotine {

QString citation(const std::string& valeur)
{
    // Empty quotation marks would tell the user nothing, so a word stands for the empty value.
    if (valeur.empty())
        return QStringLiteral("vide");
    QString texte = TexteUtf8::depuisUtf8(valeur);
    // The cut is made on the decoded text, not on the bytes, so it cannot split the UTF-8 sequence
    // of an accented letter.
    if (texte.size() > longueurMontree)
        texte = texte.left(longueurMontree) + QStringLiteral("…");
    return QStringLiteral("« ") + texte + QStringLiteral(" »");
}

std::optional<double> lire(const QString& valeur)
{
    bool ok = false;
    const double mgParMl = NombreLu::avecPoint(valeur.trimmed()).toDouble(&ok);
    // isfinite is not redundant: NaN fails both comparisons that follow it and would otherwise be
    // accepted as a nicotine.
    if (!ok || !std::isfinite(mgParMl) || mgParMl < 0 || mgParMl > Bornes::nicotineMaximale)
        return std::nullopt;
    // "-0" is 0.
    return mgParMl == 0 ? 0.0 : mgParMl;
}

QString texteFichier(double mgParMl)
{
    // The bound also keeps the cast within qint64. Larger numbers take the line below, where the
    // 'f' format avoids an exponent.
    if (std::isfinite(mgParMl) && mgParMl == std::trunc(mgParMl) && std::abs(mgParMl) < entierExactAuPlus)
        return QString::number(static_cast<qint64>(mgParMl));
    return QString::number(mgParMl, 'f', QLocale::FloatingPointShortest);
}

QString texteAffiche(double mgParMl)
{
    return texteFichier(mgParMl).replace(QLatin1Char('.'), QLatin1Char(','));
}

int decimales(double mgParMl)
{
    const QString texte = texteFichier(mgParMl);
    const int point = texte.indexOf(QLatin1Char('.'));
    // "2.25" has 4 characters and its point at 1, so 4 - 1 - 1 = 2 decimals. "6" has no point and
    // is raised to 1; 0.12345678 has 8 and is lowered to 6, so the field cannot show it exactly.
    const int nombre = point < 0 ? 0 : texte.size() - point - 1;
    return std::clamp(nombre, 1, decimalesMaximales);
}

bool montreExactement(double affichee, double mgParMl)
{
    // The texts are compared because they are what a save would write: a field rounded to 0.123457
    // does not match 0.12345678.
    return texteFichier(affichee) == texteFichier(mgParMl);
}

QString texteHorsChamp(double mgParMl, const std::optional<std::string>& illisible)
{
    // An unreadable value takes precedence, and `mgParMl` is then ignored.
    if (illisible)
        return QStringLiteral("Valeur du fichier : %1, qui n'est pas un taux de nicotine : la base compte pour 0 mg/ml. "
                              "Elle est gardée telle quelle tant que vous ne modifiez pas ce champ.")
            .arg(citation(*illisible));
    return QStringLiteral("Valeur enregistrée : %1 mg/ml, que ce champ ne peut pas afficher telle quelle. "
                          "Elle est gardée tant que vous ne modifiez pas ce champ.")
        .arg(texteAffiche(mgParMl));
}

QString avisIllisibles(const ListeBases& liste, const QString& fichier, int nomsMontres)
{
    QStringList lignes;
    int nombre = 0;
    for (int i = 0; i < liste.taille(); ++i) {
        const std::optional<std::string>& illisible = liste.getNicoIllisible(i);
        if (!illisible)
            continue;
        // `nombre` goes on counting after the names stop, so that the remainder is known: 23
        // unreadable values with 20 names leave 3 others.
        if (++nombre <= nomsMontres)
            lignes << TexteUtf8::depuisUtf8(liste.getNom(i)) + QStringLiteral(" : ") + citation(*illisible);
    }
    if (nombre == 0)
        return QString();
    // Worked out before the closing line is added to `lignes`, which would otherwise count as a
    // named base.
    const int autres = nombre - static_cast<int>(lignes.size());
    if (autres == 1)
        lignes << QStringLiteral("… et une autre base.");
    else if (autres > 1)
        lignes << QStringLiteral("… et %1 autres bases.").arg(autres);

    // Verbs, possessives and pronouns all change with the number, so each sentence exists whole in
    // both forms.
    const bool une = nombre == 1;
    const QString debut = une ? QStringLiteral("Le taux de nicotine d'une base de %1 n'a pas pu être lu").arg(fichier)
                              : QStringLiteral("Le taux de nicotine de %1 bases de %2 n'a pas pu être lu")
                                    .arg(QString::number(nombre), fichier);
    const QString fin = une ? QStringLiteral("Cette base compte pour 0 mg/ml : son étiquette n'indique pas de nicotine "
                                             "et ne porte pas d'avertissement. Corrigez son taux dans le champ "
                                             "Nicotine, appliquez et enregistrez la liste ; d'ici là, le fichier garde "
                                             "la valeur telle qu'elle est écrite.")
                            : QStringLiteral("Ces bases comptent pour 0 mg/ml : leur étiquette n'indique pas de "
                                             "nicotine et ne porte pas d'avertissement. Corrigez leur taux dans le "
                                             "champ Nicotine, appliquez et enregistrez la liste ; d'ici là, le fichier "
                                             "garde les valeurs telles qu'elles sont écrites.");
    return debut + QStringLiteral(" (un nombre de mg/ml est attendu, comme 6 ou 1,5) :\n\n")
           + lignes.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + fin;
}

QString titreIllisibles()
{
    return QStringLiteral("Nicotine illisible");
}

} // namespace TauxNicotine
