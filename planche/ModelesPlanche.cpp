/*
 * Turns the text of a sheet file into checked label geometries, with a French remark for each
 * record refused. Loading gets the file's bytes, laying the file first when it is missing, and
 * hands them to the record reader, which gathers one record's values at a time and has them
 * checked when the record ends. The built-in sheets pass through the same parser as the user's.
 * When the file gives nothing usable, they take its place, with a remark that says why in front.
 */
#include "planche/ModelesPlanche.h"

#include "app/Emplacements.h"
#include "catalogue/EcritureFichier.h"
#include "catalogue/LectureCatalogue.h"
#include "catalogue/LectureFichier.h"
#include "catalogue/NombreLu.h"

#include <QFile>
#include <QLocale>

#include <cmath>
#include <optional>

namespace {

const QString fichierOrigine = QStringLiteral(":/planches.txt");

// The order must be that of cles(): a key's number is its place in that list and in
// Enregistrement::valeurs, which NombreCles sizes.
enum Cle { Nom,
           Largeur,
           Hauteur,
           Colonnes,
           Lignes,
           MargeGauche,
           MargeHaut,
           PasHorizontal,
           PasVertical,
           NombreCles };

const QStringList& cles()
{
    static const QStringList liste = {
        QStringLiteral("[NOM]"), QStringLiteral("[LARGEUR]"), QStringLiteral("[HAUTEUR]"),
        QStringLiteral("[COLONNES]"), QStringLiteral("[LIGNES]"), QStringLiteral("[MARGE GAUCHE]"),
        QStringLiteral("[MARGE HAUT]"), QStringLiteral("[PAS HORIZONTAL]"), QStringLiteral("[PAS VERTICAL]")};
    return liste;
}

// Six significant digits with no trailing zeros, in French style: 5 gives "5", 63.5 gives "63,5".
QString texteMm(qreal valeur)
{
    return QLocale(QLocale::French).toString(valeur, 'g', 6);
}

// A length of the file, to the hundredth; none when it is not a number in
// [minimum, maximum].
std::optional<qreal> longueur(const QString& texte, qreal minimum, qreal maximum)
{
    bool nombre = false;
    const double valeur = NombreLu::avecPoint(texte.trimmed()).toDouble(&nombre);
    if (!nombre || !std::isfinite(valeur))
        return std::nullopt;
    // Rounding comes before the range test, so with a minimum of 5, 4.996 becomes 5 and is
    // accepted, while 4.99 is refused.
    const qreal centiemes = std::round(valeur * 100) / 100;
    if (centiemes < minimum || centiemes > maximum)
        return std::nullopt;
    return centiemes;
}

// Decimals such as "3.0", empty text and numbers too large for an int all fail the conversion and
// give none, as does a value out of range.
std::optional<int> entier(const QString& texte, int minimum, int maximum)
{
    bool nombre = false;
    const int valeur = texte.trimmed().toInt(&nombre, 10);
    if (!nombre || valeur < minimum || valeur > maximum)
        return std::nullopt;
    return valeur;
}

// A sheet's name as a remark quotes it: a name of thousands of characters
// is cut, so that no remark is wider than a dialog.
QString nomCourt(const QString& nom)
{
    constexpr int longueurMaximale = 60;
    if (nom.size() <= longueurMaximale)
        return nom;
    // 59 characters and the ellipsis make 60.
    return nom.left(longueurMaximale - 1) + QChar(0x2026);
}

// One record as read: each key's last value.
struct Enregistrement
{
    QString valeurs[NombreCles];
};

// The sheet of `lu`, or the reason it is left out.
std::optional<ModelePlanche> modele(const Enregistrement& lu, const ModelesPlanche::Catalogue& deja,
                                    QString& raison)
{
    using namespace ModelesPlanche;
    // The name is settled first, because every later remark quotes it. The checks stop at the
    // first fault, so a refused record gets one remark only.
    ModelePlanche resultat;
    resultat.nom = lu.valeurs[Nom].trimmed();
    if (resultat.nom.isEmpty()) {
        raison = QStringLiteral("une planche sans nom est ignorée.");
        return std::nullopt;
    }
    const QString debut = QStringLiteral("« ") + nomCourt(resultat.nom) + QStringLiteral(" » est ignorée : ");
    if (resultat.nom == nomPersonnalisee()) {
        raison = debut + QStringLiteral("ce nom est celui des réglages saisis à la main.");
        return std::nullopt;
    }
    // `deja` holds only the sheets accepted so far: a name borne by a refused record stays free
    // for a later one.
    if (deja.indice(resultat.nom) >= 0) {
        raison = debut + QStringLiteral("une planche plus haut porte déjà ce nom.");
        return std::nullopt;
    }

    // A figure to read: its key, its range and where its value goes. The pointers aim at locals of
    // this function, so the table must not outlive the call.
    struct Mesure
    {
        Cle cle;
        qreal minimum;
        qreal maximum;
        qreal* valeur;
    };
    qreal largeur = 0;
    qreal hauteur = 0;
    GeometriePlanche& geometrie = resultat.geometrie;
    const Mesure mesures[] = {
        {Largeur, coteMinimale, coteMaximale, &largeur},
        {Hauteur, coteMinimale, coteMaximale, &hauteur},
        {MargeGauche, 0, margeMaximale, &geometrie.margeGauche},
        {MargeHaut, 0, margeMaximale, &geometrie.margeHaut},
        {PasHorizontal, coteMinimale, pasMaximal, &geometrie.pasHorizontal},
        {PasVertical, coteMinimale, pasMaximal, &geometrie.pasVertical},
    };
    // A key missing from the record left an empty string, which is no number, so it is refused
    // here with the same remark as a bad value.
    for (const Mesure& mesure : mesures) {
        const std::optional<qreal> lue = longueur(lu.valeurs[mesure.cle], mesure.minimum, mesure.maximum);
        if (!lue) {
            raison = debut + cles().at(mesure.cle)
                     + QStringLiteral(" doit être une longueur de %1 à %2 mm.")
                           .arg(texteMm(mesure.minimum), texteMm(mesure.maximum));
            return std::nullopt;
        }
        *mesure.valeur = *lue;
    }
    // Width and height went through locals and are joined only now that both have passed.
    geometrie.etiquette = QSizeF(largeur, hauteur);
    for (const Cle cle : {Colonnes, Lignes}) {
        const std::optional<int> lue = entier(lu.valeurs[cle], 1, nombreMaximal);
        if (!lue) {
            raison = debut + cles().at(cle)
                     + QStringLiteral(" doit être un nombre entier de 1 à %1.").arg(nombreMaximal);
            return std::nullopt;
        }
        (cle == Colonnes ? geometrie.colonnes : geometrie.lignes) = *lue;
    }
    return resultat;
}

// Empty when the resource cannot be opened; the callers then go on with no bytes rather than fail.
QByteArray octetsDOrigine()
{
    QFile fichier(fichierOrigine);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// The remark goes in front of those the built-in sheets may have raised themselves.
ModelesPlanche::Catalogue dOrigineAvec(const QString& remarque)
{
    ModelesPlanche::Catalogue catalogue = ModelesPlanche::dOrigine();
    catalogue.remarques.prepend(remarque);
    return catalogue;
}

} // namespace

namespace ModelesPlanche {

QString nomPersonnalisee()
{
    return QStringLiteral("Personnalisée");
}

QString nomParDefaut()
{
    return QStringLiteral("Avery L7160");
}

QString chemin()
{
    // No separator is added here: the folder must come with its own at the end.
    return Emplacements::dossierCatalogues() + QStringLiteral("planches.txt");
}

int Catalogue::indice(const QString& nom) const
{
    // The comparison is exact, case included, and the first match wins.
    for (int i = 0; i < modeles.size(); ++i)
        if (modeles.at(i).nom == nom)
            return i;
    return -1;
}

Catalogue lireOctets(const QByteArray& octets)
{
    Catalogue catalogue;
    Enregistrement lu;
    // A key repeated within a record overwrites its earlier value.
    const auto surCle = [&lu](int cle, const QString& valeur) { lu.valeurs[cle] = valeur; };
    const auto surFin = [&]() {
        // The reasons begin in lower case; the first letter is raised when the remark is stored,
        // which leaves one that starts with a quotation mark as it is.
        QString raison;
        if (const std::optional<ModelePlanche> trouve = modele(lu, catalogue, raison))
            catalogue.modeles.append(*trouve);
        else
            catalogue.remarques.append(raison.left(1).toUpper() + raison.mid(1));
        // Without this reset, a record lacking a key would silently take the previous sheet's
        // figure.
        lu = Enregistrement();
    };
    LectureCatalogue::lireEnregistrements(octets.constData(), octets.size(), cles(), surCle, surFin);
    return catalogue;
}

Catalogue dOrigine()
{
    return lireOctets(octetsDOrigine());
}

Catalogue charger(const QString& chemin)
{
    QByteArray octets;
    LectureFichier::Resultat resultat = LectureFichier::lire(chemin, tailleMaximale, octets);
    if (resultat == LectureFichier::Resultat::Absent) {
        // Data opened read-only is never written, not even to lay this file:
        // the starter sheets are offered as they are.
        if (Emplacements::lectureSeule())
            return dOrigine();
        // The built-in bytes are decoded as UTF-8, then encoded again by octetsTexte for the file
        // on disk.
        if (!EcritureFichier::remplacer(chemin,
                                        EcritureFichier::octetsTexte(QString::fromUtf8(octetsDOrigine()))))
            return dOrigineAvec(QStringLiteral("Le fichier des planches ") + chemin
                                + QStringLiteral(" n'a pas pu être créé : les planches d'origine sont proposées."));
        // The file just laid is read back, so that it meets the same checks below as one that was
        // already there.
        resultat = LectureFichier::lire(chemin, tailleMaximale, octets);
    }
    // Tested before the general failure, so that the user learns the limit: 1024 * 1024 bytes
    // shows as 1 Mo.
    if (resultat == LectureFichier::Resultat::TropGrand)
        return dOrigineAvec(QStringLiteral("Le fichier des planches ") + chemin
                            + QStringLiteral(" dépasse la taille maximale de %1 Mo : les planches d'origine sont "
                                             "proposées.")
                                  .arg(tailleMaximale / (1024 * 1024)));
    // This also catches a file still absent after it was laid.
    if (resultat != LectureFichier::Resultat::Lu)
        return dOrigineAvec(QStringLiteral("Le fichier des planches ") + chemin
                            + QStringLiteral(" est illisible : les planches d'origine sont proposées."));
    Catalogue catalogue = lireOctets(octets);
    if (catalogue.modeles.isEmpty()) {
        Catalogue origine = dOrigineAvec(QStringLiteral("Le fichier des planches ") + chemin
                                         + QStringLiteral(" ne décrit aucune planche : les planches d'origine "
                                                          "sont proposées."));
        // The reasons each record was refused follow the general remark, so the user can see what
        // to correct in their own file.
        origine.remarques.append(catalogue.remarques);
        return origine;
    }
    return catalogue;
}

} // namespace ModelesPlanche
