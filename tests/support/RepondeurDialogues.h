#ifndef REPONDEURDIALOGUES_H
#define REPONDEURDIALOGUES_H

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

// Answers the modal dialogs that the code under test opens, in the order the
// test announced them. A message box is checked (title, text, icon) and then a
// button is pressed; any other dialog is handed to an action of the test.
// A dialog that nobody announced is recorded as an error and rejected, so a
// test never hangs on a forgotten box.
class RepondeurDialogues : public QObject
{
    Q_OBJECT

public:
    RepondeurDialogues();
    ~RepondeurDialogues() override;

    // Expects a message box with exactly this title, text and icon, and
    // answers it with `bouton`.
    void attendreBoite(const QString& titre, const QString& texte, QMessageBox::Icon icone,
                       QMessageBox::StandardButton bouton = QMessageBox::Ok);

    // Expects a message box whose text starts with `debutTexte`.
    void attendreBoiteCommencant(const QString& titre, const QString& debutTexte,
                                 QMessageBox::Icon icone,
                                 QMessageBox::StandardButton bouton = QMessageBox::Ok);

    // Expects any modal dialog and lets `action` handle it; the action must
    // close it (accept, reject, a click...).
    void attendreDialogue(std::function<void(QWidget*)> action);

    // Expects a print dialog and prints into the PDF file `chemin` (with no
    // printer installed the dialog offers a PDF file only). Any other dialog
    // is closed and reported.
    void attendreImpressionPdf(const QString& chemin);

    // Expects a file dialog, types `chemin` as the file's name and accepts
    // it. `vus`, when given, gets the dialog's title, the file it proposed
    // and its filters joined with ";". Any other dialog is closed and
    // reported.
    void attendreEnregistrementSous(const QString& chemin, QStringList* vus = nullptr);

    // True when every announced dialog came and matched, and no other came.
    bool toutEstRepondu() const;
    // What went wrong, for the failure message.
    QString rapport() const;
    // Number of dialogs answered so far.
    int nombreRepondus() const;
    // Titles and texts of every message box seen, in order.
    QStringList boitesVues() const;

private:
    struct Attente
    {
        enum Genre { Boite,
                     BoiteCommencant,
                     Dialogue } genre;
        QString titre;
        QString texte;
        QMessageBox::Icon icone;
        QMessageBox::StandardButton bouton;
        std::function<void(QWidget*)> action;
    };

    void examiner();
    void repondre(QWidget* dialogue);
    // Notes that `venu` came where the dialog `attendu` was announced, and
    // closes it.
    void refuserAutre(QWidget* venu, const QString& attendu);

    std::deque<Attente> attentes;
    QStringList erreurs;
    QStringList vues;
    QTimer minuterie;
    QPointer<QWidget> dernierTraite;
    int repondus = 0;
};

#endif
