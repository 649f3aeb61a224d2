#ifndef PROTECTIONCATALOGUE_H
#define PROTECTIONCATALOGUE_H

#include "catalogue/EtatChargement.h"

#include <QString>

class QWidget;

// A catalogue file that was there at start-up but whose records could not be
// read: not a regular file, no right to read it, too large, or nothing in it
// that reads as a record. Its list starts empty, and saving that list would
// destroy whatever the file holds; so the user is told once at start-up, and
// each save over it asks first, until one goes through.
class ProtectionCatalogue
{
public:
    // After the list `liste` ("la liste d'arômes"...) was loaded from
    // `chemin` with the result `etat`: protects the file unless it was read
    // (Charge) or is missing (Absent), and then tells the user in a box
    // parented to `parent`.
    void apresChargement(EtatChargement etat, const QString& chemin, const QString& liste,
                         QWidget* parent);

    // Whether a save of the list over `chemin` may go on: true when the file
    // is not protected, or when the user agrees, in a question that names it
    // and says what would be lost, to replace it with the `entrees` entries
    // of the list.
    bool accepterRemplacement(const QString& chemin, const QString& liste, int entrees,
                              QWidget* parent) const;

    // The list was saved over the file: nothing is left to protect.
    void lever();

    bool active() const;

    // The texts of the start-up box and of the question.
    static QString titreAvertissement();
    static QString texteAvertissement(EtatChargement etat, const QString& chemin,
                                      const QString& liste, qint64 taille);
    static QString titreQuestion();
    static QString texteQuestion(EtatChargement etat, const QString& chemin, const QString& liste,
                                 qint64 taille, int entrees);

private:
    EtatChargement etat = EtatChargement::Charge;
    qint64 taille = 0;
};

#endif
