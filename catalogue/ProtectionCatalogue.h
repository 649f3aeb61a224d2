#ifndef PROTECTIONCATALOGUE_H
#define PROTECTIONCATALOGUE_H

#include "catalogue/EtatChargement.h"

#include <QString>

// A catalogue file that was there at start-up but whose records could not be
// read: not a regular file, no right to read it, too large, or nothing in it
// that reads as a record. Its list starts empty, and saving that list would
// destroy whatever the file holds; so the user is told once at start-up, and
// each save over it asks first, until one goes through. This class keeps the
// state and writes the texts; the window shows them
// (catalogue/MaFenetreChargementListes.cpp, catalogue/MaFenetreSauvegardeListes.cpp).
class ProtectionCatalogue
{
public:
    // After a list was loaded from `chemin` with the result `etat`: protects
    // the file unless it was read (Charge) or is missing (Absent). Returns
    // whether the file is now protected, and the user must then be told
    // (titreAvertissement(), avertissement()).
    bool apresChargement(EtatChargement etat, const QString& chemin);

    // The start-up warning about the file `chemin` of the list `liste` ("la
    // liste d'arômes"...), once protected.
    QString avertissement(const QString& chemin, const QString& liste) const;

    // The question a save of the list over the protected file `chemin` must
    // ask first: it names the file and says what would be lost by replacing
    // it with the `entrees` entries of the list.
    QString question(const QString& chemin, const QString& liste, int entrees) const;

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
