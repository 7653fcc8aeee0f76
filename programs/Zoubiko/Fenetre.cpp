// The launcher's window part, a module of the program folder that the
// launcher loads when it must show a window or check on Qt's own screen.
#include "Demarrage.h"
#include "DemarrageRapide.h"
#include "ServicesSysteme.h"
#include "Vista.h"

#include <QApplication>

extern "C" Q_DECL_EXPORT int zk_lanceur_executer(int argc, char *argv[])
{
    Demarrage::choisirAffichage();
    QApplication app(argc, argv);
    Demarrage::preparer(app);

    ServicesSysteme services;
    Vista fenetre(services);
    QObject::connect(&fenetre, &Vista::termine, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    fenetre.formLoad();
    if (fenetre.estTermine())
        return fenetre.codeSortie();
    fenetre.show();
    return app.exec();
}

static_assert(sizeof(&zk_lanceur_executer) == sizeof(DemarrageRapide::Entree));
