#include "orders/ListeCommande.h"

#include "catalogue/ListeAlcools.h"
#include "catalogue/ListeAromes.h"
#include "catalogue/ListeBases.h"
#include "catalogue/TexteUtf8.h"

#include <string>

QString texteListeCommande(const ListeAromes& aromes, const ListeBases& bases,
                           const ListeAlcools& alcools)
{
    bool trouve = false;

    QString texte = QStringLiteral("Arômes :\n");
    for (int i = 0; i < aromes.taille(); ++i) {
        if (aromes.getCommande(i)) {
            texte += TexteUtf8::depuisUtf8(aromes.getNom(i)) + QStringLiteral("   ")
                     + TexteUtf8::depuisUtf8(aromes.getFabricant(i)) + QLatin1Char('\n');
            trouve = true;
        }
    }

    texte += QStringLiteral("\nBases :\n");
    for (int i = 0; i < bases.taille(); ++i) {
        if (bases.getCommande(i)) {
            texte += TexteUtf8::depuisUtf8(bases.getNom(i)) + QLatin1Char(' ')
                     + QString::number(bases.getTauxNico(i)) + QStringLiteral("mg\n");
            trouve = true;
        }
    }

    texte += QStringLiteral("\nAdditifs :\n");
    for (int i = 0; i < alcools.taille(); ++i) {
        if (alcools.getCommande(i)) {
            texte += TexteUtf8::depuisUtf8(alcools.getNom(i)) + QLatin1Char('\n');
            trouve = true;
        }
    }

    return trouve ? texte : QString();
}
