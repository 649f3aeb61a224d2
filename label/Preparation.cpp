#include "label/Preparation.h"

#include "label/TextesEtiquette.h"

#include <QChar>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Two shares closer than this are the same share (percent).
constexpr double toleranceTaux = 1e-9;

// `valeur` with `decimales` decimals and a decimal comma, rounded as the
// label rounds its figures; never "-0,00".
QString avecVirgule(double valeur, int decimales)
{
    QString texte = QString::number(valeur, 'f', decimales);
    if (texte.startsWith(QLatin1Char('-'))
        && std::all_of(texte.cbegin() + 1, texte.cend(),
                       [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); }))
        texte.remove(0, 1);
    return texte.replace(QLatin1Char('.'), QLatin1Char(','));
}

// `valeur` to at most `decimales` decimals, without the zeros at the end:
// "1,5", "0,81", "2".
QString courte(double valeur, int decimales)
{
    QString texte = avecVirgule(valeur, decimales);
    if (texte.contains(QLatin1Char(','))) {
        while (texte.endsWith(QLatin1Char('0')))
            texte.chop(1);
        if (texte.endsWith(QLatin1Char(',')))
            texte.chop(1);
    }
    return texte;
}

// "50/50", "26,5/73,5": a PG share and the VG share that completes it.
QString ratio(double tauxPG)
{
    const double arrondi = std::round(tauxPG * 10) / 10;
    return courte(arrondi, 1) + QLatin1Char('/') + courte(100 - arrondi, 1);
}

QString pluriel(double nombre, const QString& mot)
{
    return nombre >= 2 ? mot + QLatin1Char('s') : mot;
}

// Weight of `ml` of a liquid of `tauxPG` % PG and `tauxVG` % VG, in grams.
double poids(double ml, double tauxPG, double tauxVG)
{
    return ml * (tauxPG * densitePG + tauxVG * densiteVG) / 100;
}

LignePreparation ligne(const QString& ingredient, double ml, double grammes, const EntreesMelange& melange)
{
    LignePreparation resultat;
    resultat.ingredient = ingredient;
    resultat.ml = ml;
    resultat.grammes = grammes;
    resultat.avecGouttes = volumeGoutteValide(melange.volumeGoutte);
    if (resultat.avecGouttes)
        resultat.gouttes = ml / static_cast<double>(melange.volumeGoutte);
    return resultat;
}

// "Arôme : Fraise des bois"; the kind alone when the name is empty.
QString intitule(const QString& genre, const QString& nom)
{
    return nom.trimmed().isEmpty() ? genre : genre + QStringLiteral(" : ") + nom;
}

// The base made of boosters and a nicotine-free base, or why it cannot be:
// fills `fiche` with their two rows, or with its sentence.
void baseParBoosters(const EntreesPreparation& entrees, double mlBase, FichePreparation& fiche)
{
    const EntreesMelange& melange = entrees.melange;
    const ReglagesBoosters& boosters = entrees.boosters;
    const int nicotine = melange.nicotineBase;
    if (nicotine > boosters.force) {
        fiche.empechement = QStringLiteral("La nicotine demandée (%1 mg/ml) dépasse la force des boosters (%2 mg/ml) : "
                                           "même des boosters seuls n'y suffisent pas.")
                                .arg(nicotine)
                                .arg(boosters.force);
        return;
    }

    // The share of boosters in the base, and the PG shares of the whole base
    // that they allow: from a nicotine-free base of 0 % PG to one of 100 %.
    const double partBoosters = double(nicotine) / boosters.force;
    const double tauxPGMinimum = partBoosters * boosters.tauxPG;
    const double tauxPGMaximum = tauxPGMinimum + (1 - partBoosters) * 100;
    const double tauxPG = melange.tauxPGBase;
    double tauxPGSansNicotine = tauxPG;
    if (partBoosters < 1)
        tauxPGSansNicotine = (tauxPG - partBoosters * boosters.tauxPG) / (1 - partBoosters);
    if (tauxPG < tauxPGMinimum - toleranceTaux || tauxPG > tauxPGMaximum + toleranceTaux) {
        // The nearest share that can be reached, with the nicotine-free
        // base that gives it.
        const bool tropBas = tauxPG < tauxPGMinimum;
        QString texte = QStringLiteral("Impossible avec ces boosters : pour une base %1 à %2 mg/ml, ")
                            .arg(ratio(tauxPG))
                            .arg(nicotine);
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
    tauxPGSansNicotine = qBound(0.0, tauxPGSansNicotine, 100.0);

    const double mlBoosters = mlBase * nicotine / boosters.force;
    QString nomBoosters = QStringLiteral("Boosters : %1 mg/ml, %2").arg(boosters.force).arg(ratio(boosters.tauxPG));
    if (boosters.flacon > 0) {
        const double flacons = mlBoosters / boosters.flacon;
        nomBoosters += QStringLiteral(" (%1 %2)").arg(courte(flacons, 2), pluriel(flacons, QStringLiteral("flacon")));
    }
    fiche.ingredients << ligne(nomBoosters, mlBoosters,
                               poids(mlBoosters, boosters.tauxPG, 100 - boosters.tauxPG), melange);

    const double mlSansNicotine = mlBase - mlBoosters;
    fiche.ingredients << ligne(QStringLiteral("Base sans nicotine : ") + ratio(tauxPGSansNicotine),
                               mlSansNicotine, poids(mlSansNicotine, tauxPGSansNicotine, 100 - tauxPGSansNicotine),
                               melange);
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
    const double mlArome = calculMlArome(melange);
    const double mlBase = calculMlBase(melange);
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

    fiche.ingredients << ligne(intitule(QStringLiteral("Arôme"), entrees.nomArome), mlArome,
                               poids(mlArome, 100, 0), melange);
    if (entrees.additifActif) {
        const double mlAlcool = calculMlAlcool(melange);
        fiche.ingredients << ligne(intitule(QStringLiteral("Additif"), entrees.nomAlcool), mlAlcool,
                                   poids(mlAlcool, 100, 0), melange);
    }

    if (entrees.boosters.actifs && melange.nicotineBase > 0) {
        baseParBoosters(entrees, mlBase, fiche);
        if (!fiche.possible()) {
            fiche.ingredients.clear();
            return fiche;
        }
    } else {
        const QString details = QStringLiteral(" (%1, %2 mg/ml)")
                                    .arg(ratio(melange.tauxPGBase))
                                    .arg(melange.nicotineBase);
        fiche.ingredients << ligne(intitule(QStringLiteral("Base"), entrees.nomBase) + details, mlBase,
                                   poids(mlBase, melange.tauxPGBase, melange.tauxVGBase), melange);
        if (entrees.boosters.actifs)
            fiche.remarque = QStringLiteral("La base est sans nicotine : pas besoin de boosters.");
    }

    fiche.resume = QStringLiteral("Liquide obtenu : ") + texteRatio(melange) + QStringLiteral(", ")
                   + texteNicotine(melange);
    fiche.total.ingredient = QStringLiteral("Total");
    for (const LignePreparation& ingredient : fiche.ingredients) {
        fiche.total.ml += ingredient.ml;
        fiche.total.grammes += ingredient.grammes;
    }
    return fiche;
}

QString texteVolume(double ml)
{
    return avecVirgule(ml, 2);
}

QString texteGrammes(double grammes)
{
    // Weights are sums of products of decimal figures: a weight that comes
    // out at a half (117.775) is rounded up, as it is by hand, although its
    // double may lie a hair under it.
    const double centiemes = grammes * 100;
    return avecVirgule(std::round(centiemes + std::copysign(std::abs(centiemes) * 1e-12, centiemes)) / 100, 2);
}

QString texteGouttes(double gouttes)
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
                     + pluriel(std::round(l.gouttes), QStringLiteral("goutte"));
        return texte;
    };
    for (const LignePreparation& ingredient : fiche.ingredients)
        lignes << enTexte(ingredient);
    lignes << enTexte(fiche.total) << fiche.resume;
    if (!fiche.remarque.isEmpty())
        lignes << fiche.remarque;
    return lignes.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
