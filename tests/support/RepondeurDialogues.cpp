/*
 * Answers modal dialogs while the code that opened them is held in their event loop. A timer,
 * which goes on firing in such a loop, looks at the active modal window every 5 ms and matches a
 * new one against a queue of expectations, in the order they were added. Mismatches are collected
 * as text rather than stopping the test, and the dialog is still answered or refused so that the
 * blocked call can return. `toutEstRepondu` and `rapport` give the outcome.
 */
#include "support/RepondeurDialogues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProgressDialog>

RepondeurDialogues::RepondeurDialogues()
{
    minuterie.setInterval(5);
    connect(&minuterie, &QTimer::timeout, this, &RepondeurDialogues::examiner);
    minuterie.start();
}

RepondeurDialogues::~RepondeurDialogues() = default;

void RepondeurDialogues::attendreBoite(const QString& titre, const QString& texte,
                                       QMessageBox::Icon icone, QMessageBox::StandardButton bouton)
{
    attentes.push_back({Attente::Boite, titre, texte, icone, bouton, {}});
}

void RepondeurDialogues::attendreBoiteCommencant(const QString& titre, const QString& debutTexte,
                                                 QMessageBox::Icon icone,
                                                 QMessageBox::StandardButton bouton)
{
    attentes.push_back({Attente::BoiteCommencant, titre, debutTexte, icone, bouton, {}});
}

// The action receives whatever window comes and must close it itself, as nothing is checked or
// clicked for it.
void RepondeurDialogues::attendreDialogue(std::function<void(QWidget*)> action)
{
    attentes.push_back(
        {Attente::Dialogue, QString(), QString(), QMessageBox::NoIcon, QMessageBox::NoButton,
         std::move(action)});
}

bool RepondeurDialogues::toutEstRepondu() const
{
    return erreurs.isEmpty() && attentes.empty();
}

// Errors come first, then the expectations still queued; the text is empty when `toutEstRepondu`
// is true.
QString RepondeurDialogues::rapport() const
{
    QStringList lignes = erreurs;
    for (const Attente& a : attentes)
        lignes << QStringLiteral("dialogue attendu jamais venu : « %1 » / « %2 »").arg(a.titre, a.texte);
    return lignes.join(QLatin1Char('\n'));
}

int RepondeurDialogues::nombreRepondus() const { return repondus; }

QStringList RepondeurDialogues::boitesVues() const { return vues; }

void RepondeurDialogues::examiner()
{
    QWidget* modal = QApplication::activeModalWidget();
    // `dernierTraite` keeps a dialog that is still on screen at the next tick from using up a
    // second expectation.
    if (!modal || !modal->isVisible() || modal == dernierTraite)
        return;
    // A progress window asks nothing and closes by itself; it shows only when
    // the work lasts, as it may on a loaded machine.
    if (qobject_cast<QProgressDialog*>(modal))
        return;
    // Noted before answering: an action or a click may run an event loop of its own, in which the
    // timer calls back here.
    dernierTraite = modal;
    repondre(modal);
}

void RepondeurDialogues::repondre(QWidget* dialogue)
{
    auto* boite = qobject_cast<QMessageBox*>(dialogue);
    if (boite)
        vues << boite->windowTitle() + QStringLiteral(" | ") + boite->text();

    if (attentes.empty()) {
        erreurs << QStringLiteral("dialogue inattendu : « %1 » / « %2 »")
                       .arg(dialogue->windowTitle(), boite ? boite->text() : QString());
        // Without a refusal the code that opened the dialog would stay blocked.
        if (auto* d = qobject_cast<QDialog*>(dialogue))
            d->reject();
        else
            dialogue->close();
        return;
    }

    // Copied and removed first, since the answer may open another dialog, to be matched with the
    // next expectation. It is used up even if the wrong dialog came.
    Attente attente = attentes.front();
    attentes.pop_front();
    ++repondus;

    if (attente.genre == Attente::Dialogue) {
        attente.action(dialogue);
        return;
    }

    if (!boite) {
        erreurs << QStringLiteral("boîte « %1 » attendue, dialogue « %2 » venu")
                       .arg(attente.texte, dialogue->windowTitle());
        if (auto* d = qobject_cast<QDialog*>(dialogue))
            d->reject();
        return;
    }

    const bool texteConforme = attente.genre == Attente::Boite
                                   ? boite->text() == attente.texte
                                   : boite->text().startsWith(attente.texte);
    // A difference is recorded, but the button is still clicked so that the test can go on.
    if (boite->windowTitle() != attente.titre || !texteConforme || boite->icon() != attente.icone) {
        erreurs << QStringLiteral("boîte attendue « %1 » / « %2 » / icône %3, venue « %4 » / « %5 » / icône %6")
                       .arg(attente.titre, attente.texte)
                       .arg(int(attente.icone))
                       .arg(boite->windowTitle(), boite->text())
                       .arg(int(boite->icon()));
    }

    QAbstractButton* bouton = boite->button(attente.bouton);
    if (!bouton) {
        erreurs << QStringLiteral("la boîte « %1 » n'a pas le bouton %2")
                       .arg(boite->text())
                       .arg(int(attente.bouton));
        boite->reject();
        return;
    }
    bouton->click();
}

void RepondeurDialogues::attendreImpressionPdf(const QString& chemin)
{
    // Needs Qt's own print dialog, with its file field named `filename`; a window without one is
    // refused and reported.
    attendreDialogue([this, chemin](QWidget* w) {
        auto* dialogue = qobject_cast<QPrintDialog*>(w);
        auto* fichier = dialogue ? dialogue->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
        if (!fichier) {
            refuserAutre(w, QStringLiteral("dialogue d'impression en PDF"));
            return;
        }
        fichier->setText(chemin);
        dialogue->accept();
    });
}

void RepondeurDialogues::attendreEnregistrementSous(const QString& chemin, QStringList* vus)
{
    attendreDialogue([this, chemin, vus](QWidget* w) {
        auto* dialogue = qobject_cast<QFileDialog*>(w);
        auto* nom = dialogue ? dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!nom) {
            refuserAutre(w, QStringLiteral("dialogue d'enregistrement"));
            return;
        }
        // Taken before the path is typed in, which would change the selected file. Three entries
        // are added: the title, the first file (empty if none) and the filters joined by
        // semicolons. The list must live until the dialog comes.
        if (vus)
            *vus << dialogue->windowTitle() << dialogue->selectedFiles().value(0)
                 << dialogue->nameFilters().join(QLatin1Char(';'));
        nom->setText(chemin);
        // `accept` is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // QFileDialog's.
        static_cast<QDialog*>(dialogue)->accept();
    });
}

void RepondeurDialogues::refuserAutre(QWidget* venu, const QString& attendu)
{
    auto* boite = qobject_cast<QMessageBox*>(venu);
    erreurs << QStringLiteral("%1 attendu, « %2 » / « %3 » venu")
                   .arg(attendu, venu->windowTitle(), boite ? boite->text() : QString());
    if (auto* d = qobject_cast<QDialog*>(venu))
        d->reject();
    else
        venu->close();
}
