#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QListWidget;
class ServicesFenetre;

// The base list of the settings panel (Picture26 with List4): the bases of the
// program folder as they stood at the last filling. Escape hides it.
class PanneauListeBases : public QWidget
{
public:
    PanneauListeBases(ServicesFenetre &services, QWidget *panneau);

    // RemplirListeBases: the bases of the program folder in listing order;
    // true when at least one was listed.
    bool remplir();
    QStringList noms() const;
    bool affiche() const { return !isHidden(); }

    // List4_Click: a row was chosen (by a click or Enter).
    void surChoix(std::function<void(const QString &)> action) { m_choix = std::move(action); }
    // The pointer over the list or its frame.
    void surSurvol(std::function<void()> action) { m_survol = std::move(action); }
    void List4_Click(int ligne);

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QListWidget *m_liste; // List4
    std::function<void(const QString &)> m_choix;
    std::function<void()> m_survol;
};
