/*
 * Builds the dialog that adds a flavour, hands its fields to variables owned by the caller, and
 * imports a picture for it. Most values travel once, from the fields to the caller, when
 * genererCode accepts a press of "Ajouter". The picture path takes another route: it lives in the
 * caller's variable from the start, is set to the default by the constructor and changed by
 * importerImageChoisie, and montrerImage draws the preview from it. The dose can be typed as a
 * percentage or as drops, but is handed over as a percentage.
 */
#include "editing/FenAddArome.h"

#include "app/MessagesDossier.h"
#include "app/MyQDoubleSpinBox.h"
#include "app/MyQSpinBox.h"
#include "app/NomsWidgets.h"
#include "app/SaisieDecimale.h"
#include "editing/ChampStock.h"
#include "editing/ChoixCatalogue.h"
#include "editing/ElementsDialogue.h"
#include "editing/ImportImage.h"
#include "editing/PreparationAjoutArome.h"
#include "images/ChargeurImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>


FenAddArome::FenAddArome(int* numero, QString* nom, bool* epuise, bool* commande,
                         QString* marque, float* pourcentage, QString* image, int* note,
                         const std::string* dossier, const QStringList& listeMarques,
                         float volumeUneGoutte, QWidget* parent)
    : QDialog(parent)
    , retourNumero(numero)
    , retourNom(nom)
    , retourEpuise(epuise)
    , retourCommande(commande)
    , retourMarque(marque)
    , retourPourcentage(pourcentage)
    , volumeGoutte(volumeUneGoutte)
    , retourImage(image)
    , retourNote(note)
    , dossierImages(dossier)
{
    // The default picture path is written to the caller at once, without waiting for "Ajouter",
    // and has to be there before montrerImage reads it below.
    setObjectName(QStringLiteral("FenAddArome"));
    *retourImage = dossierImagesQt() + QStringLiteral("eliquid.png");

    setWindowTitle(QStringLiteral("Ajout d'un arôme"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* disposition = new QVBoxLayout;

    apercuImage = nomme(new QLabel, "apercuImage");
    apercuImage->setAlignment(Qt::AlignCenter);
    disposition->addWidget(apercuImage);
    montrerImage();

    boutonImage = boutonSansDefaut(QStringLiteral("Selectionner une image"), "boutonImage");
    disposition->addWidget(boutonImage);

    auto* formulaire = new QFormLayout;
    saisieNom = nomme(new QLineEdit, "saisieNom");
    formulaire->addRow(QStringLiteral("Nom : "), saisieNom);

    // A brand of a thousand characters must not widen the dialog past the screen.
    saisieMarque = nomme(new ChoixCatalogue, "saisieMarque");
    saisieMarque->setEditable(true);
    saisieMarque->addItems(listeMarques);
    formulaire->addRow(QStringLiteral("Marque : "), saisieMarque);

    saisieNumero = nomme(new QSpinBox, "saisieNumero");
    // A spin box stops at 99 by default, so the limit is raised before the value goes in: a
    // starting number of 150 would otherwise be cut to 99.
    saisieNumero->setMaximum(999);
    saisieNumero->setValue(*retourNumero);
    formulaire->addRow(QStringLiteral("Numéro : "), saisieNumero);

    saisiePourcentage = nomme(new MyQDoubleSpinBox, "saisiePourcentage");
    saisiePourcentage->setDecimals(1);
    saisiePourcentage->setSingleStep(0.5);
    formulaire->addRow(QStringLiteral("Pourcentage d'arôme dans le eLiquide: "), saisiePourcentage);

    saisieGouttes = nomme(new MyQSpinBox, "saisieGouttes");
    saisieGouttes->setMaximum(40);
    formulaire->addRow(QStringLiteral("Ou nombre de gouttes d'arôme pour 10ml: "), saisieGouttes);

    saisieNote = nomme(new QSpinBox, "saisieNote");
    saisieNote->setMaximum(5);
    formulaire->addRow(QStringLiteral("Note / 5 : "), saisieNote);
    saisieStock = ChampStock::creer("saisieStock");
    saisieSeuil = ChampStock::creer("saisieSeuil");
    ChampStock::ajouterLigne(formulaire, saisieStock, saisieSeuil);
    saisieMaturation = ChampStock::creerMaturation("saisieMaturation");
    formulaire->addRow(QStringLiteral("Maturation : "), saisieMaturation);
    disposition->addLayout(formulaire);

    ElementsDialogue::ajouterCasesStock(disposition, caseEpuise, caseCommander);
    ElementsDialogue::ajouterBoutons(disposition, boutonAjouter, boutonFermer);

    setLayout(disposition);

    connect(boutonAjouter, &QPushButton::clicked, this, &FenAddArome::genererCode);
    connect(boutonImage, &QPushButton::clicked, this, &FenAddArome::ajouterImage);
    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::accept);
    // The dose is a percentage or a drop count, never both.
    connect(saisiePourcentage, QOverload<double>::of(&QDoubleSpinBox::valueChanged), saisieGouttes,
            &MyQSpinBox::valeurZero);
    // A reset that changes a field also emits valueChanged and comes back through the other link,
    // so the two valeurZero slots must leave alone the field just typed in.
    connect(saisieGouttes, QOverload<int>::of(&QSpinBox::valueChanged), saisiePourcentage,
            &MyQDoubleSpinBox::valeurZero);
}

// Reads the caller's string anew at each call, so that string must outlive the dialog. The folder
// has to end with "/", since file names are appended as they are: "images/" gives
// "images/eliquid.png".
QString FenAddArome::dossierImagesQt() const
{
    return QString::fromUtf8(dossierImages->data(), static_cast<int>(dossierImages->size()));
}

void FenAddArome::montrerImage()
{
    apercuImage->setPixmap(ChargeurImage::chargerAjustee(*retourImage));
}

// Makes both checks before the first write, so a refused press changes none of the caller's
// values. The picture is not handled here, its path being already in place.
void FenAddArome::genererCode()
{
    if (saisieNom->text().isEmpty()) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Vous devez entrer un nom d'arôme"),
                             QMessageBox::Ok);
        return;
    }
    // Comparing with 0.0 is exact enough, as the field keeps one decimal and its smallest dose is
    // 0.1. Further down a non-zero percentage is taken as typed, 12.5 staying 12.5; at 0 the
    // drops, say 8, are converted with volumeGoutte.
    if (saisiePourcentage->value() == 0.0 && saisieGouttes->value() == 0) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Vous devez entrer un dosage"),
                             QMessageBox::Ok);
        return;
    }
    *retourNumero = saisieNumero->value();
    *retourNom = saisieNom->text();
    *retourEpuise = caseEpuise->isChecked();
    *retourCommande = caseCommander->isChecked();
    *retourMarque = saisieMarque->currentText();
    *retourPourcentage = saisiePourcentage->value() != 0.0
                             ? static_cast<float>(saisiePourcentage->value())
                             : PreparationAjoutArome::pourcentageDepuisGouttes(saisieGouttes->value(), volumeGoutte);
    *retourNote = saisieNote->value();
    if (retourStock)
        *retourStock = ChampStock::valeur(saisieStock);
    if (retourSeuil)
        *retourSeuil = ChampStock::valeur(saisieSeuil);
    if (retourMaturation)
        *retourMaturation = ChampStock::jours(saisieMaturation);
}

void FenAddArome::ajouterImage()
{
    // The picture would be copied into the data folder.
    if (MessagesDossier::refuserEnLectureSeule(this, QStringLiteral("L'image n'a pas été importée.")))
        return;
    // Cancelling the file dialog returns an empty path, which importerImageChoisie ignores.
    importerImageChoisie(QFileDialog::getOpenFileName(this, QStringLiteral("Sélectionner une image"),
                                                      QString(),
                                                      QStringLiteral("Images (*.png *.gif *.jpg *.jpeg)")));
}

// Has three outcomes: a failed copy keeps the current picture, an unreadable file falls back to
// the default one, and a readable one becomes the flavour's picture. The path reaches the caller
// immediately, even if "Ajouter" is never pressed afterwards.
void FenAddArome::importerImageChoisie(const QString& cheminChoisi)
{
    if (cheminChoisi.isEmpty())
        return;
    // ImportImage calls this back during importer, and only when a file of that name is already in
    // the folder. Any answer but Yes keeps the existing file, which then becomes the flavour's
    // picture if it can be read.
    const auto remplacer = [this]() {
        return QMessageBox::warning(this, windowTitle(),
                                    QStringLiteral("Le fichier existe déjà. Voulez vous le remplacer ?"),
                                    QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    };
    const ImportImage::Resultat resultat = ImportImage::importer(cheminChoisi, dossierImagesQt(), remplacer);
    // Tested first because cheminImage is empty in this case, and assigning it would lose the
    // picture path the caller holds.
    if (resultat.copieImpossible) {
        // The picture folder is as it was, and so is the flavour's picture.
        QMessageBox::critical(this, windowTitle(),
                              QStringLiteral("Le fichier image ") + cheminChoisi
                                  + QStringLiteral(" n'a pas pu être copié dans le dossier des images ")
                                  + dossierImagesQt() + QLatin1Char('.'),
                              QMessageBox::Ok);
        return;
    }
    // No return here: cheminImage then holds the default picture, so the path and the preview both
    // move to it after the message.
    if (resultat.illisible)
        QMessageBox::critical(this, windowTitle(),
                              QStringLiteral("Le fichier image ") + cheminChoisi
                                  + QStringLiteral(" est illisible."),
                              QMessageBox::Ok);
    *retourImage = resultat.cheminImage;
    montrerImage();
}

void FenAddArome::setRetourStock(qint64* stock, qint64* seuil)
{
    retourStock = stock;
    retourSeuil = seuil;
}

// Without this call retourMaturation stays null and genererCode skips the steeping time.
void FenAddArome::setRetourMaturation(int* jours)
{
    retourMaturation = jours;
}
