#pragma once

#include <QObject>
#include <QString>

class LecteurChoisi;
class PanneauCopie;
class PanneauExportation;
class PanneauParametres;
class ServicesFenetre;
class QWidget;
struct ResultatTransfert;
struct SuiviTransfert;

// The transfer button of the toolbar (Image65): its menu (export one base,
// back up every base, import one base, restore every base), the drive choice
// and the question each job begins with, and the jobs in the progress box.
class MenuTransfert : public QObject
{
public:
    MenuTransfert(ServicesFenetre &services, QWidget *fenetre, PanneauParametres &parametres);

    void Image65_Click();
    void List7_Click(const QString &nomBase); // the export of the picked base
    void Sauvegarder();
    void Importer();
    void Restaurer();

    PanneauExportation *exportation() const { return m_exportation; }
    PanneauCopie *copie() const { return m_copie; }

private:
    // The drive chooser: the mount chosen and its whole label, false when cancelled.
    bool ChoisirPeripherique(LecteurChoisi &lecteur, QString &libelle);
    SuiviTransfert suivi();
    void conclure(const ResultatTransfert &resultat, const QString &succes);

    ServicesFenetre &m_services;
    PanneauParametres &m_parametres; // Picture25
    PanneauExportation *m_exportation; // Picture36
    PanneauCopie *m_copie; // Picture37
};
