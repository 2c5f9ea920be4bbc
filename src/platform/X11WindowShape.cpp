#include <QByteArray>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include "platform/NativeShape.h"
#include "platform/ShapedWindow.h"
#include "system/x11/X11.h"

namespace platform {
namespace {

// The X11 connection when the program runs on an X server (the xcb platform) with the SHAPE
// extension. Other platforms may answer for X11 too (the offscreen one does), without a connection.
xcb_connection_t* shapingConnection() {
    xcb_connection_t* connection = x11::qtConnection();
    if (!connection) return nullptr;
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
    return shape && shape->present ? connection : nullptr;
}

// One shape operation on one of a window's shapes (`kind`: the bounding shape, or the input shape
// that takes the clicks), in device pixels, straight to the X server: set it to a region, or take a
// region off it, or add one to it. A region too large for one request goes in parts, the later ones
// adding to the first (so a shape being set only grows meanwhile).
void sendShape(xcb_connection_t* connection, xcb_window_t window, xcb_shape_kind_t kind, uint8_t operation,
               const QRegion& deviceRegion) {
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(static_cast<std::size_t>(deviceRegion.rectCount()));
    for (const QRect& r : deviceRegion)
        rects.push_back({static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()), static_cast<uint16_t>(r.width()),
                         static_cast<uint16_t>(r.height())});
    const std::size_t perRequest = (static_cast<std::size_t>(xcb_get_maximum_request_length(connection)) * 4 -
                                    sizeof(xcb_shape_rectangles_request_t)) /
                                   sizeof(xcb_rectangle_t);
    std::size_t sent = 0;
    do {
        const std::size_t count = std::min(perRequest, rects.size() - sent);
        xcb_shape_rectangles(connection, operation, kind, XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0,
                             static_cast<uint32_t>(count), rects.data() + sent);
        sent += count;
        if (operation == XCB_SHAPE_SO_SET) operation = XCB_SHAPE_SO_UNION;
    } while (sent < rects.size());
}

xcb_shape_kind_t kindOf(bool inputOnly) { return inputOnly ? XCB_SHAPE_SK_INPUT : XCB_SHAPE_SK_BOUNDING; }

}  // namespace

namespace nativeshape {

bool available() { return shapingConnection() != nullptr; }

void set(const QWidget& window, const QRegion& shape, bool inputOnly) {
    xcb_connection_t* connection = shapingConnection();
    const WId id = window.internalWinId();
    if (!connection || !id) return;
    sendShape(connection, static_cast<xcb_window_t>(id), kindOf(inputOnly), XCB_SHAPE_SO_SET, shape);
    xcb_flush(connection);
}

// Only the pixels that go and those that come travel to the server, a few hundred rectangles for a
// torch against thousands for the whole window.
void change(const QWidget& window, const QRegion& from, const QRegion& to, bool inputOnly) {
    xcb_connection_t* connection = shapingConnection();
    const WId id = window.internalWinId();
    if (!connection || !id) return;
    const QRegion gone = from - to;
    const QRegion come = to - from;
    const auto native = static_cast<xcb_window_t>(id);
    if (!gone.isEmpty()) sendShape(connection, native, kindOf(inputOnly), XCB_SHAPE_SO_SUBTRACT, gone);
    if (!come.isEmpty()) sendShape(connection, native, kindOf(inputOnly), XCB_SHAPE_SO_UNION, come);
    xcb_flush(connection);
}

}  // namespace nativeshape

bool compositingManagerRuns() {
    xcb_connection_t* connection = x11::qtConnection();
    if (!connection) return false;
    // The manager of screen N owns the selection _NET_WM_CM_SN; the screen is DISPLAY's.
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString afterColon = display.section(u':', -1);
    const QString screen = afterColon.contains(u'.') ? afterColon.section(u'.', -1) : QStringLiteral("0");
    const QByteArray name = "_NET_WM_CM_S" + screen.toLatin1();
    return x11::selectionOwner(connection, x11::atom(connection, name.constData())) != XCB_NONE;
}

}  // namespace platform
