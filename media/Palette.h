#pragma once

#include <QColor>

// The colours of every drawn picture (buttons, faces' surroundings, the
// launcher's panels), so that they all speak one visual language.
struct Palette {
    static inline const QColor Bleu { 0x4a, 0x90, 0xc8 };
    static inline const QColor Vert { 0x5c, 0xb8, 0x6a };
    static inline const QColor Rouge { 0xe0, 0x6c, 0x5c };
    static inline const QColor Orange { 0xf0, 0xa0, 0x48 };
    static inline const QColor Gris { 0x8c, 0x96, 0xa0 };
    static inline const QColor Violet { 0x9a, 0x7c, 0xc8 };
    static inline const QColor Encre { 0x3a, 0x46, 0x52 };
};
