#ifndef MAFENETRE_H
#define MAFENETRE_H

#include "catalogue/ListeAlcools.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ListeBases.h"
#include "catalogue/ProtectionCatalogue.h"
#include "catalogue/SuiviCatalogue.h"
#include "label/RenduEtiquette.h"

#include <QSet>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class MyQSpinBox;
struct ContenuEtiquette;
struct EntreeCarnet;
struct EntreesPreparation;
struct FichePreparation;
struct ReglagesBoosters;
struct EntreesMelange;
class Fraction;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class ModeleCatalogue;
class QDoubleSpinBox;
class QFile;
class QLabel;
class QLineEdit;
class QLockFile;
class QPixmap;
class QPushButton;
class QShowEvent;
class QSpinBox;
struct LignePlanche;
struct PiedEtiquette;
struct RapportCopie;

// The main window: owns the settings, the data paths, the three catalogues and
// every widget. The constructor runs the whole start-up; everything else the
// program does happens in its slots.
//
// Its members are defined in the subsystem folders, one file per task, each
// named MaFenetre*.cpp (`ls */MaFenetre*.cpp` lists them all):
//   app/MaFenetre.cpp                           constructor (start-up), destructor,
//                                               demarrageInterrompu, connecterSignaux
//   app/MaFenetreChargementParametres.cpp       chargerParametres (PARAM.INI)
//   app/MaFenetreInterface.cpp                  creerInterface, about
//   app/MaFenetreModificationOptions.cpp        modifierOptions
//   catalogue/MaFenetreChargementListes.cpp     chargerCatalogues
//   catalogue/MaFenetreSauvegardeListes.cpp     sauverListeAromes/Bases/Alcools,
//                                               enregistrerAromes/Bases/Alcools
//   editing/MaFenetreAffichageSelection.cpp     remplirChoix*, afficherArome/Base/Alcool,
//                                               noterAffichage*, setFenAlcool
//   editing/MaFenetreAjoutEntrees.cpp           ajouterArome/Base/Alcool, numeroAromeLibre
//   editing/MaFenetreModificationRetrait.cpp    modifierArome/Base/Alcool, retirerArome/Base/Alcool
//   editing/MaFenetreFermeture.cpp              closeEvent
//   label/MaFenetreCompositionEtiquette.cpp     creerEtiquette, composerPendantSaisie,
//                                               montrerApercu, etiquetteAExporter, showEvent,
//                                               entreesMelange,
//                                               contenuEtiquette, calcul*
//   label/MaFenetreImageEtiquette.cpp           cheminImageEtiquette, imageDeSecours
//   label/MaFenetreSortieEtiquette.cpp          enregistrer, imprimer, afficherPreparation
//   planche/MaFenetrePlanche.cpp                imprimerPlanche, imprimerEtiquettes,
//                                               piedEtiquetteActuelle
//   orders/MaFenetreListeCommande.cpp           getListeCommande
//   journal/MaFenetreCarnet.cpp                 noterPreparation, afficherCarnet, refaireMelange,
//                                               imprimerEtiquettesDuCarnet,
//                                               reprendreEcritureInterrompue
//   backup/MaFenetreSauvegardeDonnees.cpp       exporterBase, importerBase, exporterVers,
//                                               restaurerDepuis, noterRestauration, copierDossier
class MaFenetre : public QWidget
{
    Q_OBJECT

public:
    MaFenetre();
    ~MaFenetre() override;

    // Opens the sheet of labels on `lignes` (the journal's "Imprimer les
    // étiquettes"), with the label composed in the window at hand for
    // "Ajouter l'étiquette actuelle".
    void imprimerEtiquettes(const QVector<LignePlanche>& lignes);

    // True when start-up was cut short (unreadable PARAM.INI, or the user
    // chose not to open a second window on data already open): the window
    // must not be shown and the program ends.
    bool demarrageInterrompu() const;

public slots:
    bool creerEtiquette();
    void enregistrer();
    void imprimer();
    void imprimerPlanche();
    void afficherPreparation();
    void afficherCarnet();
    // Selects the flavour, base and additive of a journal entry, those that
    // still exist, and its quantity; says what no longer exists.
    void refaireMelange(const EntreeCarnet& entree);
    // Opens the sheet of labels on the bottles of journal entries, as they
    // were made; says which cannot be labelled (their base is gone).
    void imprimerEtiquettesDuCarnet(const QVector<EntreeCarnet>& entrees);
    void getListeCommande();
    void afficherArome(int index);
    void afficherBase(int index);
    void afficherAlcool(int index);
    void ajouterArome();
    void ajouterBase();
    void ajouterAlcool();
    void retirerArome();
    void retirerBase();
    void retirerAlcool();
    void modifierArome();
    void modifierBase();
    void modifierAlcool();
    void sauverListeAromes();
    void sauverListeBases();
    void sauverListeAlcools();
    void setFenAlcool();
    void exporterBase();
    void importerBase();
    void modifierOptions();
    void about();

private slots:
    // The label composition that follows a keystroke in a name field or the
    // quantity: as creerEtiquette, but no box may open then (it would take
    // the letters typed next).
    void composerPendantSaisie();

private:
    void chargerParametres();
    PiedEtiquette piedEtiquetteActuelle() const;
    void chargerCatalogues();
    void creerInterface();
    void remplirChoixAromes();
    void remplirChoixBases();
    void remplirChoixAlcools();
    void connecterSignaux();

    int affichageArome = 0;
    QLabel* imageArome = nullptr;
    MyQSpinBox* quantite = nullptr;
    QPushButton* boutonListeCommande = nullptr;
    QPushButton* boutonEnregistrer = nullptr;
    QPushButton* boutonImprimer = nullptr;
    QPushButton* boutonPlanche = nullptr;
    QPushButton* boutonPreparation = nullptr;
    QPushButton* boutonCarnet = nullptr;
    QLabel* apercuEtiquette = nullptr;
    QPushButton* boutonExporter = nullptr;
    QPushButton* boutonRestaurer = nullptr;
    QPushButton* boutonOptions = nullptr;
    QPushButton* boutonAPropos = nullptr;
    QPushButton* boutonAjouterArome = nullptr;
    QPushButton* boutonRetirerArome = nullptr;
    QPushButton* boutonModifierArome = nullptr;
    QPushButton* boutonSauverAromes = nullptr;
    QComboBox* choixArome = nullptr;
    QLineEdit* nomArome = nullptr;
    QLineEdit* marqueArome = nullptr;
    QSpinBox* numeroArome = nullptr;
    QDoubleSpinBox* pourcentageArome = nullptr;
    QSpinBox* noteArome = nullptr;
    QCheckBox* epuiseArome = nullptr;
    QCheckBox* commanderArome = nullptr;
    QDoubleSpinBox* stockArome = nullptr;
    QDoubleSpinBox* seuilArome = nullptr;
    QSpinBox* maturationArome = nullptr;
    QLabel* imageBase = nullptr;
    QPushButton* boutonAjouterBase = nullptr;
    QPushButton* boutonRetirerBase = nullptr;
    QPushButton* boutonModifierBase = nullptr;
    QPushButton* boutonSauverBases = nullptr;
    QComboBox* choixBase = nullptr;
    QLineEdit* nomBase = nullptr;
    MyQSpinBox* pgBase = nullptr;
    MyQSpinBox* vgBase = nullptr;
    QDoubleSpinBox* nicotineBase = nullptr;
    QCheckBox* epuiseBase = nullptr;
    QCheckBox* commanderBase = nullptr;
    QDoubleSpinBox* stockBase = nullptr;
    QDoubleSpinBox* seuilBase = nullptr;
    QWidget* panneauAlcool = nullptr;
    QCheckBox* activerAlcool = nullptr;
    QLabel* imageAlcool = nullptr;
    QPushButton* boutonAjouterAlcool = nullptr;
    QPushButton* boutonRetirerAlcool = nullptr;
    QPushButton* boutonModifierAlcool = nullptr;
    QPushButton* boutonSauverAlcools = nullptr;
    QComboBox* choixAlcool = nullptr;
    // The three lists as the selectors show them.
    ModeleCatalogue* modeleAromes = nullptr;
    ModeleCatalogue* modeleBases = nullptr;
    ModeleCatalogue* modeleAlcools = nullptr;
    QLineEdit* nomAlcool = nullptr;
    QDoubleSpinBox* pourcentageAlcool = nullptr;
    QCheckBox* epuiseAlcool = nullptr;
    QCheckBox* commanderAlcool = nullptr;
    QDoubleSpinBox* stockAlcool = nullptr;
    QDoubleSpinBox* seuilAlcool = nullptr;
    int quantiteDefaut = 0;
    float volumeGoutte = 0.025f;
    QFile* fichierParam = nullptr;
    std::string cheminBases;
    std::string cheminAromes;
    std::string cheminAlcools;
    std::string dossierImages;
    ListeAromes listeAromes;
    ListeBases listeBases;
    ListeAlcools listeAlcools;

    bool interrompu = false;

    // Catalogue files that were there at start-up but could not be read: a
    // save over one of them asks first (catalogue/ProtectionCatalogue).
    ProtectionCatalogue protectionAromes;
    ProtectionCatalogue protectionBases;
    ProtectionCatalogue protectionAlcools;

    // What each catalogue file held when this window last read or wrote it:
    // a save over a file that changed since asks first, and a file that a
    // restore changed gets its own question (catalogue/SuiviCatalogue).
    SuiviCatalogue suiviAromes;
    SuiviCatalogue suiviBases;
    SuiviCatalogue suiviAlcools;

    // A restore copied data over the data folder during this run: the lists
    // in memory predate it, and closing no longer saves them by default.
    bool donneesRestaurees = false;

    // Tells a second start on the same data that this window has it open
    // (app/VerrouDonnees); empty when the lock could not be taken.
    std::unique_ptr<QLockFile> verrouDonnees;

    // The saves behind the three save slots. With `restaurationAccordee`,
    // the user already agreed, when closing, to replace restored files.
    void enregistrerAromes(bool restaurationAccordee);
    void enregistrerBases(bool restaurationAccordee);
    void enregistrerAlcools(bool restaurationAccordee);

    // Backup and restore, once the folder is chosen; the copy of a folder with
    // its progress window, returning one line per file or folder not copied.
    void exporterVers(const QString& dossierChoisi);
    void restaurerDepuis(const QString& dossierChoisi);
    QStringList copierDossier(QString source, QString destination, QString filtre, QString recursif);
    // After the copy of a restore from `dossierChoisi`, complete or not.
    void noterRestauration(const QString& dossierChoisi, const RapportCopie& rapport);

    // Notes the bottle of the preparation sheet `fiche`, made from
    // `entrees`, in the journal with `note`, and takes from the tracked
    // stocks what it poured (journal/MaFenetreCarnet.cpp); the questions and
    // the reports go over `parent`. True when it was noted; when the count
    // of boosters kept went down with it, `boostersEcrits` gets the boosters'
    // settings as their file now holds them.
    bool noterPreparation(const FichePreparation& fiche, const EntreesPreparation& entrees, const QString& note,
                          QWidget* parent, std::optional<ReglagesBoosters>& boostersEcrits);

    // At start, before the catalogues are read: finishes or undoes the
    // noting of a bottle that the program was stopped in the middle of
    // writing (journal/EcritureGroupee), and says which it did.
    void reprendreEcritureInterrompue();

    // Smallest flavour number from 1 up that no flavour uses.
    int numeroAromeLibre() const;

    // What the display put into the fields of each panel, as the fields hold
    // it: apply keeps the stored value of a field that still holds it (the
    // user did not touch it), even where the field could not show that value
    // as it is (a name longer than a line edit takes, a dose with more
    // decimals than the field shows).
    struct ValeursAffichees
    {
        QString nomArome;
        QString marqueArome;
        int numeroArome = 0;
        double pourcentageArome = 0;
        int noteArome = 0;
        QString nomBase;
        int pgBase = 0;
        double nicotineBase = 0;
        QString nomAlcool;
        double pourcentageAlcool = 0;
        double stockArome = 0;
        double seuilArome = 0;
        int maturationArome = 0;
        double stockBase = 0;
        double seuilBase = 0;
        double stockAlcool = 0;
        double seuilAlcool = 0;
    };
    ValeursAffichees affichees;
    void noterAffichageArome();
    void noterAffichageBase();
    void noterAffichageAlcool();

    // Whether each catalogue holds changes not yet saved to its file: set by
    // apply, remove and add, cleared by a successful save of that catalogue.
    bool aromesNonEnregistres = false;
    bool basesNonEnregistrees = false;
    bool alcoolsNonEnregistres = false;

    // Label composition: the mix as the widgets give it, and the flavour
    // picture with its fallback (label/). The calcul… members are the mix's
    // formulas (label/Melange) under the names the program's definition gives
    // them, applied to the values the widgets hold now.
    Fraction calculMlArome() const;
    Fraction calculMlAlcool() const;
    Fraction calculMlPG() const;
    Fraction calculMlVG() const;
    int calculTauxPG() const;
    int calculTauxVG() const;
    Fraction calculNicotine() const;
    EntreesMelange entreesMelange() const;
    ContenuEtiquette contenuEtiquette() const;
    QString cheminImageEtiquette(int index);
    QString imageDeSecours(const QString& chemin, int index);
    // The flavours (name, NUL, picture path) whose unreadable picture was
    // reported, so that it is reported once.
    QSet<QString> imagesSignalees;
    // The default picture, when the start could not lay it and said so.
    QString imageParDefautNonCreee;
    // True while the label is composed after a keystroke in a field.
    bool saisieEnCours = false;

    // The label last composed, to be drawn again at any resolution: the
    // preview at the screen's pixel ratio, the printed label and the sheet.
    EtiquetteComposee etiquetteComposee;
    // That label drawn pixel for pixel, as it is saved; drawn when first
    // needed (a preview on a screen of ratio 1, or the save), null until then.
    QPixmap etiquetteExportee;
    const QPixmap& etiquetteAExporter();
    // Shows the label last composed in apercuEtiquette, drawn at the pixel
    // ratio of the screen the window is on; not drawn again when it already
    // shows that label at that ratio (the first showing follows the first
    // composition at once).
    void montrerApercu();
    // The pixel ratio the preview was drawn at for the label last composed;
    // 0 once a new label is composed, until it is shown.
    qreal ratioApercu = 0;

protected:
    // Closing with unsaved changes asks whether to save them first; after a
    // restore, not saving them is the default.
    void closeEvent(QCloseEvent* evenement) override;
    // Once shown, the label preview follows the pixel ratio of the screen
    // the window is on.
    void showEvent(QShowEvent* evenement) override;
};

#endif
