#include "app/MaFenetre.h"

#include "app/CopieRessource.h"
#include "app/Emplacements.h"
#include "app/MessagesParametres.h"
#include "app/Parametres.h"
#include "catalogue/LectureFichier.h"

#include <QFile>
#include <QFileInfo>

// Reads PARAM.INI (recreated from the embedded default when missing) and
// makes sure the default flavour picture is in the picture folder. A file
// that cannot be read (not a regular file, no right to read it, larger than
// tailleMaximaleParametres) ends the program before the window is shown; one
// of these two that cannot be created is named with its cause, and the
// start goes on without it.
void MaFenetre::chargerParametres()
{
    const QString chemin = Emplacements::fichierParametres();
    fichierParam = new QFile(chemin);

    // Read-only data without PARAM.INI: the built-in default, which cannot
    // be written there. So too when it cannot be created (a full disk at the
    // first start), once the user has been told which file and why.
    bool defautSeul = Emplacements::lectureSeule() && !QFileInfo::exists(chemin);
    QString cause;
    if (!defautSeul && !recreerParametresManquants(this, chemin, &cause)) {
        signalerFichierNonCree(this, chemin, cause, consequenceParametresNonCrees());
        defautSeul = true;
    }

    // Only a regular file of bounded size is read: a named pipe would block
    // start-up for ever, a huge file would exhaust the memory.
    QByteArray octets;
    if (defautSeul) {
        QFile defaut(QStringLiteral(":PARAM.INI"));
        defaut.open(QIODevice::ReadOnly);
        octets = defaut.readAll();
    } else if (LectureFichier::lire(chemin, tailleMaximaleParametres, octets) != LectureFichier::Resultat::Lu) {
        signalerParametresIllisibles(this, chemin);
        interrompu = true;
        return;
    }

    const Parametres parametres = lireParametresOctets(octets);
    quantiteDefaut = parametres.quantiteDefaut;
    volumeGoutte = parametres.volumeGoutte;
    affichageArome = parametres.affichageArome;

    // The default picture, laid at the first start: one that cannot be
    // (a full disk) is named with its cause now, and not again as missing
    // each time a flavour shows it. Read-only data was said to be so.
    const QString imageParDefaut = QString::fromUtf8(dossierImages.c_str()) + QStringLiteral("eliquid.png");
    if (!QFile::exists(imageParDefaut) && !copierRessource(QStringLiteral(":eliquid.png"), imageParDefaut, &cause)
        && !Emplacements::lectureSeule()) {
        signalerFichierNonCree(this, imageParDefaut, cause, consequenceImageNonCreee());
        imageParDefautNonCreee = imageParDefaut;
    }
}
