#ifndef FENADDAROME_H
#define FENADDAROME_H

#include <QDialog>
#include <QStringList>
#include <QtGlobal>

#include <string>

class MyQDoubleSpinBox;
class MyQSpinBox;
class QCheckBox;
class QDoubleSpinBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The add-flavour dialog. The caller owns the values and gives their
// addresses; "Ajouter" writes them (the dialog stays open, each press
// overwriting the last), "Fermer" closes it. The name stays empty until a
// flavour has been handed over. A picture imported here is copied into the
// picture folder at once.
class FenAddArome : public QDialog
{
    Q_OBJECT

public:
    FenAddArome(int* numero, QString* nom, bool* epuise, bool* commande, QString* marque,
                float* pourcentage, QString* image, int* note, const std::string* dossier,
                const QStringList& listeMarques, float volumeUneGoutte, QWidget* parent);

    // The picture import once a file has been chosen; an empty path (the
    // file dialog was cancelled) changes nothing.
    void importerImageChoisie(const QString& cheminChoisi);

    // Where "Ajouter" also hands over the stock and the threshold (in
    // hundredths of a ml, or StockMl::nonSuivi); nowhere by default.
    void setRetourStock(qint64* stock, qint64* seuil);
    // Where "Ajouter" also hands over the steeping time in days (or
    // StockMl::sansMaturation).
    void setRetourMaturation(int* jours);

public slots:
    void genererCode();
    void ajouterImage();

private:
    QString dossierImagesQt() const;
    void montrerImage();

    int* retourNumero;
    QString* retourNom;
    bool* retourEpuise;
    bool* retourCommande;
    QString* retourMarque;
    float* retourPourcentage;
    float volumeGoutte;
    QString* retourImage;
    int* retourNote;
    QLabel* apercuImage = nullptr;
    QSpinBox* saisieNumero = nullptr;
    QLineEdit* saisieNom = nullptr;
    QCheckBox* caseEpuise = nullptr;
    QCheckBox* caseCommander = nullptr;
    QComboBox* saisieMarque = nullptr;
    MyQDoubleSpinBox* saisiePourcentage = nullptr;
    MyQSpinBox* saisieGouttes = nullptr;
    QPushButton* boutonImage = nullptr;
    QSpinBox* saisieNote = nullptr;
    const std::string* dossierImages;
    QPushButton* boutonAjouter = nullptr;
    QPushButton* boutonFermer = nullptr;
    qint64* retourStock = nullptr;
    qint64* retourSeuil = nullptr;
    QDoubleSpinBox* saisieStock = nullptr;
    QDoubleSpinBox* saisieSeuil = nullptr;
    int* retourMaturation = nullptr;
    QSpinBox* saisieMaturation = nullptr;
};

#endif
