#pragma once
// The look that the program's windows share: the window font, the grey of the window surfaces, and
// palettes that stay the same from one window to the next.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRgb>

namespace platform {

// The grey of the main window and of the About window's panel: RGB(224, 224, 224).
inline constexpr QRgb WindowGrey = 0xFFE0E0E0;

// "MS Sans Serif" at the given size (8.25 points, the windows' own font, unless another is given);
// it resolves to Liberation Sans through the font substitutions set at start.
QFont windowFont(qreal points = 8.25, bool bold = false);

// The one palette kept for these colours: the first palette with the same colours in every role
// and group that was asked for, kept for the rest of the run; the copy given back is set to the
// same colour group as `palette`.
//
// The style keeps its drawings of controls (a button's face, a scroll bar's parts) in the toolkit's
// pixmap cache under the identity of the palette they were drawn with, and a palette set on a
// control is a new one for each control, even with the same colours. A control of a window that is
// made afresh at each showing (the About window's grey music button, its report boxes' scroll bars)
// would leave a new set of drawings in the cache each time, which nothing can use again. Drawn with
// the kept palette, the next window's control finds the drawings of the last one.
QPalette steadyPalette(const QPalette& palette);

}  // namespace platform
