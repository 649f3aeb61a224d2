#include "label/ExportEtiquette.h"

#include "catalogue/EcritureFichier.h"

#include <QBuffer>
#include <QDir>
#include <QPixmap>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

// Longest file name most file systems take (ext4, NTFS...), in bytes.
const int octetsNomMaximum = 255;

bool interditDansUnNom(QChar c)
{
    return c.category() == QChar::Other_Control || QStringLiteral("\\/:*?\"<>|").contains(c);
}

bool blancOuPoint(QChar c)
{
    return c.isSpace() || c == QLatin1Char('.');
}

// Windows opens a device instead of a file for these names, whatever
// follows a dot.
bool nomReserveWindows(const QString& base)
{
    static const QStringList reserves = [] {
        QStringList noms{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                         QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
        const QString chiffres = QStringLiteral("0123456789\u00B9\u00B2\u00B3");
        for (const QChar chiffre : chiffres)
            noms << QStringLiteral("COM") + chiffre << QStringLiteral("LPT") + chiffre;
        return noms;
    }();
    return reserves.contains(base, Qt::CaseInsensitive);
}

// The longest start of `texte` that ends between two characters as the user
// sees them (never inside a surrogate pair or before an accent that combines
// with the letter before it) and takes at most `octets` bytes of UTF-8.
QString debutTenantEn(const QString& texte, int octets)
{
    if (texte.toUtf8().size() <= octets)
        return texte;
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, texte);
    int coupe = 0;
    int taille = 0;
    int position = 0;
    while ((position = limites.toNextBoundary()) != -1) {
        taille += texte.midRef(coupe, position - coupe).toUtf8().size();
        if (taille > octets)
            break;
        coupe = position;
    }
    return texte.left(coupe);
}

} // namespace

CheminsExport cheminsExport(const QString& profil, const QString& separateur)
{
    CheminsExport chemins;
    chemins.dossierBrumelle = profil + separateur + QStringLiteral("Pictures") + separateur + QStringLiteral("Brumelle");
    chemins.dossierExports = chemins.dossierBrumelle + separateur + QStringLiteral("exports");
    return chemins;
}

QString nomFichierEtiquette(const QString& nomArome, const QString& extension)
{
    QString radical = nomArome;
    for (QChar& c : radical) {
        if (interditDansUnNom(c))
            c = QLatin1Char('_');
    }
    radical = debutTenantEn(radical, octetsNomMaximum - extension.size());

    int debut = 0;
    while (debut < radical.size() && radical.at(debut).isSpace())
        ++debut;
    int fin = radical.size();
    while (fin > debut && blancOuPoint(radical.at(fin - 1)))
        --fin;
    radical = radical.mid(debut, fin - debut);

    int finBase = radical.indexOf(QLatin1Char('.'));
    if (finBase < 0)
        finBase = radical.size();
    while (finBase > 0 && radical.at(finBase - 1).isSpace())
        --finBase;
    if (nomReserveWindows(radical.left(finBase)))
        radical.insert(finBase, QLatin1Char('_'));

    return radical + extension;
}

QString nomEtiquettePropose(const CheminsExport& chemins, const QString& separateur, const QString& nomArome,
                            const QString& extension)
{
    return chemins.dossierExports + separateur + nomFichierEtiquette(nomArome, extension);
}

void creerDossierExport(const CheminsExport& chemins)
{
    if (QDir(chemins.dossierExports).exists())
        return;
    QDir(chemins.dossierBrumelle).mkpath(QStringLiteral("."));
    QDir(chemins.dossierExports).mkpath(QStringLiteral("."));
}

bool ecrireEtiquetteJpeg(const QPixmap& etiquette, const QString& chemin)
{
    // The picture is made in memory (some ten kilobytes), then replaces the
    // file whole: a label saved there before survives a failed save.
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    if (!tampon.open(QIODevice::WriteOnly) || !etiquette.save(&tampon, "JPG", -1))
        return false;
    return EcritureFichier::remplacer(chemin, jpeg);
}
