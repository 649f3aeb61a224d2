#include "backup/CopieDossier.h"

#include "backup/RemplacementFichier.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Element
{
    QString relatif;  // path below the copied folder, "/" separated
    bool dossier;
};

QString joindre(const QString& dossier, const QString& nom)
{
    return dossier.isEmpty() ? nom : dossier + QLatin1Char('/') + nom;
}

QString sous(const QString& racine, const QString& relatif)
{
    return relatif.isEmpty() ? racine : racine + QLatin1Char('/') + relatif;
}

// Lists what is to be copied, in copy order: the files of a folder, then
// each of its subfolders followed by its own content.
void inventorier(const QString& racine, const QString& relatif, const QString& filtre,
                 bool recursif, QVector<Element>& elements)
{
    QDir dossier(sous(racine, relatif));
    dossier.setNameFilters(QStringList{filtre});

    const QStringList fichiers =
        dossier.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& nom : fichiers)
        elements.push_back({joindre(relatif, nom), false});

    if (!recursif)
        return;
    const QFileInfoList sousDossiers =
        dossier.entryInfoList(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& info : sousDossiers) {
        if (info.isSymLink() || info.isJunction())
            continue;
        const QString chemin = joindre(relatif, info.fileName());
        elements.push_back({chemin, true});
        inventorier(racine, chemin, filtre, recursif, elements);
    }
}

bool creerDossier(const QString& chemin)
{
    return QFileInfo(chemin).isDir() || QDir().mkpath(chemin);
}

} // namespace

RapportCopie copierArborescence(const QString& source, const QString& destination,
                                const QString& filtre, bool recursif, const SuiviCopie& suivi)
{
    RapportCopie rapport;

    if (!creerDossier(destination)) {
        rapport.echecs.push_back({destination, QStringLiteral("dossier impossible à créer")});
        return rapport;
    }

    QVector<Element> elements;
    inventorier(source, QString(), filtre, recursif, elements);

    int total = 0;
    for (const Element& element : elements)
        total += element.dossier ? 0 : 1;
    int fait = 0;
    if (suivi)
        suivi(fait, total);

    QString dossierManque;  // a folder that could not be created: its content is skipped
    for (const Element& element : elements) {
        const bool dansDossierManque =
            !dossierManque.isEmpty() && element.relatif.startsWith(dossierManque + QLatin1Char('/'));

        if (element.dossier) {
            if (dansDossierManque)
                continue;
            const QString cible = sous(destination, element.relatif);
            if (!creerDossier(cible)) {
                rapport.echecs.push_back({cible, QStringLiteral("dossier impossible à créer")});
                dossierManque = element.relatif;
            }
            continue;
        }

        if (!dansDossierManque) {
            const QString cible = sous(destination, element.relatif);
            QString raison;
            if (remplacerParCopie(sous(source, element.relatif), cible, raison))
                ++rapport.fichiersCopies;
            else
                rapport.echecs.push_back({cible, raison});
        }
        if (suivi)
            suivi(++fait, total);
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
