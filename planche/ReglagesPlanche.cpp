#include "planche/ReglagesPlanche.h"

#include "app/FichierReglages.h"

#include <QMap>
#include <QtMath>

#include <cmath>

namespace {

const QString cleNombre = QStringLiteral("nombre");
const QString cleLargeur = QStringLiteral("largeur");
const QString cleHauteur = QStringLiteral("hauteur");
const QString cleMargeHautBas = QStringLiteral("marge_haut_bas");
const QString cleMargeCotes = QStringLiteral("marge_cotes");
const QString cleEcartColonnes = QStringLiteral("ecart_colonnes");
const QString cleEcartLignes = QStringLiteral("ecart_lignes");
const QString cleTraits = QStringLiteral("traits");

// The value of `cle`, brought into [minimum, maximum] and to the dialog's
// decimals; `defaut` when it is missing or not a number.
qreal longueur(const QMap<QString, QString>& valeurs, const QString& cle, qreal defaut, qreal minimum,
               qreal maximum)
{
    bool nombre = false;
    const double valeur = valeurs.value(cle).toDouble(&nombre);
    if (!nombre || !std::isfinite(valeur))
        return defaut;
    const qreal echelle = std::pow(10.0, decimalesPlanche);
    return qRound(qBound(minimum, valeur, maximum) * echelle) / echelle;
}

QString texte(qreal valeur)
{
    return QString::number(valeur, 'g', 6);
}

} // namespace

bool ReglagesPlanche::operator==(const ReglagesPlanche& autre) const
{
    return nombre == autre.nombre && qFuzzyCompare(largeur, autre.largeur) && qFuzzyCompare(hauteur, autre.hauteur)
           && qFuzzyCompare(1 + margeHautBas, 1 + autre.margeHautBas)
           && qFuzzyCompare(1 + margeCotes, 1 + autre.margeCotes)
           && qFuzzyCompare(1 + ecartColonnes, 1 + autre.ecartColonnes)
           && qFuzzyCompare(1 + ecartLignes, 1 + autre.ecartLignes) && traits == autre.traits;
}

ReglagesPlanche reglagesPlancheParDefaut()
{
    ReglagesPlanche reglages;
    reglages.nombre = qBound(nombrePlancheMinimum, etiquettesParPage(mesuresPlanche(reglages, QSizeF(210, 297))),
                             nombrePlancheMaximum);
    return reglages;
}

MesuresPlanche mesuresPlanche(const ReglagesPlanche& reglages, const QSizeF& page)
{
    MesuresPlanche mesures;
    mesures.page = page;
    mesures.etiquette = QSizeF(reglages.largeur, reglages.hauteur);
    mesures.margeHautBas = reglages.margeHautBas;
    mesures.margeCotes = reglages.margeCotes;
    mesures.ecartColonnes = reglages.ecartColonnes;
    mesures.ecartLignes = reglages.ecartLignes;
    return mesures;
}

QString cheminReglagesPlanche()
{
    return FichierReglages::chemin(QStringLiteral("planche.ini"));
}

ReglagesPlanche lireReglagesPlanche(const QString& chemin)
{
    const QMap<QString, QString> valeurs = FichierReglages::lire(chemin);
    ReglagesPlanche reglages = reglagesPlancheParDefaut();

    bool nombre = false;
    const qlonglong combien = valeurs.value(cleNombre).toLongLong(&nombre);
    if (nombre)
        reglages.nombre = int(qBound<qlonglong>(nombrePlancheMinimum, combien, nombrePlancheMaximum));
    reglages.largeur = longueur(valeurs, cleLargeur, reglages.largeur, cotePlancheMinimum, cotePlancheMaximum);
    reglages.hauteur = longueur(valeurs, cleHauteur, reglages.hauteur, cotePlancheMinimum, cotePlancheMaximum);
    reglages.margeHautBas = longueur(valeurs, cleMargeHautBas, reglages.margeHautBas, 0, margePlancheMaximum);
    reglages.margeCotes = longueur(valeurs, cleMargeCotes, reglages.margeCotes, 0, margePlancheMaximum);
    reglages.ecartColonnes = longueur(valeurs, cleEcartColonnes, reglages.ecartColonnes, 0, ecartPlancheMaximum);
    reglages.ecartLignes = longueur(valeurs, cleEcartLignes, reglages.ecartLignes, 0, ecartPlancheMaximum);
    const QString traits = valeurs.value(cleTraits);
    if (traits == QLatin1String("0") || traits == QLatin1String("1"))
        reglages.traits = traits == QLatin1String("1");
    return reglages;
}

bool ecrireReglagesPlanche(const QString& chemin, const ReglagesPlanche& reglages)
{
    QMap<QString, QString> valeurs;
    valeurs.insert(cleNombre, QString::number(reglages.nombre));
    valeurs.insert(cleLargeur, texte(reglages.largeur));
    valeurs.insert(cleHauteur, texte(reglages.hauteur));
    valeurs.insert(cleMargeHautBas, texte(reglages.margeHautBas));
    valeurs.insert(cleMargeCotes, texte(reglages.margeCotes));
    valeurs.insert(cleEcartColonnes, texte(reglages.ecartColonnes));
    valeurs.insert(cleEcartLignes, texte(reglages.ecartLignes));
    valeurs.insert(cleTraits, reglages.traits ? QStringLiteral("1") : QStringLiteral("0"));
    return FichierReglages::ecrire(chemin, valeurs, QStringLiteral("Planche d'étiquettes de Brumelle"));
}
