/*
 * Points the profile variables of the process at a temporary folder, then restores the saved
 * values before that folder, a member, is destroyed.
 */
#include "support/ProfilTemporaire.h"

#include <QDir>
#include <QtGlobal>

ProfilTemporaire::ProfilTemporaire()
    : ancienHome(qgetenv("HOME"))
    , ancienProfil(qgetenv("USERPROFILE"))
    , avaitProfil(qEnvironmentVariableIsSet("USERPROFILE"))
{
#ifdef Q_OS_WIN
    qputenv("USERPROFILE", QDir::toNativeSeparators(dossier.path()).toLocal8Bit());
#else
    qunsetenv("USERPROFILE");
    qputenv("HOME", dossier.path().toLocal8Bit());
#endif
}

ProfilTemporaire::~ProfilTemporaire()
{
    qputenv("HOME", ancienHome);
    // Unset differs from empty, so a variable that was unset is removed again.
    if (avaitProfil)
        qputenv("USERPROFILE", ancienProfil);
    else
        qunsetenv("USERPROFILE");
}

QString ProfilTemporaire::exports() const
{
    return dossier.path() + QStringLiteral("/Pictures/Brumelle/exports");
}
