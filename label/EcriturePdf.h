#ifndef ECRITUREPDF_H
#define ECRITUREPDF_H

#include <QPageLayout>
#include <QString>

#include <functional>

class QPainter;
class QPdfWriter;

// Resolution a PDF is drawn at, in dots per inch: what its pictures are
// scaled for (texts and lines stay vectors whatever it is).
constexpr int resolutionPdf = 1200;

// Writes a PDF document to the file `chemin`, whole or not at all. `dessiner`
// draws the pages with a painter begun on a QPdfWriter of `miseEnPage` at
// resolutionPdf (the painter's origin is the corner of the layout's
// margins), turns the pages itself with QPdfWriter::newPage, and returns
// false to give up. `titre` becomes the document's title.
//
// The document is written under a temporary name beside `chemin`, which it
// replaces only once complete. False, with the file that was at `chemin`
// left as it was and no temporary file left behind, when the file cannot be
// created (a missing folder, a folder at that name, no right to write) or
// written to the end (a full disk), or when `dessiner` gives up.
bool ecrirePdf(const QString& chemin, const QPageLayout& miseEnPage, const QString& titre,
               const std::function<bool(QPainter&, QPdfWriter&)>& dessiner);

// The message that reports a PDF not written, naming its file.
QString messageEchecPdf(const QString& chemin);

#endif
