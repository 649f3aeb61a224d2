/*
 * Tries each folder in turn with both catalogue names and installs the first French translation
 * that loads. The folder outweighs the name: a "qt" catalogue beside the executable is taken
 * before a "qtbase" one among Qt's own.
 */
#include "app/TraductionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

bool installerTraductionQt(QCoreApplication& application)
{
    const QStringList dossiers = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        QCoreApplication::applicationDirPath(),
        QLibraryInfo::location(QLibraryInfo::TranslationsPath),
    };
    // "qtbase" is what Qt installs; "qt" is the combined catalogue that a
    // windeployqt deployment writes instead.
    const QStringList catalogues = {QStringLiteral("qtbase"), QStringLiteral("qt")};
    // installTranslator does not take ownership, so the application is made the parent: the
    // translator must live as long as it is in use.
    auto* traduction = new QTranslator(&application);
    for (const QString& dossier : dossiers) {
        for (const QString& catalogue : catalogues) {
            // load() tries the full locale name first, then shorter ones, which is how
            // "qtbase_fr.qm" is found for fr_FR.
            if (traduction->load(QLocale(QLocale::French, QLocale::France), catalogue,
                                 QStringLiteral("_"), dossier)) {
                application.installTranslator(traduction);
                return true;
            }
        }
    }
    delete traduction;
    return false;
}
