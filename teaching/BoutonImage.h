#pragma once

#include <QLabel>
#include <QPixmap>

#include <functional>

// A picture button of the wizard: its hover picture while the pointer is over
// it, an action on a left click, and again on a double click (a double click
// counts as two clicks, as the designs expect).
class BoutonImage : public QLabel
{
public:
    BoutonImage(const QString &nom, const QString &cleImage, QWidget *parent);

    void surClic(std::function<void()> action) { m_action = std::move(action); }
    void surSurvol(std::function<void()> action) { m_survolAction = std::move(action); }
    void definirImage(const QString &cleImage);
    void imageNormale();
    bool survole() const { return m_survole; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QPixmap m_normale;
    QPixmap m_survol;
    bool m_survole = false;
    bool m_presse = false;
    std::function<void()> m_action;
    std::function<void()> m_survolAction;
};
