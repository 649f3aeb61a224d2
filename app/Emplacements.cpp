/*
 * Decides where the program keeps its data and builds the other paths from that choice. The layout
 * is settled on first need from the program's folder, then kept for the run unless imposed.
 * Settling on the protected layout also fills the user's folder, and the report of that copy waits
 * until prendreCopieDepart takes it. A redirected folder replaces the application folder in the
 * paths, and an imposed cause makes the run read-only whatever the layout.
 */
#include "app/Emplacements.h"

#include "app/DonneesUtilisateur.h"
#include "app/DossierInscriptible.h"
#include "backup/ChevauchementDossiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QString& dossierRedirige()
{
    static QString dossier;
    return dossier;
}

// Portable and LectureSeule both use the data beside the program, the second without being able to
// write it; Protegee uses the user's folder.
enum class Disposition { NonDecidee,
                         Portable,
                         Protegee,
                         LectureSeule };

Disposition& disposition()
{
    static Disposition valeur = Disposition::NonDecidee;
    return valeur;
}

CopieDepart& copieDepart()
{
    static CopieDepart copie;
    return copie;
}

// Why the data of this run cannot be written: found when the layout was
// decided, or imposed by a test.
QString& causeTrouvee()
{
    static QString cause;
    return cause;
}

QString& causeImposee()
{
    static QString cause;
    return cause;
}

// Choosing Protegee runs the copy at once; any other choice clears an earlier report.
void adopter(Disposition choisie)
{
    disposition() = choisie;
    copieDepart() = choisie == Disposition::Protegee
                        ? preparerDossierUtilisateur(Emplacements::dossierProgramme(), Emplacements::dossierUtilisateur())
                        : CopieDepart();
}

// The order matters: a writable folder without the installer's mark is portable, one whose own
// data is blocked is read-only, and everything else, a marked folder included, is protected.
Disposition dispositionDe(const QString& dossier)
{
    if (Emplacements::dossierPortable(dossier))
        return Disposition::Portable;
    if (Emplacements::copiePortableBloquee(dossier)) {
        causeTrouvee() = causeNonInscriptible(dossier);
        return Disposition::LectureSeule;
    }
    return Disposition::Protegee;
}

} // namespace

namespace Emplacements {

QString dossierProgramme()
{
    return QCoreApplication::applicationDirPath();
}

QString dossierUtilisateur()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Brumelle");
}

QString nomMarqueInstallateur()
{
    return QStringLiteral("installation.txt");
}

bool dossierPortable(const QString& dossier)
{
    // The mark is looked for first, so no file is created in a folder that has it.
    return !QFileInfo::exists(dossier + QLatin1Char('/') + nomMarqueInstallateur()) && dossierAccepteEcriture(dossier);
}

bool dossierProgrammeAccessible()
{
    return QFileInfo(dossierProgramme()).isDir();
}

bool installationPourTous(const QString& dossier)
{
#ifdef Q_OS_WIN
    // Windows keeps "Program Files" for what an administrator installs; a
    // standard user cannot write there.
    const QString chemin = QDir::cleanPath(QDir::fromNativeSeparators(dossier));
    const QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        const QString programmes = environnement.value(QLatin1String(variable));
        // Both paths are brought to forward slashes and cleaned, so that differences in spelling
        // do not affect the comparison.
        if (!programmes.isEmpty() && estDans(chemin, QDir::cleanPath(QDir::fromNativeSeparators(programmes))))
            return true;
    }
    return false;
#elif defined(Q_OS_UNIX)
    // Laid by an administrator (/opt/brumelle, owned by root): not a folder
    // of the user's own.
    struct stat etat;
    // A folder that stat cannot read counts as not installed for everyone. One owned by root gives
    // true for an ordinary user, but false when root runs the program.
    return ::stat(QFile::encodeName(dossier).constData(), &etat) == 0 && etat.st_uid != ::geteuid();
#else
    Q_UNUSED(dossier);
    return false;
#endif
}

bool copiePortableBloquee(const QString& dossier)
{
    const bool donnees = QFileInfo(dossier + QStringLiteral("/ressources")).isDir()
                         || QFileInfo(dossier + QStringLiteral("/PARAM.INI")).isFile();
    // The write test comes last, as it creates a file; the cheaper conditions rule out most
    // folders before it.
    return donnees && !QFileInfo::exists(dossier + QLatin1Char('/') + nomMarqueInstallateur())
           && !installationPourTous(dossier) && !dossierAccepteEcriture(dossier);
}

bool installationPortable()
{
    if (disposition() == Disposition::NonDecidee)
        adopter(dispositionDe(dossierProgramme()));
    // LectureSeule counts as portable here, so dossierApplication still points to the data beside
    // the program.
    return disposition() != Disposition::Protegee;
}

void imposerInstallationPortable(bool portable)
{
    adopter(portable ? Disposition::Portable : Disposition::Protegee);
}

bool lectureSeule()
{
    if (!causeImposee().isEmpty())
        return true;
    // A test's own folder is never read-only, and asks nothing of the real
    // layout.
    if (!dossierRedirige().isEmpty())
        return false;
    // Called for its effect: it settles the layout if nothing has yet, so the test below never
    // sees NonDecidee.
    installationPortable();
    return disposition() == Disposition::LectureSeule;
}

QString causeLectureSeule()
{
    // Does not settle the layout itself: the cause found is empty until lectureSeule or another
    // call has done so.
    return causeImposee().isEmpty() ? causeTrouvee() : causeImposee();
}

void imposerLectureSeule(const QString& cause)
{
    causeImposee() = cause;
}

CopieDepart prendreCopieDepart()
{
    CopieDepart copie;
    // The swap leaves an empty report behind, so a second call returns nothing to tell.
    std::swap(copie, copieDepart());
    return copie;
}

QString dossierApplication()
{
    if (!dossierRedirige().isEmpty())
        return dossierRedirige();
    return installationPortable() ? dossierProgramme() : dossierUtilisateur();
}

void redirigerDossierApplication(const QString& dossier)
{
    QString propre = QDir::fromNativeSeparators(dossier);
    // "/tmp/essai//" becomes "/tmp/essai", while a lone "/" is kept. An empty path ends the
    // redirection.
    while (propre.size() > 1 && propre.endsWith(QLatin1Char('/')))
        propre.chop(1);
    dossierRedirige() = propre;
}

QString dossierDonnees()
{
    return dossierApplication() + QStringLiteral("/ressources");
}

QString dossierImages()
{
    // Ends with a slash, as dossierCatalogues does, so a file name can be appended directly.
    return dossierDonnees() + QStringLiteral("/img/");
}

QString dossierCatalogues()
{
    return dossierDonnees() + QStringLiteral("/bases/");
}

QString fichierParametres()
{
    return dossierApplication() + QStringLiteral("/PARAM.INI");
}

QString profilWindows()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("USERPROFILE"));
}

QString dossierProfil()
{
    const QString profil = profilWindows();
    if (!profil.isEmpty())
        return profil;
    return QDir::homePath();
}

QString separateurProfil()
{
    // Depends on the same variable as dossierProfil, so the separator matches the path it returns:
    // a backslash with USERPROFILE, a slash with the home folder.
    return profilWindows().isEmpty() ? QStringLiteral("/") : QStringLiteral("\\");
}

} // namespace Emplacements
