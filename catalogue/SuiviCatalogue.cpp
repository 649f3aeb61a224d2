/*
 * Remembers what a catalogue file last held for this window, tells how the file on disk differs
 * from it, and words the questions asked before a save replaces it. apresChargement and
 * apresEcriture set `connue` and end any restored state; apresRestauration sets only
 * `dossierRestaure` and leaves `connue` alone. changementSur reads the file again and passes it to
 * comparer, whose result selects the wording in texteQuestion. restaure() has to be asked
 * separately, since changementSur takes no account of `dossierRestaure`.
 */
#include "catalogue/SuiviCatalogue.h"

#include "catalogue/TextesCatalogue.h"

#include <QFileInfo>

namespace {

using Resultat = LectureFichier::Resultat;

} // namespace

void SuiviCatalogue::apresChargement(const EmpreinteFichier& lue)
{
    connue = lue;
    dossierRestaure.clear();
}

void SuiviCatalogue::apresEcriture(const QString& chemin, const EmpreinteFichier& ecrite)
{
    // Once `connue` is the unread state, a later read that fails the same way compares as Aucun.
    // Keeping `ecrite` would give Illisible at each save.
    connue = QFileInfo(chemin).isReadable() ? ecrite : EmpreinteFichier::nonLu(Resultat::Illisible);
    dossierRestaure.clear();
}

bool SuiviCatalogue::apresRestauration(const QString& chemin, const QString& dossier)
{
    // `connue` still describes the file from before the restore, which is what makes the
    // comparison meaningful. When nothing differs, `dossierRestaure` keeps its content, so a file
    // marked by an earlier restore stays marked.
    if (comparer(connue, EmpreinteFichier::lire(chemin)) != Changement::Aucun)
        dossierRestaure = dossier;
    return restaure();
}

bool SuiviCatalogue::restaure() const
{
    // The folder name doubles as the flag, so an empty `dossier` marks nothing.
    return !dossierRestaure.isEmpty();
}

SuiviCatalogue::Changement SuiviCatalogue::changementSur(const QString& chemin) const
{
    // The file is read at each call, so the answer holds only for that moment: ask just before
    // saving.
    return comparer(connue, EmpreinteFichier::lire(chemin));
}

QString SuiviCatalogue::questionRestauration(const QString& chemin, const QString& liste, int entrees) const
{
    return texteRestauration(chemin, dossierRestaure, liste, entrees);
}

SuiviCatalogue::Changement SuiviCatalogue::comparer(const EmpreinteFichier& connue,
                                                    const EmpreinteFichier& actuelle)
{
    // The order of the tests matters. Equality comes first, so a file absent both times is Aucun
    // and the two tests on Absent below each see a real change.
    if (actuelle == connue)
        return Changement::Aucun;
    if (actuelle.resultat() == Resultat::Absent)
        return Changement::Disparu;
    // Before the tests on reading: a new file that cannot be read is Apparu, not Illisible.
    if (connue.resultat() == Resultat::Absent)
        return Changement::Apparu;
    // Also reached when the known state was unreadable and the file can be read again.
    if (actuelle.resultat() == Resultat::Lu || actuelle.resultat() == Resultat::TropGrand)
        return Changement::Modifie;
    return Changement::Illisible;
}

QString SuiviCatalogue::titreQuestion()
{
    return QStringLiteral("Remplacer un catalogue modifié ?");
}

QString SuiviCatalogue::texteQuestion(Changement changement, const QString& chemin, const QString& liste,
                                      int entrees)
{
    const QString depuis = QStringLiteral("depuis que cette fenêtre l'a lu ou enregistré");
    const QString ailleurs = QStringLiteral(", par une autre fenêtre de Brumelle ou par un autre programme.");
    // entreesDe fits here in all its forms, since the verb that follows agrees with "Enregistrer"
    // and not with the entries.
    const QString enregistrer = QStringLiteral("\n\nEnregistrer maintenant ") + TextesCatalogue::entreesDe(liste, entrees);
    QString texte;
    switch (changement) {
    case Changement::Modifie:
        texte = QStringLiteral("Le fichier ") + chemin + QStringLiteral(" a été modifié ") + depuis + ailleurs
                + enregistrer + QStringLiteral(" remplacera ce fichier : ce qui y a été changé entre-temps sera perdu.");
        break;
    case Changement::Apparu:
        texte = QStringLiteral("Le fichier ") + chemin
                + QStringLiteral(" n'existait pas quand cette fenêtre a démarré : il a été créé depuis") + ailleurs
                + enregistrer + QStringLiteral(" remplacera ce fichier : tout ce qu'il contient sera perdu.");
        break;
    case Changement::Disparu:
        texte = QStringLiteral("Le fichier ") + chemin + QStringLiteral(" a été supprimé ou déplacé ") + depuis
                + ailleurs + enregistrer + QStringLiteral(" le recréera.");
        break;
    // `ailleurs` is left out, as nothing shows that anyone changed the file; the full stop it
    // would have brought is added by hand.
    case Changement::Illisible:
        texte = QStringLiteral("Le fichier ") + chemin
                + QStringLiteral(" ne peut plus être lu : impossible de vérifier s'il a été modifié ") + depuis
                + QLatin1Char('.') + enregistrer
                + QStringLiteral(" remplacera ce fichier : tout ce qu'il contient sera perdu.");
        break;
    // No change means no question, so the closing line is not added either.
    case Changement::Aucun:
        return QString();
    }
    return texte + QStringLiteral("\n\nRemplacer ce fichier ?");
}

QString SuiviCatalogue::titreRestauration()
{
    return QStringLiteral("Remplacer des données restaurées ?");
}

QString SuiviCatalogue::texteRestauration(const QString& chemin, const QString& dossier, const QString& liste,
                                          int entrees)
{
    QString par;
    if (entrees == 0)
        par = QStringLiteral("une liste vide");
    else if (entrees == 1)
        par = QStringLiteral("son unique entrée");
    else
        par = QStringLiteral("ses %1 entrées").arg(entrees);
    // The path and the folder are joined with +, not passed through arg(), so a "%1" within them
    // stays as it is.
    return QStringLiteral("Le fichier ") + chemin + QStringLiteral(" vient de la restauration de ") + dossier
           + QStringLiteral(". ") + TextesCatalogue::avecMajuscule(liste)
           + QStringLiteral(" affichée date d'avant cette restauration.\n\nL'enregistrer maintenant remplacera "
                            "le catalogue restauré par ")
           + par
           + QStringLiteral(".\n\nPour retrouver les données restaurées, annulez, puis quittez Brumelle sans "
                            "enregistrer et redémarrez-le.\n\nRemplacer ce fichier ?");
}
