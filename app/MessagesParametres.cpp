#include "app/MessagesParametres.h"

#include "app/CopieRessource.h"

#include <QFile>
#include <QMessageBox>

void recreerParametresManquants(QWidget* parent, const QString& chemin)
{
    if (QFile::exists(chemin))
        return;
    QMessageBox::information(parent, QStringLiteral("Fichier introuvable"),
                             QStringLiteral("Le fichier ") + chemin
                                 + QStringLiteral(" n'a pas été trouvé.\nCréation d'un fichier PARAM.INI par défaut."),
                             QMessageBox::Ok);
    copierRessource(QStringLiteral(":PARAM.INI"), chemin);
}

void signalerParametresIllisibles(QWidget* parent, const QString& chemin)
{
    QMessageBox::warning(parent, QStringLiteral("Fichier illisible"),
                         QStringLiteral("Le fichier ") + chemin
                             + QStringLiteral(" n'est pas accessible.\nSortie de l'application."),
                         QMessageBox::Ok);
}
