#pragma once

#include "CheminWindows.h"
#include "DossierOuvert.h"

#include <QChar>
#include <QString>

// The root folder of a chosen drive, held open while an action runs on it
// (LecteurChoisi::ouvrir). Every folder an action needs is reached from it
// one name at a time, never through the mount point, so an action stays on
// that very mount whatever is mounted or unmounted meanwhile.
class RacineOuverte
{
public:
    RacineOuverte() = default;

    bool ouverte() const { return m_racine.ouvert(); }
    const DossierOuvert &racine() const { return m_racine; }

    // The folder of a Windows-form path on this drive, for an act there:
    // reached from the root name by name, each name found as `noms` says
    // (Exacts for a folder the browser shows), through no symbolic link and
    // into no other mount. 0, or AtteintParUnLien, SurUnAutreLecteur, or the
    // error number of the step that failed (76 for a path of another drive).
    int ouvrirDossier(const QString &cheminWindows, DossierOuvert &dossier,
        CheminWindows::Noms noms = CheminWindows::Noms::Casse) const;
    // Whether a folder shown can be read, links followed as the listing
    // follows them: 0, or the error number.
    int verifierLecture(const QString &cheminWindows, CheminWindows::Noms noms = CheminWindows::Noms::Casse) const;

private:
    friend class LecteurChoisi;
    // Takes the root folder's descriptor.
    RacineOuverte(int fd, QChar lettre);

    int parcourir(
        const QString &cheminWindows, DossierOuvert &dossier, bool suivreLiens, CheminWindows::Noms noms) const;

    DossierOuvert m_racine;
    QChar m_lettre;
};
