/*
 * Converts the settings of a sheet to key and text pairs for a settings file, and back. Reading
 * starts from the defaults and replaces them value by value, so a partial file still gives
 * complete settings. Lengths pass through longueur, which bounds and rounds them. An earlier
 * version's keys only supply the fallback for the present ones, which win when a file holds both.
 * Writing gives a value to each present key and hands the earlier keys to FichierReglages::ecrire
 * as a separate list.
 */
#include "planche/ReglagesPlanche.h"

#include "app/FichierReglages.h"
#include "catalogue/NombreLu.h"
#include "planche/ModelesPlanche.h"

#include <QMap>

#include <cmath>

namespace {

// These names are the file format itself: once one is changed, the value saved under the old name
// is no longer found and the default takes its place.
const QString cleModele = QStringLiteral("modele");
const QString cleNombre = QStringLiteral("nombre");
const QString cleLargeur = QStringLiteral("largeur");
const QString cleHauteur = QStringLiteral("hauteur");
const QString cleColonnes = QStringLiteral("colonnes");
const QString cleLignes = QStringLiteral("lignes");
const QString cleMargeGauche = QStringLiteral("marge_gauche");
const QString cleMargeHaut = QStringLiteral("marge_haut");
const QString clePasHorizontal = QStringLiteral("pas_horizontal");
const QString clePasVertical = QStringLiteral("pas_vertical");
const QString cleDepart = QStringLiteral("depart");
const QString cleDecalageX = QStringLiteral("decalage_x");
const QString cleDecalageY = QStringLiteral("decalage_y");
const QString cleTraits = QStringLiteral("traits");
const QString clePiedDate = QStringLiteral("pied_date");
const QString clePiedLot = QStringLiteral("pied_lot");
const QString clePiedPrete = QStringLiteral("pied_prete");
const QString clePiedAvertissement = QStringLiteral("pied_avertissement");

// An earlier version's keys: the same margin on both sides, and the gap
// between two labels rather than the pitch.
const QString cleMargeHautBas = QStringLiteral("marge_haut_bas");
const QString cleMargeCotes = QStringLiteral("marge_cotes");
const QString cleEcartColonnes = QStringLiteral("ecart_colonnes");
const QString cleEcartLignes = QStringLiteral("ecart_lignes");

// The value of `cle`, brought into [minimum, maximum] and to `decimales`;
// `defaut` when it is missing or not a number.
qreal longueur(const QMap<QString, QString>& valeurs, const QString& cle, qreal defaut, qreal minimum,
               qreal maximum, int decimales = decimalesPlanche)
{
    bool nombre = false;
    const double valeur = NombreLu::avecPoint(valeurs.value(cle)).toDouble(&nombre);
    if (!nombre || !std::isfinite(valeur))
        return defaut;
    const qreal echelle = std::pow(10.0, decimales);
    // Bounded first, then rounded: with 2 decimals, 18.806 becomes 1880.6, then 1881, then 18.81.
    // The result stays in the range as long as the bounds themselves have no more than `decimales`
    // decimals.
    return std::round(qBound(minimum, valeur, maximum) * echelle) / echelle;
}

QString texte(qreal valeur)
{
    // QString::number ignores the locale, so the decimal sign is a "." everywhere, and the 'g'
    // format drops trailing zeros (10, not 10.00). Six digits hold two decimals exactly up to
    // 9999.99.
    return QString::number(valeur, 'g', 6);
}

// The overload is chosen by the argument's type. An int would be ambiguous between qreal and bool,
// which is why counts are written with QString::number instead.
QString texte(bool valeur)
{
    return valeur ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Offsets are compared in whole tenths, the precision they are kept to in the file, so
// floating-point noise does not make two settings differ: 1.5 and 1.52 both give 15 and count as
// equal.
bool ReglagesPlanche::operator==(const ReglagesPlanche& autre) const
{
    return modele == autre.modele && personnalisee == autre.personnalisee && nombre == autre.nombre
           && depart == autre.depart && qRound(decalageX * 10) == qRound(autre.decalageX * 10)
           && qRound(decalageY * 10) == qRound(autre.decalageY * 10) && traits == autre.traits
           && pied == autre.pied;
}

ReglagesPlanche reglagesPlancheParDefaut()
{
    ReglagesPlanche reglages;
    reglages.modele = ModelesPlanche::nomParDefaut();
    const ModelesPlanche::Catalogue origine = ModelesPlanche::dOrigine();
    const int indice = origine.indice(reglages.modele);
    // If the default name is not in the built-in catalogue, the sheet measured by hand stands in,
    // so the count below still has a geometry to work from.
    const GeometriePlanche geometrie = indice >= 0 ? origine.modeles.at(indice).geometrie : reglages.personnalisee;
    // One full A4 page of copies, kept within the permitted range: a geometry on which nothing
    // fits still gives 1.
    reglages.nombre = qBound(nombrePlancheMinimum, etiquettesParPage(geometrie, QSizeF(210, 297)), nombrePlancheMaximum);
    return reglages;
}

QString cheminReglagesPlanche()
{
    return FichierReglages::chemin(QStringLiteral("planche.ini"));
}

ReglagesPlanche lireReglagesPlanche(const QString& chemin)
{
    using namespace ModelesPlanche;
    const QMap<QString, QString> valeurs = FichierReglages::lire(chemin);
    ReglagesPlanche reglages = reglagesPlancheParDefaut();

    // A reference into the result, which still holds the defaults: each figure serves as the
    // fallback for its own key until it is overwritten, so the order of the statements below
    // matters.
    GeometriePlanche& geometrie = reglages.personnalisee;
    const qreal largeur = longueur(valeurs, cleLargeur, geometrie.etiquette.width(), coteMinimale, coteMaximale);
    const qreal hauteur = longueur(valeurs, cleHauteur, geometrie.etiquette.height(), coteMinimale, coteMaximale);
    // The default gaps must be taken before the label's size is replaced, since they are the
    // default pitch less the default label: 54.4 - 52.4 = 2 mm across.
    const qreal ecartColonnes = geometrie.pasHorizontal - geometrie.etiquette.width();
    const qreal ecartLignes = geometrie.pasVertical - geometrie.etiquette.height();
    geometrie.etiquette = QSizeF(largeur, hauteur);
    geometrie.colonnes = FichierReglages::entier(valeurs, cleColonnes, geometrie.colonnes, 0, nombreMaximal);
    geometrie.lignes = FichierReglages::entier(valeurs, cleLignes, geometrie.lignes, 0, nombreMaximal);
    // The inner call reads the earlier key and its result is the outer call's fallback:
    // marge_gauche if it is a number, else marge_cotes, else the default. The top margin goes the
    // same way.
    geometrie.margeGauche = longueur(valeurs, cleMargeGauche,
                                     longueur(valeurs, cleMargeCotes, geometrie.margeGauche, 0, margeMaximale), 0,
                                     margeMaximale);
    geometrie.margeHaut = longueur(valeurs, cleMargeHaut,
                                   longueur(valeurs, cleMargeHautBas, geometrie.margeHaut, 0, margeMaximale), 0,
                                   margeMaximale);
    // The pitch of an earlier file: its label and its gap, with the gap's
    // own range (0 to 50 mm) then.
    const qreal pasHorizontal = largeur + longueur(valeurs, cleEcartColonnes, ecartColonnes, 0, pasMaximal - coteMaximale);
    const qreal pasVertical = hauteur + longueur(valeurs, cleEcartLignes, ecartLignes, 0, pasMaximal - coteMaximale);
    // A pitch in the file wins over the one worked out from the gap, and is held to its range
    // only, not compared with the label's size. With largeur=40 and neither pitch nor gap in the
    // file, the pitch is 40 + 2 = 42, so the default spacing follows the label.
    geometrie.pasHorizontal = longueur(valeurs, clePasHorizontal, pasHorizontal, coteMinimale, pasMaximal);
    geometrie.pasVertical = longueur(valeurs, clePasVertical, pasVertical, coteMinimale, pasMaximal);

    // A file with a sheet but no name for it is an earlier version's: its
    // sheet is the one measured by hand.
    if (valeurs.contains(cleModele))
        reglages.modele = valeurs.value(cleModele);
    else if (valeurs.contains(cleLargeur) || valeurs.contains(cleHauteur) || valeurs.contains(cleMargeCotes)
             || valeurs.contains(cleMargeHautBas) || valeurs.contains(cleEcartColonnes)
             || valeurs.contains(cleEcartLignes))
        reglages.modele.clear();

    // The fallback is a full page of the default sheet, whatever sheet the file names.
    reglages.nombre = FichierReglages::entier(valeurs, cleNombre, reglages.nombre, nombrePlancheMinimum, nombrePlancheMaximum);
    reglages.depart = FichierReglages::entier(valeurs, cleDepart, reglages.depart, 1, departMaximum);
    // Offsets may be negative and are rounded to the tenth: -1.54 gives -1.5, and 12 is brought
    // back to 10.
    reglages.decalageX = longueur(valeurs, cleDecalageX, reglages.decalageX, -decalageMaximum, decalageMaximum, decimalesDecalage);
    reglages.decalageY = longueur(valeurs, cleDecalageY, reglages.decalageY, -decalageMaximum, decalageMaximum, decimalesDecalage);
    reglages.traits = FichierReglages::booleen(valeurs, cleTraits, reglages.traits);
    reglages.pied.dateMelange = FichierReglages::booleen(valeurs, clePiedDate, reglages.pied.dateMelange);
    reglages.pied.lot = FichierReglages::booleen(valeurs, clePiedLot, reglages.pied.lot);
    reglages.pied.prete = FichierReglages::booleen(valeurs, clePiedPrete, reglages.pied.prete);
    reglages.pied.avertissement = FichierReglages::booleen(valeurs, clePiedAvertissement, reglages.pied.avertissement);
    return reglages;
}

bool ecrireReglagesPlanche(const QString& chemin, const ReglagesPlanche& reglages)
{
    // The figures measured by hand are written even when `modele` names another sheet, so they are
    // still there when the user returns to them.
    const GeometriePlanche& geometrie = reglages.personnalisee;
    QMap<QString, QString> valeurs;
    // An empty name reads back as the sheet measured by hand even if its key is absent, because
    // largeur is written beside it.
    valeurs.insert(cleModele, reglages.modele);
    valeurs.insert(cleNombre, QString::number(reglages.nombre));
    valeurs.insert(cleLargeur, texte(geometrie.etiquette.width()));
    valeurs.insert(cleHauteur, texte(geometrie.etiquette.height()));
    valeurs.insert(cleColonnes, QString::number(geometrie.colonnes));
    valeurs.insert(cleLignes, QString::number(geometrie.lignes));
    valeurs.insert(cleMargeGauche, texte(geometrie.margeGauche));
    valeurs.insert(cleMargeHaut, texte(geometrie.margeHaut));
    valeurs.insert(clePasHorizontal, texte(geometrie.pasHorizontal));
    valeurs.insert(clePasVertical, texte(geometrie.pasVertical));
    valeurs.insert(cleDepart, QString::number(reglages.depart));
    valeurs.insert(cleDecalageX, texte(reglages.decalageX));
    valeurs.insert(cleDecalageY, texte(reglages.decalageY));
    valeurs.insert(cleTraits, texte(reglages.traits));
    valeurs.insert(clePiedDate, texte(reglages.pied.dateMelange));
    valeurs.insert(clePiedLot, texte(reglages.pied.lot));
    valeurs.insert(clePiedPrete, texte(reglages.pied.prete));
    valeurs.insert(clePiedAvertissement, texte(reglages.pied.avertissement));
    // An earlier version's keys are the program's own: the settings written
    // now take their place.
    return FichierReglages::ecrire(chemin, valeurs, QStringLiteral("Planche d'étiquettes de Brumelle"),
                                   {cleMargeCotes, cleMargeHautBas, cleEcartColonnes, cleEcartLignes});
}
