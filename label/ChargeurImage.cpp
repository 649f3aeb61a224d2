#include "label/ChargeurImage.h"

#include "label/CacheImages.h"
#include "label/IntegriteImage.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace ChargeurImage {

namespace {

// Room for the decoded pictures kept: a few full-size photos, or any number
// of the small pictures the panel and the label show.
constexpr qint64 tailleCache = 96LL * 1024 * 1024;

enum class Forme { Entiere, Ajustee, Etiree };

CacheImages& cache()
{
    static CacheImages instance(tailleCache);
    return instance;
}

int& compteurDecodages()
{
    static int compteur = 0;
    return compteur;
}

QString cle(const QString& chemin, Forme forme, const QSize& cadre)
{
    return QString::number(int(forme)) + QLatin1Char(' ') + QString::number(cadre.width())
           + QLatin1Char('x') + QString::number(cadre.height()) + QLatin1Char(' ') + chemin;
}

// The size the picture is shown at, from the size it announces.
QSize tailleMontree(Forme forme, const QSize& cadre, const QSize& annoncee)
{
    switch (forme) {
    case Forme::Ajustee:
        return annoncee.scaled(cadre, Qt::KeepAspectRatio);
    case Forme::Etiree:
        return cadre;
    case Forme::Entiere:
        break;
    }
    return annoncee;
}

QPixmap mettreEnForme(const QPixmap& image, Forme forme, const QSize& cadre)
{
    if (image.size() == tailleMontree(forme, cadre, image.size()))
        return image;
    return image.scaled(cadre, forme == Forme::Ajustee ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

// Reads the picture with the decoder its extension names, or as its content
// says when the extension names none.
void choisirDecodeur(QImageReader& lecteur, const QString& chemin)
{
    const QByteArray extension = QFileInfo(chemin).suffix().toLower().toLatin1();
    if (!extension.isEmpty() && QImageReader::supportedImageFormats().contains(extension)) {
        lecteur.setFormat(extension);
        lecteur.setAutoDetectImageFormat(false);
    }
}

bool decodeAReduire(const QByteArray& format)
{
    return format == "jpeg" || format == "jpg";
}

QPixmap decoder(const QString& chemin, Forme forme, const QSize& cadre)
{
    QImageReader lecteur(chemin);
    choisirDecodeur(lecteur, chemin);

    const QSize annoncee = lecteur.size();
    if (annoncee.isValid()
        && qint64(annoncee.width()) * qint64(annoncee.height()) * 4 > tailleMaximaleDecodee)
        return QPixmap();

    if (forme != Forme::Entiere && annoncee.isValid() && decodeAReduire(lecteur.format())) {
        const QSize montree = tailleMontree(forme, cadre, annoncee);
        if (!montree.isEmpty() && montree.width() < annoncee.width() && montree.height() < annoncee.height())
            lecteur.setScaledSize(montree);
    }

    // A cut-off JPEG or GIF would come out half grey without any error.
    if (!IntegriteImage::fichierComplet(chemin, lecteur.format()))
        return QPixmap();

    ++compteurDecodages();
    const QImage image = lecteur.read();
    if (image.isNull())
        return QPixmap();
    return mettreEnForme(QPixmap::fromImage(image), forme, cadre);
}

QPixmap lire(const QString& chemin, Forme forme, const QSize& cadre)
{
    if (chemin.isEmpty())
        return QPixmap();
    const QFileInfo fichier(chemin);
    // Resources (":/...") are not files on disk but are always trusted.
    if (!chemin.startsWith(QLatin1Char(':')) && !fichier.isFile())
        return QPixmap();

    const CacheImages::Empreinte empreinte{fichier.size(), fichier.lastModified()};
    const QString cleImage = cle(chemin, forme, cadre);
    const QPixmap gardee = cache().trouver(cleImage, empreinte);
    if (!gardee.isNull())
        return gardee;

    const QPixmap image = decoder(chemin, forme, cadre);
    cache().garder(cleImage, empreinte, image);
    return image;
}

} // namespace

QPixmap charger(const QString& chemin)
{
    return lire(chemin, Forme::Entiere, QSize());
}

QPixmap chargerAjustee(const QString& chemin, int cote)
{
    return lire(chemin, Forme::Ajustee, QSize(cote, cote));
}

QPixmap chargerEtiree(const QString& chemin, const QSize& taille)
{
    return lire(chemin, Forme::Etiree, taille);
}

QPixmap ajuster(const QPixmap& image, int cote)
{
    if (image.isNull())
        return QPixmap();
    return image.scaled(cote, cote, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void viderCache()
{
    cache().vider();
}

int nombreDecodages()
{
    return compteurDecodages();
}

} // namespace ChargeurImage
