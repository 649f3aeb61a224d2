#include "app/DonneesUtilisateur.h"

#include "backup/CopieDossier.h"
#include "catalogue/EcritureFichier.h"
#include "catalogue/LectureFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

const QString nomCopieDepartIncomplete = QStringLiteral(".copie-de-depart-incomplete");

namespace {

const QString nomDonnees = QStringLiteral("ressources");
const QString nomParametres = QStringLiteral("PARAM.INI");

// Copies `source` (a file, or a folder with its content) to `destination`,
// keeping whatever is already there: an existing file is never replaced, an
// existing folder gets what it lacks. What cannot be made, read or copied is
// skipped, the rest still copied, and its path, `relatif` below, is added to
// `nonCopies` (a folder's ending with "/"), with why in `causes`. Only the installation's files and
// folders are copied: links to folders, broken links, named pipes and the
// like are none of the user's data, and are left out without a word.
void copierManquants(const QString& source, const QString& destination, const QString& relatif,
                     QStringList& nonCopies, QMap<QString, QString>& causes)
{
    OptionsCopie options;
    options.garderExistants = true;
    options.seulementFichiersEtDossiers = true;
    const RapportCopie rapport = copierArborescence(source, destination, options);
    for (const EchecCopie& echec : rapport.echecs) {
        const QString chemin = echec.relatif.isEmpty() ? relatif : relatif + QLatin1Char('/') + echec.relatif;
        nonCopies << (echec.dossier ? chemin + QLatin1Char('/') : chemin);
        causes.insert(nonCopies.last(), echec.raison);
    }
}

QStringList preparerDonnees(const QString& dossierProgramme, const QString& dossierUtilisateur,
                            QMap<QString, QString>& causes)
{
    const QFileInfo installees(dossierProgramme + QLatin1Char('/') + nomDonnees);
    const QString cible = dossierUtilisateur + QLatin1Char('/') + nomDonnees;
    if (QFileInfo::exists(cible) || !installees.isDir())
        return {};

    const QStringList toutLeDossier{nomDonnees + QLatin1Char('/')};
    QTemporaryDir provisoire(dossierUtilisateur + QStringLiteral("/.ressources-XXXXXX"));
    if (!provisoire.isValid())
        return toutLeDossier;
    QStringList nonCopies;
    copierManquants(installees.filePath(), provisoire.path(), nomDonnees, nonCopies, causes);
    if (!QDir().rename(provisoire.path(), cible)) {
        // Another start of the program may have been quicker: its copy is as
        // good, and it tells about its own.
        return QFileInfo(cible).isDir() ? QStringList() : toutLeDossier;
    }
    provisoire.setAutoRemove(false);
    return nonCopies;
}

QStringList preparerParametres(const QString& dossierProgramme, const QString& dossierUtilisateur,
                               QMap<QString, QString>& causes)
{
    const QString installe = dossierProgramme + QLatin1Char('/') + nomParametres;
    const QString cible = dossierUtilisateur + QLatin1Char('/') + nomParametres;
    if (QFileInfo::exists(cible) || !QFileInfo(installe).isFile())
        return {};
    // The copy appears whole or not at all.
    QStringList nonCopies;
    copierManquants(installe, cible, nomParametres, nonCopies, causes);
    // Another start of the program may have been quicker.
    return QFileInfo::exists(cible) ? QStringList() : nonCopies;
}

// A path as the list of files still to copy holds it: PARAM.INI, or a path
// under the data folder that stays there. Anything else in the file is not
// ours to copy.
bool cheminDeDepart(const QString& relatif)
{
    if (relatif == nomParametres)
        return true;
    const QStringList parties = relatif.split(QLatin1Char('/'));
    if (parties.size() < 2 || parties.first() != nomDonnees)
        return false;
    for (int i = 1; i < parties.size(); ++i) {
        const QString& partie = parties.at(i);
        const bool dernierePartieDUnDossier = i == parties.size() - 1 && partie.isEmpty();
        if (!dernierePartieDUnDossier
            && (partie.isEmpty() || partie == QLatin1String(".") || partie == QLatin1String("..")
                || partie.contains(QLatin1Char('\\')) || partie.contains(QLatin1Char(':'))))
            return false;
    }
    return true;
}

QStringList lireCopieIncomplete(const QString& chemin)
{
    // Only a regular file of bounded size: a named pipe at its name would
    // keep the start waiting for ever, a huge file would take its size in
    // memory. Such a list is no list.
    QByteArray octets;
    if (LectureFichier::lire(chemin, tailleMaximaleCopieIncomplete, octets) != LectureFichier::Resultat::Lu)
        return {};
    QStringList chemins;
    const QList<QByteArray> lignes = octets.split('\n');
    for (const QByteArray& ligne : lignes) {
        const QString relatif = QString::fromUtf8(ligne).trimmed();
        if (cheminDeDepart(relatif))
            chemins << relatif;
    }
    return chemins;
}

bool ecrireCopieIncomplete(const QString& chemin, const QStringList& chemins)
{
    return EcritureFichier::remplacer(chemin, chemins.join(QLatin1Char('\n')).toUtf8() + '\n');
}

// The files a start before could not copy: each one that is still missing,
// in a folder that is still there, is copied now; one the installation no
// longer has is forgotten. Returns those that still cannot be copied.
QStringList reprendreCopie(const QString& dossierProgramme, const QString& dossierUtilisateur,
                           const QStringList& chemins, QMap<QString, QString>& causes)
{
    QStringList nonCopies;
    for (const QString& chemin : chemins) {
        QString relatif = chemin;
        if (relatif.endsWith(QLatin1Char('/')))
            relatif.chop(1);
        const QFileInfo source(dossierProgramme + QLatin1Char('/') + relatif);
        const QString destination = dossierUtilisateur + QLatin1Char('/') + relatif;
        // A folder the user removed stays removed, with what it would hold.
        if (!source.exists() || !QFileInfo(QFileInfo(destination).path()).isDir())
            continue;
        copierManquants(source.filePath(), destination, relatif, nonCopies, causes);
    }
    return nonCopies;
}

} // namespace

CopieDepart preparerDossierUtilisateur(const QString& dossierProgramme, const QString& dossierUtilisateur)
{
    CopieDepart copie;
    if (!QDir().mkpath(dossierUtilisateur)) {
        if (QFileInfo(dossierProgramme + QLatin1Char('/') + nomDonnees).isDir())
            copie.nonCopies << nomDonnees + QLatin1Char('/');
        if (QFileInfo(dossierProgramme + QLatin1Char('/') + nomParametres).isFile())
            copie.nonCopies << nomParametres;
        return copie;
    }

    const QString liste = dossierUtilisateur + QLatin1Char('/') + nomCopieDepartIncomplete;
    if (QFileInfo::exists(liste))
        copie.nonCopies = reprendreCopie(dossierProgramme, dossierUtilisateur, lireCopieIncomplete(liste), copie.causes);
    copie.nonCopies += preparerDonnees(dossierProgramme, dossierUtilisateur, copie.causes);
    copie.nonCopies += preparerParametres(dossierProgramme, dossierUtilisateur, copie.causes);
    copie.nonCopies.removeDuplicates();
    copie.nonCopies.sort();

    if (!copie.nonCopies.isEmpty())
        copie.repriseAuProchainDemarrage = ecrireCopieIncomplete(liste, copie.nonCopies);
    else if (QFileInfo::exists(liste))
        QFile::remove(liste);
    return copie;
}
