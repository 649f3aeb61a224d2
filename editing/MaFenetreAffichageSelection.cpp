#include "app/MaFenetre.h"

#include "app/MyQSpinBox.h"
#include "images/ChargeurImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>

namespace {
const QString texteListeVide = QStringLiteral("Liste vide");

// A name longer than its field shows from its start, not from its end where
// setText leaves the cursor.
void montrerDebut(QLineEdit* champ)
{
    champ->setCursorPosition(0);
}
} // namespace

// Each selector gets all its names at once: one insertion into its model
// instead of one per entry.
void MaFenetre::remplirChoixAromes()
{
    QStringList noms;
    noms.reserve(listeAromes.taille());
    for (int i = 0; i < listeAromes.taille(); ++i)
        noms.append(QString::fromUtf8(listeAromes.getNom(i).c_str()));
    choixArome->addItems(noms);
}

void MaFenetre::remplirChoixBases()
{
    QStringList noms;
    noms.reserve(listeBases.taille());
    for (int i = 0; i < listeBases.taille(); ++i)
        noms.append(QString::fromUtf8(listeBases.getNom(i).c_str()));
    choixBase->addItems(noms);
}

void MaFenetre::remplirChoixAlcools()
{
    QStringList noms;
    noms.reserve(listeAlcools.taille());
    for (int i = 0; i < listeAlcools.taille(); ++i)
        noms.append(QString::fromUtf8(listeAlcools.getNom(i).c_str()));
    choixAlcool->addItems(noms);
}

void MaFenetre::afficherArome(int index)
{
    // No entry selected shows as an empty list, never as a record out of range.
    if (index < 0 || index >= listeAromes.taille()) {
        nomArome->setText(texteListeVide);
        marqueArome->setText(texteListeVide);
        imageArome->setPixmap(ChargeurImage::chargerAjustee(QStringLiteral(":eliquid.png")));
        numeroArome->setValue(0);
        pourcentageArome->setValue(0.0);
        noteArome->setValue(0);
        epuiseArome->setChecked(true);
        commanderArome->setChecked(true);
        return;
    }
    nomArome->setText(QString::fromUtf8(listeAromes.getNom(index).c_str()));
    marqueArome->setText(QString::fromUtf8(listeAromes.getFabricant(index).c_str()));
    montrerDebut(nomArome);
    montrerDebut(marqueArome);
    // A picture that cannot be loaded leaves the label empty: no stale picture
    // of the entry shown before, and no message (the label composition that
    // follows reports it).
    imageArome->setPixmap(ChargeurImage::chargerAjustee(QString::fromUtf8(listeAromes.getImage(index).c_str())));
    numeroArome->setValue(listeAromes.getNumero(index));
    pourcentageArome->setValue(listeAromes.getPourcentage(index));
    noteArome->setValue(listeAromes.getNote(index));
    epuiseArome->setChecked(listeAromes.getEpuise(index));
    commanderArome->setChecked(listeAromes.getCommande(index));
}

void MaFenetre::afficherBase(int index)
{
    imageBase->setPixmap(ChargeurImage::chargerAjustee(QStringLiteral(":/base.png")));
    if (index < 0 || index >= listeBases.taille()) {
        nomBase->setText(texteListeVide);
        pgBase->setValue(0);
        vgBase->setValue(0);
        nicotineBase->setValue(0);
        epuiseBase->setChecked(true);
        commanderBase->setChecked(true);
        return;
    }
    nomBase->setText(QString::fromUtf8(listeBases.getNom(index).c_str()));
    montrerDebut(nomBase);
    pgBase->setValue(listeBases.getTauxPG(index));
    vgBase->setValue(listeBases.getTauxVG(index));
    nicotineBase->setValue(listeBases.getTauxNico(index));
    epuiseBase->setChecked(listeBases.getEpuise(index));
    commanderBase->setChecked(listeBases.getCommande(index));
}

void MaFenetre::afficherAlcool(int index)
{
    imageAlcool->setPixmap(ChargeurImage::chargerAjustee(QStringLiteral(":/alcool.png")));
    if (index < 0 || index >= listeAlcools.taille()) {
        nomAlcool->setText(texteListeVide);
        pourcentageAlcool->setValue(0.0);
        epuiseAlcool->setChecked(true);
        commanderAlcool->setChecked(true);
        return;
    }
    nomAlcool->setText(QString::fromUtf8(listeAlcools.getNom(index).c_str()));
    montrerDebut(nomAlcool);
    pourcentageAlcool->setValue(listeAlcools.getPourcentage(index));
    epuiseAlcool->setChecked(listeAlcools.getEpuise(index));
    commanderAlcool->setChecked(listeAlcools.getCommande(index));
}

void MaFenetre::setFenAlcool()
{
    if (activerAlcool->isChecked()) {
        panneauAlcool->show();
    } else {
        panneauAlcool->hide();
        hide();
        show();
    }
}
