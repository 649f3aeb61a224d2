/*
 * Sets the scene for tests that go through the main window and its dialogs. preparer only writes
 * catalogue files, so it has to run before the window loads them; montrer then shows the window,
 * and lignesDialogues supplies the data rows that name the buttons to press.
 */
#include "support/FenetreEtDialogues.h"

#include "app/MaFenetre.h"
#include "support/DossierApplicationTemporaire.h"
#include "support/EntreesCatalogue.h"
#include "support/TrouverWidget.h"

#include <QCheckBox>
#include <QtTest>

namespace FenetreEtDialogues {

void preparer(const DossierApplicationTemporaire& dossier)
{
    // The last three values are a note of 3, epuise at 0 and commande at 1, the one that puts the
    // flavour on the order list.
    dossier.ecrire(QStringLiteral("ressources/bases/aromes.txt"),
                   EntreesCatalogue::arome(7, QStringLiteral("Abricot"), QStringLiteral("Verger"), QStringLiteral("10"),
                                           QStringLiteral("eliquid.png"), 3, 0, 1));
    dossier.ecrire(QStringLiteral("ressources/bases/bases.txt"),
                   EntreesCatalogue::base(QStringLiteral("Base 50/50 3 mg"), 50, 3));
    dossier.ecrire(QStringLiteral("ressources/bases/alcools.txt"),
                   EntreesCatalogue::alcool(QStringLiteral("Sucralose"), QStringLiteral("1")));
}

bool montrer(MaFenetre& fenetre)
{
    fenetre.show();
    if (!QTest::qWaitForWindowExposed(&fenetre))
        return false;
    // A click toggles the box, so this counts on finding it unticked; a second call on the same
    // window would untick it.
    trouver<QCheckBox>(&fenetre, "activerAlcool")->click();
    return true;
}

void lignesDialogues()
{
    // QTest needs the column declared before the first row, and each row's value must be a
    // QByteArray to match it.
    QTest::addColumn<QByteArray>("bouton");

    QTest::newRow("ajout d'un arôme") << QByteArray("boutonAjouterArome");
    QTest::newRow("ajout d'une base") << QByteArray("boutonAjouterBase");
    QTest::newRow("ajout d'un additif") << QByteArray("boutonAjouterAlcool");
    QTest::newRow("liste de commandes") << QByteArray("boutonListeCommande");
    QTest::newRow("planche") << QByteArray("boutonPlanche");
    QTest::newRow("fiche de préparation") << QByteArray("boutonPreparation");
    QTest::newRow("carnet de préparations") << QByteArray("boutonCarnet");
    QTest::newRow("options") << QByteArray("boutonOptions");
}

} // namespace FenetreEtDialogues
