#ifndef FENTEXTEGENERE_H
#define FENTEXTEGENERE_H

#include <QDialog>

class QPushButton;
class QString;
class QTextEdit;

// A small modal window that shows a generated text (the order list) in a
// fixed-width font, unwrapped and read-only, but selectable for copying.
class FenTexteGenere : public QDialog
{
    Q_OBJECT

public:
    FenTexteGenere(const QString& texte, QWidget* parent);
    ~FenTexteGenere() override;

private:
    QTextEdit* zoneTexte = nullptr;
    QPushButton* boutonFermer = nullptr;
};

#endif
