#include "journal/Carnet.h"

#include "app/Emplacements.h"
#include "catalogue/EcritureFichier.h"
#include "catalogue/LectureCatalogue.h"
#include "catalogue/LectureFichier.h"
#include "catalogue/StockMl.h"

#include <QStringList>

namespace {

enum CleCarnet {
    CleDate,
    CleLot,
    CleArome,
    CleMarque,
    CleNumero,
    CleBase,
    CleAdditif,
    CleQuantite,
    ClePourcentageArome,
    ClePourcentageAdditif,
    ClePgVg,
    CleNicotine,
    CleIngredient,
    CleBoosters,
    CleNote,
    ClePrete
};

const QStringList& clesCarnet()
{
    static const QStringList liste = {
        QStringLiteral("[DATE]"), QStringLiteral("[LOT]"),
        QStringLiteral("[AROME]"), QStringLiteral("[MARQUE]"),
        QStringLiteral("[NUMERO]"), QStringLiteral("[BASE]"),
        QStringLiteral("[ADDITIF]"), QStringLiteral("[QUANTITE]"),
        QStringLiteral("[POURCENTAGEAROME]"), QStringLiteral("[POURCENTAGEADDITIF]"),
        QStringLiteral("[PGVG]"), QStringLiteral("[NICOTINE]"),
        QStringLiteral("[INGREDIENT]"), QStringLiteral("[BOOSTERS]"),
        QStringLiteral("[NOTE]"), QStringLiteral("[PRETE]")};
    return liste;
}

const QString formatDateCarnet = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QString formatJourCarnet = QStringLiteral("yyyy-MM-dd");

// A value takes exactly one line.
QString valeurSurUneLigne(QString texte)
{
    texte.replace(QLatin1Char('\r'), QLatin1Char(' '));
    texte.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texte;
}

QString virguleDecimale(QString texte)
{
    return texte.replace(QLatin1Char('.'), QLatin1Char(','));
}

// A CSV field, quoted when it must be.
QString champCsv(const QString& texte)
{
    if (!texte.contains(QLatin1Char(';')) && !texte.contains(QLatin1Char('"')) && !texte.contains(QLatin1Char('\n'))
        && !texte.contains(QLatin1Char('\r')))
        return texte;
    QString echappe = texte;
    echappe.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + echappe + QLatin1Char('"');
}

} // namespace

bool EntreeCarnet::operator==(const EntreeCarnet& autre) const
{
    if (ingredients.size() != autre.ingredients.size())
        return false;
    for (int i = 0; i < ingredients.size(); ++i)
        if (ingredients[i].nom != autre.ingredients[i].nom || ingredients[i].centiemes != autre.ingredients[i].centiemes)
            return false;
    return date == autre.date && lot == autre.lot && nomArome == autre.nomArome && marqueArome == autre.marqueArome
           && numeroArome == autre.numeroArome && nomBase == autre.nomBase && nomAlcool == autre.nomAlcool
           && quantite == autre.quantite && pourcentageArome == autre.pourcentageArome
           && pourcentageAlcool == autre.pourcentageAlcool && ratio == autre.ratio && nicotine == autre.nicotine
           && boosters == autre.boosters && note == autre.note && pretLe == autre.pretLe;
}

namespace Carnet {

QString chemin()
{
    return Emplacements::dossierDonnees() + QStringLiteral("/carnet.txt");
}

QString numeroLot(const QVector<EntreeCarnet>& entrees, const QDate& jour)
{
    const QString prefixe = jour.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-');
    int dernier = 0;
    for (const EntreeCarnet& entree : entrees) {
        if (!entree.lot.startsWith(prefixe))
            continue;
        bool ok = false;
        const int sequence = entree.lot.mid(prefixe.size()).toInt(&ok);
        if (ok && sequence > dernier)
            dernier = sequence;
    }
    return prefixe + QString::number(dernier + 1);
}

QDate datePrete(const QDate& jour, int maturation)
{
    return maturation > 0 ? jour.addDays(maturation) : jour;
}

QString textePret(const QDate& pretLe, const QDate& aujourdhui)
{
    if (!pretLe.isValid() || pretLe <= aujourdhui)
        return QStringLiteral("prête");
    return QStringLiteral("prête le ") + pretLe.toString(QStringLiteral("dd/MM/yyyy"));
}

QString texte(const QVector<EntreeCarnet>& entrees)
{
    QString resultat;
    for (const EntreeCarnet& e : entrees) {
        resultat += QStringLiteral("[DATE]=") + e.date.toString(formatDateCarnet);
        resultat += QStringLiteral("\n[LOT]=") + valeurSurUneLigne(e.lot);
        resultat += QStringLiteral("\n[AROME]=") + valeurSurUneLigne(e.nomArome);
        resultat += QStringLiteral("\n[MARQUE]=") + valeurSurUneLigne(e.marqueArome);
        resultat += QStringLiteral("\n[NUMERO]=") + QString::number(e.numeroArome);
        resultat += QStringLiteral("\n[BASE]=") + valeurSurUneLigne(e.nomBase);
        if (!e.nomAlcool.isEmpty())
            resultat += QStringLiteral("\n[ADDITIF]=") + valeurSurUneLigne(e.nomAlcool);
        resultat += QStringLiteral("\n[QUANTITE]=") + QString::number(e.quantite);
        resultat += QStringLiteral("\n[POURCENTAGEAROME]=") + valeurSurUneLigne(e.pourcentageArome);
        if (!e.nomAlcool.isEmpty())
            resultat += QStringLiteral("\n[POURCENTAGEADDITIF]=") + valeurSurUneLigne(e.pourcentageAlcool);
        resultat += QStringLiteral("\n[PGVG]=") + valeurSurUneLigne(e.ratio);
        resultat += QStringLiteral("\n[NICOTINE]=") + valeurSurUneLigne(e.nicotine);
        for (const IngredientNote& ingredient : e.ingredients)
            resultat += QStringLiteral("\n[INGREDIENT]=") + StockMl::texteFichier(ingredient.centiemes)
                        + QLatin1Char('|') + valeurSurUneLigne(ingredient.nom);
        if (!e.boosters.isEmpty())
            resultat += QStringLiteral("\n[BOOSTERS]=") + valeurSurUneLigne(e.boosters);
        resultat += QStringLiteral("\n[NOTE]=") + valeurSurUneLigne(e.note);
        resultat += QStringLiteral("\n[PRETE]=") + e.pretLe.toString(formatJourCarnet);
        resultat += QStringLiteral("\n\n");
    }
    return resultat;
}

EtatChargement lireOctets(const QByteArray& octets, QVector<EntreeCarnet>& entrees)
{
    EntreeCarnet courante;
    const auto surCle = [&](int cle, const QString& valeur) {
        switch (cle) {
        case CleDate: courante.date = QDateTime::fromString(valeur.trimmed(), formatDateCarnet); break;
        case CleLot: courante.lot = valeur; break;
        case CleArome: courante.nomArome = valeur; break;
        case CleMarque: courante.marqueArome = valeur; break;
        case CleNumero: courante.numeroArome = valeur.toInt(); break;
        case CleBase: courante.nomBase = valeur; break;
        case CleAdditif: courante.nomAlcool = valeur; break;
        case CleQuantite: courante.quantite = valeur.toInt(); break;
        case ClePourcentageArome: courante.pourcentageArome = valeur; break;
        case ClePourcentageAdditif: courante.pourcentageAlcool = valeur; break;
        case ClePgVg: courante.ratio = valeur; break;
        case CleNicotine: courante.nicotine = valeur; break;
        case CleIngredient: {
            const int barre = valeur.indexOf(QLatin1Char('|'));
            IngredientNote ingredient;
            ingredient.centiemes = StockMl::lire(barre < 0 ? QString() : valeur.left(barre));
            if (ingredient.centiemes < 0)
                ingredient.centiemes = 0;
            ingredient.nom = valeur.mid(barre + 1);
            courante.ingredients << ingredient;
            break;
        }
        case CleBoosters: courante.boosters = valeur; break;
        case CleNote: courante.note = valeur; break;
        case ClePrete: courante.pretLe = QDate::fromString(valeur.trimmed(), formatJourCarnet); break;
        }
    };
    const auto surFin = [&]() {
        entrees << courante;
        courante = EntreeCarnet();
    };
    const LectureCatalogue::Bilan bilan = LectureCatalogue::lireEnregistrements(octets.constData(), octets.size(), clesCarnet(), surCle, surFin);
    return bilan.enregistrements == 0 && bilan.nonBlanc ? EtatChargement::Incompris : EtatChargement::Charge;
}

EtatChargement lire(const QString& chemin, QVector<EntreeCarnet>& entrees)
{
    entrees.clear();
    QByteArray contenu;
    switch (LectureFichier::lire(chemin, tailleMaximale, contenu)) {
    case LectureFichier::Resultat::Lu: break;
    case LectureFichier::Resultat::Absent: return EtatChargement::Absent;
    case LectureFichier::Resultat::PasUnFichier: return EtatChargement::PasUnFichier;
    case LectureFichier::Resultat::Illisible: return EtatChargement::Illisible;
    case LectureFichier::Resultat::TropGrand: return EtatChargement::TropGrand;
    }
    return lireOctets(contenu, entrees);
}

QByteArray octets(const QVector<EntreeCarnet>& entrees)
{
    return texte(entrees).toUtf8();
}

bool ecrire(const QString& chemin, const QVector<EntreeCarnet>& entrees)
{
    return EcritureFichier::remplacer(chemin, octets(entrees));
}

QString cleRecherche(const QString& texte)
{
    const QString decompose = texte.normalized(QString::NormalizationForm_D);
    QString cle;
    cle.reserve(decompose.size());
    for (const QChar c : decompose) {
        const QChar::Category categorie = c.category();
        if (categorie == QChar::Mark_NonSpacing || categorie == QChar::Mark_SpacingCombining
            || categorie == QChar::Mark_Enclosing)
            continue;
        cle += c.toCaseFolded();
    }
    // Letters that do not decompose.
    cle.replace(QChar(0x0153), QStringLiteral("oe")); // œ
    cle.replace(QChar(0x00E6), QStringLiteral("ae")); // æ
    cle.replace(QChar(0x00DF), QStringLiteral("ss")); // ß
    return cle;
}

QString cleEntree(const EntreeCarnet& e)
{
    return cleRecherche(e.nomArome + QLatin1Char('\n') + e.marqueArome + QLatin1Char('\n') + e.nomBase
                        + QLatin1Char('\n') + e.nomAlcool + QLatin1Char('\n') + e.note + QLatin1Char('\n') + e.lot);
}

QByteArray csv(const QVector<EntreeCarnet>& entrees)
{
    QStringList lignes;
    lignes << QStringLiteral("Date;Lot;Arôme;Marque;Numéro;Base;Additif;Quantité (ml);Arôme (%);Additif (%);"
                             "PG/VG;Nicotine (mg/ml);Ingrédients;Boosters;Note;Prête le");
    for (const EntreeCarnet& e : entrees) {
        QStringList ingredients;
        for (const IngredientNote& ingredient : e.ingredients)
            ingredients << ingredient.nom + QStringLiteral(" : ") + StockMl::texteAffiche(ingredient.centiemes)
                               + QStringLiteral(" ml");
        const QStringList champs = {e.date.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                                    e.lot,
                                    e.nomArome,
                                    e.marqueArome,
                                    QString::number(e.numeroArome),
                                    e.nomBase,
                                    e.nomAlcool,
                                    QString::number(e.quantite),
                                    virguleDecimale(e.pourcentageArome),
                                    virguleDecimale(e.pourcentageAlcool),
                                    e.ratio,
                                    virguleDecimale(e.nicotine),
                                    ingredients.join(QStringLiteral(", ")),
                                    e.boosters,
                                    e.note,
                                    e.pretLe.toString(QStringLiteral("dd/MM/yyyy"))};
        QStringList sortie;
        for (const QString& champ : champs)
            sortie << champCsv(champ);
        lignes << sortie.join(QLatin1Char(';'));
    }
    return QByteArray("\xEF\xBB\xBF") + lignes.join(QStringLiteral("\r\n")).toUtf8() + QByteArray("\r\n");
}

} // namespace Carnet
