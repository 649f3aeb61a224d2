#include "images/CacheImages.h"

#include <limits>

namespace {
// Costs are counted in kibibytes, so that the total fits an int.
int coutKio(const QPixmap& image)
{
    const qint64 octets = qint64(image.width()) * image.height() * qMax(1, image.depth() / 8);
    return int(qMin<qint64>(octets / 1024 + 1, std::numeric_limits<int>::max()));
}
} // namespace

CacheImages::CacheImages(qint64 octetsMaximum)
    : entrees(int(octetsMaximum / 1024))
{
}

QPixmap CacheImages::trouver(const QString& cle, const Empreinte& empreinte)
{
    const Entree* entree = entrees.object(cle);
    if (!entree)
        return QPixmap();
    if (!(entree->empreinte == empreinte)) {
        entrees.remove(cle);
        return QPixmap();
    }
    return entree->image;
}

void CacheImages::garder(const QString& cle, const Empreinte& empreinte, const QPixmap& image)
{
    if (image.isNull())
        return;
    // QCache takes the entry over, and deletes it itself when it does not fit.
    entrees.insert(cle, new Entree{empreinte, image}, coutKio(image));
}

void CacheImages::vider()
{
    entrees.clear();
}
