#include "backup/RemplacementFichier.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

bool remplacerParCopie(const QString& source, const QString& destination, QString& raison)
{
    QFile entree(source);
    if (!entree.open(QIODevice::ReadOnly)) {
        raison = QStringLiteral("lecture impossible (%1)").arg(entree.errorString());
        return false;
    }

    // QSaveFile writes to a temporary file beside the destination and renames
    // it over the destination on commit; until then the old file is intact.
    QSaveFile sortie(destination);
    if (!sortie.open(QIODevice::WriteOnly)) {
        raison = QStringLiteral("écriture impossible (%1)").arg(sortie.errorString());
        return false;
    }

    std::array<char, 64 * 1024> tampon;
    for (;;) {
        const qint64 lus = entree.read(tampon.data(), static_cast<qint64>(tampon.size()));
        if (lus < 0) {
            raison = QStringLiteral("lecture interrompue (%1)").arg(entree.errorString());
            sortie.cancelWriting();
            return false;
        }
        if (lus == 0)
            break;
        if (sortie.write(tampon.data(), lus) != lus) {
            raison = QStringLiteral("écriture interrompue (%1)").arg(sortie.errorString());
            sortie.cancelWriting();
            return false;
        }
    }

    // What is still buffered reaches the disk here. QSaveFile's commit does
    // not look at the outcome of this last write: on a disk that is full it
    // would put a cut-off file in place and report success.
    if (!sortie.flush()) {
        raison = QStringLiteral("écriture interrompue (%1)").arg(sortie.errorString());
        sortie.cancelWriting();
        return false;
    }
    sortie.setPermissions(QFileInfo(source).permissions() | QFileDevice::WriteOwner
                          | QFileDevice::WriteUser);
    if (!sortie.commit()) {
        raison = QStringLiteral("écriture interrompue (%1)").arg(sortie.errorString());
        return false;
    }
    return true;
}
