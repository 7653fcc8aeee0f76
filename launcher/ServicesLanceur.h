#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

// What the launcher asks of the system; tests give a fake.
class ServicesLanceur
{
public:
    virtual ~ServicesLanceur() = default;

    // The screen in twips.
    virtual QSize ecranTwips() const = 0;
    // The system message box; the answer is one of StyleBoite's.
    virtual int boiteMessage(QWidget *parent, const QString &texte, int style, const QString &titre) = 0;
    // Starts a program by absolute path without waiting for it.
    virtual bool demarrerProgramme(const QString &chemin, const QStringList &arguments) = 0;
    // Shows a folder in the file manager; a failure, known only later, runs
    // `siEchec` (unless `contexte` is gone) when no box or wait runs.
    virtual void ouvrirDossier(const QString &dossier, QObject *contexte, std::function<void()> siEchec) = 0;
    // The folder whose fonts the system installs for the user ("" when none).
    virtual QString dossierPolices() const = 0;
    virtual void centrer(QWidget *fenetre) = 0;
};
