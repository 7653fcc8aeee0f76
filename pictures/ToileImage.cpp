/*
 * Paints from a stored picture, drawn size and vertical offset, each change of which schedules a
 * repaint. The mouse handlers leave the display alone and answer through signals.
 */
#include "ToileImage.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

ToileImage::ToileImage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture2"));
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent must fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ToileImage::afficher(const QImage &image, const QSize &taille)
{
    m_image = image;
    m_taille = taille;
    m_decalage = 0;
    update();
}

void ToileImage::decaler(int decalagePixels)
{
    m_decalage = decalagePixels;
    update();
}

void ToileImage::vider()
{
    m_image = QImage();
    m_taille = QSize();
    update();
}

void ToileImage::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), palette().window());
    if (m_image.isNull() || m_taille.isEmpty())
        return;
    // The offset is added: at -300, the widget's top row shows drawn row 300.
    const QRectF cible(0, m_decalage, m_taille.width(), m_taille.height());
    const QRectF vue = cible.intersected(QRectF(event->rect()));
    if (vue.isEmpty())
        return;
    if (m_image.size() == m_taille) {
        p.drawImage(vue, m_image, vue.translated(0, -m_decalage));
        return;
    }
    // Scaled: only the strip that is seen is taken from the picture.
    const double fx = double(m_image.width()) / m_taille.width();
    const double fy = double(m_image.height()) / m_taille.height();
    // A picture 1000 high drawn 500 high gives fy = 2: a strip 100 high, 50 below the drawn top,
    // reads source rows 100 to 300.
    const QRectF source((vue.x() - cible.x()) * fx, (vue.y() - cible.y()) * fy, vue.width() * fx, vue.height() * fy);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(vue, m_image, source);
}

void ToileImage::mousePressEvent(QMouseEvent *event)
{
    m_presse = false;
    if (event->button() == Qt::RightButton)
        emit clicDroit();
    else if (event->button() == Qt::LeftButton)
        m_presse = true;
}

void ToileImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clique = m_presse && event->button() == Qt::LeftButton;
    m_presse = false;
    if (clique)
        emit clic();
}

void ToileImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends this in place of the second press, so m_presse stays false and the release that
    // follows emits no extra clic.
    if (event->button() == Qt::LeftButton)
        emit clic();
    else if (event->button() == Qt::RightButton)
        emit clicDroit();
}

void ToileImage::mouseMoveEvent(QMouseEvent *)
{
    emit survol();
}
