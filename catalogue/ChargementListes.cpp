#include "app/MaFenetre.h"

// Loads the three catalogues at start-up, in the order flavours, bases,
// additives. A file that is there but could not be read, or in which no
// record was found although it is not blank, is reported once, here, and
// protected against a save that would overwrite it (ProtectionCatalogue).
void MaFenetre::chargerCatalogues()
{
    const EtatChargement aromes = listeAromes.charger(cheminAromes);
    const EtatChargement bases = listeBases.charger(cheminBases);
    const EtatChargement alcools = listeAlcools.charger(cheminAlcools);

    protectionAromes.apresChargement(aromes, QString::fromUtf8(cheminAromes.c_str()),
                                     QStringLiteral("la liste d'arômes"), this);
    protectionBases.apresChargement(bases, QString::fromUtf8(cheminBases.c_str()),
                                    QStringLiteral("la liste de bases"), this);
    protectionAlcools.apresChargement(alcools, QString::fromUtf8(cheminAlcools.c_str()),
                                      QStringLiteral("la liste d'additifs"), this);
}
