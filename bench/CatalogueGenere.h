#ifndef CATALOGUEGENERE_H
#define CATALOGUEGENERE_H

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <random>

// Writes a flavour catalogue of `nombre` generated records in UTF-8, the same
// for the same count: varied names (some accented), a few hundred makers,
// every picture the default one so that loading it raises no message.
inline void ecrireCatalogueAromes(const QString& chemin, int nombre)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Text))
        qFatal("impossible d'écrire %s", qPrintable(chemin));
    QTextStream flux(&fichier);
    flux.setCodec("UTF-8");
    std::mt19937 hasard(42);
    const QStringList fruits = {QStringLiteral("Fraise"), QStringLiteral("Pêche"), QStringLiteral("Mangue"),
                                QStringLiteral("Crème brûlée"), QStringLiteral("Tabac blond"), QStringLiteral("Menthe")};
    for (int i = 0; i < nombre; ++i) {
        flux << "[NUMERO]=" << i << "\n[NOM]=" << fruits[int(hasard() % fruits.size())] << ' '
             << (hasard() % 1000000) << "\n[FABRICANT]=Maison " << (hasard() % 500)
             << "\n[POURCENTAGE]=" << (1 + hasard() % 200) / 10.0f << "\n[IMAGE]=eliquid.png"
             << "\n[0STOCK]=0\n[COMMANDE]=" << (hasard() % 2) << "\n[NOTE]=" << (hasard() % 6) << "\n\n";
    }
    flux.flush();
    if (flux.status() != QTextStream::Ok || !fichier.flush())
        qFatal("écriture incomplète de %s", qPrintable(chemin));
}

#endif
