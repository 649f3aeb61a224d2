/*
 * Handles the start's troubles with PARAM.INI and the other files it lays down: recreating a
 * missing PARAM.INI from the embedded copy, and telling the user what failed. The consequence
 * texts are kept apart from signalerFichierNonCree, so that one box serves several files: the
 * caller picks the consequence and passes it with the cause.
 */
#include "app/MessagesParametres.h"

#include "app/CopieRessource.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

bool recreerParametresManquants(QWidget* parent, const QString& chemin, QString* cause)
{
    // Only existence is tested: a file that is there but unreadable or empty also gives true, and
    // `cause` is left untouched.
    if (QFile::exists(chemin))
        return true;
    // The box waits for the user, so the file is written only once it is closed; the result of the
    // copy is not known while it shows.
    QMessageBox::information(parent, QStringLiteral("Fichier introuvable"),
                             QStringLiteral("Le fichier ") + chemin
                                 + QStringLiteral(" n'a pas été trouvé.\nCréation d'un fichier PARAM.INI par défaut."),
                             QMessageBox::Ok);
    return copierRessource(QStringLiteral(":PARAM.INI"), chemin, cause);
}

void signalerParametresIllisibles(QWidget* parent, const QString& chemin)
{
    QMessageBox::warning(parent, QStringLiteral("Fichier illisible"),
                         QStringLiteral("Le fichier ") + chemin
                             + QStringLiteral(" n'est pas accessible.\nSortie de l'application."),
                         QMessageBox::Ok);
}

QString titreFichierNonCree()
{
    return QStringLiteral("Fichier non créé");
}

void signalerFichierNonCree(QWidget* parent, const QString& chemin, const QString& cause, const QString& consequence)
{
    // The three texts go through a single arg() call, which replaces them in one pass: a "%2"
    // inside the path is not taken for a marker.
    QMessageBox::critical(parent, titreFichierNonCree(),
                          QStringLiteral("Le fichier %1 n'a pas pu être créé (%2).\n%3")
                              .arg(QDir::toNativeSeparators(chemin), cause, consequence),
                          QMessageBox::Ok);
}

QString consequenceParametresNonCrees()
{
    return QStringLiteral("Brumelle démarre avec les options par défaut, qui ne pourront pas être enregistrées "
                          "tant que ce fichier ne peut pas être écrit.");
}

QString consequenceImageNonCreee()
{
    return QStringLiteral("C'est l'image par défaut des arômes : ceux qui l'utilisent s'afficheront sans image.");
}
