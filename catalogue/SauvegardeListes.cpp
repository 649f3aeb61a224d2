#include "app/MaFenetre.h"

#include "catalogue/EcritureCatalogue.h"

#include <QMessageBox>

namespace {

// Writes one catalogue and tells the user the outcome. The file is replaced
// only by a complete new copy: on any failure the old file stays whole and
// the list in memory keeps its changes, so the user can try again.
bool sauverCatalogue(MaFenetre* fenetre, const std::string& chemin, const QString& texte,
                     const QString& texteReussite)
{
    const QString cheminFichier = QString::fromUtf8(chemin.c_str());
    if (!ecrireFichierCatalogue(cheminFichier, texte)) {
        QMessageBox::critical(fenetre, fenetre->windowTitle(),
                              MaFenetre::tr("Modification non prise en compte, vérifier l'accès au fichier ")
                                  + cheminFichier,
                              QMessageBox::Ok);
        return false;
    }
    QMessageBox::information(fenetre, QStringLiteral("Modification effectuée"), texteReussite,
                             QMessageBox::Ok);
    return true;
}

} // namespace

void MaFenetre::sauverListeAromes()
{
    if (sauverCatalogue(this, cheminAromes,
                        texteAromes(listeAromes, QString::fromUtf8(dossierImages.c_str())),
                        QStringLiteral("Liste d'arômes enregistrée.")))
        aromesNonEnregistres = false;
}

void MaFenetre::sauverListeBases()
{
    if (sauverCatalogue(this, cheminBases, texteBases(listeBases),
                        QStringLiteral("Liste de bases enregistrée.")))
        basesNonEnregistrees = false;
}

void MaFenetre::sauverListeAlcools()
{
    if (sauverCatalogue(this, cheminAlcools, texteAlcools(listeAlcools),
                        QStringLiteral("Liste d'additifs enregistrée.")))
        alcoolsNonEnregistres = false;
}
