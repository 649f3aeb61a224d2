#include "app/DossierInscriptible.h"

#include <QFileInfo>
#include <QTemporaryFile>

bool dossierAccepteEcriture(const QString& dossier)
{
    if (!QFileInfo(dossier).isDir())
        return false;
    QTemporaryFile sonde(dossier + QStringLiteral("/.brumelle-ecriture-XXXXXX"));
    return sonde.open();
}
