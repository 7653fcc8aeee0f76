/*
 * A label that acts as a button by following the mouse events itself. Entering and leaving swap
 * the normal and hover pictures, and a left press followed by a release inside the button runs the
 * action. A picture change goes through definirImage(), which also resets the size and the cached
 * hover picture.
 */
#include "BoutonImage.h"

#include "ImagesBoutons.h"

#include <QMouseEvent>

BoutonImage::BoutonImage(const QString &nom, const QString &cleImage, QWidget *parent, DoubleClic doubleClic)
    : QLabel(parent)
    , m_doubleClic(doubleClic)
{
    setObjectName(nom);
    setScaledContents(true);
    setAttribute(Qt::WA_TranslucentBackground);
    definirImage(cleImage);
    setCursor(QCursor(ImagesBoutons::image(QStringLiteral("PointeurMain")), 8, 2));
}

void BoutonImage::definirImage(const QString &cleImage)
{
    m_cle = cleImage;
    m_normale = ImagesBoutons::image(cleImage);
    // The hover picture is drawn when the pointer first comes over: a
    // window shows none at its first paint.
    m_survol = QPixmap();
    // The size is in logical pixels: a picture 64 pixels wide at ratio 2 makes a button 32 wide.
    resize(m_normale.size() / m_normale.devicePixelRatio());
    setPixmap(m_survole ? survol() : m_normale);
}

const QPixmap &BoutonImage::survol()
{
    if (m_survol.isNull())
        m_survol = ImagesBoutons::image(m_cle, true);
    return m_survol;
}

void BoutonImage::imageNormale()
{
    m_survole = false;
    setPixmap(m_normale);
}

void BoutonImage::enterEvent(QEnterEvent *event)
{
    m_survole = true;
    setPixmap(survol());
    if (m_survolAction)
        m_survolAction();
    QLabel::enterEvent(event);
}

void BoutonImage::leaveEvent(QEvent *event)
{
    imageNormale();
    QLabel::leaveEvent(event);
}

void BoutonImage::mousePressEvent(QMouseEvent *event)
{
    m_presse = event->button() == Qt::LeftButton;
}

void BoutonImage::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the button cancels the click, as the pointer may be dragged off after the
    // press.
    const bool clic = m_presse && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_presse = false;
    if (clic && m_action)
        m_action();
}

void BoutonImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends this event in place of the second press, so m_presse stays false and the release
    // that follows does nothing. The second click therefore acts here or not at all.
    if (m_doubleClic == DoubleClic::CommeClic && event->button() == Qt::LeftButton && m_action)
        m_action();
}
