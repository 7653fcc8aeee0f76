#pragma once

#include <QRect>
#include <QSize>

// Picture fitting, in twips. A picture with no size (unreadable, 0 wide or
// 0 high) or an empty box gives an empty result: callers show nothing.

// Smallest size covering the box, proportions kept; drawn from the box's top
// left, the frame clipping the rest. One side equals the box side.
QSize AjusterCouvrant(const QSize &image, const QSize &boite);

// Largest size inside the box, proportions kept (small pictures enlarged),
// centred: the rectangle is in the box's coordinates.
QRect AjusterContenu(const QSize &image, const QSize &boite);
