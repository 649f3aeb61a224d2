/*
 * Delegates to EcritureFichier::copierNouveau, adding the permissions: on Unix, the owner reads
 * and writes while group and others only read.
 */
#include "app/CopieRessource.h"

#include "catalogue/EcritureFichier.h"

bool copierRessource(const QString& ressource, const QString& destination, QString* cause)
{
    return EcritureFichier::copierNouveau(ressource, destination,
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
                                              | QFileDevice::ReadGroup | QFileDevice::ReadOther,
                                          cause);
}
