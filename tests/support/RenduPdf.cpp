/*
 * Reads a PDF back through poppler's command-line tools and measures the result. Each run looks
 * its tool up, waits up to 60 seconds and counts a timeout, a crash or a non-zero exit code as a
 * failure, with the tool's error output in the message. `cadreEncre` works on pictures alone, such
 * as the pages `pagesPdf` returns.
 */
#include "support/RenduPdf.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

QVector<QImage> pagesPdf(const QString& pdf, int resolution, bool net, QString* erreur, int seulePage)
{
    QVector<QImage> pages;
    auto echec = [&](const QString& texte) {
        if (erreur)
            *erreur = texte;
        return QVector<QImage>();
    };
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return echec(QStringLiteral("pdftoppm est nécessaire pour relire les pages (paquet poppler-utils)"));

    // pdftoppm writes its files here, and the folder goes when the function ends, so the pictures
    // are loaded before returning.
    QTemporaryDir dossier;
    QStringList arguments{QStringLiteral("-r"), QString::number(resolution)};
    if (net)
        arguments << QStringLiteral("-aa") << QStringLiteral("no") << QStringLiteral("-aaVector")
                  << QStringLiteral("no");
    // The same first and last page renders that page alone; 0 leaves both options out and renders
    // the whole document.
    if (seulePage > 0)
        arguments << QStringLiteral("-f") << QString::number(seulePage) << QStringLiteral("-l")
                  << QString::number(seulePage);
    arguments << QStringLiteral("-png") << pdf << dossier.filePath(QStringLiteral("page"));
    QProcess rendu;
    rendu.start(pdftoppm, arguments);
    if (!rendu.waitForFinished(60000) || rendu.exitStatus() != QProcess::NormalExit || rendu.exitCode() != 0)
        return echec(QStringLiteral("pdftoppm a échoué sur %1 : %2")
                         .arg(pdf, QString::fromLocal8Bit(rendu.readAllStandardError())));

    // page-1.png, page-2.png... padded with zeros past 9 pages: the names
    // sort in page order.
    const QStringList fichiers = QDir(dossier.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& fichier : fichiers)
        pages.append(QImage(dossier.filePath(fichier)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

QString textePdf(const QString& pdf, QString* erreur)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("pdftotext est nécessaire pour lire le texte (paquet poppler-utils)");
        return QString();
    }
    QProcess extraction;
    // The last argument, `-`, sends the text to standard output; the encoding is asked for because
    // the bytes are decoded as UTF-8 below.
    extraction.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!extraction.waitForFinished(60000) || extraction.exitStatus() != QProcess::NormalExit
        || extraction.exitCode() != 0) {
        if (erreur)
            *erreur = QStringLiteral("pdftotext a échoué sur %1 : %2")
                          .arg(pdf, QString::fromLocal8Bit(extraction.readAllStandardError()));
        return QString();
    }
    return QString::fromUtf8(extraction.readAllStandardOutput());
}

// Finds the leftmost and rightmost dark pixel of each row and unites these strips one pixel high.
// Dark pixels at x = 3 and x = 7 give a strip 7 - 3 + 1 = 5 wide. A grey equal to `seuil` does not
// count, and a picture with nothing darker gives a null rectangle.
QRect cadreEncre(const QImage& image, int seuil)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QRect cadre;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        int gauche = -1;
        int droite = -1;
        for (int x = 0; x < rgb.width(); ++x)
            if (qGray(ligne[x]) < seuil) {
                if (gauche < 0)
                    gauche = x;
                droite = x;
            }
        if (gauche >= 0)
            cadre |= QRect(gauche, y, droite - gauche + 1, 1);
    }
    return cadre;
}
