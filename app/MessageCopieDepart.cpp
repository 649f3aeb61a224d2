/*
 * Turns a CopieDepart record into one critical message box. The text is built first by a private
 * helper, as a heading, one line per named file and an optional promise of a retry; the public
 * function shows it, and stays silent when the record lists no failure. Both only read the record.
 */
#include "app/MessageCopieDepart.h"

#include <QDir>
#include <QMessageBox>

namespace {

// At most this many files are named; the rest are counted.
const int fichiersNommes = 20;

QString texteCopieDepartIncomplete(const QString& dossierUtilisateur, const CopieDepart& copie)
{
    QStringList lignes;
    for (const QString& chemin : copie.nonCopies.mid(0, fichiersNommes)) {
        // value() gives an empty string for a path with no recorded cause, and the line then shows
        // the path alone, without " : ".
        const QString cause = copie.causes.value(chemin);
        lignes << QDir::toNativeSeparators(chemin) + (cause.isEmpty() ? QString() : QStringLiteral(" : ") + cause);
    }
    // With 23 failures, 20 are named and the last line counts 3 others; with 20 or fewer this is
    // zero or negative and no such line is added.
    const int autres = copie.nonCopies.size() - fichiersNommes;
    if (autres > 0)
        lignes << QStringLiteral("… et %1 autre(s)").arg(autres);
    QString texte = QStringLiteral("Ces fichiers de départ n'ont pas pu être copiés dans votre dossier de données ")
                    + QDir::toNativeSeparators(dossierUtilisateur) + QStringLiteral(" :\n")
                    + lignes.join(QLatin1Char('\n'));
    if (copie.repriseAuProchainDemarrage)
        texte += QStringLiteral("\nBrumelle essaiera de les copier au prochain démarrage,"
                                " sans remplacer aucun de vos fichiers.");
    return texte;
}

} // namespace

void signalerCopieDepartIncomplete(QWidget* parent, const QString& dossierUtilisateur, const CopieDepart& copie)
{
    if (copie.nonCopies.isEmpty())
        return;
    QMessageBox::critical(parent, QStringLiteral("Données de départ incomplètes"),
                          texteCopieDepartIncomplete(dossierUtilisateur, copie), QMessageBox::Ok);
}
