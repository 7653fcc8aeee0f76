#pragma once

#include "ServicesLanceur.h"

// The launcher's services on this machine: the primary screen, our own
// message box, the platform layer's program start and file manager, and the
// user's font folder, where a copied font is installed.
class ServicesSysteme : public ServicesLanceur
{
public:
    QSize ecranTwips() const override;
    int boiteMessage(QWidget *parent, const QString &texte, int style, const QString &titre) override;
    bool demarrerProgramme(const QString &chemin, const QStringList &arguments) override;
    void ouvrirDossier(const QString &dossier, QObject *contexte, std::function<void()> siEchec) override;
    QString dossierPolices() const override;
    void centrer(QWidget *fenetre) override;
};
