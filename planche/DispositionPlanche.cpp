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

// How many items of `taille` with `ecart` between two fit in `place`, all in
// hundredths of a millimetre.
int combienTiennent(qint64 place, qint64 taille, qint64 ecart)
{
    if (taille <= 0 || place + depassementAdmis < taille)
        return 0;
    return 1 + int((place - taille + depassementAdmis) / (taille + ecart));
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
    disposition.colonnes = combienTiennent(enCentiemes(mesures.page.width()) - 2 * enCentiemes(margeCotes),
                                           enCentiemes(mesures.etiquette.width()), enCentiemes(ecartColonnes));
    disposition.lignes = combienTiennent(enCentiemes(mesures.page.height()) - 2 * enCentiemes(margeHautBas),
                                         enCentiemes(mesures.etiquette.height()), enCentiemes(ecartLignes));
    if (disposition.parPage() == 0) {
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
    return disposerPlanche(mesures, 0).parPage();
}
