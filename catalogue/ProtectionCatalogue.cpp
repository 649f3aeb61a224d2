/*
 * Remembers how the load of a catalogue file ended and builds the French texts that warn about it
 * or ask before replacing it. apresChargement stores the state and, for a protected file, its
 * size; avertissement and question pass both to the static text builders, and lever returns to an
 * unprotected state. The builders work from their arguments alone and display nothing themselves.
 */
#include "catalogue/ProtectionCatalogue.h"

#include "catalogue/LectureCatalogue.h"
#include "catalogue/TextesCatalogue.h"

#include <QFileInfo>

namespace {

// A missing file has nothing to lose and a loaded one was understood, so these two states alone
// need no protection.
bool protege(EtatChargement etat)
{
    return etat != EtatChargement::Charge && etat != EtatChargement::Absent;
}

QString octets(qint64 nombre)
{
    return nombre == 1 ? QStringLiteral("1 octet") : QStringLiteral("%1 octets").arg(nombre);
}

// Why the file was not read, as the end of a sentence.
QString raison(EtatChargement etat)
{
    switch (etat) {
    case EtatChargement::PasUnFichier: return QStringLiteral("ce n'est pas un fichier ordinaire");
    case EtatChargement::Illisible: return QStringLiteral("il n'a pas pu être ouvert en lecture");
    case EtatChargement::TropGrand: return QStringLiteral("il est trop volumineux");
    case EtatChargement::Incompris: return QStringLiteral("aucune entrée n'y a été reconnue");
    // Neither state is protected, so there is no reason to give and the text stays empty.
    case EtatChargement::Charge:
    case EtatChargement::Absent: break;
    }
    return QString();
}

} // namespace

bool ProtectionCatalogue::apresChargement(EtatChargement etatLu, const QString& chemin)
{
    etat = etatLu;
    if (!protege(etat))
        return false;
    const QFileInfo info(chemin);
    // The size is taken once, after the load, and the texts later quote that figure even if the
    // file has changed since. What is not a regular file counts as 0.
    taille = info.isFile() ? info.size() : 0;
    return true;
}

QString ProtectionCatalogue::avertissement(const QString& chemin, const QString& liste) const
{
    return texteAvertissement(etat, chemin, liste, taille);
}

QString ProtectionCatalogue::question(const QString& chemin, const QString& liste, int entrees) const
{
    return texteQuestion(etat, chemin, liste, taille, entrees);
}

void ProtectionCatalogue::lever()
{
    // Charge is an unprotected state, so active() turns false and the next save is no longer held
    // up by this protection.
    etat = EtatChargement::Charge;
    taille = 0;
}

bool ProtectionCatalogue::active() const
{
    return protege(etat);
}

QString ProtectionCatalogue::titreAvertissement()
{
    return QStringLiteral("Catalogue illisible");
}

QString ProtectionCatalogue::texteAvertissement(EtatChargement etat, const QString& chemin,
                                                const QString& liste, qint64 taille)
{
    QString texte;
    switch (etat) {
    case EtatChargement::PasUnFichier:
        texte = chemin + QStringLiteral(" n'est pas un fichier ordinaire : il n'a pas été lu.");
        break;
    case EtatChargement::Illisible:
        texte = QStringLiteral("Le fichier ") + chemin
                + QStringLiteral(" n'a pas pu être ouvert en lecture (vérifiez vos droits d'accès à ce fichier).");
        break;
    case EtatChargement::TropGrand:
        // The shift by 20 divides the limit by 1,048,576 and drops the remainder: 3,145,728 bytes
        // would show as 3 Mio.
        texte = QStringLiteral("Le fichier ") + chemin + QStringLiteral(" est trop volumineux pour être lu (")
                + octets(taille)
                + QStringLiteral(" ; la limite est de %1 Mio).").arg(LectureCatalogue::tailleMaximale >> 20);
        break;
    case EtatChargement::Incompris:
        texte = QStringLiteral("Le fichier ") + chemin + QStringLiteral(" (") + octets(taille)
                + QStringLiteral(") a été lu, mais aucune entrée n'y a été reconnue.");
        break;
    // Nothing to warn about: returning here also skips the closing sentence, which says that the
    // list starts empty.
    case EtatChargement::Charge:
    case EtatChargement::Absent:
        return QString();
    }
    return texte + QStringLiteral("\n\n") + TextesCatalogue::avecMajuscule(liste)
           + QStringLiteral(" commence donc vide. Ce fichier ne sera remplacé par un enregistrement "
                            "de cette liste que si vous le confirmez.");
}

QString ProtectionCatalogue::titreQuestion()
{
    return QStringLiteral("Remplacer un catalogue illisible ?");
}

QString ProtectionCatalogue::texteQuestion(EtatChargement etat, const QString& chemin,
                                           const QString& liste, qint64 taille, int entrees)
{
    // No size is quoted for what is not a regular file, since apresChargement recorded 0 for it.
    const QString perte = etat == EtatChargement::PasUnFichier
                              ? QStringLiteral("ce qui se trouve à cet emplacement sera perdu.")
                              : QStringLiteral("tout ce qu'il contient (") + octets(taille)
                                    + QStringLiteral("), que le programme n'a pas pu lire, sera perdu.");
    return QStringLiteral("Le fichier ") + chemin + QStringLiteral(" n'a pas pu être lu au démarrage : ")
           + raison(etat) + QStringLiteral(".\n\nEnregistrer maintenant ") + TextesCatalogue::entreesDe(liste, entrees)
           + QStringLiteral(" remplacera ce fichier : ") + perte
           + QStringLiteral("\n\nRemplacer ce fichier ?");
}
