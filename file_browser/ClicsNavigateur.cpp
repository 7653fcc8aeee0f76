/*
 * Turns the mouse on the two grids and the path bar into opening, previewing, a menu or an answer.
 * A press handler checks whether it may act and starts m_appui; the matching release asks relacher
 * whether the press was long and chooses. The three places share that one timer, and a flag for
 * each grid tells its release whether the press began on a row.
 */
#include "ClicsNavigateur.h"

#include "CheminWindows.h"
#include "ErreursSysteme.h"
#include "ServicesNavigateur.h"

#include <QFileInfo>

ClicsNavigateur::ClicsNavigateur(ServicesNavigateur &services, Grilles &grilles)
    : m_services(services)
    , m_grilles(grilles)
{
}

void ClicsNavigateur::dossierEnfonce(const QPoint &point)
{
    // Cleared before any return, so a refused press cannot leave an older flag for the next
    // release.
    m_appuiSurDossier = false;
    if (m_services.occupe())
        return;
    if (m_grilles.ligneA(Grille::Dossiers, point) == 0)
        return;
    m_appuiSurDossier = true;
    if (!m_grilles.lecteurOptique())
        m_appui.enfoncer();
}

// A short release opens the pressed folder; a long one opens it and offers
// the folder menu.
void ClicsNavigateur::dossierRelache()
{
    if (m_services.occupe())
        return;
    // Called before the flag is tested, so the timing ends even when no folder is opened.
    const bool longue = m_appui.relacher();
    if (!m_appuiSurDossier)
        return; // a release without its press on a row (the end of a double click)
    m_appuiSurDossier = false;
    // The grid's current row is opened, whatever lies under the pointer at the release.
    const QString nom = m_grilles.nom(Grille::Dossiers, m_grilles.ligneCourante(Grille::Dossiers));
    if (nom.isEmpty())
        return;
    const int erreur = m_services.changerDossier(CheminWindows::joindre(m_services.dossier(), nom));
    if (erreur) {
        m_grilles.echecOuverture(erreur);
        return;
    }
    if (longue && !m_grilles.lecteurOptique())
        m_grilles.menuDossier();
}

void ClicsNavigateur::fichierEnfonce(const QPoint &point)
{
    m_appuiSurFichier = false;
    if (m_grilles.lecteurOptique() || m_grilles.ligneA(Grille::Fichiers, point) == 0
        || m_services.fichierCourant().isEmpty())
        return;
    if (m_services.occupe())
        return;
    m_appuiSurFichier = true;
    m_appui.enfoncer();
}

void ClicsNavigateur::fichierRelache(const QPoint &point)
{
    // Comes first because a release on a file row during a job is a request to stop it, not a
    // click on the file.
    if (m_services.travailEnCours()) {
        if (m_grilles.ligneA(Grille::Fichiers, point) != 0)
            m_services.definirDemandeArret(true);
        return;
    }
    if (m_grilles.lecteurOptique()) {
        // fichierEnfonce records no press on an optical drive, so here the row under the release
        // decides.
        if (m_grilles.ligneA(Grille::Fichiers, point) != 0)
            clicCourtFichier();
        return;
    }
    if (!m_appuiSurFichier)
        return;
    m_appuiSurFichier = false;
    if (m_appui.relacher())
        m_grilles.menuFichier();
    else
        clicCourtFichier();
}

void ClicsNavigateur::clicCourtFichier()
{
    const QString nom = m_services.fichierCourant();
    // With 12 rows, rows 1 and 12 pass true as edge rows and rows 2 to 11 pass false.
    const int ligne = m_grilles.ligneCourante(Grille::Fichiers);
    m_grilles.apercevoir(nom.isEmpty() ? QString() : CheminWindows::joindre(m_services.dossier(), nom),
        ligne == 1 || ligne == m_grilles.nombreLignes(Grille::Fichiers));
}

void ClicsNavigateur::fichierDoubleClic(const QPoint &point)
{
    if (m_services.occupe())
        return;
    const int ligne = m_grilles.ligneA(Grille::Fichiers, point);
    if (ligne == 0)
        return; // away from the files: nothing chosen, nothing closed
    const QString nom = m_grilles.nom(Grille::Fichiers, ligne);
    const QString dossier = m_services.dossier();
    const QString natif = CheminWindows::versNatif(CheminWindows::joindre(dossier, nom), CheminWindows::Noms::Exacts);
    // A path without a native form is reported as an unavailable device, one that leads to no file
    // as a missing file.
    if (natif.isEmpty() || !QFileInfo(natif).isFile()) {
        m_grilles.fichierDisparu(
            natif.isEmpty() ? ErreursSysteme::PeripheriqueNonDisponible : ErreursSysteme::FichierIntrouvable);
        return;
    }
    m_services.repondre(nom, dossier);
}

// The path bar: a long press offers the folder menu, a left click goes up.
void ClicsNavigateur::barreEnfoncee()
{
    if (m_grilles.lecteurOptique())
        return;
    if (m_services.occupe())
        return;
    m_appui.enfoncer();
}

void ClicsNavigateur::barreRelachee(Qt::MouseButton bouton)
{
    if (m_services.occupe())
        return;
    // On an optical drive relacher is skipped, as barreEnfoncee started no timing there.
    if (!m_grilles.lecteurOptique() && m_appui.relacher()) {
        m_grilles.menuDossier();
        return;
    }
    if (bouton == Qt::LeftButton)
        m_grilles.monter();
}
