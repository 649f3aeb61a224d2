#include "planche/DessinPlanche.h"

#include "label/RenduEtiquette.h"
#include "planche/Planche.h"

#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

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

// From millimetres on the paper to the device's pixels, whose origin lies at
// the corner of the device's margins; `decalage` moves everything.
class VersAppareil
{
public:
    VersAppareil(const QPagedPaintDevice& appareil, const QPointF& decalage)
        : x(appareil.logicalDpiX() / millimetresParPouce)
        , y(appareil.logicalDpiY() / millimetresParPouce)
        , origine(appareil.pageLayout().paintRect(QPageLayout::Millimeter).topLeft() - decalage)
    {
    }
    QPointF point(const QPointF& mm) const { return QPointF((mm.x() - origine.x()) * x, (mm.y() - origine.y()) * y); }
    QRectF rect(const QRectF& mm) const { return QRectF(point(mm.topLeft()), point(mm.bottomRight())); }
    qreal longueur(qreal mm) const { return mm * x; }

private:
    qreal x;
    qreal y;
    QPointF origine;
};

ContenuPied contenuPied(const Planche& planche, const LignePlanche& ligne)
{
    ContenuPied contenu;
    contenu.pied = ligne.pied;
    contenu.choix = planche.pied;
    if (!ligne.etiquette.nue)
        contenu.avertissement = AvertissementNicotine::pour(ligne.etiquette.contenu.melange);
    return contenu;
}

QString mmSigne(qreal valeur)
{
    const QString texte = QLocale(QLocale::French).toString(valeur, 'f', 1);
    return valeur > 0 ? QStringLiteral("+") + texte : texte;
}

} // namespace

namespace DessinPlanche {

QSizeF page(const QPagedPaintDevice& appareil)
{
    return appareil.pageLayout().fullRect(QPageLayout::Millimeter).size();
}

DispositionPlanche disposerSur(const QPagedPaintDevice& appareil, const Planche& planche)
{
    return disposerPlanche(planche.geometrie, page(appareil), planche.nombre(), planche.depart);
}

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
    return partage;
}

bool BilanPied::rien() const
{
    if (sansPlace)
        return false;
    for (const int nombre : omis)
        if (nombre > 0)
            return false;
    return true;
}

BilanPied bilanPied(const Planche& planche)
{
    BilanPied bilan;
    if (planche.pied.aucun())
        return bilan;
    const QRectF bande = partager(QRectF(QPointF(0, 0), planche.geometrie.etiquette), true).bande;
    if (bande.isEmpty()) {
        bilan.sansPlace = true;
        return bilan;
    }
    for (const LignePlanche& ligne : planche.lignes)
        for (const ElementPied element : disposerPied(bande.size(), contenuPied(planche, ligne)).omis)
            bilan.omis[int(element)] += qMax(0, ligne.nombre);
    return bilan;
}

QString texteBilanPied(const BilanPied& bilan)
{
    if (bilan.sansPlace)
        return QStringLiteral("Pas de place pour le pied : l'étiquette remplit sa place sur cette planche.");
    QStringList omis;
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

bool peindre(QPainter& peintre, QPagedPaintDevice& appareil, const Planche& planche, int premiere, int derniere,
             const QPointF& decalage)
{
    const DispositionPlanche disposition = disposerSur(appareil, planche);
    if (disposition.pages.isEmpty())
        return false;
    const int debut = premiere > 0 ? premiere - 1 : 0;
    const int fin = derniere > 0 ? qMin(derniere, disposition.pages.size()) : disposition.pages.size();
    if (debut >= fin)
        return false;

    const VersAppareil versAppareil(appareil, decalage);
    QPen trait(couleurTraits);
    trait.setWidthF(versAppareil.longueur(epaisseurTraits));
    const GeometriePlanche& geometrie = planche.geometrie;
    const qreal ecartColonnes = qMax<qreal>(0, geometrie.pasHorizontal - geometrie.etiquette.width());
    const qreal ecartLignes = qMax<qreal>(0, geometrie.pasVertical - geometrie.etiquette.height());
    const QMarginsF demiEcarts(ecartColonnes / 2, ecartLignes / 2, ecartColonnes / 2, ecartLignes / 2);

    // Every place has the same size: one share of it, one footer per line.
    const bool avecPied = !planche.pied.aucun();
    const PartagePlace partage = partager(QRectF(QPointF(0, 0), geometrie.etiquette), avecPied);
    QVector<MiseEnPagePied> pieds;
    QVector<int> ligneDe;
    for (int l = 0; l < planche.lignes.size(); ++l) {
        const LignePlanche& ligne = planche.lignes.at(l);
        pieds.append(partage.bande.isEmpty() ? MiseEnPagePied()
                                             : disposerPied(partage.bande.size(), contenuPied(planche, ligne)));
        ligneDe.insert(ligneDe.size(), qMax(0, ligne.nombre), l);
    }

    ModeleSurAppareil modele;
    int rang = 0;
    for (int p = 0; p < debut; ++p)
        rang += disposition.pages.at(p).size();
    for (int p = debut; p < fin; ++p) {
        if (p > debut && !appareil.newPage())
            return false;
        const QVector<QRectF>& places = disposition.pages.at(p);
        // The cutting marks first, halfway between two labels: the labels
        // stay whole above them.
        if (planche.traits) {
            peintre.save();
            peintre.setPen(trait);
            peintre.setBrush(Qt::NoBrush);
            for (const QRectF& place : places)
                peintre.drawRect(versAppareil.rect(place.marginsAdded(demiEcarts)));
            peintre.restore();
        }
        for (const QRectF& place : places) {
            const int l = ligneDe.at(rang++);
            const QPointF coin = place.topLeft();
            peindreEtiquette(peintre, versAppareil.rect(partage.etiquette.translated(coin)),
                             planche.lignes.at(l).etiquette, &modele);
            if (!pieds.at(l).vide())
                peindrePied(peintre, versAppareil.rect(partage.bande.translated(coin)), pieds.at(l));
        }
    }
    return true;
}

bool peindreCalibrage(QPainter& peintre, const QPagedPaintDevice& appareil, const GeometriePlanche& geometrie,
                      const QString& nom, const QPointF& decalage)
{
    const QSizeF papier = page(appareil);
    const DispositionPlanche disposition = disposerPlanche(geometrie, papier, 0);
    if (disposition.places.isEmpty())
        return false;

    const VersAppareil versAppareil(appareil, decalage);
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
        auto point = [&](qreal le, qreal travers) {
            return versAppareil.point(horizontale ? QPointF(le, travers) : QPointF(travers, le));
        };
        peintre.drawLine(point(0, regleDepuisBord), point(longueurPapier, regleDepuisBord));
        for (int repere = 0; repere <= int(longueurPapier); ++repere) {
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
    peintre.fillRect(cadre, Qt::white);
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
