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
// tailleMaximaleParametres) ends the program before the window is shown.
void MaFenetre::chargerParametres()
{
    const QString chemin = Emplacements::fichierParametres();
    fichierParam = new QFile(chemin);

    // Read-only data without PARAM.INI: the built-in default, which cannot
    // be written there.
    const bool defautSeul = Emplacements::lectureSeule() && !QFileInfo::exists(chemin);
    if (!defautSeul)
        recreerParametresManquants(this, chemin);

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

    const QString imageParDefaut = QString::fromUtf8(dossierImages.c_str()) + QStringLiteral("eliquid.png");
    if (!QFile::exists(imageParDefaut))
        copierRessource(QStringLiteral(":eliquid.png"), imageParDefaut);
}
