#pragma once
// Small helpers for tests on a real X server: sending keys and clicks through xdotool, which goes
// through the server like a person's keyboard and mouse, waiting for the program to react, and
// looking at the screen in its own pixels.

#include <QColor>
#include <QRgb>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include <gtest/gtest.h>

class QWidget;

// A plain green window under the window a test looks at, so that what shows through is known; it
// counts the clicks it receives.
class GreenBackdrop : public QWidget {
public:
    GreenBackdrop();
    int clicks = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// Runs xdotool with the arguments and waits for it, processing the program's events meanwhile;
// then makes a round trip to the X server, so that what the server sent before it has been handled.
// Events that the window manager holds first (a click that it takes to focus a window, then
// passes on) may come later: a test that checks that something did not happen waits for the event
// itself with ArrivingEvents. On a compositor's XWayland (run-in-compositor.sh) the keys and the
// pointer are those of the X server that the compositor runs in, as a user's hands are: they reach
// the compositor first, which passes them on.
bool xdotool(const QStringList& arguments);

// Counts the events of one type that reach the program's widgets from the moment it is made, so
// that a test knows that a key or click it sent has arrived and been handled before it checks
// that nothing came of it.
class ArrivingEvents : public QObject {
public:
    explicit ArrivingEvents(QEvent::Type type);

    // Waits until `count` events have arrived, then handles what their handlers posted.
    bool waitFor(int count = 1, int timeoutMs = 5000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEvent::Type type_;
    int arrived_ = 0;
};

// Shows the window and waits until it is mapped and active, as the window manager makes a new
// window active (it does not ask for the activation itself), and until the screen shows it.
bool showAndWaitUntilActive(QWidget* window);

// Waits until the screen shows what the window draws inside its shape: on a compositor's XWayland
// the window's pictures reach the screen at the compositor's next frame.
bool waitUntilOnScreen(QWidget& window);

// The X window that the window manager holds active, as a decimal id; empty when there is none.
QString activeX11Window();

// Processes events until the condition holds or the time runs out.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// The screen in its own pixels. On a screen that scales the program's windows (a desktop Xft.dpi
// above 96, QT_SCALE_FACTOR) a logical pixel is screenRatio() device pixels wide, and xdotool, the
// X server's shapes and screen grabs all count device pixels.
qreal screenRatio();

// A point of the logical desktop as xdotool's "x y" on the screen.
QStringList screenPoint(const QPoint& logical);

// The window's place on the screen in device pixels, as the X server has it.
QRect nativeGeometry(const QWidget& window);

// The window with the frame that the window manager drew around it, in device pixels: its place as
// the X server has it, grown by the frame's sizes (_NET_FRAME_EXTENTS; none where the window
// manager tells none).
QRect frameOnScreen(const QWidget& window);

// What the window tells the window manager, as the X server has it: its states (_NET_WM_STATE, by
// name) and its caption (_NET_WM_NAME, and WM_NAME after a "|").
QStringList windowManagerStates(const QWidget& window);
QString serverCaption(const QWidget& window);

// Whether the window manager says that it knows the atom `name` (_NET_SUPPORTED): weston's, for one,
// keeps no taskbar states.
bool windowManagerSupports(const char* name);

// Asks the window manager something that it answers in turn (the size of a frame,
// _NET_REQUEST_FRAME_EXTENTS) and waits for the answer: whatever the window manager was given
// before, it has handled by then. True at once where it gives no such answer.
bool windowManagerCaughtUp();

// The window manager's name as it gives it (_NET_SUPPORTING_WM_CHECK's _NET_WM_NAME): "Openbox",
// "GNOME Shell", "Weston WM"...
QString windowManagerName();

// The part of the window that the X server cuts out for it, in the window's device pixels: where
// its bounding shape and its input shape meet (the whole window when it has neither).
QRegion nativeShape(const QWidget& window);

// The screen's pixels in a rectangle of device pixels that lies on the screen (a null image
// otherwise).
QImage screenPixels(const QRect& area);

// What a colour-keyed window shows on the screen over a backdrop of one colour, taken at once:
// the screen's pixels, the server's shape and the window's own drawing, all in device pixels.
class KeyedWindowOnScreen {
public:
    KeyedWindowOnScreen(QWidget& window, const QColor& backdrop);

    // Screen pixels of the window's area that show exactly the key colour.
    int keyColouredPixels() const;

    // Screen pixels that look like the key colour blended with another (a smoothly drawn edge on the
    // key colour): red and blue both well above green. None of the windows' own colours is so.
    int keyBlendedPixels() const;

    // The device pixel in the middle of a logical pixel of the window: inside the shape and showing
    // something other than the backdrop, or outside the shape with the backdrop showing through.
    bool shows(const QPoint& inWindow) const;
    bool letsThrough(const QPoint& inWindow) const;
    QString describe(const QPoint& inWindow) const;

    // Device pixels where the screen does not follow the window's drawing: a pixel drawn in the key
    // colour that is not cut out, or a pixel drawn in any other colour that is cut out with no
    // key-coloured pixel beside it. At most `most` of them.
    QList<QPoint> offThePicture(int most = 10) const;

    // True when the screen shows no key-coloured and no key-blended pixel of the window and its
    // shape follows its drawing; otherwise the counts and the first pixel off the picture.
    ::testing::AssertionResult showsOnlyThePicture() const;

private:
    QPoint devicePixel(const QPoint& inWindow) const;
    bool showsBackdrop(QRgb pixel) const;

    QImage screen_;   // the window's area of the screen
    QImage drawn_;    // the window's own drawing: see-through where it is the key colour or transparent
    QRegion shape_;
    QColor backdrop_;
    qreal ratio_;
};
