#include "app/VerrouDonnees.h"

#include "app/Emplacements.h"

#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>

namespace VerrouDonnees {

QString chemin()
{
    return Emplacements::dossierApplication() + QStringLiteral("/Brumelle.lock");
}

bool prendre(std::unique_ptr<QLockFile>& verrou, QWidget* parent)
{
    auto nouveau = std::make_unique<QLockFile>(chemin());
    // A run keeps its lock however long it lasts: the lock is stale only
    // when its process is gone, never for its age alone.
    nouveau->setStaleLockTime(0);
    if (nouveau->tryLock(0)) {
        verrou = std::move(nouveau);
        return true;
    }
    if (nouveau->error() != QLockFile::LockFailedError)
        return true;

    QMessageBox question(QMessageBox::Warning, titre(), texte(Emplacements::dossierDonnees()),
                         QMessageBox::Open | QMessageBox::Close, parent);
    question.button(QMessageBox::Open)->setText(QStringLiteral("Ouvrir quand même"));
    question.button(QMessageBox::Close)->setText(QStringLiteral("Quitter"));
    question.setDefaultButton(QMessageBox::Close);
    question.setEscapeButton(QMessageBox::Close);
    return question.exec() == QMessageBox::Open;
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
