#include "app/HauteDensite.h"
#include "app/MaFenetre.h"
#include "app/TraductionQt.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    activerHauteDensite();
    QApplication application(argc, argv);
    installerTraductionQt(application);

    auto* fenetre = new MaFenetre;
    if (fenetre->demarrageInterrompu())
        return 1;
    fenetre->show();
    return application.exec();
}
