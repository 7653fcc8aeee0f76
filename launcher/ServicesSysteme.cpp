/*
 * Hands the launcher's requests on to the screen, message box and program helpers and keeps no
 * state; the font folder alone is worked out here.
 */
#include "ServicesSysteme.h"

#include "BoiteSysteme.h"
#include "Ecran.h"
#include "Programmes.h"

#include <QDir>
#include <QStandardPaths>

QSize ServicesSysteme::ecranTwips() const
{
    return { Ecran::largeurTwips(), Ecran::hauteurTwips() };
}

int ServicesSysteme::boiteMessage(QWidget *parent, const QString &texte, int style, const QString &titre)
{
    return BoiteSysteme::afficher(parent, texte, style, titre);
}

bool ServicesSysteme::demarrerProgramme(const QString &chemin, const QStringList &arguments)
{
    return Programmes::demarrer(chemin, arguments);
}

void ServicesSysteme::ouvrirDossier(const QString &dossier, QObject *contexte, std::function<void()> siEchec)
{
    Programmes::ouvrirGestionnaireFichiers(dossier, contexte, std::move(siEchec));
}

QString ServicesSysteme::dossierPolices() const
{
    // fontconfig reads $XDG_DATA_HOME/fonts (~/.local/share/fonts): a font
    // copied there is installed for the user.
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty location must stay empty: joined with "fonts" it would become a path relative to
    // the current folder. Vista::ouvrirDossierPolices() tests for "" before it creates the folder.
    return donnees.isEmpty() ? QString() : QDir(donnees).filePath(QStringLiteral("fonts"));
}

void ServicesSysteme::centrer(QWidget *fenetre)
{
    Ecran::centrer(fenetre);
}
