#ifndef DESSINPLANCHE_H
#define DESSINPLANCHE_H

#include "planche/DispositionPlanche.h"
#include "planche/PiedEtiquette.h"
#include "planche/Planche.h"

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <functional>

class QPagedPaintDevice;
class QPainter;

// Drawing the sheet of labels on any paged device (a printer, a PDF writer,
// Qt's print preview), each label drawn at the device's own resolution by
// the screen label's drawing (label/RenduEtiquette.h), each footer by
// planche/PiedEtiquette.h.
namespace DessinPlanche {

// The paper of `appareil`, in mm, as its page layout gives it (size and
// orientation).
QSizeF page(const QPagedPaintDevice& appareil);

// The sheet `planche` on the paper of `appareil`.
DispositionPlanche disposerSur(const QPagedPaintDevice& appareil, const Planche& planche);

// A label's place, shared between the label and its footer.
struct PartagePlace
{
    QRectF etiquette;
    QRectF bande; // empty: no footer
};

// Without a footer, the label as large as `place` allows with the label's
// own proportions, centred in it, as it has always been. With one, the
// label as large, in the top left corner, and the footer in the band it
// leaves, below it in a place taller than the label's proportions, right of
// it in a place wider; no band when the label fills its place.
PartagePlace partager(const QRectF& place, bool avecPied);

// What the footers of a sheet could not hold.
struct BilanPied
{
    // The boxes ask for a footer, but the labels fill their places.
    bool sansPlace = false;
    // For each item (ElementPied), the labels that lose it.
    int omis[nombreElementsPied] = {};

    bool rien() const;
};

BilanPied bilanPied(const Planche& planche);

// The same losses for a sheet whose list changes, worked out one line at a
// time and kept: a change of a count costs a sum over the lines, a line
// added its own footer, and a change of the sheet or of the boxes every
// line's footer again, as many at a time as the caller allows (some 50 µs a
// line: the 50,000 bottles of a journal take seconds). Lines whose footers
// say the same (a label added again and again) are laid out once.
class SuiviPied
{
public:
    // The list gained `nombre` lines at its end, or lost line `ligne`.
    void ajouter(int nombre);
    void retirer(int ligne);

    // Works out, for about `budgetMs` milliseconds, the footers not known
    // yet of `planche`, whose lines are the ones followed: one line at least,
    // and no line begun after the budget is spent. A band or boxes other than
    // last time start again from the first line. True when every line is
    // known: bilan() is then planche's.
    bool avancer(const Planche& planche, int budgetMs);

    // As bilanPied(planche) once avancer() said true.
    BilanPied bilan(const Planche& planche) const;

private:
    struct Contenu
    {
        QString lot;
        QDate melange;
        QDate prete;
        int classe = 0;
        bool operator==(const Contenu& autre) const;
    };
    friend uint qHash(const Contenu& contenu, uint graine);

    QSizeF bande;
    ChoixPied choix;
    bool commence = false;
    // For each line, its items lost, a bit each (1 << ElementPied); the
    // lines from `connues` on are not known yet.
    QVector<quint8> omis;
    int connues = 0;
    QHash<Contenu, quint8> dejaVus;
};

// What the sheet dialog says of it, empty when nothing was lost:
// "Faute de place dans le pied (texte de 6 pt au moins), sont omis :
// l'avertissement nicotine (21 étiquettes)."
QString texteBilanPied(const BilanPied& bilan);

// From millimetres on the paper to a device's pixels: `x` and `y` pixels a
// millimetre, and the paper's point drawn at the device's origin.
struct Repere
{
    qreal x = 1;
    qreal y = 1;
    QPointF origine;

    // A paged device, whose origin lies at the corner of its margins;
    // `decalage` (mm, the printer's offset) moves everything.
    static Repere pour(const QPagedPaintDevice& appareil, const QPointF& decalage = QPointF());

    QPointF point(const QPointF& mm) const { return QPointF((mm.x() - origine.x()) * x, (mm.y() - origine.y()) * y); }
    QRectF rect(const QRectF& mm) const { return QRectF(point(mm.topLeft()), point(mm.bottomRight())); }
    qreal longueur(qreal mm) const { return mm * x; }
};

// A sheet ready to be drawn one page at a time, in any order: its layout,
// where each line's labels begin, and, once met, each line's footer laid out
// and the template enlarged for the device. Making it costs a walk through
// the lines, nothing per label; a page costs its own labels.
class Tirage
{
public:
    Tirage(const Planche& planche, const QSizeF& page);

    const DispositionPlanche& disposition() const { return disposee; }
    int nombrePages() const { return disposee.nombrePages(); }

    // The line of the list that label `rang` (from 0) belongs to; -1 out of
    // range.
    int ligneDe(int rang) const;

    // Draws page `page` (from 0) with `peintre`, placed by `repere`: the
    // cutting marks when the sheet asks for them, then each label at its
    // place with its footer. Nothing for a page out of range.
    void peindrePage(QPainter& peintre, int page, const Repere& repere);

private:
    const MiseEnPagePied& piedDe(int ligne);

    Planche feuille;
    DispositionPlanche disposee;
    // After each line, the labels of the lines up to it.
    QVector<int> fins;
    PartagePlace partage;
    QHash<int, MiseEnPagePied> pieds;
    ModeleSurAppareil modele;
};

// Draws `planche` with `peintre`, active on `appareil`: each label at its
// place from the paper's corner (whatever the device's margins), moved by
// `decalage` mm (the printer's offset), with its footer when the boxes ask
// for one. With `planche.traits`, cutting marks go under the labels: a thin
// grey outline around each place, halfway across the gaps, so that cutting
// along them leaves each label whole with half the gaps around it. Pages
// `premiere` to `derniere` (from 1; 0 for either bound: the first or the
// last) are drawn, one after the other with appareil.newPage() between
// them, so that the device holds exactly them. The template is enlarged
// once for all the labels, and each line's footer laid out once. Nothing is
// drawn, and the result is false, when the sheet cannot be laid out or has
// no label (check disposerSur first, so as to begin no empty page) or when
// the device refuses a new page.
//
// `suivi`, when given, hears of the pages as they go: (0, total) before the
// first, then (pages drawn, total) after each; when it returns false the
// drawing stops there, and the result is false.
bool peindre(QPainter& peintre, QPagedPaintDevice& appareil, const Planche& planche, int premiere = 0,
             int derniere = 0, const QPointF& decalage = QPointF(),
             const std::function<bool(int, int)>& suivi = nullptr);

// Draws the calibration page of the sheet `geometrie`, named `nom`, moved by
// `decalage` mm: the outline of every place, a millimetre ruler along the
// top and the left edges of the paper, and how to read them. False when the
// sheet cannot be laid out.
bool peindreCalibrage(QPainter& peintre, const QPagedPaintDevice& appareil, const GeometriePlanche& geometrie,
                      const QString& nom, const QPointF& decalage);

// The ruler mark the calibration page asks to measure, mm from the edge.
constexpr int repereCalibrage = 50;

} // namespace DessinPlanche

#endif
