#include "app/MaFenetre.h"

#include "catalogue/EcritureCatalogue.h"

#include <QMessageBox>

namespace {

// Writes one catalogue and tells the user the outcome. The file is replaced
// only by a complete new copy: on any failure the old file stays whole and
// the list in memory keeps its changes, so the user can try again.
//
// Before that, one question at most, the one that fits the file best: a file
// that a restore changed (unless `restaurationAccordee`: the user already
// agreed to replace the restored data), then a file that could not be read
// at start-up, then a file that changed since this window last read or wrote
// it. Refused, nothing is written.
bool sauverCatalogue(MaFenetre* fenetre, const std::string& chemin, ProtectionCatalogue& protection,
                     SuiviCatalogue& suivi, bool restaurationAccordee, const QString& liste, int entrees,
                     const QString& texte, const QString& texteReussite)
{
    const QString cheminFichier = QString::fromUtf8(chemin.c_str());
    if (suivi.restaure()) {
        if (!restaurationAccordee && !suivi.accepterRemplacementRestaure(cheminFichier, liste, entrees, fenetre))
            return false;
    } else if (protection.active()) {
        if (!protection.accepterRemplacement(cheminFichier, liste, entrees, fenetre))
            return false;
    } else if (!suivi.accepterRemplacement(cheminFichier, liste, entrees, fenetre)) {
        return false;
    }
    EmpreinteFichier ecrite;
    if (!ecrireFichierCatalogue(cheminFichier, texte, &ecrite)) {
        QMessageBox::critical(fenetre, fenetre->windowTitle(),
                              MaFenetre::tr("Modification non prise en compte, vérifier l'accès au fichier ")
                                  + cheminFichier,
                              QMessageBox::Ok);
        return false;
    }
    protection.lever();
    suivi.apresEcriture(cheminFichier, ecrite);
    QMessageBox::information(fenetre, QStringLiteral("Modification effectuée"), texteReussite,
                             QMessageBox::Ok);
    return true;
}

} // namespace

void MaFenetre::sauverListeAromes()
{
    enregistrerAromes(false);
}

void MaFenetre::sauverListeBases()
{
    enregistrerBases(false);
}

void MaFenetre::sauverListeAlcools()
{
    enregistrerAlcools(false);
}

void MaFenetre::enregistrerAromes(bool restaurationAccordee)
{
    if (sauverCatalogue(this, cheminAromes, protectionAromes, suiviAromes, restaurationAccordee,
                        QStringLiteral("la liste d'arômes"), listeAromes.taille(),
                        texteAromes(listeAromes, QString::fromUtf8(dossierImages.c_str())),
                        QStringLiteral("Liste d'arômes enregistrée.")))
        aromesNonEnregistres = false;
}

void MaFenetre::enregistrerBases(bool restaurationAccordee)
{
    if (sauverCatalogue(this, cheminBases, protectionBases, suiviBases, restaurationAccordee,
                        QStringLiteral("la liste de bases"), listeBases.taille(), texteBases(listeBases),
                        QStringLiteral("Liste de bases enregistrée.")))
        basesNonEnregistrees = false;
}

void MaFenetre::enregistrerAlcools(bool restaurationAccordee)
{
    if (sauverCatalogue(this, cheminAlcools, protectionAlcools, suiviAlcools, restaurationAccordee,
                        QStringLiteral("la liste d'additifs"), listeAlcools.taille(), texteAlcools(listeAlcools),
                        QStringLiteral("Liste d'additifs enregistrée.")))
        alcoolsNonEnregistres = false;
}
