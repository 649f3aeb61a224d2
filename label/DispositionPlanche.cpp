/*
 * Works out where equal labels go on the pages of a sheet, in millimetres. The columns and rows
 * that fit between the margins are counted first, then the labels fill each page row by row from
 * the top left. A page without room for one label gives an error text and no pages.
 */
#include "label/DispositionPlanche.h"

#include <QLocale>

#include <cmath>

namespace {

// Labels that fill the room exactly must not lose a column to rounding.
constexpr qreal tolerance = 0.001;

// How many items of `taille` with `ecart` between two fit in `place`.
int combienTiennent(qreal place, qreal taille, qreal ecart)
{
    // Written as negated comparisons so that a NaN size or room also gives 0.
    if (!(taille > 0) || !(place + tolerance >= taille))
        return 0;
    // The first item needs no gap, each further one takes its size plus a gap: a room of 190,
    // items of 60 and a gap of 5 give 1 + floor(130.001 / 65) = 3.
    return 1 + int(std::floor((place - taille + tolerance) / (taille + ecart)));
}

QString mm(qreal valeur)
{
    return QLocale(QLocale::French).toString(valeur, 'g', 6);
}

} // namespace

DispositionPlanche disposerPlanche(const MesuresPlanche& mesures, int nombre)
{
    const qreal margeHautBas = qMax<qreal>(0, mesures.margeHautBas);
    const qreal margeCotes = qMax<qreal>(0, mesures.margeCotes);
    const qreal ecartColonnes = qMax<qreal>(0, mesures.ecartColonnes);
    const qreal ecartLignes = qMax<qreal>(0, mesures.ecartLignes);
    const qreal largeurUtile = mesures.page.width() - 2 * margeCotes;
    const qreal hauteurUtile = mesures.page.height() - 2 * margeHautBas;

    DispositionPlanche disposition;
    disposition.colonnes = combienTiennent(largeurUtile, mesures.etiquette.width(), ecartColonnes);
    disposition.lignes = combienTiennent(hauteurUtile, mesures.etiquette.height(), ecartLignes);
    if (disposition.parPage() == 0) {
        // One direction may fit while the other does not: both counts then read 0.
        disposition.colonnes = 0;
        disposition.lignes = 0;
        disposition.erreur =
            QStringLiteral("Les étiquettes de %1 × %2 mm ne tiennent pas sur la page : il reste %3 × %4 mm "
                           "entre les marges.")
                .arg(mm(mesures.etiquette.width()), mm(mesures.etiquette.height()),
                     mm(qMax<qreal>(0, largeurUtile)), mm(qMax<qreal>(0, hauteurUtile)));
        return disposition;
    }

    const int parPage = disposition.parPage();
    for (int indice = 0; indice < nombre; ++indice) {
        const int surPage = indice % parPage;
        if (surPage == 0)
            disposition.pages.append(QVector<QRectF>());
        const int ligne = surPage / disposition.colonnes;
        const int colonne = surPage % disposition.colonnes;
        disposition.pages.last().append(
            QRectF(QPointF(margeCotes + colonne * (mesures.etiquette.width() + ecartColonnes),
                           margeHautBas + ligne * (mesures.etiquette.height() + ecartLignes)),
                   mesures.etiquette));
    }
    return disposition;
}

int etiquettesParPage(const MesuresPlanche& mesures)
{
    // With 0 labels the loop places nothing, and only the counts are worked out.
    return disposerPlanche(mesures, 0).parPage();
}
