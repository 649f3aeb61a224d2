#include "label/EcriturePdf.h"

#include "catalogue/EcritureFichier.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

bool ecrirePdf(const QString& chemin, const QPageLayout& miseEnPage, const QString& titre,
               const std::function<bool(QPainter&, QPdfWriter&)>& dessiner)
{
    EcritureFichier::FichierRemplace fichier(chemin);
    if (!fichier.ouvrir())
        return false;

    // The document is made in memory (a sheet takes some hundred kilobytes:
    // its pictures are shared by all its labels), then written in one go:
    // the PDF writer does not check its own writes, and a write cut short by
    // a full disk reports only the bytes it wrote.
    QByteArray document;
    bool dessine = false;
    {
        QBuffer tampon(&document);
        tampon.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&tampon);
        pdf.setCreator(QStringLiteral("Brumelle"));
        pdf.setTitle(titre);
        pdf.setResolution(resolutionPdf);
        pdf.setPageLayout(miseEnPage);
        QPainter peintre;
        if (peintre.begin(&pdf)) {
            dessine = dessiner(peintre, pdf);
            // The end writes the document's last objects and its index.
            dessine = peintre.end() && dessine;
        }
    }

    return dessine && fichier.ecrire(document) && fichier.terminer();
}

QString messageEchecPdf(const QString& chemin)
{
    return QStringLiteral("PDF non enregistré, vérifier l'accès au fichier ") + chemin;
}
