#ifndef ENFANT_H
#define ENFANT_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Running this test executable again as a child process, under a limit that
// the test itself cannot take on and give back: a file size limit (a full
// disk), or another user than root (root reads and writes through any
// permission). The parent lays the files, the child does what the program
// does and checks what it sees, the parent checks the files after.
//
// One marker: the child gets the environment variable `variableEnfant`,
// holding the folder the parent gave it (see dossierEnfant()). One set of
// exit codes: 0 when the child saw what it expected, codeEchec when it did
// not (it said why on its output), codeToujoursRoot when it was to run
// without root's rights and still had them. A child that reruns a test
// function (its name as argument, "fonction:ligne") exits as QTest does, 0
// when that function passed.
namespace Enfant {

extern const char variableEnfant[];
const int codeEchec = 3;
const int codeToujoursRoot = 4;
// The user and group the child runs as instead of root: nobody.
const int utilisateurSansRoot = 65534;

struct Limites
{
    // Largest file the child may write, in blocks of 512 bytes (`ulimit -f`),
    // with SIGXFSZ ignored so that a write past it comes back short instead
    // of killing the child; negative: no limit. Unix only.
    int blocsFichier = -1;
    // The child runs as the user nobody (uid and gid 65534, no groups),
    // through `setpriv`, when this process is root; as this user otherwise.
    bool sansRoot = false;
    // Variables added to (or, with a null value, removed from) this
    // process's environment; QT_QPA_PLATFORM is always "offscreen".
    QMap<QString, QString> environnement;
    // The executable to run; this one when empty. Without root's rights, an
    // empty one is a copy of this executable that every user may run (the
    // build folder may be closed to nobody).
    QString executable;
};

// True when the tests run as root.
bool estRoot();

// True when a child without root's rights cannot be started: the tests run
// as root and setpriv is missing. The caller skips, saying what is not tested.
bool sansRootImpossible();

// How the child ended: its exit code, -1 when it did not end within a minute
// or was stopped by a signal (`arrete` then says which), and its output
// (stdout and stderr merged).
struct Fin
{
    int code = -1;
    QString arrete;
    QString sortie;
};

// Starts the child with `arguments` under `limites`, the marker holding
// `dossier`, and waits for it (one minute at the most).
Fin executer(const QStringList& arguments, const QString& dossier, const Limites& limites);

// As executer, for a child that must succeed: empty when it exited with 0;
// otherwise what went wrong, with its output.
QString lancer(const QStringList& arguments, const QString& dossier, const Limites& limites);

// In the child: the folder the parent gave it, empty in the parent.
QString dossierEnfant();

// In the child: its exit code for `erreur` (empty when it saw what it
// expected), which it prints.
int codeDeSortie(const QString& erreur);

} // namespace Enfant

#endif
