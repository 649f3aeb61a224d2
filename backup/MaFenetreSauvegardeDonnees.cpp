// Backup of the data folder into "Brumelle_save" under a folder the user
// picks, and restore of such a folder over the data folder.

#include "app/MaFenetre.h"

#include "app/Emplacements.h"
#include "app/MessagesDossier.h"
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

// Where the data was kept aside, and what of it could not be (left where
// it was, which the restore did not touch).
QString texteCopieAvant(const QString& copieAvant, const QStringList& laissesEnPlace)
{
    if (copieAvant.isEmpty())
        return QString();
    QString texte = QStringLiteral("\nLes données d'avant la restauration sont conservées dans ") + copieAvant
                    + QLatin1Char('.');
    if (!laissesEnPlace.isEmpty())
        texte += QStringLiteral("\nCes éléments n'ont pas pu y être copiés ; la restauration les a laissés "
                                "tels quels dans le dossier des données :\n")
                 + enumerer(laissesEnPlace);
    return texte;
}

QString texteLiensRemplaces(const QStringList& liens)
{
    if (liens.isEmpty())
        return QString();
    return QStringLiteral("\nCes liens du dossier des données ont été remplacés par ce que la sauvegarde "
                          "contient à leur place ; ce vers quoi ils pointaient n'a pas été touché :\n")
           + enumerer(liens);
}

RapportCopie copierAvecProgression(QWidget* fenetre, const QString& source, const QString& destination,
                                   const QStringList& intouchables = QStringList())
{
    ProgressionCopie progression(fenetre, QStringLiteral("Copie de ") + source + QStringLiteral("\nvers ") + destination);
    OptionsCopie options;
    options.intouchables = intouchables;
    options.suivi = [&progression](int fait, int total) { progression.avancer(fait, total); };
    return copierArborescence(source, destination, options);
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
    if (QFile::exists(QString::fromUtf8(cheminAromes.c_str()))) {
        source = Emplacements::dossierDonnees();
    } else if (!relocalise.isEmpty() && QFile::exists(relocalise + QStringLiteral("/bases/aromes.txt"))) {
        source = relocalise;
    } else {
        QMessageBox::critical(this, QStringLiteral("Fichiers non trouvé"),
                              QStringLiteral("Pas de fichier base arôme détecté"), QMessageBox::Ok);
        return;
    }

    // "Brumelle_save" is the program's own folder: a link of that name would
    // send the backup over whatever it points to. The link goes, what it
    // points to stays.
    const QString destination = QDir(dossierChoisi).filePath(QStringLiteral("Brumelle_save"));
    const QFileInfo infoDestination(destination);
    if ((infoDestination.isSymLink() || infoDestination.isJunction()) && !QFile::remove(destination))
        QDir().rmdir(destination);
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
    if (MessagesDossier::refuserEnLectureSeule(this, QStringLiteral("Aucune sauvegarde n'a été restaurée.")))
        return;
    const QString choisi = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Selection du dossier des données à restaurer"), QStringLiteral("/home"),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks | QFileDialog::ReadOnly);
    if (choisi.isEmpty())
        return;
    restaurerDepuis(choisi);
}

void MaFenetre::restaurerDepuis(const QString& dossierChoisi)
{
    if (!QFile::exists(QDir(dossierChoisi).filePath(QStringLiteral("bases/aromes.txt")))) {
        QMessageBox::critical(this, QStringLiteral("Fichiers introuvables"),
                              QStringLiteral("Le dossier ") + dossierChoisi
                                  + QStringLiteral(" ne contient pas de données à restaurer.\nVeuillez selectionner le dossier Brumelle_save"),
                              QMessageBox::Ok);
        return;
    }

    // Always into the data folder beside the program.
    const QString donnees = Emplacements::dossierDonnees();
    if (dossiersSeChevauchent(dossierChoisi, donnees)) {
        QMessageBox::critical(this, QStringLiteral("Restauration impossible"),
                              texteChevauchement(dossierChoisi, donnees), QMessageBox::Ok);
        return;
    }

    // The current data is kept aside before anything of it is overwritten,
    // so that restoring the wrong backup loses nothing. What cannot be kept
    // aside (a folder that cannot be listed, a broken link...) is left as it
    // is by the restore; a copy aside that cannot be written stops it.
    QString copieAvant;
    QStringList intouchables;
    QStringList laissesEnPlace;
    if (QFileInfo(donnees).isDir()) {
        copieAvant = cheminCopieAvantRestauration(Emplacements::dossierApplication(),
                                                  QDateTime::currentDateTime());
        const RapportCopie miseDeCote = copierAvecProgression(this, donnees, copieAvant);
        QStringList ratees;
        for (const EchecCopie& echec : miseDeCote.echecs) {
            if (echec.omis && !echec.relatif.isEmpty()) {
                intouchables << echec.relatif;
                laissesEnPlace << donnees + QLatin1Char('/') + echec.relatif + QStringLiteral(" : ") + echec.raison;
            } else {
                ratees << echec.chemin + QStringLiteral(" : ") + echec.raison;
            }
        }
        if (!ratees.isEmpty()) {
            QDir(copieAvant).removeRecursively();
            QMessageBox::critical(this, QStringLiteral("Restauration annulée"),
                                  QStringLiteral("Le dossier des données n'a pas pu être mis de côté dans ")
                                      + copieAvant + QStringLiteral(" :\n") + enumerer(ratees)
                                      + QStringLiteral("\nRien n'a été restauré."),
                                  QMessageBox::Ok);
            return;
        }
    }

    const RapportCopie rapport = copierAvecProgression(this, dossierChoisi, donnees, intouchables);
    noterRestauration(dossierChoisi, rapport);
    const QString suite = texteCopieAvant(copieAvant, laissesEnPlace) + texteLiensRemplaces(rapport.liensRemplaces);
    if (!rapport.complet()) {
        QMessageBox::critical(this, QStringLiteral("Restauration incomplète"),
                              QStringLiteral("Ces éléments n'ont pas pu être restaurés dans ") + donnees
                                  + QStringLiteral(" :\n") + enumerer(decrireEchecs(rapport)) + suite,
                              QMessageBox::Ok);
        return;
    }

    QMessageBox::information(this, QStringLiteral("Restauration terminée"),
                             QStringLiteral("Le dossier ") + dossierChoisi
                                 + QStringLiteral(" a été restauré.\nRedémarrer Brumelle pour charger ces données")
                                 + suite,
                             QMessageBox::Ok);
}

void MaFenetre::noterRestauration(const QString& dossierChoisi, const RapportCopie& rapport)
{
    // Whatever the restore copied, all of it or a part, is newer than the
    // lists in memory. A catalogue file it changed is marked as restored:
    // saving its list over it asks in words of its own.
    const bool aromes = suiviAromes.apresRestauration(QString::fromUtf8(cheminAromes.c_str()), dossierChoisi);
    const bool bases = suiviBases.apresRestauration(QString::fromUtf8(cheminBases.c_str()), dossierChoisi);
    const bool alcools = suiviAlcools.apresRestauration(QString::fromUtf8(cheminAlcools.c_str()), dossierChoisi);
    if (rapport.fichiersCopies > 0 || aromes || bases || alcools)
        donneesRestaurees = true;
}

QStringList MaFenetre::copierDossier(QString source, QString destination, QString filtre, QString recursif)
{
    ProgressionCopie progression(this, QStringLiteral("Copie de ") + source + QStringLiteral("\nvers ") + destination);
    OptionsCopie options;
    options.filtre = filtre;
    options.recursif = recursif == QLatin1String("Y");
    options.suivi = [&progression](int fait, int total) { progression.avancer(fait, total); };
    const RapportCopie rapport = copierArborescence(source, destination, options);
    return decrireEchecs(rapport);
}
