#pragma once

#include "DossierOuvert.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <functional>

#include <sys/types.h>

// Deletes a folder and what it holds, one pass at a time, as the file
// browser's folder deletion asks. The walk works on open folders, never
// follows a symbolic link (a link is removed, never what it points at) and
// never enters another file system or a mount point. A pass deletes the
// files of every folder down to 21 levels below the target, dot files
// included, then each folder it emptied; what resists stays for the next pass.
class SuppressionArborescence
{
public:
    static constexpr int ProfondeurMax = 21;

    // Run after each folder emptied and now and then inside a large one
    // (pending events, the window painting); true asks the walk to stop
    // before the next subfolder.
    using Rappel = std::function<bool()>;

    struct Bilan {
        int supprimes = 0; // files, links and folders removed by the pass
        bool arretee = false; // the walk stopped on request
        bool resteQuelqueChose = true; // the target (or a drive's content) is still there
        // The folder where something resisted last, relative to the target
        // ("a/b"; "" the target itself); empty when nothing resisted.
        QString dossierBloque;
        bool bloque = false;
        // What resisted was refused by the medium or the rights (a read-only
        // medium, no permission), not held open.
        bool refuse = false;
    };

    // The folder `nom` of an open folder, and all it holds.
    SuppressionArborescence(const DossierOuvert &parent, const QString &nom);
    // A drive's root: only what it holds goes, the root stays.
    explicit SuppressionArborescence(const DossierOuvert &racine);
    SuppressionArborescence(const SuppressionArborescence &) = delete;
    SuppressionArborescence &operator=(const SuppressionArborescence &) = delete;

    // 0, or the error number of opening the target (ErreursSysteme;
    // SurUnAutreLecteur for a volume mounted there). The target is held open
    // from here on, so a pass always works on it.
    int ouvrir();
    Bilan passe(const Rappel &rappel);

private:
    void vider(const DossierOuvert &dossier, int profondeur, const QString &relatif, Bilan &bilan);
    void rappeler();
    // err: the errno of the step that failed, 0 when there is none.
    void echec(const QString &relatif, Bilan &bilan, int err = 0);
    bool encorePresent() const;

    bool m_contenuSeulement;
    DossierOuvert m_parent;
    // It and the folders below are opened for reading (never O_PATH): their
    // names are read and their rights given back through them.
    DossierOuvert m_cible;
    QByteArray m_nom; // empty when not a bare name
    bool m_lien = false;
    dev_t m_peripherique = 0;
    ino_t m_inode = 0;
    bool m_arret = false;
    const Rappel *m_rappel = nullptr;
    QElapsedTimer m_horloge;
    qint64 m_dernierRappel = 0;
};
