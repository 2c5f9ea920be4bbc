#pragma once
// The window system's side of colour-keyed windows (ShapedWindow.cpp): a window's shape, in device
// pixels, handed straight to the window system where it takes one. On X11 through xcb's SHAPE
// extension (X11WindowShape.cpp); on Windows as the window's region (WindowsWindowShape.cpp).

#include <QRegion>

class QWidget;

namespace platform::nativeshape {

// Whether the program's windows are on a window system that takes their shapes from here; where
// they are not (the offscreen platform), the shape goes to Qt's mask in logical pixels instead.
bool available();

// Gives the window's native window the whole shape, once it has one. `inputOnly`: the shape only
// takes the clicks, since the window draws its see-through parts itself (an alpha channel).
void set(const QWidget& window, const QRegion& shape, bool inputOnly);

// Changes the shape of the window's native window from `from` to `to`.
void change(const QWidget& window, const QRegion& from, const QRegion& to, bool inputOnly);

}  // namespace platform::nativeshape
