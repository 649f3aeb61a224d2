#ifndef MESUREMEMOIRE_H
#define MESUREMEMOIRE_H

#include <QFile>
#include <QRegularExpression>
#include <QString>

// Peak resident memory of this process in KiB (Linux: VmHWM of
// /proc/self/status); -1 where the system does not tell.
inline long memoireCreteKio()
{
    QFile etat(QStringLiteral("/proc/self/status"));
    if (!etat.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QString texte = QString::fromLatin1(etat.readAll());
    const QRegularExpressionMatch trouve = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+)\\s*kB")).match(texte);
    return trouve.hasMatch() ? trouve.captured(1).toLong() : -1;
}

#endif
