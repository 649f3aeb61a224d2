// Writes sample prints of a typical label, made by the program's own
// printing code, so that their sharpness can be looked at:
//   etiquette.pdf   the label alone, as "Imprimer l'étiquette" prints it
//                   (into a PDF printer: its own size, top left corner);
//   planche-24.pdf  a sheet of 24 labels on the sheet a new user starts with
//                   (Avery L7160), as "Planche d'étiquettes" writes it with
//                   "Enregistrer en PDF";
//   pied-<state>.pdf one row of that sheet for each state of the footer:
//                   no nicotine, nicotine under the thresholds, harmful,
//                   toxic, fatal, and a footer that lost items on a sheet
//                   with little room (Herma 4608);
//   preparation.pdf its preparation sheet with boosters of 20 mg/ml 50/50, as
//                   "Fiche de préparation" writes it with "Enregistrer en PDF".
//
// Usage: echantillons_impression <output folder>
// scripts/echantillons-impression.sh builds it, runs it and renders both
// files at 300 dpi with pdftoppm.

#include "app/HauteDensite.h"
#include "label/EcriturePdf.h"
#include "label/ImpressionEtiquette.h"
#include "label/ImpressionPreparation.h"
#include "label/Preparation.h"
#include "label/RenduEtiquette.h"
#include "planche/DessinPlanche.h"
#include "planche/ModelesPlanche.h"
#include "planche/Planche.h"
#include "planche/ReglagesPlanche.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // As the program runs: the label's texts sized as on a screen at 100 %.
    activerHauteDensite();
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: echantillons_impression <dossier de sortie>\n";
        return 2;
    }
    const QDir dossier(arguments.at(1));
    if (!QDir().mkpath(dossier.path())) {
        QTextStream(stderr) << dossier.path() << " : dossier impossible à créer\n";
        return 1;
    }

    EtiquetteComposee etiquette;
    etiquette.nue = false;
    etiquette.cheminImage = QStringLiteral(":/eliquid.png");
    ContenuEtiquette& contenu = etiquette.contenu;
    contenu.nomArome = QStringLiteral("Fraise des bois");
    contenu.affichageArome = 0;
    contenu.numeroArome = 12;
    contenu.additifActif = true;
    contenu.nomAlcool = QStringLiteral("Menthol");
    contenu.melange.quantite = 30;
    contenu.melange.pourcentageArome = 10;
    contenu.melange.pourcentageAlcool = 5;
    contenu.melange.tauxPGBase = 50;
    contenu.melange.tauxVGBase = 50;
    contenu.melange.nicotineBase = 6;
    contenu.melange.volumeGoutte = 0.025f;

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setOutputFileName(dossier.filePath(QStringLiteral("etiquette.pdf")));
    bool reussi = imprimerEtiquette(imprimante, etiquette);

    const ReglagesPlanche reglages = reglagesPlancheParDefaut();
    const ModelesPlanche::Catalogue modeles = ModelesPlanche::dOrigine();
    auto plancheDe = [&](const QString& modele, const EtiquetteComposee& laquelle, int nombre) {
        Planche planche;
        planche.geometrie = modeles.modeles.value(modeles.indice(modele)).geometrie;
        planche.pied = reglages.pied;
        const PiedEtiquette pied{QStringLiteral("2026-117"), QDate(2026, 12, 17), QDate(2026, 12, 31)};
        planche.lignes.append(LignePlanche{laquelle, nombre, pied});
        return planche;
    };
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
    auto ecrire = [&](const QString& nom, const Planche& planche) {
        return ecrirePdf(dossier.filePath(nom), a4, QStringLiteral("Planche d'étiquettes"),
                         [&](QPainter& peintre, QPdfWriter& pdf) { return DessinPlanche::peindre(peintre, pdf, planche); });
    };
    reussi = ecrire(QStringLiteral("planche-24.pdf"), plancheDe(reglages.modele, etiquette, 24)) && reussi;

    // One row for each state of the footer: base nicotine, PG share and
    // flavour share give the finished liquid's class.
    const struct
    {
        const char* nom;
        const char* modele;
        double nicotine;
        int tauxPG;
        double arome;
    } etats[] = {
        {"pied-sans-nicotine", "Avery L7160", 0, 50, 10},
        {"pied-sous-les-seuils", "Avery L7160", 3, 50, 50}, // 1.5 mg/ml
        {"pied-nocif", "Avery L7160", 6, 50, 10},           // 5.4 mg/ml
        {"pied-toxique", "Avery L7160", 20, 50, 0},         // a booster
        {"pied-mortel", "Avery L7160", 200, 50, 0},
        {"pied-reduit", "Herma 4608", 20, 50, 0},
    };
    for (const auto& etat : etats) {
        EtiquetteComposee celleCi = etiquette;
        celleCi.contenu.melange.nicotineBase = etat.nicotine;
        celleCi.contenu.melange.tauxPGBase = etat.tauxPG;
        celleCi.contenu.melange.tauxVGBase = 100 - etat.tauxPG;
        celleCi.contenu.melange.pourcentageArome = etat.arome;
        reussi = ecrire(QString::fromLatin1(etat.nom) + QStringLiteral(".pdf"),
                        plancheDe(QString::fromLatin1(etat.modele), celleCi, 3))
                 && reussi;
    }

    EntreesPreparation entrees;
    entrees.nomArome = contenu.nomArome;
    entrees.nomBase = QStringLiteral("Base 50/50 6 mg");
    entrees.additifActif = contenu.additifActif;
    entrees.nomAlcool = contenu.nomAlcool;
    entrees.melange = contenu.melange;
    entrees.boosters.actifs = true;
    const FichePreparation fiche = calculerPreparation(entrees);
    reussi = ecrirePdf(dossier.filePath(QStringLiteral("preparation.pdf")), miseEnPageFichePreparation(),
                       QStringLiteral("Fiche de préparation"),
                       [&](QPainter& peintre, QPdfWriter& pdf) {
                           peindreFichePreparation(peintre, pdf, fiche, etiquette, QDate::currentDate());
                           return true;
                       })
             && reussi;
    if (!reussi)
        QTextStream(stderr) << "échec de l'écriture des échantillons\n";
    return reussi ? 0 : 1;
}
