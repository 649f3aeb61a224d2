#ifndef VALEURSAJOUTAROME_H
#define VALEURSAJOUTAROME_H

#include "editing/FenAddArome.h"

#include <QString>
#include <QStringList>

#include <string>

// What the main window hands to the flavour add dialog: the values the
// dialog fills in, at the start values the window gives them (the next
// number, 1 here; the rest empty), and the picture folder, ending in "/".
struct ValeursAjoutArome
{
    explicit ValeursAjoutArome(const QString& dossier)
        : dossierImages(dossier.toUtf8().toStdString())
    {
    }

    // A dialog over these values; the caller owns it. The values must
    // outlive it.
    FenAddArome* creerDialogue(const QStringList& marques = {}, float volumeGoutte = 0.025f)
    {
        return new FenAddArome(&numero, &nom, &epuise, &commande, &marque, &pourcentage, &image, &note,
                               &dossierImages, marques, volumeGoutte, nullptr);
    }

    int numero = 1;
    QString nom;
    bool epuise = false;
    bool commande = false;
    QString marque;
    float pourcentage = 0.0f;
    QString image;
    int note = 0;
    std::string dossierImages;
};

#endif
