#include "support/x11/X11Helpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QPalette>
#include <QProcess>
#include <QRgb>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdint>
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
    setGeometry(100, 100, 820, 560);
}

void GreenBackdrop::mousePressEvent(QMouseEvent*) { ++clicks; }

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QTest::qWait(10);
    }
    return true;
}

bool xdotool(const QStringList& arguments) {
    QApplication::processEvents();
    QApplication::sync();
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted(5000)) return false;
    const bool finished = waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10000);
    QApplication::sync();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

ArrivingEvents::ArrivingEvents(QEvent::Type type) : type_(type) { qApp->installEventFilter(this); }

bool ArrivingEvents::waitFor(int count, int timeoutMs) {
    if (!waitUntil([&] { return arrived_ >= count; }, timeoutMs)) return false;
    QApplication::processEvents();
    return true;
}

// An input event comes from the server to a window once, which passes it on to its widgets (and a
// widget that ignores it to its parent): counted once, at the window.
bool ArrivingEvents::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == type_ && watched->isWindowType()) ++arrived_;
    return false;
}

bool showAndWaitUntilActive(QWidget* window) {
    window->show();
    return QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window, 5000);
}

QString activeX11Window() {
    QProcess process;
    process.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    if (!process.waitForStarted(5000)) return {};
    waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10000);
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

qreal screenRatio() { return QApplication::primaryScreen()->devicePixelRatio(); }

QStringList screenPoint(const QPoint& logical) {
    const QPoint device = (QPointF(logical) * screenRatio()).toPoint();
    return {QString::number(device.x()), QString::number(device.y())};
}

QRect nativeGeometry(const QWidget& window) {
    xcb_connection_t* connection = x11::qtConnection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto geometry = x11::owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry) return {};
    const auto place = x11::owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
    if (!place) return {};
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

QRegion nativeShape(const QWidget& window) {
    xcb_connection_t* connection = x11::qtConnection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto reply = x11::owned(xcb_shape_get_rectangles_reply(
        connection, xcb_shape_get_rectangles(connection, id, XCB_SHAPE_SK_BOUNDING), nullptr));
    QRegion shape;
    if (!reply) return shape;
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
        shape += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    return shape;
}

// Read straight from the root window: the screen is 24 bits deep, which the server sends as 32-bit
// pixels in the layout of QImage's RGB32.
QImage screenPixels(const QRect& area) {
    xcb_connection_t* connection = x11::qtConnection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto reply = x11::owned(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(area.x()),
                      static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                      static_cast<uint16_t>(area.height()), ~0u),
        nullptr));
    if (!reply || reply->depth != 24 ||
        xcb_get_image_data_length(reply.get()) != area.width() * area.height() * 4)
        return {};
    const QImage pixels(xcb_get_image_data(reply.get()), area.width(), area.height(), area.width() * 4,
                        QImage::Format_RGB32);
    return pixels.copy();
}

KeyedWindowOnScreen::KeyedWindowOnScreen(QWidget& window, const QColor& backdrop)
    : backdrop_(backdrop), ratio_(window.devicePixelRatio()) {
    QApplication::sync();
    const QRect place = nativeGeometry(window);
    screen_ = screenPixels(place);
    if (screen_.isNull()) qFatal("The screen's pixels under %s cannot be read", qPrintable(window.objectName()));
    shape_ = nativeShape(window);
    drawn_ = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    drawn_.setDevicePixelRatio(1);
}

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
            count += pixel != platform::KeyColour && red > 120 && blue > 100 && green * 5 < std::min(red, blue) * 3;
        }
    return count;
}

QPoint KeyedWindowOnScreen::devicePixel(const QPoint& inWindow) const {
    return QPoint(static_cast<int>((inWindow.x() + 0.5) * ratio_), static_cast<int>((inWindow.y() + 0.5) * ratio_));
}

bool KeyedWindowOnScreen::shows(const QPoint& inWindow) const {
    const QPoint at = devicePixel(inWindow);
    return shape_.contains(at) && screen_.pixelColor(at) != backdrop_;
}

bool KeyedWindowOnScreen::letsThrough(const QPoint& inWindow) const {
    const QPoint at = devicePixel(inWindow);
    return !shape_.contains(at) && screen_.pixelColor(at) == backdrop_;
}

QString KeyedWindowOnScreen::describe(const QPoint& inWindow) const {
    const QPoint at = devicePixel(inWindow);
    return QStringLiteral("(%1,%2) at device pixel (%3,%4): %5, %6")
        .arg(inWindow.x()).arg(inWindow.y()).arg(at.x()).arg(at.y())
        .arg(shape_.contains(at) ? QStringLiteral("in the shape") : QStringLiteral("outside the shape"),
             screen_.pixelColor(at).name());
}

QList<QPoint> KeyedWindowOnScreen::offThePicture(int most) const {
    const QRect area = screen_.rect() & drawn_.rect();
    const auto drawnKey = [&](int x, int y) {
        return drawn_.rect().contains(x, y) && drawn_.pixel(x, y) == platform::KeyColour;
    };
    QList<QPoint> off;
    for (int y = area.top(); y <= area.bottom() && off.size() < most; ++y) {
        for (int x = area.left(); x <= area.right() && off.size() < most; ++x) {
            const bool cutOut = screen_.pixelColor(x, y) == backdrop_;
            if (drawnKey(x, y)) {
                if (!cutOut) off.append(QPoint(x, y));
                continue;
            }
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
    if (keyed == 0 && blended == 0 && off.isEmpty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << keyed << " key-coloured and " << blended << " key-blended pixels; "
                                                 << off.size() << " or more device pixels off the picture";
    if (!off.isEmpty()) failure << ", the first at " << off.first().x() << "," << off.first().y();
    return failure;
}
