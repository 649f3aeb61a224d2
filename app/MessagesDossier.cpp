/*
 * Words and shows the boxes about the folder the program runs from and about data opened
 * read-only. The functions that show a box fetch the folder and the cause from Emplacements, then
 * hand them to the text functions, which depend on their arguments alone and open nothing. The
 * start-up question goes through Question::poser because its answer matters; the other boxes have
 * a single OK button. The read-only state is asked of Emplacements, not kept here.
 */
#include "app/MessagesDossier.h"

#include "app/Emplacements.h"
#include "app/Question.h"

#include <QDir>
#include <QMessageBox>

namespace MessagesDossier {

void signalerDossierProgrammeInaccessible(QWidget* parent)
{
    QMessageBox::critical(parent, titreDossierProgrammeInaccessible(),
                          texteDossierProgrammeInaccessible(Emplacements::dossierProgramme()), QMessageBox::Ok);
}

QString titreDossierProgrammeInaccessible()
{
    return QStringLiteral("Dossier de Brumelle introuvable");
}

QString texteDossierProgrammeInaccessible(const QString& dossier)
{
    // The folder is joined with +, not put in through arg(), so a "%1" in its name stays as it is.
    return QStringLiteral("Brumelle ne peut pas lire le dossier d'où il est lancé, ") + QDir::toNativeSeparators(dossier)
           + QStringLiteral(" : son nom contient un caractère que ce système ne sait pas représenter (affiché « � »). "
                            "Vos options et vos catalogues y sont introuvables.\n\n"
                            "Renommez ce dossier, ou celui qui le contient, sans ce caractère, puis relancez Brumelle.");
}

bool demanderLectureSeule(QWidget* parent)
{
    // The last argument makes "Ouvrir en lecture seule" the button that Enter presses; Escape
    // still gives "Quitter", hence false.
    return Question::poser(parent, titreLectureSeule(),
                           texteLectureSeule(Emplacements::dossierApplication(), Emplacements::causeLectureSeule()),
                           {QMessageBox::Open, QStringLiteral("Ouvrir en lecture seule")},
                           {QMessageBox::Close, QStringLiteral("Quitter")}, true);
}

QString titreLectureSeule()
{
    return QStringLiteral("Données en lecture seule");
}

QString texteLectureSeule(const QString& dossier, const QString& cause)
{
    // The cause lands between parentheses in mid-sentence, so it has to be a short phrase without
    // a final full stop, like those of causeSysteme.
    return QStringLiteral("Vos données sont dans le dossier de Brumelle, ") + QDir::toNativeSeparators(dossier)
           + QStringLiteral(", mais il ne peut pas être écrit en ce moment (") + cause
           + QStringLiteral(").\n\nBrumelle peut les ouvrir en lecture seule : vous pourrez les consulter et "
                            "composer vos étiquettes, mais rien ne pourra y être enregistré. Sinon, quittez, rendez "
                            "ce dossier inscriptible (clé USB protégée en écriture, droits du dossier) et relancez "
                            "Brumelle.");
}

bool refuserEnLectureSeule(QWidget* parent, const QString& quoi)
{
    // Asked before anything is shown, so a save can call this first at no cost when the data is
    // writable.
    if (!Emplacements::lectureSeule())
        return false;
    QMessageBox::critical(parent, titreRefus(),
                          texteRefus(Emplacements::dossierApplication(), Emplacements::causeLectureSeule(), quoi),
                          QMessageBox::Ok);
    return true;
}

QString titreRefus()
{
    return QStringLiteral("Enregistrement impossible");
}

QString texteRefus(const QString& dossier, const QString& cause, const QString& quoi)
{
    // `quoi` is added as it stands after a blank line, so the caller passes a complete sentence.
    return QStringLiteral("Vos données sont ouvertes en lecture seule : le dossier ") + QDir::toNativeSeparators(dossier)
           + QStringLiteral(" ne peut pas être écrit (") + cause + QStringLiteral("), rien ne peut y être enregistré.\n\n")
           + quoi;
}

} // namespace MessagesDossier
