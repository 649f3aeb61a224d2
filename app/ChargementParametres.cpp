#include "app/MaFenetre.h"

#include "app/CopieRessource.h"
#include "app/Emplacements.h"
#include "app/Parametres.h"

#include <QFile>
#include <QMessageBox>
#include <QTextStream>

// Reads PARAM.INI (recreated from the embedded default when missing) and
// makes sure the default flavour picture is in the picture folder. An
// unreadable file ends the program before the window is shown.
void MaFenetre::chargerParametres()
{
    const QString chemin = Emplacements::fichierParametres();
    fichierParam = new QFile(chemin);

    if (!QFile::exists(chemin)) {
        QMessageBox::information(this, QStringLiteral("Fichier introuvable"),
                                 QStringLiteral("Le fichier ") + chemin
                                     + QStringLiteral(" n'a pas été trouvé.\nCréation d'un fichier PARAM.INI par défaut."),
                                 QMessageBox::Ok);
        copierRessource(QStringLiteral(":PARAM.INI"), chemin);
    }

    if (!fichierParam->open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, QStringLiteral("Fichier illisible"),
                             QStringLiteral("Le fichier ") + chemin
                                 + QStringLiteral(" n'est pas accessible.\nSortie de l'application."),
                             QMessageBox::Ok);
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
