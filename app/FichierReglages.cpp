#include "app/FichierReglages.h"

#include "app/Emplacements.h"
#include "catalogue/EcritureFichier.h"
#include "catalogue/LectureCatalogue.h"
#include "catalogue/LectureFichier.h"

#include <QSet>
#include <QStringView>
#include <QVector>

#include <optional>

namespace FichierReglages {

namespace {

// A line of a settings file as it lies in the file: its bytes, and the line
// end that follows them (none for the last line when the file does not end
// with one), cut as the catalogues are.
struct Ligne
{
    QByteArray contenu;
    QByteArray fin;
};

QVector<Ligne> lignes(const QByteArray& octets)
{
    QVector<Ligne> resultat;
    for (const LectureCatalogue::LigneOctets& ligne : LectureCatalogue::lignesOctets(octets))
        resultat << Ligne{octets.mid(ligne.debut, ligne.finTexte - ligne.debut),
                          octets.mid(ligne.finTexte, ligne.fin - ligne.finTexte)};
    return resultat;
}

// Where the key and the value of a setting's line lie in its text.
struct Reglage
{
    QString cle;
    int debutValeur;
    int finValeur;
};

// The setting of a line, as lire reads it: none for a comment, a line
// without "=" or with an empty key.
std::optional<Reglage> reglage(const QString& texte)
{
    const QStringView ligne(texte);
    const QStringView propre = ligne.trimmed();
    const int egal = static_cast<int>(ligne.indexOf(QLatin1Char('=')));
    if (propre.startsWith(QLatin1Char('#')) || egal < 0)
        return std::nullopt;
    const QString cle = ligne.left(egal).trimmed().toString();
    if (cle.isEmpty())
        return std::nullopt;
    int fin = texte.size();
    while (fin > egal + 1 && texte[fin - 1].isSpace())
        --fin;
    int debut = egal + 1;
    while (debut < fin && texte[debut].isSpace())
        ++debut;
    return Reglage{cle, debut, fin};
}

QByteArray ligneDuCommentaire(const QString& commentaire)
{
    return "# " + commentaire.toUtf8();
}

} // namespace

QString chemin(const QString& nom)
{
    return Emplacements::dossierDonnees() + QLatin1Char('/') + nom;
}

QMap<QString, QString> lire(const QString& chemin)
{
    QMap<QString, QString> reglages;
    QByteArray octets;
    if (LectureFichier::lire(chemin, tailleMaximale, octets) != LectureFichier::Resultat::Lu)
        return reglages;
    for (const Ligne& ligne : lignes(octets)) {
        const QString texte = QString::fromUtf8(ligne.contenu);
        if (const std::optional<Reglage> r = reglage(texte))
            reglages.insert(r->cle, texte.mid(r->debutValeur, r->finValeur - r->debutValeur));
    }
    return reglages;
}

bool booleen(const QMap<QString, QString>& reglages, const QString& cle, bool defaut)
{
    const QString valeur = reglages.value(cle);
    if (valeur == QLatin1String("0") || valeur == QLatin1String("1"))
        return valeur == QLatin1String("1");
    return defaut;
}

int entier(const QMap<QString, QString>& reglages, const QString& cle, int defaut, int minimum, int maximum)
{
    bool nombre = false;
    const qlonglong valeur = reglages.value(cle).toLongLong(&nombre);
    if (!nombre)
        return defaut;
    return int(qBound<qlonglong>(minimum, valeur, maximum));
}

QByteArray octets(const QMap<QString, QString>& reglages, const QString& commentaire, const QByteArray& actuel,
                  const QStringList& retirees)
{
    const QVector<Ligne> anciennes = lignes(actuel);
    const QByteArray commentaireAFaire = commentaire.isEmpty() ? QByteArray() : ligneDuCommentaire(commentaire);

    // A file of the program's own lines alone is laid out anew.
    bool inconnues = false;
    for (const Ligne& ligne : anciennes) {
        const std::optional<Reglage> r = reglage(QString::fromUtf8(ligne.contenu));
        const bool connue = r ? reglages.contains(r->cle) || retirees.contains(r->cle)
                              : !commentaireAFaire.isEmpty() && ligne.contenu == commentaireAFaire;
        inconnues = inconnues || !connue;
    }
    QByteArray texte;
    if (!inconnues) {
        if (!commentaireAFaire.isEmpty())
            texte += commentaireAFaire + '\n';
        for (auto it = reglages.cbegin(); it != reglages.cend(); ++it)
            texte += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
        return texte;
    }

    // Otherwise each line stays where it is, as it is, but for the values
    // of the program's keys; its keys that were not there come last.
    QByteArray finDeLigne = "\n";
    for (const Ligne& ligne : anciennes)
        if (!ligne.fin.isEmpty()) {
            finDeLigne = ligne.fin;
            break;
        }
    QSet<QString> vues;
    for (const Ligne& ligne : anciennes) {
        const QString ancienne = QString::fromUtf8(ligne.contenu);
        const std::optional<Reglage> r = reglage(ancienne);
        if (!r || !(reglages.contains(r->cle) || retirees.contains(r->cle))) {
            texte += ligne.contenu + ligne.fin;
            continue;
        }
        if (!reglages.contains(r->cle))
            continue;
        vues.insert(r->cle);
        const QString valeur = reglages.value(r->cle);
        if (QStringView(ancienne).mid(r->debutValeur, r->finValeur - r->debutValeur) == valeur)
            texte += ligne.contenu;
        else
            texte += (ancienne.left(r->debutValeur) + valeur + ancienne.mid(r->finValeur)).toUtf8();
        texte += ligne.fin;
    }
    if (!anciennes.isEmpty() && anciennes.last().fin.isEmpty())
        texte += finDeLigne;
    for (auto it = reglages.cbegin(); it != reglages.cend(); ++it)
        if (!vues.contains(it.key()))
            texte += it.key().toUtf8() + '=' + it.value().toUtf8() + finDeLigne;
    return texte;
}

QByteArray octetsActuels(const QString& chemin)
{
    QByteArray octets;
    if (LectureFichier::lire(chemin, tailleMaximale, octets) != LectureFichier::Resultat::Lu)
        return QByteArray();
    return octets;
}

bool ecrire(const QString& chemin, const QMap<QString, QString>& reglages, const QString& commentaire,
            const QStringList& retirees)
{
    return EcritureFichier::remplacer(chemin, octets(reglages, commentaire, octetsActuels(chemin), retirees));
}

} // namespace FichierReglages
