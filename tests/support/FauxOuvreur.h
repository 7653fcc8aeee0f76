#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QTemporaryDir>

// The desktop's opener for one test: the script tests/support/xdg-open put
// first in PATH, ending as the test chooses, or no opener at all. Ouvreur uses
// the real opener meanwhile; at the end PATH is put back and every hand-off
// succeeds again without opening anything.
class FauxOuvreur
{
public:
    enum class Issue { Reussite, Echec, Attente, Absent };

    explicit FauxOuvreur(Issue issue);
    ~FauxOuvreur();
    FauxOuvreur(const FauxOuvreur &) = delete;
    FauxOuvreur &operator=(const FauxOuvreur &) = delete;

    // One per start, in order.
    struct Depart {
        qint64 pid = 0;
        int nombreArguments = 0;
        QString argument;
        QStringList flux; // what descriptors 0, 1 and 2 lead to
    };
    QList<Depart> departs() const;
    // A waiting opener ends.
    void liberer();
    // Lets a waiting opener end, then waits until every opener is reaped and
    // its ending handled (a failure's box shown or dropped); false when that
    // takes more than ten seconds.
    bool attendreFin();

    // The data rows of a caller's test: each ending of the opener ("issue")
    // and whether the caller shows its failure box then ("boite").
    static void lignesSelonIssue();

    // Running and not a zombie.
    static bool vivant(qint64 pid);
    // Gone from the process table: reaped.
    static bool disparu(qint64 pid);
    // Its session id (0 when unknown).
    static qint64 session(qint64 pid);

private:
    QTemporaryDir m_dossier;
    QByteArray m_path;
};

Q_DECLARE_METATYPE(FauxOuvreur::Issue)
