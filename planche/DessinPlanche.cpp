/*
 * Lays out sheets of labels in millimetres and paints them on a printer, an image or another
 * painter's device. A Tirage holds one sheet's places, the running totals that link a label's rank
 * to its line, and the footers laid out so far; peindrePage() converts to device units through a
 * Repere, and peindre() runs it over a range of pages. SuiviPied separately works out, in slices
 * of time, what the footers must leave out, for texteBilanPied() to put into words. The
 * calibration page uses the same places and the same Repere as the labels, so a shift measured on
 * it holds for them.
 */
#include "planche/DessinPlanche.h"

#include "label/RenduEtiquette.h"
#include "planche/Planche.h"

#include <QElapsedTimer>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <limits>

namespace {

// The cutting marks on paper: 0.1 mm, mid grey.
constexpr qreal epaisseurTraits = 0.1;
const QColor couleurTraits(0x90, 0x90, 0x90);

// A band thinner than this is no band: the label fills its place.
constexpr qreal bandeMinimale = 1;

// The calibration page: outlines and rulers 0.2 mm thick, the rulers' base
// line this far from the paper's edge, inside what most printers reach.
constexpr qreal epaisseurCalibrage = 0.2;
constexpr qreal regleDepuisBord = 6;

// Gathers what a footer is laid out from. Tirage::piedDe() and SuiviPied::avancer() both use it,
// so the footer painted and the omissions reported start from the same content. A `nue` label
// keeps the default warning.
ContenuPied contenuPied(const Planche& planche, const LignePlanche& ligne)
{
    ContenuPied contenu;
    contenu.pied = ligne.pied;
    contenu.choix = planche.pied;
    if (!ligne.etiquette.nue)
        contenu.avertissement = AvertissementNicotine::pour(ligne.etiquette.contenu.melange);
    return contenu;
}

// 1.5 gives "+1,5" and 0 gives "0,0"; a negative value brings its own sign.
QString mmSigne(qreal valeur)
{
    const QString texte = QLocale(QLocale::French).toString(valeur, 'f', 1);
    return valeur > 0 ? QStringLiteral("+") + texte : texte;
}

} // namespace

namespace DessinPlanche {

QSizeF page(const QPagedPaintDevice& appareil)
{
    // The whole paper, margins included, because the places are measured from the paper's edge.
    return appareil.pageLayout().fullRect(QPageLayout::Millimeter).size();
}

DispositionPlanche disposerSur(const QPagedPaintDevice& appareil, const Planche& planche)
{
    return disposerPlanche(planche.geometrie, page(appareil), planche.nombre(), planche.depart);
}

// Splits a place between the label, as large as its proportions allow, and a band for the footer
// in what is left. Scaled this way the label fills the width or the height, so space remains on
// one axis at most. For a label twice as wide as high, a place of 60 x 40 gives a label of 60 x 30
// over a band of 60 x 10, and a place of 100 x 30 the same label with a band of 40 x 30 on its
// right.
PartagePlace partager(const QRectF& place, bool avecPied)
{
    QSizeF taille = QSizeF(tailleEtiquettePixels());
    taille.scale(place.size(), Qt::KeepAspectRatio);
    PartagePlace partage;
    partage.etiquette = QRectF(place.topLeft(), taille);
    if (!avecPied) {
        partage.etiquette.moveCenter(place.center());
        return partage;
    }
    if (place.height() - taille.height() >= bandeMinimale)
        partage.bande = QRectF(place.left(), partage.etiquette.bottom(), place.width(),
                               place.bottom() - partage.etiquette.bottom());
    else if (place.width() - taille.width() >= bandeMinimale)
        partage.bande = QRectF(partage.etiquette.right(), place.top(), place.right() - partage.etiquette.right(),
                               place.height());
    // Where neither remainder reaches bandeMinimale, the band is still empty, which callers test
    // with isEmpty().
    return partage;
}

bool BilanPied::rien() const
{
    // Tested first: bilan() sets sansPlace without counting, so the counts alone would not show
    // it.
    if (sansPlace)
        return false;
    for (const int nombre : omis)
        if (nombre > 0)
            return false;
    return true;
}

BilanPied bilanPied(const Planche& planche)
{
    SuiviPied suivi;
    // A budget of some 24 days, in milliseconds: the work is done in this one call and its result
    // need not be tested.
    suivi.avancer(planche, std::numeric_limits<int>::max());
    return suivi.bilan(planche);
}

// What tells two footers apart for a given band and choice. A field added here must also be filled
// in avancer(); qHash() may only use fields compared here, as equal keys must hash alike.
bool SuiviPied::Contenu::operator==(const Contenu& autre) const
{
    return lot == autre.lot && melange == autre.melange && prete == autre.prete && classe == autre.classe;
}

uint qHash(const SuiviPied::Contenu& contenu, uint graine)
{
    // The shift keeps the two dates from cancelling out under the exclusive or when they are the
    // same day.
    return ::qHash(contenu.lot, graine) ^ ::qHash(contenu.melange, graine) ^ (::qHash(contenu.prete, graine) << 1)
           ^ uint(contenu.classe);
}

// Makes room for lines added at the end of the sheet. connues does not move, so avancer() still
// has them to do.
void SuiviPied::ajouter(int nombre)
{
    omis.resize(omis.size() + qMax(0, nombre));
}

// To be called for a line taken out of the sheet: avancer() only adjusts the length at the end,
// which would leave the later results against the wrong lines.
void SuiviPied::retirer(int ligne)
{
    if (ligne < 0 || ligne >= omis.size())
        return;
    omis.remove(ligne);
    if (ligne < connues)
        --connues;
}

// Goes on with the lines not yet examined and returns true once they are done, false when the
// budget ran out first. Lines before connues are not looked at again unless the band or the
// footer's choice changes, so a line edited in place goes unnoticed here.
bool SuiviPied::avancer(const Planche& planche, int budgetMs)
{
    const QSizeF bandeDeCelleCi = planche.pied.aucun()
                                      ? QSizeF()
                                      : partager(QRectF(QPointF(0, 0), planche.geometrie.etiquette), true).bande.size();
    omis.resize(planche.lignes.size());
    // The results in dejaVus hold for one band and one choice, and neither is part of their key:
    // when either changes, they are dropped and the count starts again from the first line.
    if (!commence || bandeDeCelleCi != bande || !(planche.pied == choix)) {
        commence = true;
        bande = bandeDeCelleCi;
        choix = planche.pied;
        connues = 0;
        dejaVus.clear();
    }
    // No footer, or no room for one: nothing to lay out.
    if (bande.isEmpty()) {
        connues = omis.size();
        return true;
    }
    // One line at least each time, so that any budget makes way.
    QElapsedTimer chrono;
    chrono.start();
    // connues is a member, so leaving the loop early keeps the place where the next call resumes.
    for (const int debut = connues; connues < omis.size(); ++connues) {
        if (connues > debut && chrono.elapsed() >= budgetMs)
            return false;
        const LignePlanche& ligne = planche.lignes.at(connues);
        const ContenuPied contenu = contenuPied(planche, ligne);
        // Lines with the same lot, dates and warning class share one layout, so a long sheet of
        // one batch calls disposerPied() once. Blanks that simplified() removes make no
        // difference.
        const Contenu cle{ligne.pied.lot.simplified(), ligne.pied.dateMelange, ligne.pied.datePrete,
                          int(contenu.avertissement.classe)};
        auto trouve = dejaVus.find(cle);
        if (trouve == dejaVus.end()) {
            quint8 bits = 0;
            // One bit for each element left out: elements 0 and 2 give 1 + 4 = 5. The byte has
            // room for element values 0 to 7.
            for (const ElementPied element : disposerPied(bande, contenu).omis)
                bits |= quint8(1u << int(element));
            trouve = dejaVus.insert(cle, bits);
        }
        omis[connues] = *trouve;
    }
    return true;
}

// Complete only once avancer() has returned true for this same sheet; before that, some lines have
// no result yet or one from before a restart.
BilanPied SuiviPied::bilan(const Planche& planche) const
{
    BilanPied resultat;
    if (planche.pied.aucun())
        return resultat;
    if (bande.isEmpty()) {
        resultat.sansPlace = true;
        return resultat;
    }
    // The two lengths can differ when the sheet has changed since the last avancer().
    const int lignes = qMin(omis.size(), planche.lignes.size());
    for (int l = 0; l < lignes; ++l)
        if (omis.at(l))
            for (int element = 0; element < nombreElementsPied; ++element)
                if (omis.at(l) & (1u << element))
                    resultat.omis[element] += qMax(0, planche.lignes.at(l).nombre);
    return resultat;
}

QString texteBilanPied(const BilanPied& bilan)
{
    if (bilan.sansPlace)
        return QStringLiteral("Pas de place pour le pied : l'étiquette remplit sa place sur cette planche.");
    QStringList omis;
    // Elements come in the order of their values, each with its number of labels, such as "(1
    // étiquette)" or "(3 étiquettes)".
    for (int element = 0; element < nombreElementsPied; ++element)
        if (bilan.omis[element] > 0)
            omis.append(nomElementPied(ElementPied(element))
                        + QStringLiteral(" (%1 %2)")
                              .arg(bilan.omis[element])
                              .arg(bilan.omis[element] > 1 ? QStringLiteral("étiquettes")
                                                           : QStringLiteral("étiquette")));
    if (omis.isEmpty())
        return QString();
    return QStringLiteral("Faute de place dans le pied (texte de 6 pt au moins), sont omis : ")
           + omis.join(QStringLiteral(", ")) + QLatin1Char('.');
}

Repere Repere::pour(const QPagedPaintDevice& appareil, const QPointF& decalage)
{
    // Device units for each millimetre, then the origin. A printer's painter starts at the corner
    // of the printable area while places start at the paper's edge, hence paintRect(); in full
    // page mode that corner is the paper's own. Margins of 4 mm and a shift of 1 mm give an origin
    // of 3 mm.
    return Repere{appareil.logicalDpiX() / millimetresParPouce, appareil.logicalDpiY() / millimetresParPouce,
                  appareil.pageLayout().paintRect(QPageLayout::Millimeter).topLeft() - decalage};
}

Tirage::Tirage(const Planche& planche, const QSizeF& page)
    : feuille(planche)
    , disposee(disposerPlanche(planche.geometrie, page, planche.nombre(), planche.depart))
    // Every place has the same size: one share of it.
    , partage(partager(QRectF(QPointF(0, 0), planche.geometrie.etiquette), !planche.pied.aucun()))
{
    // Running totals of labels: lines of 3, 0 and 2 labels give 3, 3, 5. A negative number counts
    // as none.
    fins.reserve(planche.lignes.size());
    int total = 0;
    for (const LignePlanche& ligne : planche.lignes) {
        total += qMax(0, ligne.nombre);
        fins.append(total);
    }
}

int Tirage::ligneDe(int rang) const
{
    if (rang < 0 || fins.isEmpty() || rang >= fins.last())
        return -1;
    return int(std::upper_bound(fins.cbegin(), fins.cend(), rang) - fins.cbegin());
}

// Lays out a line's footer the first time it is asked for and keeps it, since the line's labels
// share it. The reference points into pieds, so use it before the next call, which may insert.
const MiseEnPagePied& Tirage::piedDe(int ligne)
{
    auto trouve = pieds.find(ligne);
    if (trouve == pieds.end())
        trouve = pieds.insert(ligne, partage.bande.isEmpty()
                                         ? MiseEnPagePied()
                                         : disposerPied(partage.bande.size(),
                                                        contenuPied(feuille, feuille.lignes.at(ligne))));
    return *trouve;
}

void Tirage::peindrePage(QPainter& peintre, int page, const Repere& repere)
{
    const QVector<QRectF> places = disposee.placesDePage(page);
    if (places.isEmpty())
        return;
    // The cutting marks first, halfway between two labels: the labels stay
    // whole above them.
    if (feuille.traits) {
        const GeometriePlanche& geometrie = feuille.geometrie;
        // With a step of 70 mm and labels 66 mm wide, the gap is 4 mm and each frame grows by 2 mm
        // a side, so neighbouring frames meet on one line. A step smaller than the label counts as
        // no gap.
        const qreal ecartColonnes = qMax<qreal>(0, geometrie.pasHorizontal - geometrie.etiquette.width());
        const qreal ecartLignes = qMax<qreal>(0, geometrie.pasVertical - geometrie.etiquette.height());
        const QMarginsF demiEcarts(ecartColonnes / 2, ecartLignes / 2, ecartColonnes / 2, ecartLignes / 2);
        QPen trait(couleurTraits);
        trait.setWidthF(repere.longueur(epaisseurTraits));
        peintre.save();
        peintre.setPen(trait);
        peintre.setBrush(Qt::NoBrush);
        for (const QRectF& place : places)
            peintre.drawRect(repere.rect(place.marginsAdded(demiEcarts)));
        peintre.restore();
    }
    // The line is searched for once for the page; the loop then follows the ranks, and its inner
    // test moves on when a line's labels are used up, passing over lines without labels.
    int rang = disposee.premiereDePage(page);
    int ligne = ligneDe(rang);
    for (const QRectF& place : places) {
        while (rang >= fins.at(ligne))
            ++ligne;
        ++rang;
        const QPointF coin = place.topLeft();
        // partage was worked out for a place at the origin, so it is moved to each place's corner.
        peindreEtiquette(peintre, repere.rect(partage.etiquette.translated(coin)), feuille.lignes.at(ligne).etiquette,
                         &modele);
        const MiseEnPagePied& pied = piedDe(ligne);
        if (!pied.vide())
            peindrePied(peintre, repere.rect(partage.bande.translated(coin)), pied);
    }
}

// `premiere` and `derniere` count from 1, and 0 or less means from the first or to the last page.
// The painter must already be open on `appareil`, whose resolution and page breaks are used. A
// false result can come after some pages have been painted.
bool peindre(QPainter& peintre, QPagedPaintDevice& appareil, const Planche& planche, int premiere, int derniere,
             const QPointF& decalage, const std::function<bool(int, int)>& suivi)
{
    Tirage tirage(planche, page(appareil));
    const int pages = tirage.nombrePages();
    if (pages == 0)
        return false;
    // Of 5 pages, 2 to 3 becomes debut 1 and fin 3, that is indexes 1 and 2.
    const int debut = premiere > 0 ? premiere - 1 : 0;
    const int fin = derniere > 0 ? qMin(derniere, pages) : pages;
    if (debut >= fin)
        return false;
    // Called with 0 before anything is painted, so that the caller can still stop the run; later
    // calls give the pages done.
    if (suivi && !suivi(0, fin - debut))
        return false;

    const Repere repere = Repere::pour(appareil, decalage);
    for (int p = debut; p < fin; ++p) {
        // The device already stands on its first page, so a break is asked for only between two
        // pages.
        if (p > debut && !appareil.newPage())
            return false;
        tirage.peindrePage(peintre, p, repere);
        if (suivi && !suivi(p - debut + 1, fin - debut))
            return false;
    }
    return true;
}

bool peindreCalibrage(QPainter& peintre, const QPagedPaintDevice& appareil, const GeometriePlanche& geometrie,
                      const QString& nom, const QPointF& decalage)
{
    const QSizeF papier = page(appareil);
    // No label is asked for: only the places of a sheet are needed, and none means that the
    // geometry does not fit the paper.
    const DispositionPlanche disposition = disposerPlanche(geometrie, papier, 0);
    if (disposition.places.isEmpty())
        return false;

    const Repere versAppareil = Repere::pour(appareil, decalage);
    peintre.save();
    QPen trait(Qt::black);
    trait.setWidthF(versAppareil.longueur(epaisseurCalibrage));
    peintre.setPen(trait);
    peintre.setBrush(Qt::NoBrush);
    for (const QRectF& place : disposition.places)
        peintre.drawRect(versAppareil.rect(place));

    // The rulers: a mark every millimetre from the paper's edge, longer every
    // 5, numbered every 10.
    QFont chiffres(QStringLiteral("Arial"));
    chiffres.setPointSizeF(6);
    peintre.setFont(chiffres);
    auto graduer = [&](qreal longueurPapier, bool horizontale) {
        // Swaps the axes for the vertical ruler, so that the same code draws both.
        auto point = [&](qreal le, qreal travers) {
            return versAppareil.point(horizontale ? QPointF(le, travers) : QPointF(travers, le));
        };
        peintre.drawLine(point(0, regleDepuisBord), point(longueurPapier, regleDepuisBord));
        for (int repere = 0; repere <= int(longueurPapier); ++repere) {
            // The mark at 20 is 4 mm long, at 25 it is 3 mm, at 23 it is 1.5 mm.
            const qreal longueur = repere % 10 == 0 ? 4 : repere % 5 == 0 ? 3
                                                                          : 1.5;
            peintre.drawLine(point(repere, regleDepuisBord), point(repere, regleDepuisBord + longueur));
            if (repere % 10 == 0 && repere > 0) {
                const QString texte = QString::number(repere);
                const QPointF ou = point(repere + 0.4, regleDepuisBord + 6);
                peintre.drawText(ou, texte);
            }
        }
    };
    graduer(papier.width(), true);
    graduer(papier.height(), false);

    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(9);
    peintre.setFont(police);
    const QRectF cadre = versAppareil.rect(QRectF(30, papier.height() / 2 - 30, papier.width() - 60, 60));
    // After the outlines and before the text, so that the outlines do not run through the words.
    peintre.fillRect(cadre, Qt::white);
    // The page is drawn with the current shift, so a measure shows only the error that remains, to
    // be added to that shift. If the mark were 100, a measure of 101,5 mm would give 100 - 101,5 =
    // -1,5 mm.
    const QString texte = QStringLiteral("Page de calibrage : %1\n"
                                         "Décalage appliqué : horizontal %2 mm, vertical %3 mm.\n\n"
                                         "Avec une règle posée sur la feuille, mesurez depuis le bord gauche de la feuille la "
                                         "position du trait %4 de la règle du haut, et depuis le bord du haut celle du trait %4 "
                                         "de la règle de gauche. Ajoutez au décalage appliqué %4 moins chaque mesure : un trait %4 "
                                         "mesuré à %5 mm demande 1,5 mm de moins, à %6 mm 1,5 mm de plus.\n"
                                         "Posée sur une planche vierge et regardée par transparence, cette page montre aussi si "
                                         "les contours tombent sur les étiquettes.")
                              .arg(nom, mmSigne(decalage.x()), mmSigne(decalage.y()))
                              .arg(DessinPlanche::repereCalibrage)
                              .arg(QLocale(QLocale::French).toString(DessinPlanche::repereCalibrage + 1.5, 'f', 1),
                                   QLocale(QLocale::French).toString(DessinPlanche::repereCalibrage - 1.5, 'f', 1));
    peintre.drawText(cadre.adjusted(versAppareil.longueur(3), versAppareil.longueur(3), -versAppareil.longueur(3),
                                    -versAppareil.longueur(3)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, texte);
    peintre.restore();
    return true;
}

} // namespace DessinPlanche
