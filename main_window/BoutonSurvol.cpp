/*
 * Shows one of two pictures depending on the pointer and runs an action on a left click. Both
 * pictures are made once, in the constructor, so entering and leaving only swap them. The press is
 * remembered in m_presse and the release decides: it must be a left one, inside the button, after
 * a left press.
 */
#include "BoutonSurvol.h"

#include "ImagesBoutons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The answer panel's own buttons, drawn here while the designed set has no
// picture for them: a round blue button with a white sign.
QPixmap icone(const QString &cle, bool survol)
{
    if (ImagesBoutons::existe(cle))
        return ImagesBoutons::image(cle, survol);
    const int cote = 60;
    // The pixmap has 120 x 120 real pixels at a ratio of 2, so the painting below works in a 60 x
    // 60 square centred on (30, 30) and stays sharp on dense screens.
    QPixmap pix(cote * 2, cote * 2);
    pix.setDevicePixelRatio(2);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(survol ? QColor(72, 108, 196) : QColor(102, 135, 212));
    p.drawEllipse(QRectF(4, 4, cote - 8, cote - 8));
    QPen trait(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(trait);
    p.setBrush(Qt::NoBrush);
    if (cle == QLatin1String("Questions")) {
        for (int i = 0; i < 3; ++i) {
            // Rows at 21, 30 and 39, centred on the middle of the button.
            const double y = 21 + i * 9;
            p.drawPoint(QPointF(19, y));
            p.drawLine(QPointF(25, y), QPointF(41, y));
        }
    } else if (cle == QLatin1String("Imprimer")) {
        p.drawRect(QRectF(22, 16, 16, 9));
        p.drawRoundedRect(QRectF(16, 25, 28, 13), 3, 3);
        p.drawRect(QRectF(22, 34, 16, 10));
    } else if (cle == QLatin1String("Liens")) {
        p.drawEllipse(QRectF(17, 17, 26, 26));
        p.drawEllipse(QRectF(24, 17, 12, 26));
        p.drawLine(QPointF(17, 30), QPointF(43, 30));
    } else if (cle == QLatin1String("Agrandir")) {
        p.drawLine(QPointF(30, 16), QPointF(30, 44));
        p.drawPolyline(QPolygonF({QPointF(23, 23), QPointF(30, 16), QPointF(37, 23)}));
        p.drawPolyline(QPolygonF({QPointF(23, 37), QPointF(30, 44), QPointF(37, 37)}));
    } else {
        // A key with no drawing here goes to ImagesBoutons after all, and the blue disc already
        // painted is dropped.
        return ImagesBoutons::image(cle, survol);
    }
    return pix;
}

} // namespace

BoutonSurvol::BoutonSurvol(const QString &nom, const QString &cleImage, QWidget *parent)
    : QLabel(parent)
    , m_normale(icone(cleImage, false))
    , m_survol(icone(cleImage, true))
{
    setObjectName(nom);
    setPixmap(m_normale);
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

void BoutonSurvol::imageNormale()
{
    // Resets the flag with the picture, so survole() agrees with what is shown even when this is
    // called without a leave event.
    m_survole = false;
    setPixmap(m_normale);
}

void BoutonSurvol::enterEvent(QEnterEvent *event)
{
    m_survole = true;
    setPixmap(m_survol);
    QLabel::enterEvent(event);
}

void BoutonSurvol::leaveEvent(QEvent *event)
{
    imageNormale();
    QLabel::leaveEvent(event);
}

void BoutonSurvol::mousePressEvent(QMouseEvent *event)
{
    m_presse = event->button() == Qt::LeftButton;
}

void BoutonSurvol::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clic = m_presse && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_presse = false;
    if (clic && m_action)
        m_action();
}
