/*
 * Drives a Qt progress dialog over the life of one folder copy: the constructor sets it up, the
 * copy's progress calls feed it, and the destructor deletes it.
 */
#include "backup/ProgressionCopie.h"

#include <QProgressDialog>

ProgressionCopie::ProgressionCopie(QWidget* parent, const QString& texte, int delai)
    : progression(new QProgressDialog(texte, QString(), 0, 0, parent))
{
    progression->setObjectName(QStringLiteral("progressionCopie"));
    progression->setWindowTitle(QStringLiteral("Copie en cours"));
    progression->setWindowFlags(progression->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    progression->setWindowModality(Qt::WindowModal);
    progression->setMinimumDuration(delai);
    progression->setAutoClose(true);
    progression->setAutoReset(true);
}

ProgressionCopie::~ProgressionCopie()
{
    delete progression;
}

void ProgressionCopie::avancer(int fait, int total)
{
    // The maximum goes first: a value that reaches it resets and closes the dialog.
    if (progression->maximum() != total)
        progression->setMaximum(total);
    progression->setValue(fait);
}

QProgressDialog* ProgressionCopie::dialogue() const
{
    return progression;
}
