#pragma once

#include <QLabel>

#include <functional>

// A caption that acts on a left click and is underlined while the pointer is
// over it; the panel around it takes the underline off again.
class LibelleCliquable : public QLabel
{
public:
    LibelleCliquable(const QString &nom, const QString &texte, QWidget *parent);

    void surClic(std::function<void()> action) { m_clic = std::move(action); }
    // Runs on every pointer move over the caption, after the underline.
    void surSurvol(std::function<void()> action) { m_survol = std::move(action); }
    // Whether the pointer underlines it (default true).
    void soulignable(bool oui) { m_soulignable = oui; }
    void souligner(bool oui);
    bool souligne() const { return font().underline(); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    std::function<void()> m_clic;
    std::function<void()> m_survol;
    bool m_presse = false;
    bool m_soulignable = true;
};
