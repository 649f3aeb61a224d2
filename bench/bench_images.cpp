// The worst pictures the loader lets through, and the worst it turns down:
// for each, the time and the peak memory of loading it as the panel and the
// label show it (the import reads it at the panel's size).
//
//   bench_images fabriquer <cas> <fichier>   writes the picture of a case
//   bench_images charger <fichier>           loads it, prints its figures
//   bench_images cas                         lists the cases
//
// Each picture is loaded by a process of its own, so that its peak memory
// is the loading's alone (scripts/bench-images.sh runs them all).
#include "MesureMemoire.h"

#include "images/ChargeurImage.h"
#include "images/CoutDecodage.h"
#include "support/ImagesHostiles.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <ctime>
#include <functional>
#include <map>

namespace {

void ajouter16(QByteArray& octets, quint32 valeur)
{
    octets.append(char(valeur & 0xFF));
    octets.append(char((valeur >> 8) & 0xFF));
}

void ajouter32(QByteArray& octets, quint32 valeur)
{
    ajouter16(octets, valeur & 0xFFFF);
    ajouter16(octets, valeur >> 16);
}

QByteArray enPng(const QImage& image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "png");
    // Quality 0: the strongest compression.
    ecrivain.setQuality(0);
    if (!ecrivain.write(image))
        qFatal("PNG non écrit");
    return octets;
}

// A PNG of one colour, `taille`, 8 or 16 bits a channel, with alpha.
QByteArray pngUni(const QSize& taille, bool seize)
{
    QImage image(taille, seize ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
    image.fill(QColor(200, 80, 30));
    return enPng(image);
}

// A GIF of one colour, `taille`, on a screen of `ecran` (of its own size
// when not valid), whose LZW data is as short as LZW allows: each code
// stands for one pixel more than the last, up to the longest string the
// table holds (about 4000 pixels a code).
QByteArray gifUni(const QSize& taille, QSize ecran = QSize())
{
    if (!ecran.isValid())
        ecran = taille;
    const qint64 pixels = qint64(taille.width()) * taille.height();
    QByteArray octets("GIF89a");
    const auto mot = [&octets](int valeur) {
        octets.append(char(valeur & 0xFF));
        octets.append(char((valeur >> 8) & 0xFF));
    };
    mot(ecran.width());
    mot(ecran.height());
    octets.append(QByteArray("\x81\x00\x00", 3));
    octets.append(QByteArray("\xC8\x50\x1E\x00\x00\x00\x00\x00\x00\x00\x00\x00", 12));
    octets.append(char(0x2C));
    mot(0);
    mot(0);
    mot(taille.width());
    mot(taille.height());
    octets.append(char(0));
    octets.append(char(2)); // minimum code size: clear 4, end 5

    QByteArray donnees;
    quint32 tampon = 0;
    int bits = 0;
    int largeurCode = 3;
    const auto code = [&](int valeur) {
        tampon |= quint32(valeur) << bits;
        bits += largeurCode;
        while (bits >= 8) {
            donnees.append(char(tampon & 0xFF));
            tampon >>= 8;
            bits -= 8;
        }
    };
    // After the clear code and a first pixel, each code is the entry the
    // decoder is about to make (one pixel longer than the code before), up
    // to the full table, whose last entry is then repeated.
    code(4);
    code(0);
    qint64 reste = pixels - 1;
    int entrees = 6;
    qint64 longueurPrecedente = 1;
    while (reste > 0) {
        qint64 longueur;
        int valeur;
        if (entrees < 4096 && longueurPrecedente + 1 <= reste) {
            valeur = entrees;
            longueur = longueurPrecedente + 1;
        } else if (entrees == 4096 && 4095 - 4 <= reste) {
            valeur = 4095;
            longueur = 4095 - 4;
        } else {
            // The last pixels: the entry of exactly that length (code n
            // stands for n - 4 pixels).
            longueur = reste;
            valeur = reste == 1 ? 0 : int(reste + 4);
        }
        code(valeur);
        reste -= longueur;
        longueurPrecedente = longueur;
        if (entrees < 4096) {
            ++entrees;
            if (entrees == (1 << largeurCode) && largeurCode < 12)
                ++largeurCode;
        }
    }
    code(5);
    if (bits > 0)
        donnees.append(char(tampon & 0xFF));
    for (int i = 0; i < donnees.size(); i += 255) {
        const int taille255 = qMin(255, donnees.size() - i);
        octets.append(char(taille255));
        octets.append(donnees.mid(i, taille255));
    }
    octets.append(char(0));
    octets.append(char(0x3B));
    return octets;
}

// A BMP of `taille` in 8-bit run-length encoding, one colour: runs of 255.
QByteArray bmpRle(const QSize& taille)
{
    QByteArray lignes;
    for (int y = 0; y < taille.height(); ++y) {
        for (int x = 0; x < taille.width(); x += 255) {
            lignes.append(char(qMin(255, taille.width() - x)));
            lignes.append(char(1));
        }
        lignes.append(QByteArray("\x00\x00", 2));
    }
    lignes.append(QByteArray("\x00\x01", 2));
    QByteArray entete;
    ajouter32(entete, 40);
    ajouter32(entete, quint32(taille.width()));
    ajouter32(entete, quint32(taille.height()));
    ajouter16(entete, 1);
    ajouter16(entete, 8);
    ajouter32(entete, 1); // BI_RLE8
    ajouter32(entete, quint32(lignes.size()));
    ajouter32(entete, 0);
    ajouter32(entete, 0);
    ajouter32(entete, 2);
    ajouter32(entete, 0);
    const QByteArray couleurs("\x1E\x50\xC8\x00\xFF\xFF\xFF\x00", 8);
    const quint32 debut = 14 + 40 + 8;
    QByteArray fichier("BM", 2);
    ajouter32(fichier, debut + quint32(lignes.size()));
    ajouter32(fichier, 0);
    ajouter32(fichier, debut);
    return fichier + entete + couleurs + lignes;
}

struct Cas
{
    const char* description;
    std::function<QByteArray()> fabriquer;
};

// Pictures at the limits: 8192 x 8192 at 4 bytes a pixel is the memory
// limit (256 MiB), which an ICO's entry, copied first, must leave room for;
// a 4:2:0 JPEG of 1448 x 1448 MCUs of 16 x 16 pixels holds 12.58 million
// blocks, the block limit; a progressive 8000 x 8000 JPEG
// keeps 192 MB of coefficients, and its DC scan and 11 scans of the
// luminance walk 12.5 million blocks, refinements most of them.
const std::map<std::string, Cas>& lesCas()
{
    static const std::map<std::string, Cas> cas = {
        {"png-8", {"PNG RGBA 8 bits 8192 x 8192", [] { return pngUni(QSize(8192, 8192), false); }}},
        {"png-16", {"PNG RGBA 16 bits 5792 x 5792", [] { return pngUni(QSize(5792, 5792), true); }}},
        {"ico-png", {"ICO contenant un PNG 8000 x 8000", [] { return ImagesHostiles::ico(pngUni(QSize(8000, 8000), false)); }}},
        {"gif", {"GIF 8192 x 8192, LZW le plus court", [] { return gifUni(QSize(8192, 8192)); }}},
        {"bmp-rle", {"BMP RLE8 8192 x 8192", [] { return bmpRle(QSize(8192, 8192)); }}},
        {"jpeg-sequentiel", {"JPEG séquentiel 23168 x 23168 (12,58 M blocs)", [] { return ImagesHostiles::jpegUni(QSize(23168, 23168)); }}},
        {"jpeg-progressif", {"JPEG progressif 8000 x 8000, 12 passes", [] { return ImagesHostiles::jpegUni(QSize(8000, 8000), 12); }}},
        // Turned down, and how fast.
        {"refus-jpeg-passes", {"JPEG progressif 13600 x 13600, 5000 passes", [] { return ImagesHostiles::jpegUni(QSize(13600, 13600), 5000); }}},
        {"refus-jpeg-blocs", {"JPEG progressif 8000 x 8000, 13 passes", [] { return ImagesHostiles::jpegUni(QSize(8000, 8000), 13); }}},
        {"refus-gif-image", {"GIF 30000 x 30000 sur un écran de 100 x 100", [] { return gifUni(QSize(30000, 30000), QSize(100, 100)); }}},
        {"refus-ico", {"ICO contenant un PNG annonçant 20000 x 20000", [] { return ImagesHostiles::ico(ImagesHostiles::pngAnnoncant(20000, 20000)); }}},
        {"refus-png-16", {"PNG 16 bits annonçant 5793 x 5793", [] { return ImagesHostiles::pngAnnoncant(5793, 5793, 16); }}},
    };
    return cas;
}

double millisecondes(const QElapsedTimer& chrono)
{
    return chrono.nsecsElapsed() / 1e6;
}

// Processor time of the process so far, in milliseconds: what a loading
// costs whatever else the machine is doing.
double processeurMs()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

int charger(const QString& chemin)
{
    // The decoders are loaded, and the process's own memory settled, before
    // the measure starts.
    ChargeurImage::chargerAjustee(QStringLiteral(":eliquid.png"));
    const long avant = memoireCreteKio();

    QFile fichier(chemin);
    fichier.open(QIODevice::ReadOnly);
    const CoutDecodage::Description description = CoutDecodage::decrire(fichier.readAll());
    fichier.close();

    QElapsedTimer chrono;
    chrono.start();
    double processeur = processeurMs();
    const QPixmap panneau = ChargeurImage::chargerAjustee(chemin);
    const double tempsPanneau = millisecondes(chrono);
    const double processeurPanneau = processeurMs() - processeur;
    chrono.restart();
    processeur = processeurMs();
    const QPixmap etiquette = ChargeurImage::chargerEtiree(chemin, QSize(69, 69));
    const double tempsEtiquette = millisecondes(chrono);
    const double processeurEtiquette = processeurMs() - processeur;
    const long apres = memoireCreteKio();

    std::printf("format=%s\n", description.format.isEmpty() ? "-" : description.format.constData());
    std::printf("accepte=%s\n", panneau.isNull() ? "non" : "oui");
    std::printf("memoire-estimee-mo=%.1f\n",
                CoutDecodage::memoire(description, description.taille.scaled(100, 100, Qt::KeepAspectRatio))
                    / 1048576.0);
    std::printf("panneau-ms=%.1f\n", tempsPanneau);
    std::printf("etiquette-ms=%.1f\n", tempsEtiquette);
    std::printf("panneau-processeur-ms=%.0f\n", processeurPanneau);
    std::printf("etiquette-processeur-ms=%.0f\n", processeurEtiquette);
    std::printf("memoire-crete-mo=%.1f\n", (apres - avant) / 1024.0);
    return panneau.isNull() == etiquette.isNull() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();

    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("cas")) {
        for (const auto& cas : lesCas())
            std::printf("%s\t%s\n", cas.first.c_str(), cas.second.description);
        return 0;
    }
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("fabriquer")) {
        const auto cas = lesCas().find(arguments.at(2).toStdString());
        if (cas == lesCas().end())
            qFatal("cas inconnu : %s", qPrintable(arguments.at(2)));
        QFile fichier(arguments.at(3));
        const QByteArray octets = cas->second.fabriquer();
        if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size())
            qFatal("impossible d'écrire %s", qPrintable(arguments.at(3)));
        return 0;
    }
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("charger"))
        return charger(arguments.at(2));

    std::fprintf(stderr, "usage : bench_images cas | fabriquer <cas> <fichier> | charger <fichier>\n");
    return 2;
}
