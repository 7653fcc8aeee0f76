#pragma once

#include <QLabel>
#include <QPixmap>

#include <functional>

// A picture button of the panels: its hover picture while the pointer is over
// it, the hand pointer, and an action on a left click.
class BoutonSurvol : public QLabel
{
public:
    BoutonSurvol(const QString &nom, const QString &cleImage, QWidget *parent);

    void surClic(std::function<void()> action) { m_action = std::move(action); }
    void imageNormale();
    bool survole() const { return m_survole; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_normale;
    QPixmap m_survol;
    bool m_survole = false;
    bool m_presse = false;
    std::function<void()> m_action;
};
