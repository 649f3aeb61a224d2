#include "catalogue/CheminImageCatalogue.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

bool commenceParUnLecteur(const QString& valeur)
{
    return valeur.size() >= 2 && valeur.at(0).isLetter() && valeur.at(1) == QLatin1Char(':');
}

bool estAbsolu(const QString& valeur)
{
    return valeur.startsWith(QLatin1Char('/')) || valeur.startsWith(QLatin1Char('\\'))
           || commenceParUnLecteur(valeur);
}

bool remonteDossier(const QString& valeur)
{
    static const QRegularExpression separateurs(QStringLiteral("[/\\\\]"));
    const QStringList composants = valeur.split(separateurs);
    return composants.contains(QStringLiteral(".."));
}

// The part after the last "/" or "\"; a drive-relative value such as "C:x.png"
// loses its drive too, and so does "C:D:x.png" each of its drives: what is
// left must not be absolute any more, or the name written back would change
// again at the next reading. For the same reason it loses the zero-width
// no-break spaces (stray byte-order marks) that come to its start, as the
// reader drops them from the start of any value.
QString nomDeFichier(const QString& valeur)
{
    const int dernier = qMax(valeur.lastIndexOf(QLatin1Char('/')),
                             valeur.lastIndexOf(QLatin1Char('\\')));
    QString nom = valeur.mid(dernier + 1);
    for (;;) {
        if (commenceParUnLecteur(nom))
            nom.remove(0, 2);
        else if (nom.startsWith(QChar(0xFEFF)))
            nom.remove(0, 1);
        else
            return nom;
    }
}

} // namespace

namespace CheminImageCatalogue {

QString cheminDepuisValeur(const QString& valeur, const QString& dossierImages)
{
    if (!estAbsolu(valeur) && !remonteDossier(valeur))
        return dossierImages + valeur;
    QString nom = nomDeFichier(valeur);
    // "a/.." leaves ".." as its file name, which would still climb out.
    if (nom == QLatin1String(".."))
        nom.clear();
    return dossierImages + nom;
}

QString valeurDepuisChemin(const QString& image, const QString& dossierImages)
{
    if (!dossierImages.isEmpty() && image.startsWith(dossierImages)) {
        const QString relatif = image.mid(dossierImages.size());
        if (!estAbsolu(relatif) && !remonteDossier(relatif))
            return relatif;
    }
    return image.mid(image.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace CheminImageCatalogue
