#include "orders/FenTexteGenere.h"

#include "app/Accessibilite.h"
#include "app/NomsWidgets.h"

#include <QFont>
#include <QIcon>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

FenTexteGenere::FenTexteGenere(const QString& texte, QWidget* parent)
    : QDialog(parent)
{
    setWindowIcon(QIcon(QStringLiteral(":order.png")));
    setWindowTitle(QStringLiteral("Liste de commandes"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    zoneTexte = new QTextEdit;
    zoneTexte->setObjectName(QStringLiteral("zoneTexte"));
    zoneTexte->setPlainText(texte);
    zoneTexte->setReadOnly(true);
    // Read-only, yet reached by Tab and read with the keyboard's arrows, so
    // that the list can be selected and copied without a mouse.
    zoneTexte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    zoneTexte->setFocusPolicy(Qt::StrongFocus);
    Accessibilite::nommer(zoneTexte, QStringLiteral("Liste de commandes"));
    // Only the family: the size stays the inherited one. The hint keeps the
    // columns aligned where no "Courier" is installed.
    QFont police(QStringLiteral("Courier"));
    police.setStyleHint(QFont::TypeWriter);
    zoneTexte->setFont(police);
    zoneTexte->setLineWrapMode(QTextEdit::NoWrap);

    // No default button: the focus on "Fermer" shows (a default button looks
    // focused all along), and Enter on it closes as Space does.
    boutonFermer = boutonSansDefaut(QStringLiteral("Fermer"), "boutonFermer");

    auto* disposition = new QVBoxLayout;
    disposition->addWidget(zoneTexte);
    disposition->addWidget(boutonFermer);

    resize(350, 450);
    setLayout(disposition);

    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::accept);
}

FenTexteGenere::~FenTexteGenere() = default;
