#include "images/ChargeurImage.h"

#include "images/CacheImages.h"
#include "images/CoutDecodage.h"
#include "images/IntegriteImage.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <limits>

namespace ChargeurImage {

namespace {

// Room for the decoded pictures kept: a few full-size photos, or any number
// of the small pictures the panel and the label show.
constexpr qint64 tailleCache = 96LL * 1024 * 1024;

enum class Forme { Entiere,
                   Ajustee,
                   Etiree,
                   EtireeLisse };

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
    case Forme::EtireeLisse:
        return cadre;
    case Forme::Entiere:
        break;
    }
    return annoncee;
}

// Scales the decoded picture to the size shown before it becomes a pixmap,
// so that a large picture is never converted whole.
QPixmap mettreEnForme(const QImage& image, Forme forme, const QSize& cadre)
{
    if (image.size() == tailleMontree(forme, cadre, image.size()))
        return QPixmap::fromImage(image);
    return QPixmap::fromImage(image.scaled(cadre,
                                           forme == Forme::Ajustee ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                                           forme == Forme::EtireeLisse ? Qt::SmoothTransformation
                                                                       : Qt::FastTransformation));
}

// The bytes of an open file: mapped where the file system allows it, read
// otherwise. Empty for a file too large to be held.
QByteArray octetsDe(QFile& fichier)
{
    const qint64 taille = fichier.size();
    if (taille <= 0 || taille > std::numeric_limits<int>::max())
        return QByteArray();
    if (uchar* donnees = fichier.map(0, taille))
        return QByteArray::fromRawData(reinterpret_cast<const char*>(donnees), int(taille));
    return fichier.readAll();
}

QPixmap decoder(const QString& chemin, Forme forme, const QSize& cadre)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QPixmap();
    const QByteArray octets = octetsDe(fichier);

    // The format is the content's, whatever the name says; the memory and
    // the work of decoding are judged before any decoding.
    const CoutDecodage::Description description = CoutDecodage::decrire(octets);
    if (description.format.isEmpty())
        return QPixmap();

    // A picture that its format can decode at a smaller size is decoded at
    // the size it is shown at.
    QSize demandee;
    if (forme != Forme::Entiere && CoutDecodage::reductible(description)) {
        const QSize montree = tailleMontree(forme, cadre, description.taille);
        if (!montree.isEmpty() && montree.width() < description.taille.width()
            && montree.height() < description.taille.height())
            demandee = montree;
    }
    if (!CoutDecodage::acceptable(description, demandee))
        return QPixmap();
    // Kept whole, the picture is converted whole into a pixmap besides.
    if (forme == Forme::Entiere
        && CoutDecodage::memoire(description)
                   + qint64(description.taille.width()) * description.taille.height() * 4
               > tailleMaximaleDecodee)
        return QPixmap();

    // A cut-off JPEG or GIF would come out half grey without any error.
    if (!IntegriteImage::complet(octets, description.format))
        return QPixmap();

    // The very bytes judged are decoded, with the decoder of the format
    // judged, less what makes nothing of the picture.
    QByteArray aDecoder = CoutDecodage::allegee(octets, description);
    QBuffer tampon(&aDecoder);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, description.format);
    lecteur.setAutoDetectImageFormat(false);
    if (demandee.isValid())
        lecteur.setScaledSize(demandee);

    ++compteurDecodages();
    const QImage image = lecteur.read();
    if (image.isNull())
        return QPixmap();
    return mettreEnForme(image, forme, cadre);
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

QPixmap chargerEtireeLisse(const QString& chemin, const QSize& taille)
{
    return lire(chemin, Forme::EtireeLisse, taille);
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
