#pragma once
// The look that the program's windows share: the window font and the grey of the window surfaces.

#include <QColor>
#include <QFont>

namespace look {

// The grey of the main window and of the About window's panel: RGB(224, 224, 224).
inline constexpr QRgb WindowGrey = 0xFFE0E0E0;

// "MS Sans Serif" at the given size (8.25 points, the windows' own font, unless another is given);
// it resolves to Liberation Sans through the font substitutions set at start.
QFont windowFont(qreal points = 8.25, bool bold = false);

}  // namespace look
