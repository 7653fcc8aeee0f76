#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class ServicesFenetre;

// The export picker (Picture36, in the speech area): "Quelle base souhaites-tu
// exporter ?" over the list of bases List7. A click on a row closes it and
// hands the base to the export; Escape closes it; Enter does nothing.
class PanneauExportation : public QWidget
{
public:
    PanneauExportation(ServicesFenetre &services, QWidget *fenetre);

    // Placed, filled with these names in this order, shown.
    void ouvrir(const QStringList &bases);
    void fermer();
    bool estAffiche() const { return m_affiche; }
    void surChoix(std::function<void(const QString &nomBase)> action) { m_choix = std::move(action); }

    void List7_Click(int ligne);

private:
    ServicesFenetre &m_services;
    bool m_affiche = false;
    QLabel *m_titre; // Label47
    QListWidget *m_liste; // List7
    std::function<void(const QString &)> m_choix;
};
