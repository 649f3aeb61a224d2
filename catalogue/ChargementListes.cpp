#include "app/MaFenetre.h"

// Loads the three catalogues at start-up, in the order flavours, bases,
// additives. A file that is there but could not be read, or in which no
// record was found although it is not blank, is reported once, here, and
// protected against a save that would overwrite it (ProtectionCatalogue).
// What each file held is kept, so that a save can tell whether anything
// else wrote there since (SuiviCatalogue).
void MaFenetre::chargerCatalogues()
{
    EmpreinteFichier aromesLus;
    EmpreinteFichier basesLues;
    EmpreinteFichier alcoolsLus;
    const EtatChargement aromes = listeAromes.charger(cheminAromes, &aromesLus);
    const EtatChargement bases = listeBases.charger(cheminBases, &basesLues);
    const EtatChargement alcools = listeAlcools.charger(cheminAlcools, &alcoolsLus);
    suiviAromes.apresChargement(aromesLus);
    suiviBases.apresChargement(basesLues);
    suiviAlcools.apresChargement(alcoolsLus);

    protectionAromes.apresChargement(aromes, QString::fromUtf8(cheminAromes.c_str()),
                                     QStringLiteral("la liste d'arômes"), this);
    protectionBases.apresChargement(bases, QString::fromUtf8(cheminBases.c_str()),
                                    QStringLiteral("la liste de bases"), this);
    protectionAlcools.apresChargement(alcools, QString::fromUtf8(cheminAlcools.c_str()),
                                      QStringLiteral("la liste d'additifs"), this);
}
