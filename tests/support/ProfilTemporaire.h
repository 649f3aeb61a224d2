#ifndef PROFILTEMPORAIRE_H
#define PROFILTEMPORAIRE_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The user's profile of a test, a folder of its own for the lifetime of the
// object: USERPROFILE on Windows; elsewhere the home folder, USERPROFILE
// being unset. Labels and PDFs saved by the program go under it.
class ProfilTemporaire
{
public:
    ProfilTemporaire();
    ~ProfilTemporaire();

    // The label export folder under this profile.
    QString exports() const;

private:
    QTemporaryDir dossier;
    QByteArray ancienHome;
    QByteArray ancienProfil;
    bool avaitProfil;
};

#endif
