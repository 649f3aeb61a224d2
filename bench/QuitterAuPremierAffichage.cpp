// Linked into a program beside its own main: as soon as the application
// object exists, it watches for the first window that the display exposes,
// lets that window paint, then prints the class of the widget it shows (so
// that a script can tell the main window from a message box) and the peak
// memory of the process, and ends it at once. Timing such a program from outside
// measures the start-up to the first shown window; nothing else of the
// program changes. Teardown is skipped: it is no part of the start-up.
#include "MesureMemoire.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

QString classeDuWidget(const QWindow* fenetre)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (const QWidget* widget : widgets) {
        if (widget->windowHandle() == fenetre)
            return QString::fromLatin1(widget->metaObject()->className());
    }
    return QStringLiteral("?");
}

class QuitteurPremierAffichage : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (!vu && evenement->type() == QEvent::Expose && objet->isWindowType()) {
            auto* fenetre = static_cast<QWindow*>(objet);
            if (fenetre->isExposed()) {
                vu = true;
                const QString classe = classeDuWidget(fenetre);
                // The window paints while this event is handled; the end
                // comes once the event loop is back.
                QTimer::singleShot(0, [classe] {
                    std::printf("fenetre=%s\nmemoire-crete-kio=%ld\n", classe.toUtf8().constData(),
                                memoireCreteKio());
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            }
        }
        return false;
    }

private:
    bool vu = false;
};

void installerQuitteur()
{
    QCoreApplication::instance()->installEventFilter(new QuitteurPremierAffichage(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installerQuitteur)
