// Backup of the data folder into "Brumelle_save" under a folder the user
// picks, and restore of such a folder over the data folder.

#include "app/MaFenetre.h"

#include "app/Emplacements.h"
#include "backup/ChevauchementDossiers.h"
#include "backup/CopieDossier.h"
#include "backup/EmplacementsSauvegarde.h"
#include "backup/ProgressionCopie.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// At most this many failures are named in a box; the rest are counted.
const int echecsNommes = 20;

// With 23 lines, the first 20 are shown and "… et 3 autre(s)" follows; with 20 or fewer, autres is
// not positive and nothing is added.
QString enumerer(const QStringList& lignes)
{
    QString texte = lignes.mid(0, echecsNommes).join(QLatin1Char('\n'));
    const int autres = lignes.size() - echecsNommes;
    if (autres > 0)
        texte += QStringLiteral("\n… et %1 autre(s)").arg(autres);
    return texte;
}

QString texteChevauchement(const QString& dossier, const QString& donnees)
{
    return QStringLiteral("Le dossier ") + dossier + QStringLiteral(" et le dossier des données ") + donnees
           + QStringLiteral(" se recouvrent : c'est le même dossier, ou l'un se trouve dans l'autre."
                            "\nRien n'a été copié. Veuillez choisir un autre dossier.");
}

// Begins with a line break so that it can be appended as it is to either closing message of a
// restore. The path is empty when there was no data folder to keep aside.
QString texteCopieAvant(const QString& copieAvant)
{
    if (copieAvant.isEmpty())
        return QString();
    return QStringLiteral("\nLes données d'avant la restauration sont conservées dans ") + copieAvant
           + QLatin1Char('.');
}

} // namespace

void MaFenetre::exporterBase()
{
    const QString choisi = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Selection du dossier de destination"), QStringLiteral("/home"),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (choisi.isEmpty())
        return;
    exporterVers(choisi);
}

void MaFenetre::exporterVers(const QString& dossierChoisi)
{
    // The data beside the program, or else where Windows relocated the
    // writes of a protected installation.
    QString source;
    const QString relocalise = dossierDonneesRelocalise();
    // The folder beside the program wins when both hold a catalogue; the relocated one serves only
    // when cheminAromes names no existing file.
    if (QFile::exists(QString::fromUtf8(cheminAromes.c_str()))) {
        source = Emplacements::dossierDonnees();
    } else if (!relocalise.isEmpty() && QFile::exists(relocalise + QStringLiteral("/bases/aromes.txt"))) {
        source = relocalise;
    } else {
        QMessageBox::critical(this, QStringLiteral("Fichiers non trouvé"),
                              QStringLiteral("Pas de fichier base arôme détecté"), QMessageBox::Ok);
        return;
    }

    const QString destination = QDir(dossierChoisi).filePath(QStringLiteral("Brumelle_save"));
    // The test is on Brumelle_save, not on the chosen folder: picking the folder that contains the
    // data folder is accepted, since the backup then lands beside the data, not in it.
    if (dossiersSeChevauchent(source, destination)) {
        QMessageBox::critical(this, QStringLiteral("Sauvegarde impossible"),
                              texteChevauchement(destination, source), QMessageBox::Ok);
        return;
    }

    const QStringList echecs = copierDossier(source, destination, QStringLiteral("*"), QStringLiteral("Y"));
    // A complete backup says nothing.
    if (!echecs.isEmpty()) {
        QMessageBox::critical(this, QStringLiteral("Sauvegarde incomplète"),
                              QStringLiteral("Ces éléments n'ont pas pu être copiés dans ") + destination
                                  + QStringLiteral(" :\n") + enumerer(echecs),
                              QMessageBox::Ok);
    }
}

void MaFenetre::importerBase()
{
    const QString choisi = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Selection du dossier des données à restaurer"), QStringLiteral("/home"),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks | QFileDialog::ReadOnly);
    if (choisi.isEmpty())
        return;
    restaurerDepuis(choisi);
}

// Works in a fixed order: check the backup, refuse an overlap, keep the current data aside, and
// only then write into the data folder. An early return before that last copy leaves the folder as
// it was.
void MaFenetre::restaurerDepuis(const QString& dossierChoisi)
{
    // The catalogue must lie at bases/aromes.txt directly under the chosen folder, so picking the
    // folder above Brumelle_save does not do.
    if (!QFile::exists(QDir(dossierChoisi).filePath(QStringLiteral("bases/aromes.txt")))) {
        QMessageBox::critical(this, QStringLiteral("Fichiers introuvables"),
                              QStringLiteral("Le dossier ") + dossierChoisi
                                  + QStringLiteral(" ne contient pas de données à restaurer.\nVeuillez selectionner le dossier Brumelle_save"),
                              QMessageBox::Ok);
        return;
    }

    // Always into the data folder beside the program.
    const QString donnees = Emplacements::dossierDonnees();
    // Tested before the copy aside, so that a refusal leaves no extra folder behind.
    if (dossiersSeChevauchent(dossierChoisi, donnees)) {
        QMessageBox::critical(this, QStringLiteral("Restauration impossible"),
                              texteChevauchement(dossierChoisi, donnees), QMessageBox::Ok);
        return;
    }

    // The current data is kept aside before anything of it is overwritten,
    // so that restoring the wrong backup loses nothing.
    QString copieAvant;
    // Without a data folder there is nothing to keep: copieAvant stays empty and the restore goes
    // straight on.
    if (QFileInfo(donnees).isDir()) {
        copieAvant = cheminCopieAvantRestauration(Emplacements::dossierApplication(),
                                                  QDateTime::currentDateTime());
        const QStringList echecs = copierDossier(donnees, copieAvant, QStringLiteral("*"), QStringLiteral("Y"));
        // One failed item is enough to stop: an incomplete copy could not bring all the old data
        // back. It is deleted, and the data folder has not been written to yet.
        if (!echecs.isEmpty()) {
            QDir(copieAvant).removeRecursively();
            QMessageBox::critical(this, QStringLiteral("Restauration annulée"),
                                  QStringLiteral("Le dossier des données n'a pas pu être mis de côté dans ")
                                      + copieAvant + QStringLiteral(" :\n") + enumerer(echecs)
                                      + QStringLiteral("\nRien n'a été restauré."),
                                  QMessageBox::Ok);
            return;
        }
    }

    const QStringList echecs = copierDossier(dossierChoisi, donnees, QStringLiteral("*"), QStringLiteral("Y"));
    // Nothing is put back automatically after a partial restore; the message lists what failed and
    // says where the former data is kept, if there was any.
    if (!echecs.isEmpty()) {
        QMessageBox::critical(this, QStringLiteral("Restauration incomplète"),
                              QStringLiteral("Ces éléments n'ont pas pu être restaurés dans ") + donnees
                                  + QStringLiteral(" :\n") + enumerer(echecs) + texteCopieAvant(copieAvant),
                              QMessageBox::Ok);
        return;
    }

    // This method reloads no list in memory, hence the request to restart.
    QMessageBox::information(this, QStringLiteral("Restauration terminée"),
                             QStringLiteral("Le dossier ") + dossierChoisi
                                 + QStringLiteral(" a été restauré.\nRedémarrer Brumelle pour charger ces données")
                                 + texteCopieAvant(copieAvant),
                             QMessageBox::Ok);
}

// Runs one copy under its progress window and returns a description of the failures; the callers
// take an empty list as full success. recursif counts as yes only when it is exactly "Y", so "y"
// copies without recursion.
QStringList MaFenetre::copierDossier(QString source, QString destination, QString filtre, QString recursif)
{
    // Must outlive the copy: the callback below holds a reference to it. The window goes when the
    // method returns.
    ProgressionCopie progression(this, QStringLiteral("Copie de ") + source + QStringLiteral("\nvers ") + destination);
    const RapportCopie rapport =
        copierArborescence(source, destination, filtre, recursif == QLatin1String("Y"),
                           [&progression](int fait, int total) { progression.avancer(fait, total); });
    return decrireEchecs(rapport);
}
