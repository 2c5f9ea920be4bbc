#include "platform/WindowManagerHints.h"

#include <QEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include "system/x11/X11.h"

namespace platform {
namespace {

// The window's native window now, for a window that has one: QWidget::winId() keeps the first one
// Qt made for it.
xcb_window_t nativeWindow(const QWidget& window) { return static_cast<xcb_window_t>(window.windowHandle()->winId()); }

// What the window manager is told of a window: as soon as it has a native window, before it is
// shown, and again once it is shown, since Qt may give the window a new native window as it shows
// it (after a change to the topmost band) and gives an empty caption the program's name. The
// native window is never made here before its time: made early, it would be made anew at the show.
class Hints : public QObject {
public:
    using Tell = void (*)(xcb_connection_t*, xcb_window_t, bool shown);

    Hints(QWidget& window, Tell tell) : QObject(&window), window_(window), tell_(tell) {
        window.installEventFilter(this);
        if (window.testAttribute(Qt::WA_WState_Created)) tellNow(false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        if (event->type() == QEvent::WinIdChange) tellNow(false);
        // The show event comes before the window is shown: the rest of the show happens first.
        if (event->type() == QEvent::Show)
            QMetaObject::invokeMethod(this, [this] { tellNow(true); }, Qt::QueuedConnection);
        return false;
    }

private:
    void tellNow(bool shown) {
        xcb_connection_t* connection = x11::qtConnection();
        if (connection && window_.windowHandle()) tell_(connection, nativeWindow(window_), shown);
    }

    QWidget& window_;
    Tell tell_;
};

}  // namespace

// Window managers end a move they make when the left button is released, whatever button began it
// (Qt asks for a move of the left button; mutter, even told of the right one, waits for the left or
// the middle one): a drag of another button is followed by the program itself, which sees that
// button's release.
bool startWindowMove(QWidget& window, const QMouseEvent& press) {
    if (press.button() != Qt::LeftButton) return false;
    QWindow* handle = window.windowHandle();
    return handle && handle->startSystemMove();
}

void keepOutOfTaskbar(QWidget& window) { new Hints(window, x11::skipTaskbarAndPager); }

void showNoCaption(QWidget& window) { new Hints(window, x11::clearCaption); }

}  // namespace platform
