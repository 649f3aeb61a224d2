// Composes the label over and over, as typing in the name field or stepping
// the quantity does, with a 12-megapixel JPEG photo as the flavour picture
// and with the 100 x 100 default picture, and prints the time of one
// composition for each and their ratio (goal: under 2).
// Usage: bench_etiquette [compositions per picture]
#include "app/Emplacements.h"
#include "app/MaFenetre.h"
#include "images/ChargeurImage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void ecrire(const QString& chemin, const QByteArray& contenu)
{
    QDir().mkpath(chemin.left(chemin.lastIndexOf(QLatin1Char('/'))));
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(contenu) != contenu.size())
        qFatal("impossible d'écrire %s", qPrintable(chemin));
}

// A photo-like picture: gradients and fine detail, so that the JPEG decoder
// has real work to do.
void ecrirePhoto(const QString& chemin, int largeur, int hauteur)
{
    QImage photo(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < largeur; ++x) {
            const unsigned bruit = (unsigned(x) * 2654435761u) ^ (unsigned(y) * 2246822519u);
            ligne[x] = qRgb((x * 255 / largeur + int(bruit & 31)) & 255, (y * 255 / hauteur + int((bruit >> 8) & 31)) & 255,
                            int((bruit >> 16) & 255));
        }
    }
    if (!photo.save(chemin, "JPG", 90))
        qFatal("impossible d'écrire %s", qPrintable(chemin));
}

double medianeMicrosecondes(std::vector<qint64> durees)
{
    std::sort(durees.begin(), durees.end());
    return durees[durees.size() / 2] / 1000.0;
}

// Median time of one composition, in microseconds, `nombre` compositions in
// a row; with `sansGarder`, the kept pictures are forgotten before each one.
double mesurer(MaFenetre& fenetre, int nombre, bool sansGarder = false)
{
    std::vector<qint64> durees;
    durees.reserve(std::size_t(nombre));
    QElapsedTimer chrono;
    for (int i = 0; i < nombre; ++i) {
        if (sansGarder)
            ChargeurImage::viderCache();
        chrono.start();
        fenetre.creerEtiquette();
        durees.push_back(chrono.nsecsElapsed());
    }
    return medianeMicrosecondes(durees);
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int nombre = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;

    QTemporaryDir dossier;
    Emplacements::redirigerDossierApplication(dossier.path());
    ecrire(Emplacements::fichierParametres(), "[QUANTITE]=30\r\n\r\n[VOLGOUTTE]=0.025\r\n\r\n[AFFICHAGE AROME]=0\r\n");
    ecrire(Emplacements::dossierCatalogues() + QStringLiteral("aromes.txt"),
           "[NUMERO]=1\n[NOM]=A photo\n[FABRICANT]=Maison\n[POURCENTAGE]=10\n[IMAGE]=photo.jpg\n"
           "[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=3\n\n"
           "[NUMERO]=2\n[NOM]=B defaut\n[FABRICANT]=Maison\n[POURCENTAGE]=10\n[IMAGE]=eliquid.png\n"
           "[0STOCK]=0\n[COMMANDE]=0\n[NOTE]=3\n\n");
    ecrire(Emplacements::dossierCatalogues() + QStringLiteral("bases.txt"),
           "[NUMERO]=0\n[NOM]=Base\n[TAUXPG]=50\n[TAUXNICO]=6\n[0STOCK]=0\n[COMMANDE]=0\n\n");
    QDir().mkpath(Emplacements::dossierImages());
    const QString photo = Emplacements::dossierImages() + QStringLiteral("photo.jpg");
    ecrirePhoto(photo, 4000, 3000);

    MaFenetre fenetre;
    auto* choix = fenetre.findChild<QComboBox*>(QStringLiteral("choixArome"));
    if (!choix || choix->count() != 2)
        qFatal("catalogue d'essai non chargé");

    choix->setCurrentIndex(0);
    const double tempsPhoto = mesurer(fenetre, nombre);
    const double tempsPhotoSansGarder = mesurer(fenetre, std::max(1, nombre / 20), true);
    choix->setCurrentIndex(1);
    const double tempsDefaut = mesurer(fenetre, nombre);

    const double rapport = tempsPhoto / tempsDefaut;
    std::printf("photo JPEG 4000 x 3000 (%.1f Mo) : %.0f µs par composition\n", QFile(photo).size() / 1e6,
                tempsPhoto);
    std::printf("image par défaut 100 x 100 : %.0f µs par composition\n", tempsDefaut);
    std::printf("rapport photo / défaut : %.2f (objectif : moins de 2) %s\n", rapport,
                rapport < 2.0 ? "atteint" : "NON ATTEINT");
    std::printf("pour mémoire, photo décodée à chaque composition : %.0f µs\n", tempsPhotoSansGarder);
    std::printf("(médianes sur %d compositions)\n", nombre);

    Emplacements::redirigerDossierApplication(QString());
    return rapport < 2.0 ? 0 : 1;
}
