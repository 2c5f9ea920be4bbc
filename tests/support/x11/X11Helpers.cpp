/*
 * Helpers for tests that drive the program's windows on an X server and look at them from outside.
 * They include a polling waitUntil() that keeps Qt's events running, xdotool runs for real input,
 * readers of window-manager properties and of the server's own geometry and shape, and a grab of
 * the root window's pixels. KeyedWindowOnScreen ties these together: it captures, once, the screen
 * under a window, its shape and its own drawing. It then answers which pixels show the window,
 * which let the backdrop through, and which still carry the key colour. Most helpers use Qt's own
 * XCB connection; screen reading may use a second connection to another display.
 */
#include "support/x11/X11Helpers.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRgb>
#include <QScreen>
#include <QSizeF>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include "platform/ShapedWindow.h"
#include "system/x11/X11.h"

GreenBackdrop::GreenBackdrop() {
    QPalette green = palette();
    green.setColor(QPalette::Window, Qt::green);
    setPalette(green);
    setAutoFillBackground(true);
    // A fixed place and size, covering (100,100) to (919,659) in logical pixels.
    setGeometry(100, 100, 820, 560);
}

// Each press that reaches the backdrop adds one to clicks.
void GreenBackdrop::mousePressEvent(QMouseEvent*) { ++clicks; }

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // The condition is tried first, so one already true returns at once; otherwise qWait keeps
        // the event loop running in 10 ms slices until the timeout.
        if (clock.elapsed() > timeoutMs) return false;
        QTest::qWait(10);
    }
    return true;
}

bool xdotool(const QStringList& arguments) {
    // Pending requests are sent and handled first, so the tool acts on the windows as the program
    // last set them.
    QApplication::processEvents();
    QApplication::sync();
    QProcess process;
    // With X11_OUTER_DISPLAY set, the tool goes to that display instead, without the XAUTHORITY of
    // this one.
    const QString outer = qEnvironmentVariable("X11_OUTER_DISPLAY");
    if (!outer.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), outer);
        environment.remove(QStringLiteral("XAUTHORITY"));
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted(5000)) return false;
    // Waits by polling, so the program's own events keep being handled while the tool works.
    const bool finished = waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10000);
    QApplication::sync();
    // True only when the tool started, ended within 10 s and exited normally with code 0.
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Installed on the whole application, so every object's events pass through eventFilter().
ArrivingEvents::ArrivingEvents(QEvent::Type type) : type_(type) { qApp->installEventFilter(this); }

bool ArrivingEvents::waitFor(int count, int timeoutMs) {
    if (!waitUntil([&] { return arrived_ >= count; }, timeoutMs)) return false;
    // After the count is reached, one more round of events lets the widgets handle what arrived.
    QApplication::processEvents();
    return true;
}

// An input event comes from the server to a window once, which passes it on to its widgets (and a
// widget that ignores it to its parent): counted once, at the window.
bool ArrivingEvents::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == type_ && watched->isWindowType()) ++arrived_;
    // Never consumes the event; it only counts.
    return false;
}

namespace {

// What the window draws, in device pixels, on a transparent ground: a window that paints all of
// itself (WA_OpaquePaintEvent) would be grabbed into a picture without an alpha channel, where its
// fully transparent parts turn black.
QImage drawingOf(QWidget& window) {
    const qreal ratio = window.devicePixelRatio();
    // Example: a 400 by 300 window at ratio 1.5 gives a 600 by 450 image.
    QImage drawn((QSizeF(window.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    window.render(&drawn);
    drawn = drawn.convertToFormat(QImage::Format_ARGB32);
    // The ratio is reset to 1 so pixel(x, y) indexes device pixels, matching the screen grab's
    // coordinates.
    drawn.setDevicePixelRatio(1);
    return drawn;
}

}  // namespace

bool showAndWaitUntilActive(QWidget* window) {
    // Where the window manager hands the keyboard on only once the windows that closed are gone
    // (X11_FOCUS_RETURNS_LATE=1, see run-in-compositor.sh), a new window may wait for that too.
    const int activationMs = qEnvironmentVariable("X11_FOCUS_RETURNS_LATE") == QLatin1String("1") ? 15000 : 5000;
    window->show();
    // Exposed, then active, then visible on screen; each step runs only once the one before has
    // succeeded.
    return QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window, activationMs) &&
           waitUntilOnScreen(*window);
}

// A compositor shows a window's drawing at its next frame, some time after the window has drawn
// it: the screen is looked at until it shows the pixels that the window draws opaque inside its
// shape. Nine in ten samples will do, since the About window's torches burn on meanwhile.
bool waitUntilOnScreen(QWidget& window) {
    QApplication::sync();
    const QImage drawn = drawingOf(window);
    const QRegion shape = nativeShape(window);
    QList<QPoint> samples;
    // About 16 by 16 sample points: a 640-pixel-wide drawing steps by 40, and a drawing narrower
    // than 16 pixels steps by 1.
    const int stepX = std::max(1, drawn.width() / 16), stepY = std::max(1, drawn.height() / 16);
    for (int y = 0; y < drawn.height(); y += stepY)
        for (int x = 0; x < drawn.width(); x += stepX)
            if (qAlpha(drawn.pixel(x, y)) == 255 && drawn.pixel(x, y) != platform::KeyColour && shape.contains(QPoint(x, y)))
                samples.append(QPoint(x, y));
    return waitUntil([&] {
        const QImage screen = screenPixels(nativeGeometry(window));
        // A screen that cannot be read counts as not yet shown, so the wait goes on until its
        // timeout.
        if (screen.isNull()) return false;
        const auto shown = std::count_if(samples.begin(), samples.end(), [&](const QPoint& at) {
            return screen.rect().contains(at) && screen.pixel(at) == drawn.pixel(at);
        });
        // For example, 100 samples need 90 matches; with no samples at all, 0 >= 0 holds at once.
        return shown * 10 >= samples.size() * 9;
    });
}

QString activeX11Window() {
    QProcess process;
    process.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    if (!process.waitForStarted(5000)) return {};
    // The output is read even when the tool has not ended within 10 s; a tool that never started
    // gives an empty string.
    waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10000);
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

qreal screenRatio() { return QApplication::primaryScreen()->devicePixelRatio(); }

QStringList screenPoint(const QPoint& logical) {
    // Example: logical (100, 50) at ratio 2 gives "200" and "100" for xdotool.
    const QPoint device = (QPointF(logical) * screenRatio()).toPoint();
    return {QString::number(device.x()), QString::number(device.y())};
}

namespace {

x11::Owned<xcb_get_property_reply_t> windowProperty(const QWidget& window, const char* name) {
    xcb_connection_t* connection = x11::qtConnection();
    // Reads up to 4096 32-bit units of any type; when there is no reply, propertyBytes() turns the
    // empty result into an empty array.
    return x11::owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.windowHandle()->winId()),
                         x11::atom(connection, name),
                         XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr));
}

QByteArray propertyBytes(const x11::Owned<xcb_get_property_reply_t>& reply) {
    if (!reply) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

}  // namespace

QRect frameOnScreen(const QWidget& window) {
    const QByteArray extents = propertyBytes(windowProperty(window, "_NET_FRAME_EXTENTS"));
    std::uint32_t sides[4] = {};  // left, right, top, bottom
    // Only a value of exactly four 32-bit numbers is used; otherwise every side stays 0 and the
    // frame equals the window.
    if (extents.size() == sizeof sides) std::memcpy(sides, extents.constData(), sizeof sides);
    // Example: extents left 2, right 2, top 30, bottom 2 around a 400 by 300 window at (100,100)
    // give (98,70) 404 by 332.
    return nativeGeometry(window).adjusted(-static_cast<int>(sides[0]), -static_cast<int>(sides[2]),
                                           static_cast<int>(sides[1]), static_cast<int>(sides[3]));
}

QStringList windowManagerStates(const QWidget& window) {
    xcb_connection_t* connection = x11::qtConnection();
    const QByteArray atoms = propertyBytes(windowProperty(window, "_NET_WM_STATE"));
    QStringList names;
    // Steps over whole 32-bit atoms; a trailing partial one is skipped.
    for (qsizetype at = 0; at + 4 <= atoms.size(); at += 4) {
        xcb_atom_t atom = 0;
        std::memcpy(&atom, atoms.constData() + at, 4);
        const auto name = x11::owned(xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
        // Atoms whose name cannot be read are left out.
        if (name) names << QString::fromLatin1(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
    }
    return names;
}

bool windowManagerSupports(const char* name) {
    xcb_connection_t* connection = x11::qtConnection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto reply = x11::owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, x11::atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so a 40-byte list holds 10 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, x11::atom(connection, name)) != atoms + count;
}

namespace {

// Counts the changes of one property of one window that reach the program.
class PropertyChanges : public QAbstractNativeEventFilter {
public:
    PropertyChanges(xcb_window_t window, xcb_atom_t property) : window_(window), property_(property) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~PropertyChanges() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        // The cast pointer is only dereferenced after type shows an XCB event, because the &&
        // stops at the first false test.
        const auto* event = static_cast<const xcb_property_notify_event_t*>(message);
        // The top bit, set on events sent by another client, is masked off before comparing.
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            event->window == window_ && event->atom == property_)
            ++seen;
        // Returns false, so Qt still handles every event.
        return false;
    }
    int seen = 0;

private:
    xcb_window_t window_;
    xcb_atom_t property_;
};

}  // namespace

bool windowManagerCaughtUp() {
    // A window manager that does not list this request would never answer, so there is nothing to
    // wait for and the call counts as caught up.
    if (!windowManagerSupports("_NET_REQUEST_FRAME_EXTENTS")) return true;
    xcb_connection_t* connection = x11::qtConnection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // A window of its own that is never shown: window managers answer for those (most answer for
    // no other).
    const xcb_window_t asking = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The window's own event mask selects property changes, so the window manager setting
    // _NET_FRAME_EXTENTS on it reaches the filter.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, asking, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    // Installed before the request goes out, so an answer that comes quickly is not missed.
    PropertyChanges answers(asking, x11::atom(connection, "_NET_FRAME_EXTENTS"));
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = asking;
    request.type = x11::atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // Sent to the root with the substructure masks, the way a client message reaches the window
    // manager.
    xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    // Any change of _NET_FRAME_EXTENTS on the asking window counts as the answer; waitUntil's
    // default timeout bounds the wait.
    const bool answered = waitUntil([&] { return answers.seen > 0; });
    // The asking window is destroyed whether or not an answer came.
    xcb_destroy_window(connection, asking);
    xcb_flush(connection);
    return answered;
}

QString windowManagerName() {
    xcb_connection_t* connection = x11::qtConnection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto check = x11::owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, x11::atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    // The check property must hold exactly one window, 4 bytes; otherwise there is no name.
    if (!check || xcb_get_property_value_length(check.get()) != 4) return {};
    // The name is read from the window that the check property names, not from the root.
    const xcb_window_t holder = *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    const auto name = x11::owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, holder, x11::atom(connection, "_NET_WM_NAME"), XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr));
    return name ? QString::fromUtf8(propertyBytes(name)) : QString();
}

QString serverCaption(const QWidget& window) {
    // The two captions are joined by '|'; an empty side leaves the bar, so a window with only
    // _NET_WM_NAME "Title" gives "Title|".
    return QString::fromUtf8(propertyBytes(windowProperty(window, "_NET_WM_NAME")) + '|' +
                             propertyBytes(windowProperty(window, "WM_NAME")));
}

QRect nativeGeometry(const QWidget& window) {
    xcb_connection_t* connection = x11::qtConnection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto geometry = x11::owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry) return {};
    const auto place = x11::owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
    if (!place) return {};
    // In device pixels, as the server sees them.
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

QRegion nativeShape(const QWidget& window) {
    xcb_connection_t* connection = x11::qtConnection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto shapeOfKind = [&](xcb_shape_kind_t kind) {
        const auto reply = x11::owned(
            xcb_shape_get_rectangles_reply(connection, xcb_shape_get_rectangles(connection, id, kind), nullptr));
        QRegion shape;
        // No reply gives an empty region.
        if (!reply) return shape;
        const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply.get());
        for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
            shape += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
        return shape;
    };
    // A point takes clicks where it lies in both; each is the whole window where it is not set.
    return shapeOfKind(XCB_SHAPE_SK_BOUNDING) & shapeOfKind(XCB_SHAPE_SK_INPUT);
}

namespace {

// The X server whose root window shows the windows: the program's own, or, on the XWayland of a
// compositor (run-in-compositor.sh), the private X server that the compositor draws its output in
// at the same place. The connection lasts as long as the test program.
xcb_connection_t* screenConnection() {
    // Connected once, on first use, and kept for the program's life; an empty variable leaves it
    // null, and Qt's connection is used.
    static xcb_connection_t* const outer = [] {
        const QByteArray name = qgetenv("X11_OUTER_DISPLAY");
        return name.isEmpty() ? nullptr : xcb_connect(name.constData(), nullptr);
    }();
    return outer ? outer : x11::qtConnection();
}

}  // namespace

// Read straight from the root window: the screen is 24 bits deep, which the server sends as 32-bit
// pixels in the layout of QImage's RGB32.
QImage screenPixels(const QRect& area) {
    xcb_connection_t* connection = screenConnection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto reply = x11::owned(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(area.x()),
                      static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                      static_cast<uint16_t>(area.height()), ~0u),
        nullptr));
    // Anything other than a 24-bit image with exactly 4 bytes per pixel gives a null image; a 100
    // by 50 area needs 20000 bytes.
    if (!reply || reply->depth != 24 ||
        xcb_get_image_data_length(reply.get()) != area.width() * area.height() * 4)
        return {};
    // The QImage only wraps the reply's bytes, which are freed on return; copy() gives the result
    // memory of its own.
    const QImage pixels(xcb_get_image_data(reply.get()), area.width(), area.height(), area.width() * 4,
                        QImage::Format_RGB32);
    return pixels.copy();
}

KeyedWindowOnScreen::KeyedWindowOnScreen(QWidget& window, const QColor& backdrop)
    : backdrop_(backdrop), ratio_(window.devicePixelRatio()) {
    // Synced first, so the geometry, shape and pixels are read after every request sent so far.
    QApplication::sync();
    const QRect place = nativeGeometry(window);
    screen_ = screenPixels(place);
    // qFatal ends the program, because every later check reads these pixels.
    if (screen_.isNull()) qFatal("The screen's pixels under %s cannot be read", qPrintable(window.objectName()));
    shape_ = nativeShape(window);
    // Screen, shape and drawing are captured together once; every later question reads these
    // copies, not the live screen.
    drawn_ = drawingOf(window);
}

// Counts exact key-colour pixels over the whole grab, inside the shape or not.
int KeyedWindowOnScreen::keyColouredPixels() const {
    int count = 0;
    for (int y = 0; y < screen_.height(); ++y)
        for (int x = 0; x < screen_.width(); ++x) count += screen_.pixel(x, y) == platform::KeyColour;
    return count;
}

int KeyedWindowOnScreen::keyBlendedPixels() const {
    int count = 0;
    for (int y = 0; y < screen_.height(); ++y)
        for (int x = 0; x < screen_.width(); ++x) {
            const QRgb pixel = screen_.pixel(x, y);
            const int red = qRed(pixel), green = qGreen(pixel), blue = qBlue(pixel);
            // Counts pixels with strong red and blue and little green that are not exactly the key
            // colour: (200, 50, 180) counts because 250 < 540.
            count += pixel != platform::KeyColour && red > 120 && blue > 100 && green * 5 < std::min(red, blue) * 3;
        }
    return count;
}

// Where the compositor draws a shadow under windows (X11_SHADOWS=1, see run-in-compositor.sh), the
// backdrop shows through a cut-out part darkened: each channel the backdrop's times one factor.
bool KeyedWindowOnScreen::showsBackdrop(QRgb pixel) const {
    const QRgb backdrop = backdrop_.rgb();
    // Without shadows, only the exact backdrop colour counts.
    if (pixel == backdrop) return true;
    static const bool shadows = qgetenv("X11_SHADOWS") == "1";
    if (!shadows) return false;
    const int brightest = std::max({qRed(backdrop), qGreen(backdrop), qBlue(backdrop)});
    const int shown = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const auto darkened = [&](int backdropChannel, int channel) {
        // Checks that the pixel equals the backdrop scaled by shown/brightest within 2 per
        // channel, cross-multiplied to avoid division: backdrop (0,255,0) against (0,128,0) gives
        // 0 for both channels.
        return std::abs(backdropChannel * shown - channel * brightest) <= 2 * brightest;
    };
    // Darkened at most to a third of the backdrop's brightest channel, and never brighter than it.
    return shown * 3 >= brightest && shown <= brightest && darkened(qRed(backdrop), qRed(pixel)) &&
           darkened(qGreen(backdrop), qGreen(pixel)) && darkened(qBlue(backdrop), qBlue(pixel));
}

QPoint KeyedWindowOnScreen::devicePixel(const QPoint& inWindow) const {
    // The logical pixel's centre is scaled and truncated: at ratio 1.5, (10, 4) maps to (15, 6).
    return QPoint(static_cast<int>((inWindow.x() + 0.5) * ratio_), static_cast<int>((inWindow.y() + 0.5) * ratio_));
}

bool KeyedWindowOnScreen::shows(const QPoint& inWindow) const {
    const QPoint at = devicePixel(inWindow);
    // Shows means inside the shape with something other than the backdrop visible there.
    return shape_.contains(at) && !showsBackdrop(screen_.pixel(at));
}

bool KeyedWindowOnScreen::letsThrough(const QPoint& inWindow) const {
    const QPoint at = devicePixel(inWindow);
    // Lets through means outside the shape with the backdrop visible there.
    return !shape_.contains(at) && showsBackdrop(screen_.pixel(at));
}

QString KeyedWindowOnScreen::describe(const QPoint& inWindow) const {
    const QPoint at = devicePixel(inWindow);
    return QStringLiteral("(%1,%2) at device pixel (%3,%4): %5, %6")
        .arg(inWindow.x()).arg(inWindow.y()).arg(at.x()).arg(at.y())
        .arg(shape_.contains(at) ? QStringLiteral("in the shape") : QStringLiteral("outside the shape"),
             screen_.pixelColor(at).name());
}

QList<QPoint> KeyedWindowOnScreen::offThePicture(int most) const {
    // Only where both images have pixels; both start at the window's top left in device pixels.
    const QRect area = screen_.rect() & drawn_.rect();
    const auto drawnKey = [&](int x, int y) {
        if (!drawn_.rect().contains(x, y)) return false;
        const QRgb pixel = drawn_.pixel(x, y);
        return pixel == platform::KeyColour || qAlpha(pixel) == 0;  // the key colour, or nothing drawn
    };
    QList<QPoint> off;
    // Stops as soon as most points have been found.
    for (int y = area.top(); y <= area.bottom() && off.size() < most; ++y) {
        for (int x = area.left(); x <= area.right() && off.size() < most; ++x) {
            const bool cutOut = showsBackdrop(screen_.pixel(x, y));
            if (drawnKey(x, y)) {
                // Where the window drew the key colour or nothing, the backdrop must show through;
                // anything else is reported.
                if (!cutOut) off.append(QPoint(x, y));
                continue;
            }
            // A drawn pixel that the screen covers is as expected.
            if (!cutOut) continue;
            bool keyBeside = false;
            for (int dy = -1; dy <= 1 && !keyBeside; ++dy)
                for (int dx = -1; dx <= 1 && !keyBeside; ++dx) keyBeside = drawnKey(x + dx, y + dy);
            if (!keyBeside) off.append(QPoint(x, y));
        }
    }
    return off;
}

::testing::AssertionResult KeyedWindowOnScreen::showsOnlyThePicture() const {
    const int keyed = keyColouredPixels(), blended = keyBlendedPixels();
    const QList<QPoint> off = offThePicture();
    // Passes only with no key-coloured, no key-blended and no off-picture pixels.
    if (keyed == 0 && blended == 0 && off.isEmpty()) return ::testing::AssertionSuccess();
    // "Or more" because offThePicture() stops at its limit.
    auto failure = ::testing::AssertionFailure() << keyed << " key-coloured and " << blended << " key-blended pixels; "
                                                 << off.size() << " or more device pixels off the picture";
    if (!off.isEmpty()) {
        const QPoint first = off.first();
        // Names the first offending pixel with its drawn and its shown colour.
        failure << ", the first at " << first.x() << "," << first.y() << " (drawn "
                << QColor::fromRgba(drawn_.pixel(first)).name(QColor::HexArgb).toStdString() << ", shown "
                << screen_.pixelColor(first).name().toStdString() << ")";
    }
    return failure;
}
