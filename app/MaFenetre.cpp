#include "app/MaFenetre.h"

#include "app/Emplacements.h"
#include "app/MessageCopieDepart.h"
#include "app/MessagesDossier.h"
#include "app/MyQDoubleSpinBox.h"
#include "app/MyQSpinBox.h"
#include "app/VerrouDonnees.h"
#include "catalogue/TexteUtf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

MaFenetre::MaFenetre()
    : QWidget(nullptr)
{
    // Before anything is read or written where the program runs from: a
    // folder that cannot be found under its own name would give empty
    // catalogues, and a portable copy that cannot be written at this start
    // is opened read-only, or not at all, as the user says.
    if (!Emplacements::dossierProgrammeAccessible()) {
        MessagesDossier::signalerDossierProgrammeInaccessible(this);
        interrompu = true;
        return;
    }
    if (Emplacements::lectureSeule() && !MessagesDossier::demanderLectureSeule(this)) {
        interrompu = true;
        return;
    }

    // Paths of the catalogues and of the picture folder, kept as UTF-8.
    cheminBases = TexteUtf8::enUtf8(Emplacements::dossierCatalogues() + QStringLiteral("bases.txt"));
    cheminAromes = TexteUtf8::enUtf8(Emplacements::dossierCatalogues() + QStringLiteral("aromes.txt"));
    cheminAlcools = TexteUtf8::enUtf8(Emplacements::dossierCatalogues() + QStringLiteral("alcools.txt"));
    dossierImages = TexteUtf8::enUtf8(Emplacements::dossierImages());

    // A data folder that lost its sub-folders gets them back, so that the
    // default picture and the first save of a catalogue have somewhere to go.
    QDir().mkpath(Emplacements::dossierCatalogues());
    QDir().mkpath(Emplacements::dossierImages());

    QCoreApplication::setApplicationName(QStringLiteral("Brumelle"));

    // Finding the paths above seeded the user's folder, in a protected
    // installation: what could not be copied is said before anything else.
    signalerCopieDepartIncomplete(this, Emplacements::dossierUtilisateur(), Emplacements::prendreCopieDepart());

    // A second start on data that a running window has open asks first,
    // before anything of the data is read or written.
    if (!VerrouDonnees::prendre(verrouDonnees, this)) {
        interrompu = true;
        return;
    }

    // A bottle being noted when the program stopped: the journal and the
    // stocks agree again before they are read.
    reprendreEcritureInterrompue();

    chargerParametres();
    if (interrompu)
        return;

    creerInterface();

    chargerCatalogues();

    remplirChoixAromes();
    remplirChoixBases();
    remplirChoixAlcools();

    afficherBase(0);
    afficherArome(0);
    afficherAlcool(0);

    creerEtiquette();

    // Last of all, so that nothing of the start-up itself runs a slot.
    connecterSignaux();
}

MaFenetre::~MaFenetre()
{
    delete fichierParam;
}

bool MaFenetre::demarrageInterrompu() const
{
    return interrompu;
}

void MaFenetre::connecterSignaux()
{
    using ChangementIndex = void (QComboBox::*)(int);
    const ChangementIndex changementIndex = &QComboBox::currentIndexChanged;

    connect(choixArome, changementIndex, this, &MaFenetre::afficherArome);
    connect(choixArome, changementIndex, this, &MaFenetre::creerEtiquette);
    connect(nomArome, &QLineEdit::textEdited, this, &MaFenetre::composerPendantSaisie);
    connect(numeroArome, &QSpinBox::editingFinished, this, &MaFenetre::creerEtiquette);
    connect(pourcentageArome, &QDoubleSpinBox::editingFinished, this, &MaFenetre::creerEtiquette);
    connect(boutonAjouterArome, &QPushButton::clicked, this, &MaFenetre::ajouterArome);
    connect(boutonRetirerArome, &QPushButton::clicked, this, &MaFenetre::retirerArome);
    connect(boutonModifierArome, &QPushButton::clicked, this, &MaFenetre::modifierArome);
    connect(boutonSauverAromes, &QPushButton::clicked, this, &MaFenetre::sauverListeAromes);

    connect(pgBase, QOverload<int>::of(&QSpinBox::valueChanged), vgBase, &MyQSpinBox::valeurChage);
    connect(vgBase, QOverload<int>::of(&QSpinBox::valueChanged), pgBase, &MyQSpinBox::valeurChage);
    connect(pgBase, &QSpinBox::editingFinished, this, &MaFenetre::creerEtiquette);
    connect(vgBase, &QSpinBox::editingFinished, this, &MaFenetre::creerEtiquette);
    connect(nicotineBase, &QDoubleSpinBox::editingFinished, this, &MaFenetre::creerEtiquette);
    connect(choixBase, changementIndex, this, &MaFenetre::afficherBase);
    connect(choixBase, changementIndex, this, &MaFenetre::creerEtiquette);
    connect(boutonAjouterBase, &QPushButton::clicked, this, &MaFenetre::ajouterBase);
    connect(boutonRetirerBase, &QPushButton::clicked, this, &MaFenetre::retirerBase);
    connect(boutonModifierBase, &QPushButton::clicked, this, &MaFenetre::modifierBase);
    connect(boutonSauverBases, &QPushButton::clicked, this, &MaFenetre::sauverListeBases);

    // Toggled rather than clicked: a screen reader's "toggle" action ticks the
    // box without a click, and the panel and the label must follow it too.
    connect(activerAlcool, &QCheckBox::toggled, this, &MaFenetre::setFenAlcool);
    connect(activerAlcool, &QCheckBox::toggled, this, &MaFenetre::creerEtiquette);
    connect(choixAlcool, changementIndex, this, &MaFenetre::afficherAlcool);
    connect(choixAlcool, changementIndex, this, &MaFenetre::creerEtiquette);
    connect(nomAlcool, &QLineEdit::textEdited, this, &MaFenetre::composerPendantSaisie);
    connect(pourcentageAlcool, &QDoubleSpinBox::editingFinished, this, &MaFenetre::creerEtiquette);
    connect(boutonAjouterAlcool, &QPushButton::clicked, this, &MaFenetre::ajouterAlcool);
    connect(boutonRetirerAlcool, &QPushButton::clicked, this, &MaFenetre::retirerAlcool);
    connect(boutonModifierAlcool, &QPushButton::clicked, this, &MaFenetre::modifierAlcool);
    connect(boutonSauverAlcools, &QPushButton::clicked, this, &MaFenetre::sauverListeAlcools);

    connect(quantite, QOverload<int>::of(&QSpinBox::valueChanged), this, &MaFenetre::composerPendantSaisie);
    connect(boutonListeCommande, &QPushButton::clicked, this, &MaFenetre::getListeCommande);
    connect(boutonEnregistrer, &QPushButton::clicked, this, &MaFenetre::enregistrer);
    connect(boutonImprimer, &QPushButton::clicked, this, &MaFenetre::imprimer);
    connect(boutonPlanche, &QPushButton::clicked, this, &MaFenetre::imprimerPlanche);
    connect(boutonPreparation, &QPushButton::clicked, this, &MaFenetre::afficherPreparation);
    connect(boutonCarnet, &QPushButton::clicked, this, &MaFenetre::afficherCarnet);
    connect(boutonExporter, &QPushButton::clicked, this, &MaFenetre::exporterBase);
    connect(boutonRestaurer, &QPushButton::clicked, this, &MaFenetre::importerBase);
    connect(boutonOptions, &QPushButton::clicked, this, &MaFenetre::modifierOptions);
    connect(boutonAPropos, &QPushButton::clicked, this, &MaFenetre::about);
}
