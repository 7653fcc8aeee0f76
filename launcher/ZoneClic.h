#pragma once

#include <QLabel>

#include <functional>

// A control of the launcher's window: a picture, a caption or a transparent
// zone, with an action on a left click and one on every pointer move over it.
// It takes its own mouse events, so the control under it sees none.
class ZoneClic : public QLabel
{
public:
    ZoneClic(const QString &nom, QWidget *parent);

    void surClic(std::function<void()> action);
    void surMouvement(std::function<void()> action) { m_mouvement = std::move(action); }
    // Place and size in twips.
    void placerTwips(int x, int y, int largeur, int hauteur);
    void deplacerTwips(int x, int y);
    void fond(const QColor &couleur); // an opaque background
    void texteCouleur(const QColor &couleur);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_clic;
    std::function<void()> m_mouvement;
    bool m_presse = false;
};
