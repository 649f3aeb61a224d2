#include "app/Accessibilite.h"
#include "app/Clavier.h"
#include "app/HauteDensite.h"
#include "app/MaFenetre.h"
#include "app/TraductionQt.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    activerHauteDensite();
    QApplication application(argc, argv);
    installerTraductionQt(application);
    Accessibilite::nommerAChaqueAffichage(application);
    Clavier::entreeAppuieLeBouton(application);

    // The window goes with the program, and with it the lock that tells a
    // second start the data is open.
    const auto fenetre = std::make_unique<MaFenetre>();
    if (fenetre->demarrageInterrompu())
        return 1;
    fenetre->show();
    return application.exec();
}
