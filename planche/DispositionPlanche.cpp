#include "planche/DispositionPlanche.h"

#include <QLocale>
#include <QtGlobal>

#include <cmath>

namespace {

// The sheet is laid out in whole hundredths of a millimetre, the finest
// figure of its settings, so that labels that fill the room exactly never
// lose a column to a binary rounding slip.
constexpr qreal centiemesParMm = 100;

// Labels that overrun the room by less than 0.05 mm still fit: makers round
// their figures (a margin of 4.75 mm is given as 4.7 or 4.8), and no printer
// places a label that finely.
constexpr qint64 depassementAdmis = 4; // hundredths of a millimetre

qint64 enCentiemes(qreal mm)
{
    // Far beyond any paper: a length that is not a number counts as none.
    constexpr qreal auPlus = 1e9;
    if (!std::isfinite(mm))
        return 0;
    return qRound64(qBound(-auPlus, mm, auPlus) * centiemesParMm);
}

// One direction of the sheet (across or down), in hundredths of a
// millimetre.
struct Sens
{
    qint64 page = 0;
    qint64 marge = 0;
    qint64 taille = 0;
    qint64 pas = 0;
    int demande = 0; // 0: as many as fit

    // How many labels lie this way: the number asked for, or as many as fit
    // with as much margin after the last as before the first.
    int nombre() const
    {
        if (demande > 0)
            return demande;
        const qint64 place = page - 2 * marge;
        if (taille <= 0 || pas <= 0 || place + depassementAdmis < taille)
            return 0;
        return 1 + int((place - taille + depassementAdmis) / pas);
    }
    // Where the last of `n` labels ends.
    qint64 fin(int n) const { return marge + (n - 1) * pas + taille; }
    bool chevauchement() const { return demande != 1 && pas + depassementAdmis < taille; }
};

QString mm(qreal valeur)
{
    return QLocale(QLocale::French).toString(valeur, 'g', 6);
}

QString mm(qint64 centiemes)
{
    return mm(centiemes / centiemesParMm);
}

} // namespace

bool GeometriePlanche::operator==(const GeometriePlanche& autre) const
{
    return enCentiemes(etiquette.width()) == enCentiemes(autre.etiquette.width())
           && enCentiemes(etiquette.height()) == enCentiemes(autre.etiquette.height()) && colonnes == autre.colonnes
           && lignes == autre.lignes && enCentiemes(margeGauche) == enCentiemes(autre.margeGauche)
           && enCentiemes(margeHaut) == enCentiemes(autre.margeHaut)
           && enCentiemes(pasHorizontal) == enCentiemes(autre.pasHorizontal)
           && enCentiemes(pasVertical) == enCentiemes(autre.pasVertical);
}

DispositionPlanche disposerPlanche(const GeometriePlanche& geometrie, const QSizeF& page, int nombre, int depart)
{
    const qreal margeGauche = qMax<qreal>(0, geometrie.margeGauche);
    const qreal margeHaut = qMax<qreal>(0, geometrie.margeHaut);
    Sens travers{enCentiemes(page.width()), enCentiemes(margeGauche), enCentiemes(geometrie.etiquette.width()),
                 enCentiemes(geometrie.pasHorizontal), qMax(0, geometrie.colonnes)};
    Sens hauteur{enCentiemes(page.height()), enCentiemes(margeHaut), enCentiemes(geometrie.etiquette.height()),
                 enCentiemes(geometrie.pasVertical), qMax(0, geometrie.lignes)};

    DispositionPlanche disposition;
    if (travers.chevauchement()) {
        disposition.erreur = QStringLiteral("Le pas horizontal (%1 mm) est plus court que la largeur d'une étiquette "
                                            "(%2 mm) : les étiquettes se chevaucheraient.")
                                 .arg(mm(travers.pas), mm(travers.taille));
        return disposition;
    }
    if (hauteur.chevauchement()) {
        disposition.erreur = QStringLiteral("Le pas vertical (%1 mm) est plus court que la hauteur d'une étiquette "
                                            "(%2 mm) : les étiquettes se chevaucheraient.")
                                 .arg(mm(hauteur.pas), mm(hauteur.taille));
        return disposition;
    }
    const int colonnes = travers.nombre();
    const int lignes = hauteur.nombre();
    if (colonnes == 0 || lignes == 0) {
        disposition.erreur = QStringLiteral("Les étiquettes de %1 × %2 mm ne tiennent pas sur la page : il reste %3 × %4 mm "
                                            "entre les marges.")
                                 .arg(mm(travers.taille), mm(hauteur.taille), mm(qMax<qint64>(0, travers.page - 2 * travers.marge)),
                                      mm(qMax<qint64>(0, hauteur.page - 2 * hauteur.marge)));
        return disposition;
    }
    if (travers.fin(colonnes) > travers.page + depassementAdmis
        || hauteur.fin(lignes) > hauteur.page + depassementAdmis) {
        disposition.erreur = QStringLiteral("Les %1 × %2 étiquettes de %3 × %4 mm ne tiennent pas sur la page de "
                                            "%5 × %6 mm : elles vont jusqu'à %7 × %8 mm.")
                                 .arg(colonnes)
                                 .arg(lignes)
                                 .arg(mm(travers.taille), mm(hauteur.taille), mm(travers.page), mm(hauteur.page),
                                      mm(travers.fin(colonnes)), mm(hauteur.fin(lignes)));
        return disposition;
    }

    disposition.colonnes = colonnes;
    disposition.lignes = lignes;
    for (int ligne = 0; ligne < lignes; ++ligne)
        for (int colonne = 0; colonne < colonnes; ++colonne)
            disposition.places.append(QRectF(QPointF(margeGauche + colonne * geometrie.pasHorizontal,
                                                     margeHaut + ligne * geometrie.pasVertical),
                                             geometrie.etiquette));

    disposition.depart = qBound(1, depart, disposition.parPage());
    disposition.nombre = qMax(0, nombre);
    return disposition;
}

int DispositionPlanche::nombrePages() const
{
    if (nombre <= 0 || parPage() <= 0)
        return 0;
    return int((qint64(depart) - 1 + nombre - 1) / parPage()) + 1;
}

int DispositionPlanche::premiereDePage(int page) const
{
    if (page <= 0 || page >= nombrePages())
        return 0;
    return parPage() - (depart - 1) + (page - 1) * parPage();
}

int DispositionPlanche::nombreSurPage(int page) const
{
    if (page < 0 || page >= nombrePages())
        return 0;
    const int libres = page == 0 ? parPage() - (depart - 1) : parPage();
    return qMin(libres, nombre - premiereDePage(page));
}

QVector<QRectF> DispositionPlanche::placesDePage(int page) const
{
    const int surPage = nombreSurPage(page);
    const int premiere = page == 0 ? depart - 1 : 0;
    return places.mid(premiere, surPage);
}

int etiquettesParPage(const GeometriePlanche& geometrie, const QSizeF& page)
{
    return disposerPlanche(geometrie, page, 0).parPage();
}
