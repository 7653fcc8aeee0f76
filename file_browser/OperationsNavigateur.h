#pragma once

#include <QString>

class DossierOuvert;
class RacineOuverte;
class ServicesNavigateur;

// The browser's folder and file operations and the two menus that lead to
// them: create, rename and delete a folder (at a drive's root: empty the
// drive), rename and delete a file, the file's information. Each asks its
// question, then works on the mount the drive was chosen as, and tells the
// browser what to show next. Each takes its target before its question and
// checks it again after it.
class OperationsNavigateur
{
public:
    // What the browser does once an operation is over.
    struct Issue {
        enum class Suite {
            Aucune,
            Rafraichir, // the panes read again; back to C: when the folder cannot be read
            Ouvrir, // `dossier` becomes current; back to C: when it cannot
            RetourC, // back to the root of C:
            RendreMain, // a menu left without a choice: the keyboard back to the file grid
        };
        QString avertissement; // the warning shown first, "" for none
        Suite suite = Suite::Aucune;
        QString dossier;
        bool suiteDAbord = false; // the panes change before the warning shows
    };

    explicit OperationsNavigateur(ServicesNavigateur &services);

    Issue creerDossier(); // a subfolder of the current folder
    Issue renommerDossier(); // the current folder
    Issue effacerDossier(); // the current folder, or the drive's content at a root
    Issue renommerFichier(const QString &nom); // a file of the current folder; its extension stays
    Issue effacerFichier(const QString &nom); // after "Oui"

    // The folder menu of the current folder, and the file menu of a file.
    Issue menuDossier();
    Issue menuFichier(const QString &nom);

private:
    // The texts of an operation, by the error number of its failed step.
    using Texte = QString (*)(int);
    // Before the question: the operation's refusal when the folder shown is
    // reached through a link or lies on another mount ("" when it is not).
    QString refusHorsDuLecteur(const QString &cible, Texte texte) const;
    // Right after the question: the drive opened as it was chosen, the folder
    // shown still `cible` and reached from the root through no link and into
    // no other mount (`dossier` then holds it). False, with the issue that
    // says why, when the operation must not go on.
    bool cibleIntacte(const QString &cible, Texte texte, RacineOuverte &racine, DossierOuvert &dossier, Issue &issue);
    // The file `nom` of that folder is still there.
    static bool fichierIntact(const DossierOuvert &dossier, const QString &nom, Issue &issue);
    // A failed step: its text, and back to C: when the drive went away.
    static Issue echec(int erreur, const QString &texte);

    ServicesNavigateur &m_services;
};
