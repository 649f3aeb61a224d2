// The floor of the start-up benchmark: a bare Qt Widgets program that only
// shows an empty window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.show();
    return application.exec();
}
