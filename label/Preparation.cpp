#include "label/Preparation.h"

#include "label/StockBoosters.h"
#include "label/TextesEtiquette.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace {

// `valeur` with `decimales` decimals and a decimal comma, rounded as the
// label rounds its figures; never "-0,00".
QString avecVirgule(const Fraction& valeur, int decimales)
{
    return valeur.texte(decimales).replace(QLatin1Char('.'), QLatin1Char(','));
}

// `valeur` to at most `decimales` decimals, without the zeros at the end:
// "1,5", "0,81", "2".
QString courte(const Fraction& valeur, int decimales)
{
    return valeur.texteCourt(decimales).replace(QLatin1Char('.'), QLatin1Char(','));
}

// "50/50", "26,5/73,5": a PG share and the VG share that completes it.
QString ratio(const Fraction& tauxPG)
{
    const Fraction arrondi = tauxPG.arrondie(1);
    return courte(arrondi, 1) + QLatin1Char('/') + courte(Fraction(100) - arrondi, 1);
}

// The base's nicotine as typed, with a decimal comma: "6", "1,5".
QString texteNicotineBase(const Fraction& nicotine)
{
    return courte(nicotine, Fraction::decimalesSaisies);
}

// `mot` in the plural for 2 or more, as French counts.
QString pluriel(const Fraction& nombre, const QString& mot)
{
    return nombre >= 2 ? mot + QLatin1Char('s') : mot;
}

// Weight of `ml` of a liquid of `tauxPG` % PG and `tauxVG` % VG, in grams.
Fraction poids(const Fraction& ml, const Fraction& tauxPG, const Fraction& tauxVG)
{
    return ml * (tauxPG * densitePG + tauxVG * densiteVG) / 100;
}

LignePreparation ligne(RoleIngredient role, const QString& ingredient, const Fraction& ml, const Fraction& grammes,
                       const EntreesMelange& melange)
{
    LignePreparation resultat;
    resultat.ingredient = ingredient;
    resultat.role = role;
    resultat.ml = ml;
    resultat.grammes = grammes;
    resultat.gouttes = enGouttes(ml, melange);
    resultat.avecGouttes = resultat.gouttes.definie();
    return resultat;
}

// "Arôme : Fraise des bois"; the kind alone when the name is empty.
QString intitule(const QString& genre, const QString& nom)
{
    return nom.trimmed().isEmpty() ? genre : genre + QStringLiteral(" : ") + nom;
}

// `ml` of a nicotine-free base of `tauxPG` % PG: one row, or its PG and its
// VG when they are poured apart.
void baseSansNicotine(const EntreesPreparation& entrees, const Fraction& ml, const Fraction& tauxPG,
                      FichePreparation& fiche)
{
    const QString nom = QStringLiteral("Base sans nicotine");
    const Fraction tauxVG = Fraction(100) - tauxPG;
    if (!entrees.boosters.pgVgSepares) {
        fiche.ingredients << ligne(RoleIngredient::BaseSansNicotine, nom + QStringLiteral(" : ") + ratio(tauxPG), ml, poids(ml, tauxPG, tauxVG),
                                   entrees.melange);
        return;
    }
    const Fraction mlPG = ml * tauxPG / 100;
    const Fraction mlVG = ml * tauxVG / 100;
    fiche.ingredients << ligne(RoleIngredient::BaseSansNicotine, nom + QStringLiteral(" : PG"), mlPG, mlPG * densitePG, entrees.melange)
                      << ligne(RoleIngredient::BaseSansNicotine, nom + QStringLiteral(" : VG"), mlVG, mlVG * densiteVG, entrees.melange);
}

// The base made of boosters and a nicotine-free base, or why it cannot be:
// fills `fiche` with their rows, or with its sentence.
void baseParBoosters(const EntreesPreparation& entrees, const Fraction& mlBase, FichePreparation& fiche)
{
    const EntreesMelange& melange = entrees.melange;
    const ReglagesBoosters& boosters = entrees.boosters;
    const Fraction nicotine = nicotineBase(melange);
    if (nicotine > boosters.force) {
        fiche.empechement = QStringLiteral("La nicotine demandée (%1 mg/ml) dépasse la force des boosters (%2 mg/ml) : "
                                           "même des boosters seuls n'y suffisent pas.")
                                .arg(texteNicotineBase(nicotine), QString::number(boosters.force));
        return;
    }

    // The share of boosters in the base, and the PG shares of the whole base
    // that they allow: from a nicotine-free base of 0 % PG to one of 100 %.
    const Fraction partBoosters = nicotine / boosters.force;
    const Fraction tauxPGMinimum = partBoosters * boosters.tauxPG;
    const Fraction tauxPGMaximum = tauxPGMinimum + (Fraction(1) - partBoosters) * 100;
    const Fraction tauxPG = melange.tauxPGBase;
    Fraction tauxPGSansNicotine = tauxPG;
    if (partBoosters < 1)
        tauxPGSansNicotine = (tauxPG - partBoosters * boosters.tauxPG) / (Fraction(1) - partBoosters);
    if (tauxPG < tauxPGMinimum || tauxPG > tauxPGMaximum) {
        // The nearest share that can be reached, with the nicotine-free
        // base that gives it.
        const bool tropBas = tauxPG < tauxPGMinimum;
        QString texte = QStringLiteral("Impossible avec ces boosters : pour une base %1 à %2 mg/ml, ")
                            .arg(ratio(tauxPG), texteNicotineBase(nicotine));
        if (partBoosters < 1)
            texte += QStringLiteral("la base sans nicotine devrait avoir %1 % de PG. "
                                    "Ratio de base le plus proche possible : %2 (base sans nicotine %3).")
                         .arg(courte(tauxPGSansNicotine, 1), ratio(tropBas ? tauxPGMinimum : tauxPGMaximum),
                              ratio(tropBas ? 0 : 100));
        else
            texte += QStringLiteral("il n'y a que des boosters. Ratio de base le plus proche possible : %1.")
                         .arg(ratio(boosters.tauxPG));
        fiche.empechement = texte;
        return;
    }

    const Fraction mlBoosters = mlBase * nicotine / boosters.force;
    QString nomBoosters = QStringLiteral("Boosters : %1 mg/ml, %2").arg(boosters.force).arg(ratio(boosters.tauxPG));
    if (boosters.flacon > 0) {
        fiche.flaconsBoosters = ((mlBoosters / boosters.flacon).arrondie(2) * 100).tronquee();
        nomBoosters += QStringLiteral(" (%1)").arg(StockBoosters::texteFlacons(fiche.flaconsBoosters));
    }
    fiche.ingredients << ligne(RoleIngredient::Boosters, nomBoosters, mlBoosters,
                               poids(mlBoosters, boosters.tauxPG, 100 - boosters.tauxPG), melange);
    baseSansNicotine(entrees, mlBase - mlBoosters, tauxPGSansNicotine, fiche);
}

// Brings the `champ` of every row to hundredths so that they add up to
// their exact sum brought to hundredths, and returns that sum: each row is
// rounded down, and the hundredths still missing go to the rows that lost
// the most (the first of equals), one each. No row moves by a hundredth or
// more, and the total of a 10 ml bottle reads 10,00 where rounding each row
// on its own could give 10,01. The figures are never negative.
Fraction arrondirEnSomme(QVector<LignePreparation>& lignes, Fraction LignePreparation::*champ)
{
    Fraction somme;
    QVector<qint64> centiemes;
    QVector<Fraction> restes;
    for (const LignePreparation& l : lignes) {
        const Fraction valeur = l.*champ * 100;
        somme = somme + l.*champ;
        centiemes << valeur.tronquee();
        restes << valeur - Fraction(valeur.tronquee());
    }
    qint64 manquants = (somme * 100).arrondie(0).tronquee();
    for (qint64 c : centiemes)
        manquants -= c;
    QVector<int> ordre(lignes.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(), [&restes](int a, int b) { return restes[a] > restes[b]; });
    for (int i = 0; i < ordre.size() && manquants > 0; ++i, --manquants)
        ++centiemes[ordre[i]];
    for (int i = 0; i < lignes.size(); ++i)
        lignes[i].*champ = Fraction(centiemes[i], 100);
    return somme.arrondie(2);
}

} // namespace

FichePreparation calculerPreparation(const EntreesPreparation& entrees)
{
    const EntreesMelange& melange = entrees.melange;
    FichePreparation fiche;
    fiche.titre = (entrees.nomArome.trimmed().isEmpty() ? QStringLiteral("Arôme sans nom") : entrees.nomArome)
                  + QStringLiteral(", ") + QString::number(melange.quantite) + QStringLiteral(" ml");
    if (!entrees.aromeChoisi) {
        fiche.empechement = QStringLiteral("Aucun arôme à préparer : choisissez ou ajoutez un arôme.");
        return fiche;
    }
    const Fraction mlArome = calculMlArome(melange);
    const Fraction mlBase = calculMlBase(melange);
    const Fraction mlAlcool = calculMlAlcool(melange);
    if (!mlArome.definie() || !mlBase.definie() || !mlAlcool.definie()) {
        fiche.empechement = QStringLiteral("Les pourcentages de l'arôme et de l'additif ne sont pas des nombres "
                                           "utilisables : la fiche ne peut pas être faite.");
        return fiche;
    }
    if (mlBase < 0) {
        fiche.empechement = QStringLiteral("L'arôme dépasse 100 % du flacon : il ne reste pas de place pour la base.");
        return fiche;
    }
    if (melange.tauxPGBase < 0 || melange.tauxVGBase < 0 || melange.tauxPGBase + melange.tauxVGBase != 100) {
        fiche.empechement = QStringLiteral("Les parts de PG et de VG de la base (%1/%2) ne font pas 100 % : "
                                           "la fiche ne peut pas la peser.")
                                .arg(melange.tauxPGBase)
                                .arg(melange.tauxVGBase);
        return fiche;
    }

    fiche.ingredients << ligne(RoleIngredient::Arome, intitule(QStringLiteral("Arôme"), entrees.nomArome), mlArome,
                               poids(mlArome, 100, 0), melange);
    if (entrees.additifActif)
        fiche.ingredients << ligne(RoleIngredient::Additif, intitule(QStringLiteral("Additif"), entrees.nomAlcool), mlAlcool,
                                   poids(mlAlcool, 100, 0), melange);

    if (entrees.boosters.actifs && nicotineBase(melange) > 0) {
        baseParBoosters(entrees, mlBase, fiche);
        if (!fiche.possible()) {
            fiche.ingredients.clear();
            return fiche;
        }
    } else if (entrees.boosters.actifs && entrees.boosters.pgVgSepares) {
        // A base without nicotine is itself a nicotine-free base.
        baseSansNicotine(entrees, mlBase, melange.tauxPGBase, fiche);
        fiche.remarque = QStringLiteral("La base est sans nicotine : pas besoin de boosters.");
    } else {
        const QString details = QStringLiteral(" (%1, %2 mg/ml)")
                                    .arg(ratio(melange.tauxPGBase), texteNicotineBase(nicotineBase(melange)));
        fiche.ingredients << ligne(RoleIngredient::Base, intitule(QStringLiteral("Base"), entrees.nomBase) + details, mlBase,
                                   poids(mlBase, melange.tauxPGBase, melange.tauxVGBase), melange);
        if (entrees.boosters.actifs)
            fiche.remarque = QStringLiteral("La base est sans nicotine : pas besoin de boosters.");
    }

    fiche.resume = (entrees.additifActif ? QStringLiteral("Liquide obtenu hors additif : ")
                                         : QStringLiteral("Liquide obtenu : "))
                   + texteRatio(melange) + QStringLiteral(", ") + texteNicotine(melange);
    fiche.total.ingredient = QStringLiteral("Total");
    fiche.total.ml = arrondirEnSomme(fiche.ingredients, &LignePreparation::ml);
    fiche.total.grammes = arrondirEnSomme(fiche.ingredients, &LignePreparation::grammes);
    return fiche;
}

QString texteVolume(const Fraction& ml)
{
    return avecVirgule(ml, 2);
}

QString texteGrammes(const Fraction& grammes)
{
    return avecVirgule(grammes, 2);
}

QString texteGouttes(const Fraction& gouttes)
{
    return avecVirgule(gouttes, 0);
}

QString texteFichePreparation(const FichePreparation& fiche)
{
    QStringList lignes{QStringLiteral("Fiche de préparation : ") + fiche.titre};
    if (!fiche.possible()) {
        lignes << fiche.empechement;
        return lignes.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    auto enTexte = [](const LignePreparation& l) {
        QString texte = l.ingredient + QStringLiteral(" — ") + texteVolume(l.ml) + QStringLiteral(" ml, ")
                        + texteGrammes(l.grammes) + QStringLiteral(" g");
        if (l.avecGouttes)
            texte += QStringLiteral(", ") + texteGouttes(l.gouttes) + QLatin1Char(' ')
                     + pluriel(l.gouttes.arrondie(0), QStringLiteral("goutte"));
        return texte;
    };
    for (const LignePreparation& ingredient : fiche.ingredients)
        lignes << enTexte(ingredient);
    lignes << enTexte(fiche.total) << fiche.resume;
    if (!fiche.remarque.isEmpty())
        lignes << fiche.remarque;
    return lignes.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
