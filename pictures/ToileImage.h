#pragma once

#include <QImage>
#include <QWidget>

// The viewer's picture box: paints its picture at a drawn size, shifted up by
// the Doc offset, only the part that is seen (a tall picture never needs a
// bitmap of its whole drawn height). Left clicks and double clicks scroll,
// a right press closes, a move sets the tool tip: the window decides.
class ToileImage : public QWidget
{
    Q_OBJECT
public:
    explicit ToileImage(QWidget *parent);

    // taille: the drawn size in pixels; the picture is scaled to it.
    void afficher(const QImage &image, const QSize &taille);
    void decaler(int decalagePixels);
    void vider();
    const QImage &image() const { return m_image; }
    QSize tailleDessin() const { return m_taille; }
    int decalage() const { return m_decalage; }

signals:
    void clic();
    void clicDroit();
    void survol();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    QSize m_taille;
    int m_decalage = 0;
    bool m_presse = false;
};
