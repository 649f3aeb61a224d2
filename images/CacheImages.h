#ifndef CACHEIMAGES_H
#define CACHEIMAGES_H

#include <QCache>
#include <QDateTime>
#include <QPixmap>
#include <QString>

// Pictures already decoded, each kept with the size and modification time
// its file had when it was read: an entry counts only while the file still
// has both, so a picture replaced on disk is read again. The cache holds
// pictures up to a total size; the least recently used go first.
class CacheImages
{
public:
    // What identifies the state of a file on disk.
    struct Empreinte
    {
        qint64 taille = -1;
        QDateTime modification;
        bool operator==(const Empreinte& autre) const
        {
            return taille == autre.taille && modification == autre.modification;
        }
    };

    explicit CacheImages(qint64 octetsMaximum);

    // The picture kept under `cle` for a file in the state `empreinte`, or a
    // null pixmap.
    QPixmap trouver(const QString& cle, const Empreinte& empreinte);

    // Keeps `image` under `cle`. A null picture, or one larger than the whole
    // cache, is not kept.
    void garder(const QString& cle, const Empreinte& empreinte, const QPixmap& image);

    void vider();

private:
    struct Entree
    {
        Empreinte empreinte;
        QPixmap image;
    };

    QCache<QString, Entree> entrees;
};

#endif
