/*
 * Tests whether two folders overlap by reducing each path to canonical form, then comparing the
 * texts for containment in both directions. A path not yet on disk is resolved by climbing to an
 * ancestor that exists, so links above it still count.
 */
#include "backup/ChevauchementDossiers.h"

#include <QDir>
#include <QFileInfo>

namespace {

#ifdef Q_OS_WIN
const Qt::CaseSensitivity casse = Qt::CaseInsensitive;
#else
const Qt::CaseSensitivity casse = Qt::CaseSensitive;
#endif

// The folder above `chemin` ("/a/b" gives "/a", "/a" gives "/", "C:/a" gives
// "C:/"); empty at the root.
QString parent(const QString& chemin)
{
    const int barre = chemin.lastIndexOf(QLatin1Char('/'));
    if (barre < 0 || barre == chemin.size() - 1)
        return QString();
    QString haut = chemin.left(barre);
    if (haut.isEmpty() || haut.endsWith(QLatin1Char(':')))
        haut += QLatin1Char('/');
    return haut;
}

} // namespace

bool estDans(const QString& chemin, const QString& dossier)
{
    if (chemin.compare(dossier, casse) == 0)
        return true;
    // The closing slash keeps "/a/bc" from passing as inside "/a/b"; a root such as "/" already
    // has one.
    const QString prefixe = dossier.endsWith(QLatin1Char('/')) ? dossier : dossier + QLatin1Char('/');
    return chemin.startsWith(prefixe, casse);
}

QString cheminCanonique(const QString& chemin)
{
    const QString absolu = QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
    QString existant = absolu;
    QString reste;
    while (!existant.isEmpty()) {
        const QFileInfo info(existant);
        if (info.exists()) {
            const QString canonique = info.canonicalFilePath();
            // When the ancestor is a root, its own slash doubles with the added one, and cleanPath
            // merges them.
            return reste.isEmpty() ? canonique : QDir::cleanPath(canonique + QLatin1Char('/') + reste);
        }
        const QString nom = existant.mid(existant.lastIndexOf(QLatin1Char('/')) + 1);
        // Names go back in front while climbing: for "/a/b/c" with only "/a" present, `reste` is
        // "c", then "b/c".
        reste = reste.isEmpty() ? nom : nom + QLatin1Char('/') + reste;
        existant = parent(existant);
    }
    return absolu;
}

bool dossiersSeChevauchent(const QString& premier, const QString& second)
{
    const QString a = cheminCanonique(premier);
    const QString b = cheminCanonique(second);
    return estDans(a, b) || estDans(b, a);
}
