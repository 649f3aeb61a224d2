#include "app/MaFenetre.h"

#include "catalogue/TauxNicotine.h"

#include <QMessageBox>

namespace {

// Protects the file `chemin` of the list `liste` when it was there but could
// not be read (`etat`), and then tells the user.
void proteger(ProtectionCatalogue& protection, EtatChargement etat, const std::string& chemin,
              const QString& liste, QWidget* parent)
{
    const QString cheminFichier = QString::fromUtf8(chemin.c_str());
    if (protection.apresChargement(etat, cheminFichier))
        QMessageBox::critical(parent, ProtectionCatalogue::titreAvertissement(),
                              protection.avertissement(cheminFichier, liste), QMessageBox::Ok);
}

// Names the bases of `bases`, read from `chemin`, whose nicotine could not
// be read, if any (catalogue/TauxNicotine.h).
void signalerNicotinesIllisibles(const ListeBases& bases, const std::string& chemin, QWidget* parent)
{
    const QString avis = TauxNicotine::avisIllisibles(bases, QString::fromUtf8(chemin.c_str()));
    if (!avis.isEmpty())
        QMessageBox::information(parent, TauxNicotine::titreIllisibles(), avis, QMessageBox::Ok);
}

} // namespace

// Loads the three catalogues at start-up, in the order flavours, bases,
// additives. A file that is there but could not be read, or in which no
// record was found although it is not blank, is reported once, here, and
// protected against a save that would overwrite it (ProtectionCatalogue).
// Then the bases whose nicotine could not be read are named.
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

    proteger(protectionAromes, aromes, cheminAromes, QStringLiteral("la liste d'arômes"), this);
    proteger(protectionBases, bases, cheminBases, QStringLiteral("la liste de bases"), this);
    proteger(protectionAlcools, alcools, cheminAlcools, QStringLiteral("la liste d'additifs"), this);
    signalerNicotinesIllisibles(listeBases, cheminBases, this);
}
