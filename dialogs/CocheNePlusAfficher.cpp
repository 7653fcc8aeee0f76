/*
 * Lays the picture, the caption and a checkbox straight on the box and keeps them in step. The box
 * makes the picture and caption clickable and calls basculer() on a click. cochee() and texte()
 * answer from m_cochee, so the checkbox only mirrors the flag.
 */
#include "CocheNePlusAfficher.h"

#include "Apparence.h"
#include "BoiteMessage.h"
#include "ImagesBoites.h"
#include "Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

namespace
{
QPixmap face(bool cochee)
{
    // 30-pixel place; the picture keeps its designed size, centred.
    const QPixmap s = ImagesBoites::image(cochee ? QStringLiteral("Coche") : QStringLiteral("CocheVide"));
    QPixmap pm(30, 30);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // Shrinks a picture that is too large and leaves a smaller one alone: 48 by 24 becomes 30 by
    // 15, drawn at 0, 7.
    const QPixmap t
        = s.width() > 30 || s.height() > 30 ? s.scaled(30, 30, Qt::KeepAspectRatio, Qt::SmoothTransformation) : s;
    p.drawPixmap((30 - t.width()) / 2, (30 - t.height()) / 2, t);
    return pm;
}
} // namespace

CocheNePlusAfficher::CocheNePlusAfficher(QWidget *boite)
    : QObject(boite)
{
    // The widgets and this object are children of the box, so Qt deletes them with it.
    m_image = new QLabel(boite);
    m_image->setObjectName(QStringLiteral("Image10"));
    m_image->setGeometry(Twips::versPixels(885), Twips::versPixels(3870), 30, 30);
    m_image->setPixmap(face(false));

    m_legende = new QLabel(QStringLiteral("Ne plus afficher"), boite);
    m_legende->setObjectName(QStringLiteral("Label4"));
    // Starts clear of the tick's face and is wide enough for the caption.
    m_legende->setGeometry(Twips::versPixels(1380), Twips::versPixels(3960), 120, 24);
    m_legende->setTextFormat(Qt::PlainText);
    m_legende->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_legende->setFont(Apparence::dosis(12));
    QPalette pl = m_legende->palette();
    pl.setColor(QPalette::WindowText, QColor(128, 128, 128));
    m_legende->setPalette(pl);

    // The value itself lies beyond the visible edge, never clicked directly.
    m_valeur = new QCheckBox(boite);
    m_valeur->setObjectName(QStringLiteral("Check1"));
    m_valeur->setGeometry(Twips::versPixels(BoiteMessage::LargeurTwips) + 40, 0, 20, 20);
    m_valeur->setFocusPolicy(Qt::NoFocus);
}

// The flag flips first because the picture and the checkbox are both set from it.
void CocheNePlusAfficher::basculer()
{
    m_cochee = !m_cochee;
    m_image->setPixmap(face(m_cochee));
    m_valeur->setChecked(m_cochee);
}
