#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;
class ServicesFenetre;

// The entry sheet's pop-up list (Picture35): the sounds of the program
// folder, or its faces. A pick sets the sheet's caption; a sound is heard once.
class ChoixSonVisage : public QWidget
{
    Q_OBJECT
public:
    enum class Objet { Son, Visage };
    static constexpr int HautSons = 1275; // twips from the top of the sheet
    static constexpr int HautVisages = 1980;

    ChoixSonVisage(ServicesFenetre &services, QWidget *feuille);

    // "Pas de son", then every ".wav" of the program folder without its extension.
    static QStringList sons();
    // Every ".ima" of the program folder without its extension.
    static QStringList visages();

    // Fills the list and shows it at its place for that purpose.
    void ouvrir(Objet objet);
    Objet objet() const { return m_objet; }
    QListWidget *liste() const { return m_liste; }

    void List6_Click(int ligne);

signals:
    void choisi(ChoixSonVisage::Objet objet, const QString &legende);

private:
    ServicesFenetre &m_services;
    Objet m_objet = Objet::Son;
    QListWidget *m_liste; // List6
};
