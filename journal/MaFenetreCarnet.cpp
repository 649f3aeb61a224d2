// The mixing journal from the window: noting the bottle of the preparation
// sheet, with what it takes from the stocks, the journal's window, and
// making a noted bottle again.
//
// Noting a bottle writes the journal and the catalogues whose stock it
// lowers together (journal/EcritureGroupee): the catalogues, the boosters'
// settings when their count of bottles kept goes down, and the journal, to
// which the bottle's record is added as its bytes stand. When a write
// fails, none of them changes (or those replaced are put back) and the
// lists in memory get their stock back; when the program is killed
// half-way, the next start finishes or undoes the write
// (reprendreEcritureInterrompue). So journal and stock never disagree
// without a word. The boosters' settings are written as the
// sheet's fields give them, which the sheet would save as it closes anyway.
// A catalogue is written whole, from its list: when the list holds other
// changes not yet saved, the user is asked first whether to save them with
// the stock, and nothing is noted otherwise. A catalogue file that changed
// since this window read it, or could not be read, is not written here: the
// user saves the list first, through its own questions.

#include "app/MaFenetre.h"

#include "app/Emplacements.h"
#include "app/MessagesDossier.h"
#include "app/MyQSpinBox.h"
#include "app/Question.h"
#include "catalogue/EcritureCatalogue.h"
#include "catalogue/EcritureFichier.h"
#include "catalogue/NombreLu.h"
#include "catalogue/StockMl.h"
#include "catalogue/TexteUtf8.h"
#include "editing/ChampStock.h"
#include "journal/Carnet.h"
#include "journal/EcritureGroupee.h"
#include "journal/FenCarnet.h"
#include "journal/NotePreparation.h"
#include "label/DessinEtiquette.h"
#include "label/ReglagesBoosters.h"
#include "label/StockBoosters.h"
#include "planche/Planche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

using NotePreparation::Catalogue;

const QString titreNoter = QStringLiteral("Noter la préparation");

// The journal at `chemin` when a bottle can be added to it: read, missing,
// holding no record but kept as it is with the user's leave, or not
// readable and the user agreed to replace it. False when it must be left.
bool carnetUtilisable(const QString& chemin, TexteCarnet& carnet, QWidget* parent)
{
    const EtatChargement etat = Carnet::lire(chemin, carnet);
    if (etat == EtatChargement::Charge || etat == EtatChargement::Absent)
        return true;
    if (etat == EtatChargement::Incompris)
        return Question::poser(parent, QStringLiteral("Carnet illisible"),
                               QStringLiteral("Le carnet de préparations %1 ne tient aucune préparation que Brumelle "
                                              "sache lire.\n\nY ajouter cette préparation ? Ce qu'il contient déjà "
                                              "est gardé tel quel.")
                                   .arg(chemin),
                               {QMessageBox::Yes, QStringLiteral("Ajouter au carnet")},
                               {QMessageBox::Cancel, QStringLiteral("Annuler")}, false);
    carnet = TexteCarnet();
    return Question::poser(parent, QStringLiteral("Carnet illisible"),
                           QStringLiteral("Le carnet de préparations %1 est là mais ne peut pas être lu.\n\n"
                                          "Le remplacer par un carnet qui ne tient que cette préparation ? "
                                          "Ce qu'il contient serait perdu.")
                               .arg(chemin),
                           {QMessageBox::Yes, QStringLiteral("Remplacer le carnet")},
                           {QMessageBox::Cancel, QStringLiteral("Annuler")}, false);
}

} // namespace

bool MaFenetre::noterPreparation(const FichePreparation& fiche, const EntreesPreparation& entrees,
                                 const QString& note, QWidget* parent, std::optional<ReglagesBoosters>& boostersEcrits)
{
    if (!fiche.possible())
        return false;
    if (MessagesDossier::refuserEnLectureSeule(parent, QStringLiteral("La préparation n'a pas été notée.")))
        return false;
    const QString cheminCarnet = Carnet::chemin();
    TexteCarnet carnet;
    if (!carnetUtilisable(cheminCarnet, carnet, parent))
        return false;

    NotePreparation::Selection selection;
    const int iArome = choixArome->currentIndex();
    if (iArome >= 0 && iArome < listeAromes.taille())
        selection.arome = iArome;
    const int iBase = choixBase->currentIndex();
    if (iBase >= 0 && iBase < listeBases.taille())
        selection.base = iBase;
    const int iAlcool = choixAlcool->currentIndex();
    if (entrees.additifActif && iAlcool >= 0 && iAlcool < listeAlcools.taille())
        selection.alcool = iAlcool;
    const QVector<NotePreparation::Prelevement> prelevements = NotePreparation::prelevements(fiche, selection, listeAromes, listeBases, listeAlcools);
    const NotePreparation::Prise boosters = NotePreparation::priseBoosters(fiche, entrees.boosters.stockFlacons);
    const bool prendBoosters = boosters.demande > 0;

    // What each catalogue is, for the questions and the writes.
    struct Cible
    {
        Catalogue catalogue;
        QString liste;
        QString chemin;
        bool* nonEnregistre;
        ProtectionCatalogue* protection;
        SuiviCatalogue* suivi;
    };
    const auto cible = [this](Catalogue catalogue) {
        switch (catalogue) {
        case Catalogue::Aromes:
            return Cible{catalogue, QStringLiteral("la liste d'arômes"), TexteUtf8::depuisUtf8(cheminAromes),
                         &aromesNonEnregistres, &protectionAromes, &suiviAromes};
        case Catalogue::Bases:
            return Cible{catalogue, QStringLiteral("la liste de bases"), TexteUtf8::depuisUtf8(cheminBases),
                         &basesNonEnregistrees, &protectionBases, &suiviBases};
        case Catalogue::Alcools: break;
        }
        return Cible{catalogue, QStringLiteral("la liste d'additifs"), TexteUtf8::depuisUtf8(cheminAlcools),
                     &alcoolsNonEnregistres, &protectionAlcools, &suiviAlcools};
    };

    // A stock that would go below zero: ask first, for each.
    for (const NotePreparation::Prelevement& p : prelevements) {
        if (p.manque()
            && !Question::poser(parent, QStringLiteral("Stock insuffisant"),
                                NotePreparation::texteManque(p)
                                    + QStringLiteral("\n\nNoter la préparation quand même ? Ce stock passera à 0 ml "
                                                     "et sera marqué « Épuisé »."),
                                {QMessageBox::Yes, QStringLiteral("Noter quand même")},
                                {QMessageBox::Cancel, QStringLiteral("Annuler")}, false))
            return false;
    }
    if (prendBoosters && boosters.manque()
        && !Question::poser(parent, QStringLiteral("Stock insuffisant"),
                            NotePreparation::texteManqueBoosters(boosters)
                                + QStringLiteral("\n\nNoter la préparation quand même ? Ce stock passera à 0 flacon."),
                            {QMessageBox::Yes, QStringLiteral("Noter quand même")},
                            {QMessageBox::Cancel, QStringLiteral("Annuler")}, false))
        return false;

    // The catalogues to write: their files as this window knows them, and
    // their other changes saved only with the user's leave.
    QVector<Cible> cibles;
    QStringList nonEnregistrees;
    for (const NotePreparation::Prelevement& p : prelevements) {
        const Cible c = cible(p.catalogue);
        if (c.suivi->restaure() || c.protection->active()
            || c.suivi->changementSur(c.chemin) != SuiviCatalogue::Changement::Aucun) {
            QMessageBox::warning(parent, titreNoter,
                                 QStringLiteral("La préparation n'a pas été notée : le fichier %1 a changé depuis que "
                                                "Brumelle l'a lu, ou n'a pas pu être lu, et son stock ne peut pas y "
                                                "être retiré sans le remplacer.\n\nEnregistrez d'abord %2, "
                                                "puis notez la préparation.")
                                     .arg(c.chemin, c.liste),
                                 QMessageBox::Ok);
            return false;
        }
        cibles << c;
        if (*c.nonEnregistre)
            nonEnregistrees << c.liste;
    }
    if (!nonEnregistrees.isEmpty()) {
        const QString listes = nonEnregistrees.join(QStringLiteral(", "));
        if (!Question::poser(parent, QStringLiteral("Modifications non enregistrées"),
                             QStringLiteral("Noter la préparation enregistre le stock dans le fichier de %1, qui a "
                                            "d'autres modifications non enregistrées : elles seraient enregistrées "
                                            "avec lui.\n\nEnregistrer ces modifications et noter la préparation ?")
                                 .arg(listes),
                             {QMessageBox::Yes, QStringLiteral("Enregistrer et noter")},
                             {QMessageBox::Cancel, QStringLiteral("Annuler")}, false))
            return false;
    }

    // The stock taken in memory, the old values kept to be put back: with
    // the stock's text as the file wrote it, when the entry kept one
    // (catalogue/ValeursGardees.h). A stock taken from is written as the
    // entry holds it, to the hundredth.
    struct Avant
    {
        qint64 stock;
        bool epuise;
        std::string texte;
    };
    QVector<Avant> avant;
    const auto poser = [this](const NotePreparation::Prelevement& p, const Avant& valeurs) {
        const auto dans = [&](auto& liste) {
            liste.setStock(p.index, valeurs.stock);
            liste.garderTexte(p.index, ValeursGardees::Stock, valeurs.texte);
            liste.setEpuise(p.index, valeurs.epuise);
        };
        switch (p.catalogue) {
        case Catalogue::Aromes: dans(listeAromes); break;
        case Catalogue::Bases: dans(listeBases); break;
        case Catalogue::Alcools: dans(listeAlcools); break;
        }
    };
    for (const NotePreparation::Prelevement& p : prelevements) {
        const auto depuis = [&](const auto& liste) {
            return Avant{p.stock, liste.getEpuise(p.index), liste.getTexteGarde(p.index, ValeursGardees::Stock)};
        };
        switch (p.catalogue) {
        case Catalogue::Aromes: avant << depuis(listeAromes); break;
        case Catalogue::Bases: avant << depuis(listeBases); break;
        case Catalogue::Alcools: avant << depuis(listeAlcools); break;
        }
        // A stock that nothing was taken from keeps its text.
        poser(p, Avant{p.reste(), StockMl::epuiseApres(p.stock, p.reste(), avant.last().epuise),
                       p.reste() == p.stock ? avant.last().texte : std::string()});
    }

    const bool aromeChoisi = selection.arome >= 0;
    const EntreeCarnet entree = NotePreparation::entree(
        fiche, entrees, aromeChoisi ? TexteUtf8::depuisUtf8(listeAromes.getFabricant(selection.arome)) : QString(),
        aromeChoisi ? listeAromes.getNumero(selection.arome) : 0,
        aromeChoisi ? listeAromes.getMaturation(selection.arome) : StockMl::sansMaturation,
        QDateTime::currentDateTime(), carnet.entrees(), note);
    carnet.ajouter(entree);

    QVector<EcritureGroupee::Fichier> fichiers;
    for (const Cible& c : cibles) {
        QString texte;
        switch (c.catalogue) {
        case Catalogue::Aromes: texte = texteAromes(listeAromes, QString::fromUtf8(dossierImages.c_str())); break;
        case Catalogue::Bases: texte = texteBases(listeBases); break;
        case Catalogue::Alcools: texte = texteAlcools(listeAlcools); break;
        }
        fichiers << EcritureGroupee::Fichier{c.chemin, EcritureFichier::octetsTexte(texte)};
    }
    ReglagesBoosters boostersApres = entrees.boosters;
    boostersApres.stockFlacons = boosters.reste();
    if (prendBoosters)
        fichiers << EcritureGroupee::Fichier{cheminReglagesBoosters(),
                                             octetsReglagesBoosters(boostersApres, cheminReglagesBoosters())};
    fichiers << EcritureGroupee::Fichier{cheminCarnet, carnet.octets()};

    const EcritureGroupee::Bilan bilan = EcritureGroupee::ecrire(fichiers, EcritureGroupee::cheminMarque());
    if (!bilan.reussi()) {
        for (int k = 0; k < prelevements.size(); ++k)
            poser(prelevements[k], avant[k]);
        QString texte = QStringLiteral("La préparation n'a pas été notée, vérifier l'accès au fichier ") + bilan.echec;
        if (bilan.nonRetablis.isEmpty())
            texte += QStringLiteral("\n\nLe carnet et le stock sont restés tels qu'ils étaient.");
        else
            texte += QStringLiteral("\n\nAttention : ces fichiers n'ont pas pu être remis tels qu'ils étaient et "
                                    "tiennent déjà le stock de cette préparation, que le carnet ne tient pas :\n")
                     + bilan.nonRetablis.join(QLatin1Char('\n'));
        QMessageBox::critical(parent, titreNoter, texte, QMessageBox::Ok);
        return false;
    }

    if (prendBoosters)
        boostersEcrits = boostersApres;
    for (int k = 0; k < cibles.size(); ++k) {
        cibles[k].protection->lever();
        cibles[k].suivi->apresEcriture(cibles[k].chemin, EmpreinteFichier::deOctets(fichiers[k].octets));
        *cibles[k].nonEnregistre = false;
    }
    // The panels show the stock left; their other fields keep what they show.
    if (selection.arome >= 0) {
        ChampStock::montrer(stockArome, listeAromes.getStock(selection.arome));
        epuiseArome->setChecked(listeAromes.getEpuise(selection.arome));
        affichees.stockArome = stockArome->value();
    }
    if (selection.base >= 0) {
        ChampStock::montrer(stockBase, listeBases.getStock(selection.base));
        epuiseBase->setChecked(listeBases.getEpuise(selection.base));
        affichees.stockBase = stockBase->value();
    }
    if (selection.alcool >= 0) {
        ChampStock::montrer(stockAlcool, listeAlcools.getStock(selection.alcool));
        epuiseAlcool->setChecked(listeAlcools.getEpuise(selection.alcool));
        affichees.stockAlcool = stockAlcool->value();
    }

    QString texte = QStringLiteral("Préparation notée au carnet, lot %1, %2.")
                        .arg(entree.lot, Carnet::textePret(entree.pretLe, entree.date.date()));
    QStringList restes;
    for (const NotePreparation::Prelevement& p : prelevements)
        restes << QStringLiteral("%1 : %2 ml").arg(p.nom, StockMl::texteAffiche(p.reste()));
    if (prendBoosters)
        restes << QStringLiteral("Boosters : ") + StockBoosters::texteFlacons(boosters.reste());
    if (!restes.isEmpty())
        texte += QStringLiteral("\n\nStock restant :\n") + restes.join(QLatin1Char('\n'));
    QMessageBox::information(parent, titreNoter, texte, QMessageBox::Ok);
    return true;
}

void MaFenetre::afficherCarnet()
{
    const QString chemin = Carnet::chemin();
    TexteCarnet carnet;
    const EtatChargement etat = Carnet::lire(chemin, carnet);
    if (etat != EtatChargement::Charge && etat != EtatChargement::Absent) {
        QMessageBox::critical(this, QStringLiteral("Carnet de préparations"),
                              QStringLiteral("Le carnet de préparations %1 ne peut pas être lu. Il est laissé tel "
                                             "qu'il est.")
                                  .arg(chemin),
                              QMessageBox::Ok);
        return;
    }
    const auto fenetre = std::make_unique<FenCarnet>(carnet, chemin, this);
    connect(fenetre.get(), &FenCarnet::refaire, this, &MaFenetre::refaireMelange);
    connect(fenetre.get(), &FenCarnet::imprimerEtiquettes, this, &MaFenetre::imprimerEtiquettesDuCarnet);
    fenetre->exec();
}

// The label of each bottle as it was noted (its quantity and doses), with
// the base and the flavour's picture as the catalogues hold them now, and a
// footer with its batch, its mixing date and its ready date. A bottle whose
// base is no longer in the catalogue, or whose record cannot be read whole
// or gives no whole number of millilitres, cannot be labelled: it is left
// out, and said.
void MaFenetre::imprimerEtiquettesDuCarnet(const QVector<EntreeCarnet>& entrees)
{
    // The entries by name, found once: a journal of thousands of bottles
    // over a large catalogue is not walked bottle by bottle. The first of a
    // name wins, as a walk from the top would find it.
    std::unordered_map<std::string, int> bases;
    for (int i = listeBases.taille() - 1; i >= 0; --i)
        bases[listeBases.getNom(i)] = i;
    std::unordered_map<std::string, int> aromes;
    for (int i = listeAromes.taille() - 1; i >= 0; --i)
        aromes[listeAromes.getNom(i) + '\n' + listeAromes.getFabricant(i)] = i;

    QVector<LignePlanche> lignes;
    QStringList sansBase;
    QStringList illisibles;
    for (const EntreeCarnet& entree : entrees) {
        if (!entree.lisible() || entree.quantiteCentiemes % 100 != 0
            || entree.quantiteCentiemes / 100 > std::numeric_limits<int>::max()) {
            illisibles << QStringLiteral("%1 (lot %2)").arg(entree.nomArome, entree.lot);
            continue;
        }
        const auto trouvee = bases.find(TexteUtf8::enUtf8(entree.nomBase));
        if (trouvee == bases.end()) {
            sansBase << QStringLiteral("%1 (lot %2)").arg(entree.nomArome, entree.lot);
            continue;
        }
        const int base = trouvee->second;
        const auto aromeTrouve = aromes.find(TexteUtf8::enUtf8(entree.nomArome) + '\n' + TexteUtf8::enUtf8(entree.marqueArome));
        const int arome = aromeTrouve == aromes.end() ? -1 : aromeTrouve->second;

        LignePlanche ligne;
        ligne.etiquette.nue = false;
        if (arome >= 0)
            ligne.etiquette.cheminImage = cheminImageEtiquette(arome);
        ContenuEtiquette& contenu = ligne.etiquette.contenu;
        contenu.nomArome = entree.nomArome;
        contenu.affichageArome = affichageArome;
        contenu.numeroArome = entree.numeroArome;
        contenu.marqueArome = entree.marqueArome;
        contenu.additifActif = !entree.nomAlcool.isEmpty();
        contenu.nomAlcool = entree.nomAlcool;
        contenu.melange.quantite = static_cast<int>(entree.quantiteCentiemes / 100);
        contenu.melange.pourcentageArome = NombreLu::avecPoint(entree.pourcentageArome.trimmed()).toDouble();
        contenu.melange.pourcentageAlcool = NombreLu::avecPoint(entree.pourcentageAlcool.trimmed()).toDouble();
        contenu.melange.tauxPGBase = listeBases.getTauxPG(base);
        contenu.melange.tauxVGBase = listeBases.getTauxVG(base);
        contenu.melange.nicotineBase = listeBases.getTauxNico(base);
        contenu.melange.volumeGoutte = volumeGoutte;
        ligne.pied.lot = entree.lot;
        ligne.pied.dateMelange = entree.date.date();
        ligne.pied.datePrete = entree.pretLe;
        lignes << ligne;
    }
    // The first ten of each, and how many more.
    const auto liste = [](const QStringList& noms) {
        const int montres = 10;
        QString texte = noms.mid(0, montres).join(QLatin1Char('\n'));
        if (noms.size() == montres + 1)
            texte += QStringLiteral("\n… et une autre.");
        else if (noms.size() > montres + 1)
            texte += QStringLiteral("\n… et %1 autres.").arg(noms.size() - montres);
        return texte;
    };
    QStringList nonFaites;
    if (!sansBase.isEmpty())
        nonFaites << QStringLiteral("La base de ces préparations n'existe plus dans le catalogue : leur étiquette ne "
                                    "peut pas être faite.\n%1")
                         .arg(liste(sansBase));
    if (!illisibles.isEmpty())
        nonFaites << QStringLiteral("Ces préparations ne peuvent pas être lues entières dans le carnet, ou leur "
                                    "quantité n'est pas un nombre entier de ml : leur étiquette ne peut pas être "
                                    "faite.\n%1")
                         .arg(liste(illisibles));
    if (!nonFaites.isEmpty())
        QMessageBox::information(this, QStringLiteral("Imprimer les étiquettes"),
                                 nonFaites.join(QStringLiteral("\n\n")), QMessageBox::Ok);
    if (!lignes.isEmpty())
        imprimerEtiquettes(lignes);
}

void MaFenetre::refaireMelange(const EntreeCarnet& entree)
{
    const std::string nomArome = TexteUtf8::enUtf8(entree.nomArome);
    const std::string marque = TexteUtf8::enUtf8(entree.marqueArome);
    int arome = -1;
    for (int i = 0; i < listeAromes.taille() && arome < 0; ++i)
        if (listeAromes.getNom(i) == nomArome && listeAromes.getFabricant(i) == marque)
            arome = i;
    for (int i = 0; i < listeAromes.taille() && arome < 0; ++i)
        if (listeAromes.getNom(i) == nomArome)
            arome = i;
    int base = -1;
    for (int i = 0; i < listeBases.taille() && base < 0; ++i)
        if (listeBases.getNom(i) == TexteUtf8::enUtf8(entree.nomBase))
            base = i;
    int alcool = -1;
    for (int i = 0; !entree.nomAlcool.isEmpty() && i < listeAlcools.taille() && alcool < 0; ++i)
        if (listeAlcools.getNom(i) == TexteUtf8::enUtf8(entree.nomAlcool))
            alcool = i;

    QStringList absents;
    if (arome >= 0)
        choixArome->setCurrentIndex(arome);
    else
        absents << QStringLiteral("l'arôme « %1 »").arg(entree.nomArome);
    if (base >= 0)
        choixBase->setCurrentIndex(base);
    else
        absents << QStringLiteral("la base « %1 »").arg(entree.nomBase);
    if (!entree.nomAlcool.isEmpty() && alcool < 0)
        absents << QStringLiteral("l'additif « %1 »").arg(entree.nomAlcool);
    if (alcool >= 0)
        choixAlcool->setCurrentIndex(alcool);
    activerAlcool->setChecked(alcool >= 0);
    // The window's quantity is in whole ml: a hand-written 12.5 gives 13.
    const qint64 ml = (entree.quantiteCentiemes + 50) / 100;
    quantite->setValue(static_cast<int>(std::min<qint64>(ml, quantite->maximum())));
    creerEtiquette();
    QStringList remarques;
    if (!absents.isEmpty())
        remarques << QStringLiteral("N'existe plus dans les catalogues : %1. Le reste du mélange est choisi.")
                         .arg(absents.join(QStringLiteral(", ")));
    if (qint64(quantite->value()) * 100 != entree.quantiteCentiemes)
        remarques << QStringLiteral("La quantité notée, %1 ml, n'est pas un nombre entier de ml : la quantité "
                                    "choisie est %2 ml.")
                         .arg(StockMl::texteAffiche(entree.quantiteCentiemes))
                         .arg(quantite->value());
    if (!remarques.isEmpty())
        QMessageBox::information(this, QStringLiteral("Refaire ce mélange"), remarques.join(QStringLiteral("\n\n")),
                                 QMessageBox::Ok);
}

void MaFenetre::reprendreEcritureInterrompue()
{
    const QString marque = EcritureGroupee::cheminMarque();
    if (!QFileInfo::exists(marque))
        return;
    const QString titre = QStringLiteral("Préparation interrompue");
    // Read-only data: nothing can be finished nor undone now.
    if (Emplacements::lectureSeule()) {
        QMessageBox::warning(this, titre,
                             QStringLiteral("Brumelle s'est arrêté pendant qu'il notait une préparation, et le "
                                            "dossier de données est ouvert en lecture seule : le carnet et le stock "
                                            "peuvent ne pas s'accorder. L'écriture sera terminée au prochain "
                                            "démarrage où le dossier peut être écrit (%1).")
                                 .arg(marque),
                             QMessageBox::Ok);
        return;
    }
    const EcritureGroupee::Reprise reprise = EcritureGroupee::reprendre(marque);
    const QString fichiers = reprise.fichiers.join(QLatin1Char('\n'));
    switch (reprise.etat) {
    case EcritureGroupee::Reprise::Etat::Rien: break;
    case EcritureGroupee::Reprise::Etat::Terminee:
        QMessageBox::information(this, titre,
                                 QStringLiteral("Brumelle s'est arrêté pendant qu'il notait une préparation, après "
                                                "l'avoir décidée. Elle est maintenant notée : le carnet et le stock "
                                                "en tiennent compte tous les deux.\n\nFichiers mis à jour :\n%1")
                                     .arg(fichiers),
                                 QMessageBox::Ok);
        break;
    case EcritureGroupee::Reprise::Etat::Abandonnee:
        QMessageBox::information(this, titre,
                                 QStringLiteral("Brumelle s'est arrêté pendant qu'il notait une préparation, avant "
                                                "de l'écrire. Elle n'a pas été notée : le carnet et le stock sont "
                                                "restés tels qu'ils étaient. Notez-la de nouveau depuis la fiche de "
                                                "préparation si besoin.\n\nFichiers concernés :\n%1")
                                     .arg(fichiers),
                                 QMessageBox::Ok);
        break;
    case EcritureGroupee::Reprise::Etat::Echec:
        QMessageBox::critical(this, titre,
                              QStringLiteral("Brumelle s'est arrêté pendant qu'il notait une préparation, et "
                                             "l'écriture ne peut pas être terminée : vérifier l'accès au fichier "
                                             "%1\n\nLe carnet et le stock peuvent ne pas s'accorder. Brumelle "
                                             "réessaiera au prochain démarrage.")
                                  .arg(reprise.echec),
                              QMessageBox::Ok);
        break;
    }
}
