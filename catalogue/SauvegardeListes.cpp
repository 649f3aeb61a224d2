#include "app/MaFenetre.h"

#include "catalogue/EcritureCatalogue.h"

#include <QMessageBox>

namespace {

// Writes one catalogue and tells the user the outcome. The file is replaced
// only by a complete new copy: on any failure the old file stays whole and
// the list in memory keeps its changes, so the user can try again.
//
// Before that, one question at most: a file that could not be read at
// start-up is replaced only once the user agrees; otherwise, so is a file
// that changed since this window last read or wrote it. Refused, nothing is
// written.
bool sauverCatalogue(MaFenetre* fenetre, const std::string& chemin, ProtectionCatalogue& protection,
                     SuiviCatalogue& suivi, const QString& liste, int entrees, const QString& texte,
                     const QString& texteReussite)
{
    const QString cheminFichier = QString::fromUtf8(chemin.c_str());
    if (protection.active()) {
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
    if (sauverCatalogue(this, cheminAromes, protectionAromes, suiviAromes, QStringLiteral("la liste d'arômes"),
                        listeAromes.taille(),
                        texteAromes(listeAromes, QString::fromUtf8(dossierImages.c_str())),
                        QStringLiteral("Liste d'arômes enregistrée.")))
        aromesNonEnregistres = false;
}

void MaFenetre::sauverListeBases()
{
    if (sauverCatalogue(this, cheminBases, protectionBases, suiviBases, QStringLiteral("la liste de bases"),
                        listeBases.taille(), texteBases(listeBases),
                        QStringLiteral("Liste de bases enregistrée.")))
        basesNonEnregistrees = false;
}

void MaFenetre::sauverListeAlcools()
{
    if (sauverCatalogue(this, cheminAlcools, protectionAlcools, suiviAlcools, QStringLiteral("la liste d'additifs"),
                        listeAlcools.taille(), texteAlcools(listeAlcools),
                        QStringLiteral("Liste d'additifs enregistrée.")))
        alcoolsNonEnregistres = false;
}
