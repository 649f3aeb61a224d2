/*
 * Computes two folder paths without creating either: one under the Windows profile, empty when
 * there is none, the other dated and not yet taken.
 */
#include "backup/EmplacementsSauvegarde.h"

#include "app/Emplacements.h"

#include <QDateTime>
#include <QFileInfo>

QString dossierDonneesRelocalise()
{
    QString profil = Emplacements::profilWindows();
    if (profil.isEmpty())
        return QString();
    profil.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (profil.size() > 1 && profil.endsWith(QLatin1Char('/')))
        profil.chop(1);
    return profil + QStringLiteral("/AppData/Local/VirtualStore/Program Files (x86)/Brumelle/ressources");
}

QString cheminCopieAvantRestauration(const QString& dossierApplication, const QDateTime& moment)
{
    const QString base = dossierApplication + QStringLiteral("/ressources-avant-restauration-")
                         + moment.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString chemin = base;
    // exists() follows links and is false for a broken one, hence the second test; a taken name
    // gets "-2", then "-3".
    for (int rang = 2; QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink(); ++rang)
        chemin = base + QLatin1Char('-') + QString::number(rang);
    return chemin;
}
