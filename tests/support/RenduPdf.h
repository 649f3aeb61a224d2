#ifndef RENDUPDF_H
#define RENDUPDF_H

#include <QImage>
#include <QString>
#include <QVector>

// The pages of a PDF file as pictures, rendered by pdftoppm (poppler-utils,
// which scripts/installer-dependances.sh installs) at `resolution` dots per
// inch. With `net`, without any anti-aliasing: every edge falls on whole
// pixels, as a printer's dots do. On failure (no pdftoppm, a file it cannot
// read) the list is empty and `erreur` says why. With `seulePage` (from
// 1), that page alone, the cheaper for a long document.
QVector<QImage> pagesPdf(const QString& pdf, int resolution, bool net, QString* erreur = nullptr,
                         int seulePage = 0);

// The text of a PDF file, as pdftotext (poppler-utils) extracts it; empty
// on failure, with `erreur` saying why.
QString textePdf(const QString& pdf, QString* erreur = nullptr);

// Poppler's tools are Linux programs, which the Windows build run under Wine
// cannot start: a test that reads a PDF back stops there, skipped with its
// reason. The PDF itself comes from Qt's own writer, the same code as on
// Linux, where it is read back.
#ifdef Q_OS_WIN
#define SAUTER_SANS_RELECTURE_PDF()                                                                            \
    QSKIP("the PDF is read back with poppler's pdftoppm and pdftotext, Linux programs that the Windows build " \
          "cannot run; Qt's PDF writer is the same code on Linux, where this is checked")
#else
#define SAUTER_SANS_RELECTURE_PDF() static_cast<void>(0)
#endif

// Smallest rectangle holding every pixel darker than `seuil` (grey level).
QRect cadreEncre(const QImage& image, int seuil = 200);

#endif
