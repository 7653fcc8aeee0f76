#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class MontageTmpfs;

// An empty folder for one test on another mount than a folder of the test:
// under /dev/shm when that is another file system, else on a tmpfs mounted
// for the test (root only). Removed at the end.
class DossierAilleurs
{
public:
    explicit DossierAilleurs(const QString &pres);
    ~DossierAilleurs();
    DossierAilleurs(const DossierAilleurs &) = delete;
    DossierAilleurs &operator=(const DossierAilleurs &) = delete;

    bool pret() const { return !m_chemin.isEmpty(); }
    QString erreur() const { return m_erreur; } // why there is none
    QString chemin() const { return m_chemin; }

private:
    std::unique_ptr<QTemporaryDir> m_temporaire;
    std::unique_ptr<MontageTmpfs> m_tmpfs;
    QString m_chemin;
    QString m_erreur;
};
