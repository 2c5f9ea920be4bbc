#pragma once
// Colour-keyed windows: a window is cut out of the screen wherever it shows the key colour, as the
// splash and the About window are.

#include <QColor>
#include <QRect>
#include <initializer_list>

class QWidget;

namespace shapedwindow {

// Windows are cut out wherever they show exactly this colour.
inline constexpr QRgb KeyColour = 0xFFFF00FF;  // RGB(255, 0, 255)

// Makes every pixel of the window that shows the key colour see-through, and lets clicks there
// through to what lies below. The shape is taken from what the window draws now; call it again
// when that changes.
void makeColourKeyed(QWidget& window);

// Takes the shape of some areas of a colour-keyed window afresh, after what it draws there changed.
// The new shape reaches the server with the window's next events.
void updateColourKey(QWidget& window, std::initializer_list<QRect> areas);

}  // namespace shapedwindow
