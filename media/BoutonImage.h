#pragma once

#include <QLabel>
#include <QPixmap>

#include <functional>

// A picture button: its hover picture while the pointer is over it, the hand
// pointer, and an action on a left click. Sized to its picture; a caller that
// gives it another size gets the picture scaled.
class BoutonImage : public QLabel
{
public:
    enum class DoubleClic {
        Ignore, // the second click of a double click does nothing
        CommeClic // it acts again, for buttons a child taps quickly
    };

    BoutonImage(
        const QString &nom, const QString &cleImage, QWidget *parent, DoubleClic doubleClic = DoubleClic::Ignore);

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
    const QPixmap &survol();

    QString m_cle;
    QPixmap m_normale;
    QPixmap m_survol;
    DoubleClic m_doubleClic;
    bool m_survole = false;
    bool m_presse = false;
    std::function<void()> m_action;
    std::function<void()> m_survolAction;
};
