#include "backup/CopieDossier.h"

#include "backup/CauseErreur.h"
#include "backup/ChevauchementDossiers.h"
#include "backup/RemplacementFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <qt_windows.h>
#endif

namespace {

QString joindre(const QString& dossier, const QString& nom)
{
    return dossier.isEmpty() ? nom : dossier + QLatin1Char('/') + nom;
}

QString sous(const QString& racine, const QString& relatif)
{
    return relatif.isEmpty() ? racine : racine + QLatin1Char('/') + relatif;
}

const QString nomIllisible = QStringLiteral("nom illisible (pas du texte valide), non copié");
const QString niFichierNiDossier = QStringLiteral("non copié : ni fichier ni dossier (tube, socket ou périphérique)");

enum class Genre { Fichier,
                   Dossier,
                   Omis };

struct Entree
{
    QString nom;
    Genre genre = Genre::Omis;
    QString raison;       // for Omis
    bool lien = false;    // reached through a link
    bool special = false; // a named pipe, a socket, a device
};

// Whether `entree` is left out without a word when only files and folders
// are copied: a link to anything but a file, or what is neither file nor
// folder.
bool horsFichiersEtDossiers(const Entree& entree)
{
    return (entree.lien && entree.genre != Genre::Fichier) || entree.special;
}

#ifdef Q_OS_UNIX
// What the entry `natif` of the folder open as `fd` (AT_FDCWD for a path of
// its own) is, links followed; `chemin` is its path.
Entree decrire(int fd, const QByteArray& natif, const QString& chemin)
{
    Entree lue;
    lue.nom = QFile::decodeName(natif);
    if (QFile::encodeName(lue.nom) != natif) {
        // Decoded with replacement characters: no path built from this
        // name leads to the file.
        lue.raison = nomIllisible;
        return lue;
    }
    struct stat etat;
    if (::fstatat(fd, natif.constData(), &etat, AT_SYMLINK_NOFOLLOW) != 0) {
        lue.raison = QStringLiteral("inaccessible (%1)").arg(causeSysteme(errno));
        return lue;
    }
    if (S_ISLNK(etat.st_mode)) {
        lue.lien = true;
        if (::fstatat(fd, natif.constData(), &etat, 0) != 0) {
            lue.raison = errno == ELOOP ? QStringLiteral("lien en boucle, non suivi")
                                        : QStringLiteral("lien brisé vers %1, non copié").arg(QFileInfo(chemin).symLinkTarget());
            return lue;
        }
    }
    if (S_ISDIR(etat.st_mode)) {
        lue.genre = Genre::Dossier;
    } else if (S_ISREG(etat.st_mode)) {
        lue.genre = Genre::Fichier;
    } else {
        lue.raison = niFichierNiDossier;
        lue.special = true;
    }
    return lue;
}

Entree decrire(const QString& chemin)
{
    return decrire(AT_FDCWD, QFile::encodeName(chemin), chemin);
}

// Lists the folder `chemin` by name, links followed; with
// `seulementFichiersEtDossiers`, without what horsFichiersEtDossiers leaves
// out. When it cannot be listed, or only in part, `cause` says why: a folder
// whose names can be read but whose entries cannot be reached (read but no
// search permission) is one that cannot be listed.
void lister(const QString& chemin, bool seulementFichiersEtDossiers, QVector<Entree>& entrees, QString& cause)
{
    const QByteArray natif = QFile::encodeName(chemin);
    if (::faccessat(AT_FDCWD, natif.constData(), R_OK | X_OK, AT_EACCESS) != 0) {
        cause = causeSysteme(errno);
        return;
    }
    DIR* dossier = ::opendir(natif.constData());
    if (!dossier) {
        cause = causeSysteme(errno);
        return;
    }
    const int fd = ::dirfd(dossier);
    for (;;) {
        errno = 0;
        const dirent* entree = ::readdir(dossier);
        if (!entree) {
            if (errno != 0)
                cause = causeSysteme(errno);
            break;
        }
        const QByteArray nom(entree->d_name);
        if (nom == "." || nom == "..")
            continue;
        const Entree lue = decrire(fd, nom, chemin + QLatin1Char('/') + QFile::decodeName(nom));
        if (!seulementFichiersEtDossiers || !horsFichiersEtDossiers(lue))
            entrees.push_back(lue);
    }
    ::closedir(dossier);
    std::sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) { return a.nom < b.nom; });
}
#else
Entree decrire(const QFileInfo& info)
{
    Entree lue;
    lue.nom = info.fileName();
    lue.lien = info.isSymLink() || info.isJunction();
    if (info.isDir()) {
        lue.genre = Genre::Dossier;
    } else if (info.isFile()) {
        lue.genre = Genre::Fichier;
    } else if (info.isSymLink()) {
        lue.raison = QStringLiteral("lien brisé vers %1, non copié").arg(info.symLinkTarget());
    } else {
        lue.raison = niFichierNiDossier;
        lue.special = true;
    }
    return lue;
}

Entree decrire(const QString& chemin)
{
    return decrire(QFileInfo(chemin));
}

void lister(const QString& chemin, bool seulementFichiersEtDossiers, QVector<Entree>& entrees, QString& cause)
{
    const QFileInfo dossier(chemin);
    if (!dossier.isReadable()) {
        cause = QStringLiteral("accès refusé");
        return;
    }
    // Without QDir::System, Qt leaves out shortcuts (.lnk) and broken links.
    QDir::Filters filtres = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    if (!seulementFichiersEtDossiers)
        filtres |= QDir::System;
    const QFileInfoList infos = QDir(chemin).entryInfoList(filtres, QDir::Name);
    for (const QFileInfo& info : infos) {
        const Entree lue = decrire(info);
        if (!seulementFichiersEtDossiers || !horsFichiersEtDossiers(lue))
            entrees.push_back(lue);
    }
}
#endif

struct Element
{
    QString relatif; // path below the copied folder, "/" separated
    Genre genre;
    QString raison; // for Omis
    bool dossier;   // for Omis: a folder rather than a file
};

// Lists what is to be copied, in copy order: the files of a folder, then
// each of its subfolders followed by its own content; what is left out comes
// in its place in that order.
//
// The folders are claimed level by level, the shallowest first, so that of
// two ways to one folder the nearer one is copied: "bases" itself rather
// than a link to it three levels down.
class Inventaire
{
public:
    Inventaire(const OptionsCopie& options, const QString& destination)
        : filtre(QRegularExpression::wildcardToRegularExpression(options.filtre), QRegularExpression::CaseInsensitiveOption)
        , recursif(options.recursif)
        , seulementFichiersEtDossiers(options.seulementFichiersEtDossiers)
        , destination(cheminCanonique(destination))
    {
    }

    // The file `chemin` alone, as the one element below itself.
    QVector<Element> fichierSeul(const QString& chemin) const
    {
        const Entree entree = decrire(chemin);
        if (seulementFichiersEtDossiers && horsFichiersEtDossiers(entree))
            return {};
        return {{QString(), entree.genre, entree.raison, false}};
    }

    QVector<Element> dresser(const QString& racine)
    {
        source = racine;
        const QString canonique = QFileInfo(racine).canonicalFilePath();
        copies.insert(canonique);
        QVector<QPair<QString, QString>> aLister{{QString(), canonique}};
        for (int i = 0; i < aLister.size(); ++i) {
            const QString relatif = aLister[i].first;
            const QString lieA = aLister[i].second;
            Contenu& contenu = contenus[relatif];
            lister(sous(source, relatif), seulementFichiersEtDossiers, contenu.entrees, contenu.cause);
            if (!recursif)
                continue;
            for (Entree& entree : contenu.entrees) {
                if (entree.genre != Genre::Dossier)
                    continue;
                const QString chemin = joindre(relatif, entree.nom);
                entree.raison = refus(chemin, lieA);
                if (entree.raison.isEmpty())
                    aLister.push_back({chemin, QFileInfo(sous(source, chemin)).canonicalFilePath()});
            }
        }
        QVector<Element> elements;
        emettre(QString(), elements);
        return elements;
    }

private:
    struct Contenu
    {
        QVector<Entree> entrees; // a folder's reason says why it is not copied
        QString cause;
    };

    // Why the folder `chemin`, found in the folder whose canonical path is
    // `parent`, is not copied; empty when it is, and then it is claimed.
    QString refus(const QString& chemin, const QString& parent)
    {
        const QString lieA = QFileInfo(sous(source, chemin)).canonicalFilePath();
        if (lieA.isEmpty())
            return QStringLiteral("dossier inaccessible, non copié");
        if (estDans(parent, lieA))
            return QStringLiteral("lien vers un dossier qui contient celui-ci (%1), non suivi").arg(lieA);
        if (copies.contains(lieA))
            return QStringLiteral("lien vers un dossier déjà copié (%1), non suivi").arg(lieA);
        if (estDans(lieA, destination) || estDans(destination, lieA))
            return QStringLiteral("lien vers le dossier où se fait la copie (%1), non suivi").arg(lieA);
        copies.insert(lieA);
        return QString();
    }

    void emettre(const QString& relatif, QVector<Element>& elements) const
    {
        const Contenu contenu = contenus.value(relatif);
        if (!contenu.cause.isEmpty())
            elements.push_back({relatif, Genre::Omis, QStringLiteral("contenu illisible (%1)").arg(contenu.cause), true});

        for (const Entree& entree : contenu.entrees)
            if (entree.genre != Genre::Dossier && filtre.match(entree.nom).hasMatch())
                elements.push_back({joindre(relatif, entree.nom), entree.genre, entree.raison, false});

        if (!recursif)
            return;
        for (const Entree& entree : contenu.entrees) {
            if (entree.genre != Genre::Dossier)
                continue;
            const QString chemin = joindre(relatif, entree.nom);
            if (!entree.raison.isEmpty()) {
                elements.push_back({chemin, Genre::Omis, entree.raison, true});
                continue;
            }
            elements.push_back({chemin, Genre::Dossier, QString(), true});
            emettre(chemin, elements);
        }
    }

    const QRegularExpression filtre;
    const bool recursif;
    const bool seulementFichiersEtDossiers;
    const QString destination;
    QString source;
    QSet<QString> copies;             // canonical paths of the folders claimed
    QHash<QString, Contenu> contenus; // by path below the source
};

bool creerDossier(const QString& chemin, QString& cause)
{
#ifdef Q_OS_UNIX
    if (::mkdir(QFile::encodeName(chemin).constData(), 0777) == 0)
        return true;
    const int numero = errno;
    if (numero == EEXIST && QFileInfo(chemin).isDir())
        return true;
    cause = numero == EEXIST ? QStringLiteral("un fichier porte ce nom") : causeSysteme(numero);
    return false;
#else
    const std::wstring nom = QDir::toNativeSeparators(chemin).toStdWString();
    if (CreateDirectoryW(nom.c_str(), nullptr))
        return true;
    const DWORD code = GetLastError();
    if (QFileInfo(chemin).isDir())
        return true;
    if (QFileInfo::exists(chemin)) {
        cause = QStringLiteral("un fichier porte ce nom");
        return false;
    }
    // Windows answers "path not found" when a file stands where a folder of
    // the path should be: that file is the cause, as Unix says (ENOTDIR).
    if (code == ERROR_PATH_NOT_FOUND) {
        for (QFileInfo haut(QFileInfo(chemin).absolutePath()); !haut.isRoot(); haut.setFile(haut.path())) {
            if (haut.exists()) {
                if (!haut.isDir()) {
                    cause = causeWindows(ERROR_DIRECTORY);
                    return false;
                }
                break;
            }
        }
    }
    cause = causeWindows(code);
    return false;
#endif
}

// Removes the link `chemin` itself, never what it points to.
bool retirerLien(const QString& chemin, QString& cause)
{
#ifdef Q_OS_UNIX
    if (::unlink(QFile::encodeName(chemin).constData()) == 0)
        return true;
    cause = causeSysteme(errno);
    return false;
#else
    if (QFile::remove(chemin) || QDir().rmdir(chemin))
        return true;
    cause = QStringLiteral("suppression refusée");
    return false;
#endif
}

bool estUnLien(const QFileInfo& info)
{
    return info.isSymLink() || info.isJunction();
}

// Whether `relatif` below `racine` is an entry of its own, each of its names
// listed as such in its folder: on a file system that does not tell case
// apart, "img/Fraise.png" may lead to a file listed as "img/fraise.png".
bool entreePropre(const QString& racine, const QString& relatif)
{
    QString dossier = racine;
    const QStringList noms = relatif.split(QLatin1Char('/'));
    for (const QString& nom : noms) {
        const QStringList listes = QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (!listes.contains(nom, Qt::CaseSensitive))
            return false;
        dossier += QLatin1Char('/') + nom;
    }
    return true;
}

// Whether, in `destination`, the path `autre` leads to the file already
// copied at `copie`: they differ only by case, and the file system does not
// keep them apart.
bool memeFichier(const QString& destination, const QString& copie, const QString& autre)
{
    const QFileInfo info(sous(destination, autre));
    if (!info.exists() && !info.isSymLink())
        return false;
    return !(entreePropre(destination, copie) && entreePropre(destination, autre));
}

} // namespace

RapportCopie copierArborescence(const QString& source, const QString& destination, const OptionsCopie& options)
{
    RapportCopie rapport;

    const QFileInfo infoSource(source);
    const bool fichierSeul = (infoSource.exists() || infoSource.isSymLink()) && !infoSource.isDir();
    QString cause;
    if (!fichierSeul && !QFileInfo(destination).isDir()) {
        // What cannot be created above it shows as the destination's own cause.
        QDir().mkpath(QFileInfo(destination).path());
        if (!creerDossier(destination, cause)) {
            rapport.echecs.push_back(
                {destination, QStringLiteral("dossier impossible à créer (%1)").arg(cause), QString(), false, true});
            return rapport;
        }
    }

    Inventaire inventaire(options, destination);
    const QVector<Element> elements = fichierSeul ? inventaire.fichierSeul(source) : inventaire.dresser(source);

    int total = 0;
    for (const Element& element : elements)
        total += element.genre == Genre::Fichier ? 1 : 0;
    int fait = 0;
    if (options.suivi)
        options.suivi(fait, total);

    const QSet<QString> aLaisser(options.intouchables.cbegin(), options.intouchables.cend());
    // A folder whose content is not copied: it could not be created, or is
    // to be left as it is.
    QString ecarte;
    // The files copied, by their path in lower case, to find those that a
    // destination blind to case would put in the same place.
    QHash<QString, QString> copiesParCasse;

    for (const Element& element : elements) {
        const QString cible = sous(destination, element.relatif);
        const bool avance = element.genre == Genre::Fichier;
        auto noter = [&](const QString& raison, bool omis) {
            const bool dossier = element.genre == Genre::Dossier || (element.genre == Genre::Omis && element.dossier);
            rapport.echecs.push_back({cible, raison, element.relatif, omis, dossier});
        };

        if (!ecarte.isEmpty() && element.relatif.startsWith(ecarte + QLatin1Char('/'))) {
            // Already named with its folder.
        } else if (aLaisser.contains(element.relatif)) {
            noter(QStringLiteral("laissé tel quel : il n'a pas pu être mis de côté avant"), false);
            if (element.genre != Genre::Fichier)
                ecarte = element.relatif;
        } else if (element.genre == Genre::Omis) {
            noter(element.raison, true);
        } else if (element.genre == Genre::Dossier) {
            const QFileInfo existant(cible);
            QString raison;
            if (estUnLien(existant) && !options.garderExistants) {
                if (retirerLien(cible, raison) && creerDossier(cible, raison))
                    rapport.liensRemplaces << cible;
                else
                    raison = QStringLiteral("lien impossible à remplacer par un dossier (%1)").arg(raison);
            } else if (!existant.isDir() && !creerDossier(cible, raison)) {
                raison = QStringLiteral("dossier impossible à créer (%1)").arg(raison);
            }
            if (!raison.isEmpty() && !QFileInfo(cible).isDir()) {
                noter(raison, false);
                ecarte = element.relatif;
            }
        } else {
            const QString cle = element.relatif.toCaseFolded();
            const auto copie = copiesParCasse.constFind(cle);
            const QFileInfo existant(cible);
            if (copie != copiesParCasse.cend() && memeFichier(destination, copie.value(), element.relatif)) {
                noter(QStringLiteral("non copié : ce disque ne distingue pas les majuscules des minuscules, "
                                     "et %1 est déjà copié à cette place")
                          .arg(copie.value()),
                      false);
            } else if (options.garderExistants && (existant.exists() || existant.isSymLink())) {
                // Kept as it is.
            } else {
                const bool lien = estUnLien(existant);
                QString raison;
                if (remplacerParCopie(sous(source, element.relatif), cible, raison)) {
                    ++rapport.fichiersCopies;
                    if (lien)
                        rapport.liensRemplaces << cible;
                    if (copie == copiesParCasse.cend())
                        copiesParCasse.insert(cle, element.relatif);
                } else {
                    noter(raison, false);
                }
            }
        }
        if (avance && options.suivi)
            options.suivi(++fait, total);
    }
    return rapport;
}

QStringList decrireEchecs(const RapportCopie& rapport)
{
    QStringList lignes;
    for (const EchecCopie& echec : rapport.echecs)
        lignes << echec.chemin + QStringLiteral(" : ") + echec.raison;
    return lignes;
}
