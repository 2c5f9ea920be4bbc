// Colour-keyed windows on Windows. Windows would key a layered window itself
// (SetLayeredWindowAttributes with LWA_COLORKEY), but Wine draws such windows wrongly (black or
// key-coloured where they should be see-through); a window region (SetWindowRgn) made of the same
// shown pixels as on X11, in device pixels, gives exactly the right pixels and clicks both on Wine
// and on Windows. So the key colour cuts the window through its region here.

#include <QGuiApplication>
#include <QLatin1String>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <cstddef>
#include <vector>
#include <windows.h>

#include "platform/NativeShape.h"
#include "platform/ShapedWindow.h"
#include "platform/WindowsHandle.h"

namespace platform {
namespace {

// A GDI region of the same rectangles, in the same y-x banded order.
HRGN gdiRegion(const QRegion& region) {
    const auto count = static_cast<DWORD>(region.rectCount());
    std::vector<std::byte> buffer(sizeof(RGNDATAHEADER) + count * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    const QRect bounds = region.boundingRect();
    data->rdh = RGNDATAHEADER{sizeof(RGNDATAHEADER), RDH_RECTANGLES, count, 0,
                              RECT{bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1}};
    auto* rects = reinterpret_cast<RECT*>(data->Buffer);
    for (const QRect& r : region) *rects++ = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    return ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data);
}

}  // namespace

namespace nativeshape {

bool available() { return QGuiApplication::platformName() == QLatin1String("windows"); }

// The region's origin is the window's top left corner: the colour-keyed windows have no frame, so
// it is their client area's too. Windows owns the region once it is set. The shape takes the clicks
// and the picture alike, so `inputOnly` never holds here (see compositingManagerRuns).
void set(const QWidget& window, const QRegion& shape, bool) {
    const HWND handle = nativeWindow(window);
    if (!handle) return;
    if (const HRGN region = gdiRegion(shape)) {
        if (!SetWindowRgn(handle, region, TRUE)) DeleteObject(region);
    }
}

// A window region has no partial changes: the new one replaces the old.
void change(const QWidget& window, const QRegion&, const QRegion& to, bool inputOnly) { set(window, to, inputOnly); }

}  // namespace nativeshape

// The desktop composes every window on Windows, but a colour-keyed window is cut by its region
// there, which needs no alpha channel: the window is drawn in the key colour where it is cut out.
bool compositingManagerRuns() { return false; }

}  // namespace platform
