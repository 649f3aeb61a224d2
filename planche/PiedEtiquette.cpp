#include "planche/PiedEtiquette.h"

#include "label/RenduEtiquette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>

namespace {

using AvertissementNicotine::Pictogramme;

const QString famillePied = QStringLiteral("Arial");

// Inside the band, from its edges (a die-cut label's edge is not exact).
constexpr qreal bordure = 0.5;
// Between the pictogram and the text.
constexpr qreal ecartPictogramme = 1;
// The pictogram's width: up to this much, and never less.
constexpr qreal pictogrammeMaximal = 10;
constexpr qreal pictogrammeMinimal = 5;
// Text is measured a little wider than it is, so that a device whose
// glyphs come out slightly wider still keeps it inside its band.
constexpr qreal marge = 1.03;
constexpr qreal pasTaille = 0.5;

// Fonts are measured as they are drawn on paper, at 1200 dpi, where hinting
// no longer rounds a glyph's width.
constexpr int resolutionMesure = 1200;

const QPaintDevice& appareilMesure()
{
    static const QImage image = [] {
        QImage resultat(8, 8, QImage::Format_RGB32);
        const int pointsParMetre = qRound(resolutionMesure / millimetresParPouce * 1000);
        resultat.setDotsPerMeterX(pointsParMetre);
        resultat.setDotsPerMeterY(pointsParMetre);
        return resultat;
    }();
    return image;
}

QFont police(qreal points, bool gras)
{
    QFont resultat(famillePied);
    resultat.setPointSizeF(points);
    resultat.setBold(gras);
    resultat.setHintingPreference(QFont::PreferNoHinting);
    return resultat;
}

// The fonts' measures at each size tried, in pixels of the measuring
// device, kept for the next footers: a sheet's footers say the same words
// again and again (the warning, "mélange du"), and measuring a word shapes
// its text anew each time. The words are forgotten past a bound, so that a
// journal's thousands of batch numbers cost no more than that.
class Mesures
{
public:
    struct Police
    {
        qreal espace = 0;
        qreal pas = 0;
        qreal montee = 0;
    };

    static Mesures& communes()
    {
        static Mesures mesures;
        return mesures;
    }

    const Police& police(qreal taille)
    {
        auto trouvee = polices.find(taille);
        if (trouvee == polices.end()) {
            const QFontMetricsF normale(::police(taille, false), &appareilMesure());
            trouvee = polices.insert(taille, {normale.horizontalAdvance(QLatin1Char(' ')), normale.height(),
                                              normale.ascent()});
        }
        return *trouvee;
    }

    qreal largeur(qreal taille, bool gras, const QString& mot)
    {
        const Cle cle{taille, gras, mot};
        auto trouvee = largeurs.find(cle);
        if (trouvee != largeurs.end())
            return *trouvee;
        if (largeurs.size() >= motsRetenus)
            largeurs.clear();
        auto metrique = metriques.find({taille, gras});
        if (metrique == metriques.end())
            metrique = metriques.insert({taille, gras}, QFontMetricsF(::police(taille, gras), &appareilMesure()));
        return *largeurs.insert(cle, metrique->horizontalAdvance(mot));
    }

private:
    static constexpr int motsRetenus = 20000;
    struct Cle
    {
        qreal taille;
        bool gras;
        QString mot;
        bool operator==(const Cle& autre) const
        {
            return taille == autre.taille && gras == autre.gras && mot == autre.mot;
        }
    };
    friend uint qHash(const Cle& cle, uint graine) { return qHash(cle.mot, graine) ^ qHash(int(cle.taille * 4) + cle.gras); }

    QHash<qreal, Police> polices;
    QHash<QPair<qreal, bool>, QFontMetricsF> metriques;
    QHash<Cle, qreal> largeurs;
};

// A word of a paragraph: it never breaks.
struct Mot
{
    QString texte;
    bool gras = false;
};
using Paragraphe = QVector<Mot>;

QString dateCourte(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QVector<Paragraphe> paragraphes(const ContenuPied& contenu, const QVector<ElementPied>& elements)
{
    QVector<Paragraphe> resultat;
    auto mots = [](const QString& texte, bool gras) {
        Paragraphe paragraphe;
        for (const QString& mot : texte.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            paragraphe.append({mot, gras});
        return paragraphe;
    };

    const AvertissementNicotine::Avertissement& avertissement = contenu.avertissement;
    if (elements.contains(ElementPied::Avertissement)) {
        if (!avertissement.mention.isEmpty()) {
            Paragraphe danger = mots(avertissement.mention, true);
            danger.append({QStringLiteral("–"), false});
            danger += mots(avertissement.danger, false);
            resultat.append(danger);
        }
        resultat.append(mots(avertissement.precaution, false));
    }

    // A date stays whole with the words before it.
    QStringList suivi;
    if (elements.contains(ElementPied::Lot))
        suivi.append(QStringLiteral("Lot ") + contenu.pied.lot.simplified());
    if (elements.contains(ElementPied::DateMelange))
        suivi.append(QStringLiteral("mélange du ") + dateCourte(contenu.pied.dateMelange));
    if (elements.contains(ElementPied::Prete))
        suivi.append(QStringLiteral("prête le ") + dateCourte(contenu.pied.datePrete));
    if (!suivi.isEmpty()) {
        Paragraphe paragraphe;
        for (int i = 0; i < suivi.size(); ++i) {
            QString element = suivi.at(i);
            if (i == 0)
                element = element.left(1).toUpper() + element.mid(1);
            if (i + 1 < suivi.size())
                element += QStringLiteral(" ·");
            // The batch is the user's text: it may break at its blanks.
            if (element.startsWith(QLatin1String("Lot ")))
                paragraphe += mots(element, false);
            else
                paragraphe.append({element.replace(QLatin1Char(' '), QChar(0x00A0)), false});
        }
        resultat.append(paragraphe);
    }
    return resultat;
}

// The paragraphs wrapped at `taille` points into `largeur` mm: the lines,
// their baselines from 0; false when a word is wider than the column.
bool envelopper(const QVector<Paragraphe>& texte, qreal taille, qreal largeur, QVector<LignePied>& lignes,
                qreal& hauteur)
{
    Mesures& mesures = Mesures::communes();
    const Mesures::Police& normale = mesures.police(taille);
    const qreal mmParPixel = millimetresParPouce / resolutionMesure;
    auto largeurDe = [&](const Mot& mot) { return mesures.largeur(taille, mot.gras, mot.texte) * mmParPixel * marge; };
    const qreal espace = normale.espace * mmParPixel;
    const qreal pas = normale.pas * mmParPixel;
    const qreal montee = normale.montee * mmParPixel;

    lignes.clear();
    for (const Paragraphe& paragraphe : texte) {
        LignePied ligne;
        qreal x = 0;
        for (const Mot& mot : paragraphe) {
            const qreal l = largeurDe(mot);
            if (l > largeur)
                return false;
            const bool debut = ligne.morceaux.isEmpty();
            if (!debut && x + espace + l > largeur) {
                lignes.append(ligne);
                ligne = LignePied();
                x = 0;
            }
            if (!ligne.morceaux.isEmpty()) {
                MorceauPied& dernier = ligne.morceaux.last();
                if (dernier.gras == mot.gras) {
                    dernier.texte += QLatin1Char(' ') + mot.texte;
                    x += espace + l;
                    continue;
                }
                x += espace;
            }
            ligne.morceaux.append({x, mot.texte, mot.gras});
            x += l;
        }
        if (!ligne.morceaux.isEmpty())
            lignes.append(ligne);
    }
    for (int i = 0; i < lignes.size(); ++i)
        lignes[i].ligneDeBase = montee + i * pas;
    hauteur = lignes.size() * pas;
    return true;
}

// `elements` laid out at `taille` points in a band of `bande` mm; false
// when they do not fit.
bool essayer(const QSizeF& bande, const ContenuPied& contenu, const QVector<ElementPied>& elements, qreal taille,
             MiseEnPagePied& mise)
{
    const QRectF interieur = QRectF(QPointF(0, 0), bande).adjusted(bordure, bordure, -bordure, -bordure);
    if (interieur.width() <= 0 || interieur.height() <= 0)
        return false;

    QRectF colonne = interieur;
    mise.pictogramme = Pictogramme::Aucun;
    mise.cadrePictogramme = QRectF();
    const Pictogramme pictogramme = contenu.avertissement.pictogramme;
    const bool couche = interieur.width() >= interieur.height();
    if (elements.contains(ElementPied::Avertissement) && pictogramme != Pictogramme::Aucun) {
        const qreal cote = qMin(pictogrammeMaximal, couche ? interieur.height() : interieur.width());
        if (cote < pictogrammeMinimal)
            return false;
        if (couche) {
            mise.cadrePictogramme = QRectF(interieur.left(), interieur.top() + (interieur.height() - cote) / 2, cote, cote);
            colonne.setLeft(interieur.left() + cote + ecartPictogramme);
        } else {
            mise.cadrePictogramme = QRectF(interieur.left() + (interieur.width() - cote) / 2, interieur.top(), cote, cote);
            colonne.setTop(interieur.top() + cote + ecartPictogramme);
        }
        mise.pictogramme = pictogramme;
    }

    qreal hauteur = 0;
    QVector<LignePied> lignes;
    if (colonne.width() <= 0 || !envelopper(paragraphes(contenu, elements), taille, colonne.width(), lignes, hauteur)
        || hauteur > colonne.height())
        return false;
    // Beside the pictogram, the text stands in the middle of the band's
    // height; under it, from the top.
    const qreal haut = couche ? colonne.top() + (colonne.height() - hauteur) / 2 : colonne.top();
    for (LignePied& ligne : lignes) {
        ligne.ligneDeBase += haut;
        for (MorceauPied& morceau : ligne.morceaux)
            morceau.x += colonne.left();
    }
    mise.lignes = lignes;
    mise.taillePoints = taille;
    return true;
}

QString ressourcePictogramme(Pictogramme pictogramme)
{
    switch (pictogramme) {
    case Pictogramme::TeteDeMort:
        return QStringLiteral(":/pictogramme-tete-de-mort.pic");
    case Pictogramme::PointExclamation:
        return QStringLiteral(":/pictogramme-point-exclamation.pic");
    case Pictogramme::Aucun:
        break;
    }
    return QString();
}

} // namespace

PiedEtiquette piedDuJour(const QDate& jour, std::optional<int> maturationJours)
{
    PiedEtiquette pied;
    pied.dateMelange = jour;
    if (maturationJours && *maturationJours >= 0)
        pied.datePrete = jour.addDays(*maturationJours);
    return pied;
}

QString nomElementPied(ElementPied element)
{
    switch (element) {
    case ElementPied::Prete:
        return QStringLiteral("« prête le … »");
    case ElementPied::DateMelange:
        return QStringLiteral("la date du mélange");
    case ElementPied::Lot:
        return QStringLiteral("le numéro de lot");
    case ElementPied::Avertissement:
        return QStringLiteral("l'avertissement nicotine");
    }
    return QString();
}

QVector<ElementPied> ContenuPied::demandes() const
{
    QVector<ElementPied> elements;
    if (choix.prete && pied.datePrete.isValid())
        elements.append(ElementPied::Prete);
    if (choix.dateMelange && pied.dateMelange.isValid())
        elements.append(ElementPied::DateMelange);
    if (choix.lot && !pied.lot.trimmed().isEmpty())
        elements.append(ElementPied::Lot);
    if (choix.avertissement && avertissement.present())
        elements.append(ElementPied::Avertissement);
    return elements;
}

MiseEnPagePied disposerPied(const QSizeF& bande, const ContenuPied& contenu)
{
    // The items from the most important (the warning) to the least (the
    // ready date), each kept when it fits with those kept before it, at the
    // largest size all of them allow: a warning too large for the band goes,
    // but does not take the dates with it.
    const QVector<ElementPied> demandes = contenu.demandes();
    QVector<ElementPied> gardes;
    MiseEnPagePied retenue;
    QVector<ElementPied> omis;
    for (int i = demandes.size() - 1; i >= 0; --i) {
        QVector<ElementPied> essai = gardes;
        essai.prepend(demandes.at(i));
        MiseEnPagePied mise;
        bool tient = false;
        for (qreal taille = taillePiedMaximale; !tient && taille >= taillePiedMinimale; taille -= pasTaille)
            tient = essayer(bande, contenu, essai, taille, mise);
        if (tient) {
            gardes = essai;
            retenue = mise;
        } else {
            omis.prepend(demandes.at(i));
        }
    }
    retenue.bande = bande;
    retenue.omis = omis;
    if (gardes.isEmpty()) {
        retenue.pictogramme = Pictogramme::Aucun;
        retenue.cadrePictogramme = QRectF();
        retenue.lignes.clear();
    }
    return retenue;
}

void peindrePied(QPainter& peintre, const QRectF& bande, const MiseEnPagePied& mise)
{
    if (mise.vide() || mise.bande.isEmpty())
        return;
    const qreal x = bande.width() / mise.bande.width();
    const qreal y = bande.height() / mise.bande.height();
    auto point = [&](qreal xMm, qreal yMm) { return QPointF(bande.left() + xMm * x, bande.top() + yMm * y); };

    peintre.save();
    if (mise.pictogramme != Pictogramme::Aucun)
        peindrePictogramme(peintre, mise.pictogramme,
                           QRectF(point(mise.cadrePictogramme.left(), mise.cadrePictogramme.top()),
                                  point(mise.cadrePictogramme.right(), mise.cadrePictogramme.bottom())));
    peintre.setPen(Qt::black);
    for (const LignePied& ligne : mise.lignes)
        for (const MorceauPied& morceau : ligne.morceaux) {
            peintre.setFont(police(mise.taillePoints, morceau.gras));
            peintre.drawText(point(morceau.x, ligne.ligneDeBase), morceau.texte);
        }
    peintre.restore();
}

void peindrePictogramme(QPainter& peintre, Pictogramme pictogramme, const QRectF& carre)
{
    QPicture dessin;
    if (pictogramme == Pictogramme::Aucun || !dessin.load(ressourcePictogramme(pictogramme)))
        return;
    // The artwork is drawn in a square of this many units; kept square.
    constexpr qreal cote = 1000;
    const qreal echelle = qMin(carre.width(), carre.height()) / cote;
    // Qt plays a picture back at the resolution it was recorded at (the
    // screen's): on a printer or a PDF of 1200 dpi it would come out twelve
    // times too large, off its band. Its units are brought back to the
    // device's.
    const QPaintDevice* appareil = peintre.device();
    const qreal x = appareil ? qreal(dessin.logicalDpiX()) / appareil->logicalDpiX() : 1;
    const qreal y = appareil ? qreal(dessin.logicalDpiY()) / appareil->logicalDpiY() : 1;
    peintre.save();
    peintre.translate(carre.center() - QPointF(cote, cote) * echelle / 2);
    peintre.scale(echelle * x, echelle * y);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.drawPicture(0, 0, dessin);
    peintre.restore();
}
