/*
 * Reads picture positions straight from the bytes of a PDF. `imagesPdf` goes from stream to
 * stream, drops those of pictures and fonts by their dictionary, uncompresses the rest where
 * needed and takes as pages the ones that open with Qt's scaling. `imagesDuFlux` then runs a small
 * interpreter over a page's instructions, following just the matrix stack, and turns each drawn
 * object into a rectangle in millimetres.
 */
#include "support/ImagesPdf.h"

#include <QFile>
#include <QRegularExpression>
#include <QStack>
#include <QTransform>
#include <QtEndian>

namespace {

bool echec(QString* erreur, const QString& raison)
{
    if (erreur)
        *erreur = raison;
    return false;
}

// A zlib stream without Qt's four leading bytes of size: qUncompress takes
// them as a hint and grows its buffer when the hint is short.
QByteArray decompresser(const QByteArray& flux)
{
    QByteArray avecTaille(4, '\0');
    // The hint is 8 times the compressed size, capped at 64 MiB, and must be big-endian: 1000
    // bytes give 8000.
    qToBigEndian<quint32>(quint32(qMin<qint64>(flux.size() * 8LL, 64 * 1024 * 1024)), avecTaille.data());
    return qUncompress(avecTaille + flux);
}

bool blanc(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool delimiteur(char c)
{
    return blanc(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '/'
           || c == '{' || c == '}' || c == '%';
}

// The pictures of one page stream, in the device's units before the page's
// first transformation (Qt's pixels at the writer's resolution, y down).
QVector<QRectF> imagesDuFlux(const QByteArray& flux, qreal mmParUnite)
{
    QVector<QRectF> images;
    QStack<QTransform> pile;
    QTransform courante;
    bool baseVue = false;
    QTransform versAppareil; // undoes the page's first transformation
    // Operands precede their operator in PDF, so the numbers wait here until an operator uses or
    // discards them.
    QVector<qreal> nombres;

    int i = 0;
    const int n = flux.size();
    while (i < n) {
        const char c = flux.at(i);
        if (blanc(c)) {
            ++i;
            continue;
        }
        if (c == '%') {
            while (i < n && flux.at(i) != '\n' && flux.at(i) != '\r')
                ++i;
            continue;
        }
        if (c == '(') {
            // Parentheses may nest in a PDF string and a backslash hides the next character; the
            // string is skipped whole, or words in it would be taken for operators.
            int profondeur = 0;
            for (; i < n; ++i) {
                if (flux.at(i) == '\\') {
                    ++i;
                    continue;
                }
                if (flux.at(i) == '(')
                    ++profondeur;
                else if (flux.at(i) == ')' && --profondeur == 0)
                    break;
            }
            ++i;
            nombres.clear();
            continue;
        }
        if (c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}') {
            ++i;
            // A hexadecimal string is skipped up to its `>`, so that its digits are not read as
            // numbers.
            if (c == '<' && i < n && flux.at(i) != '<')
                while (i < n && flux.at(i) != '>')
                    ++i;
            continue;
        }
        const int debut = i;
        ++i;
        while (i < n && !delimiteur(flux.at(i)))
            ++i;
        const QByteArray mot = flux.mid(debut, i - debut);
        if (c == '/')
            continue;
        bool estNombre = false;
        const qreal valeur = mot.toDouble(&estNombre);
        if (estNombre) {
            nombres.append(valeur);
            continue;
        }
        if (mot == "q") {
            pile.push(courante);
        } else if (mot == "Q") {
            if (!pile.isEmpty())
                courante = pile.pop();
        } else if (mot == "cm" && nombres.size() >= 6) {
            const qreal* m = nombres.constData() + nombres.size() - 6;
            const QTransform matrice(m[0], m[1], m[2], m[3], m[4], m[5]);
            if (!baseVue) {
                baseVue = true;
                // The first `cm` maps Qt's pixels to PDF points with y up. Its inverse, applied
                // after the other matrices, brings coordinates back to pixels counted from the
                // top.
                versAppareil = matrice.inverted();
            }
            // QTransform multiplies row vectors, so the newest matrix goes on the left and is
            // applied first.
            courante = matrice * courante;
        } else if (mot == "Do") {
            const QTransform versPage = courante * versAppareil;
            // A PDF picture fills the unit square, which the current matrix stretches to its
            // place; `mapRect` gives an upright rectangle of positive size even when an axis is
            // flipped.
            const QRectF cadre = versPage.mapRect(QRectF(0, 0, 1, 1));
            images.append(QRectF(cadre.topLeft() * mmParUnite, cadre.size() * mmParUnite));
        }
        nombres.clear();
    }
    return images;
}

} // namespace

QVector<QVector<QRectF>> imagesPdf(const QString& chemin, QString* erreur)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        echec(erreur, chemin + QStringLiteral(": cannot be read"));
        return {};
    }
    const QByteArray pdf = fichier.readAll();

    // Each stream with the dictionary of its object: the pictures' and the
    // fonts' are not drawing instructions.
    QVector<QVector<QRectF>> pages;
    int suite = 0;
    for (;;) {
        int mot = pdf.indexOf("stream", suite);
        // The word inside `endstream` comes after a d and does not start a stream.
        while (mot > 0 && pdf.at(mot - 1) == 'd')
            mot = pdf.indexOf("stream", mot + 6);
        if (mot < 0)
            break;
        int debut = mot + 6;
        if (debut < pdf.size() && pdf.at(debut) == '\r')
            ++debut;
        if (debut < pdf.size() && pdf.at(debut) == '\n')
            ++debut;
        const int fin = pdf.indexOf("endstream", debut);
        if (fin < 0)
            break;
        // Resuming after the end keeps the stream's own bytes from being searched.
        suite = fin + 9;
        const int objet = pdf.lastIndexOf(" obj", mot);
        const QByteArray dictionnaire = pdf.mid(qMax(0, objet), mot - qMax(0, objet));
        if (dictionnaire.contains("/XObject") || dictionnaire.contains("/Image") || dictionnaire.contains("/Length1"))
            continue;
        QByteArray flux = pdf.mid(debut, fin - debut);
        if (dictionnaire.contains("/FlateDecode")) {
            flux = decompresser(flux);
            if (flux.isEmpty()) {
                echec(erreur, chemin + QStringLiteral(": a stream cannot be uncompressed"));
                // Pages already read are dropped, so that an error does not come with a partial
                // list.
                return {};
            }
        }
        // A page stream begins by setting its graphics state.
        if (!flux.contains(" cm"))
            continue;
        // Qt's first transformation: 72/dpi 0 0 -72/dpi 0 height cm.
        static const QRegularExpression premiere(QStringLiteral("([0-9.]+) 0 0 -[0-9.]+ 0 [0-9.]+ cm"));
        const QRegularExpressionMatch echelle = premiere.match(QString::fromLatin1(flux.left(200)));
        if (!echelle.hasMatch())
            continue;
        const qreal pointsParUnite = echelle.captured(1).toDouble();
        // At 1200 dpi the scale is 0.06 point a unit, so a unit is 0.06 * 25.4 / 72 = 0.02117 mm.
        // A page that draws no picture still adds an empty list.
        pages.append(imagesDuFlux(flux, pointsParUnite * 25.4 / 72));
    }
    if (pages.isEmpty())
        echec(erreur, chemin + QStringLiteral(": no page found"));
    return pages;
}
