/*
 * Starts a child process and reports how it ended. The command is built from the inside out: the
 * executable and its arguments, then setpriv in front when root's rights must go, then a shell in
 * front of that when file sizes are capped. executer gives the raw outcome and lancer turns it
 * into a text that is empty on success. On the child's side, dossierEnfant reads the folder from
 * the environment and codeDeSortie turns an error text into the exit code that lancer interprets.
 */
#include "support/Enfant.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Enfant {

const char variableEnfant[] = "BRUMELLE_TEST_ENFANT";

namespace {

// A copy of this executable in a folder that every user may enter, made once.
QString executableOuvertATous()
{
    static QTemporaryDir dossier;
    static QString copie;
    // The path is kept only when both the copy and its permissions succeed; until then it stays
    // empty, which executer reports as a failure.
    if (copie.isEmpty() && dossier.isValid()) {
        const QFileDevice::Permissions lectureExecution = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                          | QFileDevice::ReadOther | QFileDevice::ExeOther;
        // QTemporaryDir makes a folder that only its owner may enter, so the others get the right
        // to read and cross it. The owner keeps the right to write, which the copy below needs.
        QFile::setPermissions(dossier.path(), lectureExecution | QFileDevice::WriteOwner);
        const QString chemin = dossier.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        if (QFile::copy(QCoreApplication::applicationFilePath(), chemin) && QFile::setPermissions(chemin, lectureExecution))
            copie = chemin;
    }
    return copie;
}

} // namespace

bool estRoot()
{
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

bool sansRootImpossible()
{
    return estRoot() && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
}

Fin executer(const QStringList& arguments, const QString& dossier, const Limites& limites)
{
    Fin fin;
    const bool changerDUtilisateur = limites.sansRoot && estRoot();
    QString executable = limites.executable;
    if (executable.isEmpty())
        executable = changerDUtilisateur ? executableOuvertATous() : QCoreApplication::applicationFilePath();
    if (executable.isEmpty()) {
        fin.arrete = QStringLiteral("copie de l'exécutable impossible");
        return fin;
    }

    QStringList commande{executable};
    commande << arguments;
    if (changerDUtilisateur) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty()) {
            fin.arrete = QStringLiteral("setpriv manquant");
            return fin;
        }
        commande = QStringList{setpriv, QStringLiteral("--reuid=%1").arg(utilisateurSansRoot),
                               QStringLiteral("--regid=%1").arg(utilisateurSansRoot), QStringLiteral("--clear-groups")}
                   + commande;
    }
    // The size limit and the ignored signal both survive exec, so they reach setpriv and then the
    // child. The first word of the command becomes $0 and the rest $@, and since exec replaces the
    // shell, the exit status QProcess sees is the command's own.
    if (limites.blocsFichier >= 0)
        commande = QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                               QStringLiteral("ulimit -f %1 && trap '' XFSZ && exec \"$0\" \"$@\"")
                                   .arg(limites.blocsFichier)}
                   + commande;

    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environnement.insert(QString::fromLatin1(variableEnfant), QDir::toNativeSeparators(dossier));
    // Applied last, so an entry given by the caller wins over the values set above.
    for (auto it = limites.environnement.cbegin(); it != limites.environnement.cend(); ++it) {
        if (it.value().isNull())
            environnement.remove(it.key());
        else
            environnement.insert(it.key(), it.value());
    }

    QProcess enfant;
    enfant.setProcessEnvironment(environnement);
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    enfant.start(commande.first(), commande.mid(1));
    // Also false when the child could not be started. The code stays -1 and the output is not
    // collected; a child still running is killed when the QProcess is destroyed.
    if (!enfant.waitForFinished(60000)) {
        fin.arrete = QStringLiteral("l'enfant ne finit pas");
        return fin;
    }
    fin.sortie = QString::fromUtf8(enfant.readAll());
    if (enfant.exitStatus() != QProcess::NormalExit)
        fin.arrete = QStringLiteral("l'enfant s'est arrêté net");
    else
        fin.code = enfant.exitCode();
    return fin;
}

QString lancer(const QStringList& arguments, const QString& dossier, const Limites& limites)
{
    const Fin fin = executer(arguments, dossier, limites);
    // Tested before the code, which is still -1 here and would otherwise be reported as an exit
    // code.
    if (!fin.arrete.isEmpty())
        return fin.arrete + QStringLiteral(" :\n") + fin.sortie;
    if (fin.code == codeToujoursRoot)
        return QStringLiteral("l'enfant a gardé les droits de root");
    if (fin.code != 0)
        return QStringLiteral("l'enfant, code %1 :\n").arg(fin.code) + fin.sortie;
    return QString();
}

QString dossierEnfant()
{
    return QDir::fromNativeSeparators(qEnvironmentVariable(variableEnfant));
}

int codeDeSortie(const QString& erreur)
{
    if (erreur.isEmpty())
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(erreur));
    return codeEchec;
}

} // namespace Enfant
