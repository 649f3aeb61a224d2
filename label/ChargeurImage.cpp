#include "label/ChargeurImage.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace ChargeurImage {

QPixmap charger(const QString& chemin)
{
    if (chemin.isEmpty())
        return QPixmap();
    // Resources (":/...") are not files on disk but are always trusted.
    if (!chemin.startsWith(QLatin1Char(':')) && !QFileInfo(chemin).isFile())
        return QPixmap();

    QImageReader lecteur(chemin);
    const QSize annoncee = lecteur.size();
    if (annoncee.isValid()
        && qint64(annoncee.width()) * qint64(annoncee.height()) * 4 > tailleMaximaleDecodee)
        return QPixmap();

    const QImage image = lecteur.read();
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image);
}

QPixmap ajuster(const QPixmap& image, int cote)
{
    if (image.isNull())
        return QPixmap();
    return image.scaled(cote, cote, Qt::KeepAspectRatio, Qt::FastTransformation);
}

QPixmap chargerAjustee(const QString& chemin, int cote)
{
    return ajuster(charger(chemin), cote);
}

} // namespace ChargeurImage
