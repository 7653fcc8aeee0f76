/*
 * Helpers that drive the browser from outside: ouvrir() writes the request and shows the window,
 * then the test finds its grids by object name and aims clicks by row.
 */
#include "OutilsNavigateur.h"

#include "EchangeOuvrir.h"
#include "GrilleFlex.h"
#include "OuvrirFichierDriveInterface.h"
#include "TestSupport.h"

#include <QtTest>

bool fichier(const QString &chemin, const QByteArray &octets)
{
    return ecrireFichier(chemin, octets);
}

QStringList lignes(GrilleFlex *g)
{
    QStringList l;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        l << g->model()->index(r, 1).data().toString();
    return l;
}

QPoint centre(GrilleFlex *g, int ligne)
{
    // Rows count from 1 here, from 0 in the model. visualRect() depends on the scroll position, so
    // scrollTo() must come first.
    const QModelIndex i = g->model()->index(ligne - 1, 1);
    g->scrollTo(i);
    return g->visualRect(i).center();
}

GrilleFlex *grille(OuvrirFichierDriveInterface &d, const char *nom)
{
    return d.findChild<GrilleFlex *>(QLatin1String(nom));
}

void cliquer(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QRect placeDansLaFenetre(QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

std::unique_ptr<OuvrirFichierDriveInterface> ouvrir(const QString &dossier, const QString &filtre)
{
    // Must precede the construction: the browser takes its start folder from this request in its
    // constructor.
    EchangeOuvrir::ecrireRequete({ filtre, dossier });
    auto d = std::make_unique<OuvrirFichierDriveInterface>();
    d->show();
    if (!QTest::qWaitForWindowExposed(d.get()))
        qWarning("browser not exposed");
    return d;
}
