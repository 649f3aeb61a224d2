/*
 * Serves reads and writes from two separate buffers under one byte limit: reads advance a cursor
 * through the fixed content, writes append to what was taken.
 */
#include "support/AppareilDefaillant.h"

#include <algorithm>

AppareilDefaillant::AppareilDefaillant(qint64 limite, const QByteArray& contenu)
    : limite(limite)
    , contenu(contenu)
{
}

qint64 AppareilDefaillant::readData(char* donnees, qint64 taille)
{
    // With a limit of 4 and 10 bytes of content, a read of 6 gives 4 and the next one fails.
    const qint64 disponibles = std::min<qint64>(limite, contenu.size()) - lus;
    if (disponibles <= 0) {
        if (lus >= contenu.size())
            return 0; // the end of the content, before the limit
        setErrorString(QStringLiteral("lecture refusée"));
        return -1;
    }
    const qint64 n = std::min(taille, disponibles);
    std::copy_n(contenu.constData() + lus, n, donnees);
    lus += n;
    return n;
}

qint64 AppareilDefaillant::writeData(const char* donnees, qint64 taille)
{
    const qint64 place = limite - recus.size();
    if (taille > 0 && place <= 0) {
        setErrorString(QStringLiteral("écriture refusée"));
        return -1;
    }
    const qint64 n = std::min(taille, place);
    recus.append(donnees, static_cast<int>(n));
    return n;
}
