#pragma once

#include <QWidget>

#include <functional>

// A transparent click area over a toolbar picture, with the hand pointer. The
// second click of a double click acts again, as a child taps quickly.
class ZoneClicBarre : public QWidget
{
public:
    ZoneClicBarre(const QString &nom, const QRect &geometrie, QWidget *parent);

    void surClic(std::function<void()> action) { m_action = std::move(action); }
    void cliquer();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_presse = false;
    std::function<void()> m_action;
};
