#pragma once
// Colour-keyed windows: a window is cut out of the screen wherever it shows the key colour, as the
// splash and the About window are.
//
// Where a compositing manager runs (every Wayland desktop's XWayland has one), the window has an
// alpha channel instead: its see-through parts are drawn fully transparent rather than in the key
// colour, and the shape is its input shape only, which lets the clicks there through. Some
// compositors draw a window whole and ignore its shape, so there the picture alone must be right.
// Without compositing, the shape cuts the window out of the screen.
//
// The shape is taken in device pixels, the screen's own, from the window drawn as the screen shows
// it: on a screen that scales the window (Xft.dpi above 96, QT_SCALE_FACTOR) a logical pixel covers
// 1.25, 1.5 or 2 device pixels, and only the device pixels can follow the picture exactly. On X11
// the shape goes to the server in device pixels through the SHAPE extension; on Windows it is the
// window's region, in device pixels too. Elsewhere Qt's window mask, in logical pixels, gets the
// largest logical region that holds no key-coloured device pixel.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <initializer_list>

class QWidget;

namespace platform {

// Windows are cut out wherever they show exactly this colour.
inline constexpr QRgb KeyColour = 0xFFFF00FF;  // RGB(255, 0, 255)

// Whether a compositing manager runs on the X server of the program's windows; never on Windows,
// where the window's region cuts it whatever composes the desktop.
bool compositingManagerRuns();

// Gives the window an alpha channel where a compositing manager runs. Called before the window's
// native window and its children are made.
void prepareColourKeyed(QWidget& window);

// What the see-through parts of the window that `widget` is in are drawn in: fully transparent in
// a window with an alpha channel, the key colour otherwise. Painted with QPainter's Source
// composition mode, so that it replaces what lies under it.
QColor keyFill(const QWidget& widget);

// Makes every pixel of the window that shows the key colour, or nothing at all, see-through, and
// lets clicks there through to what lies below. The shape is taken from what the window draws now;
// call it again when that changes.
void makeColourKeyed(QWidget& window);

// Takes the shape of some areas (logical pixels) of a colour-keyed window afresh, after what it
// draws there changed. The areas are repainted at once, and the shape changes around that repaint
// so that no key-coloured pixel shows at any moment: first the pixels that are keyed now go, then
// the new picture is painted, then the pixels it shows come.
void updateColourKey(QWidget& window, std::initializer_list<QRect> areas);

// What the functions above are made of, on plain images and regions.

// The device pixels that a logical rectangle touches, in part or whole, at a device pixel ratio.
QRect devicePixelsOf(const QRect& logical, qreal ratio);

// The pixels of `within` (a part of `image`, ARGB32 or ARGB32_Premultiplied) that are neither the
// key colour nor fully transparent, in the image's coordinates. Each row's runs are rectangles, and rows alike are merged
// into one band, so a shape with straight sides stays a handful of rectangles.
QRegion shownPixels(const QImage& image, const QRect& within);

// The logical pixels all of whose device pixels (every one they touch) lie in `device`: a mask in
// logical pixels that never lets a device pixel outside `device` show, however the logical mask is
// rounded to device pixels.
QRegion logicalInside(const QRegion& device, qreal ratio);

}  // namespace platform
