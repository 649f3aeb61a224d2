#include "label/RenduEtiquette.h"

#include "images/ChargeurImage.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

namespace {

const QString modeleEtiquette = QStringLiteral(":/etiquette.png");

// Longest side, in pixels, the flavour picture is scaled to for a printer:
// a 70 mm frame at about 740 dpi, 16 MB once decoded. A larger frame gets
// this picture enlarged by the device.
constexpr int coteImageMaximal = 2048;

// Largest template drawn on a device, in pixels across (24 MB): a label of
// 87 mm at 1200 dpi, or of 400 mm at 260 dpi. A larger one gets it enlarged
// by the device.
constexpr int largeurModeleMaximale = 4096;

// The device pixels the picture frame covers, through the painter's current
// transformation (a screen's pixel ratio included).
QSize tailleImageSurAppareil(const QPainter& peintre)
{
    const QRectF cadre = peintre.deviceTransform().mapRect(QRectF(cadreImageEtiquette));
    QSize taille(qMax(1, qCeil(cadre.width() - 0.01)), qMax(1, qCeil(cadre.height() - 0.01)));
    if (taille.width() > coteImageMaximal || taille.height() > coteImageMaximal)
        taille.scale(coteImageMaximal, coteImageMaximal, Qt::KeepAspectRatio);
    return taille;
}

} // namespace

QSize tailleEtiquettePixels()
{
    return QPixmap(modeleEtiquette).size();
}

QSizeF tailleEtiquetteMm()
{
    return QSizeF(tailleEtiquettePixels()) * (millimetresParPouce / resolutionEtiquette);
}

QPixmap ModeleSurAppareil::pour(const QPainter& peintre)
{
    const QPixmap modele(modeleEtiquette);
    const QRectF cadre = peintre.deviceTransform().mapRect(QRectF(QPointF(0, 0), QSizeF(modele.size())));
    QSize taille(qMax(1, qRound(cadre.width())), qMax(1, qRound(cadre.height())));
    if (taille.width() > largeurModeleMaximale)
        taille.scale(largeurModeleMaximale, largeurModeleMaximale, Qt::KeepAspectRatio);
    if (agrandi.size() != taille)
        agrandi = QPixmap::fromImage(modele.toImage().scaled(taille, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return agrandi;
}

void peindreEtiquette(QPainter& peintre, const QRectF& cadre, const EtiquetteComposee& etiquette,
                      ModeleSurAppareil* modele)
{
    const QPixmap original(modeleEtiquette);
    if (original.isNull() || cadre.isEmpty())
        return;

    ModeleSurAppareil pourCetteEtiquette;
    ModeleSurAppareil& fond = modele ? *modele : pourCetteEtiquette;
    peintre.save();
    // A PDF keeps the template's blocks as they are, never as a JPEG.
    peintre.setRenderHint(QPainter::LosslessImageRendering);
    peintre.translate(cadre.topLeft());
    peintre.scale(cadre.width() / original.width(), cadre.height() / original.height());
    const QPixmap agrandi = fond.pour(peintre);
    peintre.drawPixmap(QRectF(QPointF(0, 0), QSizeF(original.size())), agrandi, QRectF(agrandi.rect()));
    if (!etiquette.nue) {
        const QPixmap image = ChargeurImage::chargerEtireeLisse(etiquette.cheminImage, tailleImageSurAppareil(peintre));
        dessinerEtiquette(peintre, etiquette.contenu, image, original.logicalDpiY());
    }
    peintre.restore();
}

QPixmap rendreEtiquette(const EtiquetteComposee& etiquette, qreal ratio)
{
    QPixmap modele(modeleEtiquette);
    if (!(ratio > 0) || ratio == 1.0) {
        // The label of the JPEG export, as it has always been drawn.
        if (!etiquette.nue) {
            QPainter peintre(&modele);
            dessinerEtiquette(peintre, etiquette.contenu,
                              ChargeurImage::chargerEtiree(etiquette.cheminImage, cadreImageEtiquette.size()));
        }
        return modele;
    }

    const QSize pixels(qMax(1, qRound(modele.width() * ratio)), qMax(1, qRound(modele.height() * ratio)));
    QPixmap rendu(pixels);
    rendu.setDevicePixelRatio(ratio);
    rendu.fill(Qt::white);
    QPainter peintre(&rendu);
    peindreEtiquette(peintre, QRectF(QPointF(0, 0), QSizeF(pixels) / ratio), etiquette);
    peintre.end();
    return rendu;
}

QString texteEtiquette(const EtiquetteComposee& etiquette)
{
    QString texte;
    if (etiquette.nue)
        return texte;
    for (const LigneEtiquette& ligne : lignesEtiquette(etiquette.contenu)) {
        if (ligne.texte.trimmed().isEmpty())
            continue;
        if (!texte.isEmpty())
            texte += QLatin1Char('\n');
        texte += ligne.texte;
    }
    return texte;
}
