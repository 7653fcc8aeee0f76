/*
 * Reads, clears and writes the picture on the system clipboard; without a GUI application, reads
 * yield no image and writes do nothing.
 */
#include "PressePapiers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace
{
QClipboard *pressePapiers()
{
    // The cast gives null for a missing or console-only application, which has no clipboard to ask
    // for.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
} // namespace

bool PressePapiers::aImage()
{
    auto *pp = pressePapiers();
    const QMimeData *d = pp ? pp->mimeData() : nullptr;
    return d && d->hasImage();
}

QImage PressePapiers::image()
{
    auto *pp = pressePapiers();
    return pp ? pp->image() : QImage();
}

void PressePapiers::vider()
{
    if (auto *pp = pressePapiers())
        pp->clear();
}

void PressePapiers::ecrire(const QImage &image)
{
    if (auto *pp = pressePapiers())
        pp->setImage(image);
}
