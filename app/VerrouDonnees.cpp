#include "app/VerrouDonnees.h"

#include "app/Emplacements.h"
#include "app/FichierVerrou.h"
#include "app/Question.h"

#include <QDir>
#include <QLockFile>
#include <QMessageBox>

namespace VerrouDonnees {

QString chemin()
{
    return Emplacements::dossierApplication() + QStringLiteral("/Brumelle.lock");
}

bool prendre(std::unique_ptr<QLockFile>& verrou, QWidget* parent)
{
    const QString cheminVerrou = chemin();
    // QLockFile would read what stands at the lock's name: a named pipe there
    // would keep the start waiting for ever, and a folder would say for ever
    // that the data is open. Neither can be a running window's lock.
    switch (FichierVerrou::etat(cheminVerrou)) {
    case FichierVerrou::Etat::PasUnFichier:
        QMessageBox::warning(parent, titreInutilisable(),
                             texteInutilisable(cheminVerrou, FichierVerrou::genre(cheminVerrou)), QMessageBox::Ok);
        return true;
    case FichierVerrou::Etat::Abime:
        // Left half written by a power cut or a full disk: it names no
        // process, so no process can be shown to hold the data. Taken over,
        // unless a running process still holds the file itself.
        if (FichierVerrou::reprendre(cheminVerrou) == FichierVerrou::Reprise::Impossible)
            return true;
        break;
    case FichierVerrou::Etat::Absent:
    case FichierVerrou::Etat::Lisible:
        break;
    }

    auto nouveau = std::make_unique<QLockFile>(cheminVerrou);
    // A run keeps its lock however long it lasts: the lock is stale only
    // when its process is gone, never for its age alone.
    nouveau->setStaleLockTime(0);
    if (nouveau->tryLock(0)) {
        verrou = std::move(nouveau);
        return true;
    }
    if (nouveau->error() != QLockFile::LockFailedError)
        return true;

    return Question::poser(parent, titre(), texte(Emplacements::dossierDonnees()),
                           {QMessageBox::Open, QStringLiteral("Ouvrir quand même")},
                           {QMessageBox::Close, QStringLiteral("Quitter")}, false);
}

QString titreInutilisable()
{
    return QStringLiteral("Verrou de Brumelle inutilisable");
}

QString texteInutilisable(const QString& cheminVerrou, const QString& genre)
{
    return QStringLiteral("À la place du fichier ") + QDir::toNativeSeparators(cheminVerrou)
           + QStringLiteral(", qui signale qu'une fenêtre de Brumelle a ces données ouvertes, il y a ") + genre
           + QStringLiteral(".\n\nBrumelle s'ouvre quand même, mais une seconde fenêtre ouverte sur les mêmes "
                            "données ne sera pas prévenue. Retirez ")
           + genre
           + QStringLiteral(" pour retrouver cette protection.");
}

QString titre()
{
    return QStringLiteral("Brumelle est déjà ouvert");
}

QString texte(const QString& dossierDonnees)
{
    return QStringLiteral("Brumelle est déjà ouvert sur le dossier de données ") + dossierDonnees
           + QStringLiteral(".\n\nDeux fenêtres sur les mêmes données peuvent enregistrer l'une par-dessus "
                            "l'autre ; avant de remplacer un catalogue que l'autre fenêtre a modifié, Brumelle "
                            "vous le demandera.\n\nOuvrir quand même une seconde fenêtre ?");
}

} // namespace VerrouDonnees
