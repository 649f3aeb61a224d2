#include "app/FichierReglages.h"

#include "app/Emplacements.h"
#include "catalogue/LectureFichier.h"

#include <QRegularExpression>
#include <QSaveFile>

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

bool ecrire(const QString& chemin, const QMap<QString, QString>& reglages, const QString& commentaire)
{
    QByteArray texte;
    if (!commentaire.isEmpty())
        texte += "# " + commentaire.toUtf8() + '\n';
    for (auto it = reglages.cbegin(); it != reglages.cend(); ++it)
        texte += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';

    // Written beside the old file, which it replaces only once whole.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    // A full disk shows at the flush, not at the commit.
    if (fichier.write(texte) != texte.size() || !fichier.flush())
        fichier.cancelWriting();
    return fichier.commit();
}

} // namespace FichierReglages
