#include "app/MaFenetre.h"

#include "app/CopieRessource.h"
#include "app/Emplacements.h"
#include "app/MessagesParametres.h"
#include "app/Parametres.h"

#include <QFile>
#include <QTextStream>

// Reads PARAM.INI (recreated from the embedded default when missing) and
// makes sure the default flavour picture is in the picture folder. An
// unreadable file ends the program before the window is shown.
void MaFenetre::chargerParametres()
{
    const QString chemin = Emplacements::fichierParametres();
    fichierParam = new QFile(chemin);

    recreerParametresManquants(this, chemin);

    if (!fichierParam->open(QIODevice::ReadOnly | QIODevice::Text)) {
        signalerParametresIllisibles(this, chemin);
        interrompu = true;
        return;
    }

    QTextStream flux(fichierParam);
    const Parametres parametres = lireParametres(flux);
    fichierParam->close();
    quantiteDefaut = parametres.quantiteDefaut;
    volumeGoutte = parametres.volumeGoutte;
    affichageArome = parametres.affichageArome;

    const QString imageParDefaut = QString::fromUtf8(dossierImages.c_str()) + QStringLiteral("eliquid.png");
    if (!QFile::exists(imageParDefaut))
        copierRessource(QStringLiteral(":eliquid.png"), imageParDefaut);
}
