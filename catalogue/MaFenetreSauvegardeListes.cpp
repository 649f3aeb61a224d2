#include "app/MaFenetre.h"

#include "app/MessagesDossier.h"
#include "app/Question.h"
#include "catalogue/EcritureCatalogue.h"
#include "catalogue/TextesCatalogue.h"

#include <QMessageBox>

namespace {

// A question with "Remplacer" and "Annuler", the latter by default and on
// Escape: the file changed since this window last read or wrote it, or a
// restore changed it.
bool demanderRemplacement(const QString& titre, const QString& texte, QWidget* parent)
{
    return Question::poser(parent, titre, texte, {QMessageBox::Yes, QStringLiteral("Remplacer")},
                           {QMessageBox::Cancel, QStringLiteral("Annuler")}, false);
}

// A question with "Remplacer le fichier" and "Ne pas enregistrer", the latter
// by default and on Escape: the file could not be read at start-up.
bool demanderRemplacementIllisible(const QString& texte, QWidget* parent)
{
    return Question::poser(parent, ProtectionCatalogue::titreQuestion(), texte,
                           {QMessageBox::Yes, QStringLiteral("Remplacer le fichier")},
                           {QMessageBox::No, QStringLiteral("Ne pas enregistrer")}, false);
}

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
    if (MessagesDossier::refuserEnLectureSeule(fenetre, TextesCatalogue::avecMajuscule(liste)
                                                            + QStringLiteral(" n'a pas été enregistrée.")))
        return false;
    const QString cheminFichier = QString::fromUtf8(chemin.c_str());
    if (suivi.restaure()) {
        if (!restaurationAccordee
            && !demanderRemplacement(SuiviCatalogue::titreRestauration(),
                                     suivi.questionRestauration(cheminFichier, liste, entrees), fenetre))
            return false;
    } else if (protection.active()) {
        if (!demanderRemplacementIllisible(protection.question(cheminFichier, liste, entrees), fenetre))
            return false;
    } else {
        const SuiviCatalogue::Changement changement = suivi.changementSur(cheminFichier);
        if (changement != SuiviCatalogue::Changement::Aucun
            && !demanderRemplacement(SuiviCatalogue::titreQuestion(),
                                     SuiviCatalogue::texteQuestion(changement, cheminFichier, liste, entrees),
                                     fenetre))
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
