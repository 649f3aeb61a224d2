/*
 * Turns UTF-8 text into the platform's own bytes: decode, adapt line ends on Windows, re-encode
 * for the locale.
 */
#include "support/TexteSurDisque.h"

#include <QString>
#include <QTextCodec>

QByteArray texteSurDisque(const QByteArray& utf8)
{
    QString texte = QString::fromUtf8(utf8);
#ifdef Q_OS_WIN
    texte.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
#endif
    return QTextCodec::codecForLocale()->fromUnicode(texte);
}
