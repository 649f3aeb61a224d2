#include "journal/EcritureGroupee.h"

#include "app/Emplacements.h"
#include "catalogue/EcritureFichier.h"
#include "catalogue/LectureFichier.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace EcritureGroupee {

namespace {

// Largest file kept in memory to be put back: the largest the program reads.
const qint64 tailleGardee = qint64(64) * 1024 * 1024;
// Largest marker read: it names a few files.
const qint64 tailleMarque = 1024 * 1024;

const QString etatPreparation = QStringLiteral("en préparation");
const QString etatValidee = QStringLiteral("validée");

SurEtape& surveillance()
{
    static SurEtape surEtape;
    return surEtape;
}

void etape(int& numero)
{
    ++numero;
    if (surveillance())
        surveillance()(numero);
}

struct Ancien
{
    bool existait = false;
    QByteArray octets;
};

// What the marker says of a file's bytes: their size and SHA-256, or null
// for no file.
QJsonValue empreinte(bool existe, const QByteArray& octets)
{
    if (!existe)
        return QJsonValue();
    QJsonObject objet;
    objet.insert(QStringLiteral("taille"), QString::number(octets.size()));
    objet.insert(QStringLiteral("sha256"),
                 QString::fromLatin1(QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex()));
    return objet;
}

bool memeEmpreinte(const QJsonValue& attendue, bool existe, const QByteArray& octets)
{
    return attendue == empreinte(existe, octets);
}

// The marker's bytes: its state and, for each target, its path from the
// marker's folder and, once validated, the fingerprints of its bytes
// before and after.
QByteArray octetsMarque(const QString& marque, const QString& etat, const QVector<Fichier>& fichiers,
                        const QVector<Ancien>& anciens)
{
    const QDir dossier = QFileInfo(marque).absoluteDir();
    QJsonArray liste;
    for (int i = 0; i < fichiers.size(); ++i) {
        QJsonObject fichier;
        fichier.insert(QStringLiteral("cible"), dossier.relativeFilePath(fichiers[i].chemin));
        if (etat == etatValidee) {
            fichier.insert(QStringLiteral("avant"), empreinte(anciens[i].existait, anciens[i].octets));
            fichier.insert(QStringLiteral("apres"), empreinte(true, fichiers[i].octets));
        }
        liste.append(fichier);
    }
    QJsonObject objet;
    objet.insert(QStringLiteral("brumelle"), QStringLiteral("écriture de plusieurs fichiers en cours"));
    objet.insert(QStringLiteral("etat"), etat);
    objet.insert(QStringLiteral("fichiers"), liste);
    return QJsonDocument(objet).toJson();
}

// Removes a file if it is there; true when it is not there after.
bool retirer(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(chemin);
}

} // namespace

QString cheminMarque()
{
    return Emplacements::dossierDonnees() + QStringLiteral("/ecriture-en-cours.json");
}

QString cheminNouveau(const QString& chemin)
{
    return chemin + QStringLiteral(".brumelle-nouveau");
}

void surveillerEtapes(SurEtape surEtape)
{
    surveillance() = std::move(surEtape);
}

Bilan ecrire(const QVector<Fichier>& fichiers, const QString& marque)
{
    Bilan bilan;
    QVector<Ancien> anciens;
    for (const Fichier& fichier : fichiers) {
        Ancien ancien;
        switch (LectureFichier::lire(fichier.chemin, tailleGardee, ancien.octets)) {
        case LectureFichier::Resultat::Lu: ancien.existait = true; break;
        case LectureFichier::Resultat::Absent: break;
        default: bilan.echec = fichier.chemin; return bilan;
        }
        anciens << ancien;
    }

    int numero = 0;
    // Nothing replaced yet: the new files made so far and the marker go.
    const auto abandonner = [&](int faits, const QString& echec) {
        for (int j = 0; j < faits; ++j)
            retirer(cheminNouveau(fichiers[j].chemin));
        retirer(marque);
        bilan.echec = echec;
        return bilan;
    };

    if (!EcritureFichier::remplacer(marque, octetsMarque(marque, etatPreparation, fichiers, anciens)))
        return abandonner(0, marque);
    etape(numero);
    for (int i = 0; i < fichiers.size(); ++i) {
        if (!EcritureFichier::remplacer(cheminNouveau(fichiers[i].chemin), fichiers[i].octets))
            return abandonner(i, fichiers[i].chemin);
        etape(numero);
    }
    if (!EcritureFichier::remplacer(marque, octetsMarque(marque, etatValidee, fichiers, anciens)))
        return abandonner(fichiers.size(), marque);
    etape(numero);

    for (int i = 0; i < fichiers.size(); ++i) {
        if (EcritureFichier::remplacerPar(cheminNouveau(fichiers[i].chemin), fichiers[i].chemin)) {
            etape(numero);
            continue;
        }
        // Those replaced before get their former bytes back; once they have,
        // the write is undone and the marker can go.
        bilan.echec = fichiers[i].chemin;
        for (int j = i - 1; j >= 0; --j) {
            const bool retabli = anciens[j].existait ? EcritureFichier::remplacer(fichiers[j].chemin, anciens[j].octets)
                                                     : retirer(fichiers[j].chemin);
            if (!retabli)
                bilan.nonRetablis.prepend(fichiers[j].chemin);
        }
        for (const Fichier& fichier : fichiers)
            retirer(cheminNouveau(fichier.chemin));
        retirer(marque);
        return bilan;
    }
    retirer(marque);
    etape(numero);
    return bilan;
}

Reprise reprendre(const QString& marque)
{
    Reprise reprise;
    QByteArray octets;
    switch (LectureFichier::lire(marque, tailleMarque, octets)) {
    case LectureFichier::Resultat::Absent: return reprise;
    case LectureFichier::Resultat::Lu: break;
    default:
        reprise.etat = Reprise::Etat::Echec;
        reprise.echec = marque;
        return reprise;
    }
    const auto echec = [&](const QString& chemin) {
        reprise.etat = Reprise::Etat::Echec;
        reprise.echec = chemin;
        return reprise;
    };
    const QJsonObject objet = QJsonDocument::fromJson(octets).object();
    const QString etat = objet.value(QStringLiteral("etat")).toString();
    const QJsonArray liste = objet.value(QStringLiteral("fichiers")).toArray();
    if (etat != etatPreparation && etat != etatValidee)
        return echec(marque);
    const QDir dossier = QFileInfo(marque).absoluteDir();
    for (const QJsonValue& valeur : liste) {
        const QString cible = valeur.toObject().value(QStringLiteral("cible")).toString();
        if (cible.isEmpty())
            return echec(marque);
        reprise.fichiers << QDir::cleanPath(dossier.absoluteFilePath(cible));
    }

    if (etat == etatPreparation) {
        // Nothing was replaced: the new files made go, and the targets are
        // as they were.
        for (const QString& cible : reprise.fichiers)
            if (!retirer(cheminNouveau(cible)))
                return echec(cheminNouveau(cible));
        if (!retirer(marque))
            return echec(marque);
        reprise.etat = Reprise::Etat::Abandonnee;
        return reprise;
    }

    // Validated: each target still holding its former bytes takes its new
    // ones; one that holds the new bytes already, or was changed since, is
    // left as it is. Targets that all hold their former bytes with no new
    // file left are a write undone after a failure, whose marker could not
    // be removed.
    QVector<int> aRemplacer;
    bool nouveauxPresents = false;
    for (int i = 0; i < liste.size(); ++i) {
        const QJsonObject fichier = liste[i].toObject();
        const QString& cible = reprise.fichiers[i];
        QByteArray actuel;
        bool existe = false;
        switch (LectureFichier::lire(cible, tailleGardee, actuel)) {
        case LectureFichier::Resultat::Lu: existe = true; break;
        case LectureFichier::Resultat::Absent: break;
        default: return echec(cible);
        }
        if (QFileInfo::exists(cheminNouveau(cible)))
            nouveauxPresents = true;
        if (memeEmpreinte(fichier.value(QStringLiteral("avant")), existe, actuel)
            && !memeEmpreinte(fichier.value(QStringLiteral("apres")), existe, actuel))
            aRemplacer << i;
    }
    if (!nouveauxPresents && aRemplacer.size() == liste.size()) {
        if (!retirer(marque))
            return echec(marque);
        reprise.etat = Reprise::Etat::Abandonnee;
        return reprise;
    }
    for (const int i : aRemplacer) {
        const QString& cible = reprise.fichiers[i];
        QByteArray nouveau;
        if (LectureFichier::lire(cheminNouveau(cible), tailleGardee, nouveau) != LectureFichier::Resultat::Lu
            || !memeEmpreinte(liste[i].toObject().value(QStringLiteral("apres")), true, nouveau))
            return echec(cheminNouveau(cible));
        if (!EcritureFichier::remplacerPar(cheminNouveau(cible), cible))
            return echec(cible);
    }
    for (const QString& cible : reprise.fichiers)
        if (!retirer(cheminNouveau(cible)))
            return echec(cheminNouveau(cible));
    if (!retirer(marque))
        return echec(marque);
    reprise.etat = Reprise::Etat::Terminee;
    return reprise;
}

} // namespace EcritureGroupee
