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
    auto* traduction = new QTranslator(&application);
    for (const QString& dossier : dossiers) {
        if (traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                             QStringLiteral("_"), dossier)) {
            application.installTranslator(traduction);
            return true;
        }
    }
    delete traduction;
    return false;
}
