#include "app/CopieRessource.h"

#include <QFile>

bool copierRessource(const QString& ressource, const QString& destination)
{
    if (!QFile::copy(ressource, destination))
        return false;
    return QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                                  | QFile::WriteUser | QFile::ReadGroup
                                                  | QFile::ReadOther);
}
