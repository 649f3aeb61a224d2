#include "app/FichierReglages.h"

#include "app/Emplacements.h"
#include "catalogue/EcritureFichier.h"
#include "catalogue/LectureFichier.h"

#include <QRegularExpression>

namespace FichierReglages {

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
    const QString texte = QString::fromUtf8(octets);
    const QVector<QStringRef> lignes = texte.splitRef(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    for (const QStringRef& ligne : lignes) {
        const QStringRef propre = ligne.trimmed();
        const int egal = propre.indexOf(QLatin1Char('='));
        if (propre.startsWith(QLatin1Char('#')) || egal <= 0)
            continue;
        const QString cle = propre.left(egal).trimmed().toString();
        if (!cle.isEmpty())
            reglages.insert(cle, propre.mid(egal + 1).trimmed().toString());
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

QByteArray octets(const QMap<QString, QString>& reglages, const QString& commentaire)
{
    QByteArray texte;
    if (!commentaire.isEmpty())
        texte += "# " + commentaire.toUtf8() + '\n';
    for (auto it = reglages.cbegin(); it != reglages.cend(); ++it)
        texte += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    return texte;
}

bool ecrire(const QString& chemin, const QMap<QString, QString>& reglages, const QString& commentaire)
{
    return EcritureFichier::remplacer(chemin, octets(reglages, commentaire));
}

} // namespace FichierReglages
