#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <windows.h>

#include "platform/WindowManagerHints.h"
#include "platform/WindowsHandle.h"

namespace platform {
namespace {

// What Windows is told of a window: as soon as it has a native window, and again as it is shown
// (the show event comes before the window shows, so the taskbar never sees it otherwise). The
// native window is never made here before its time.
class NativeHints : public QObject {
public:
    using Tell = void (*)(HWND);

    NativeHints(QWidget& window, Tell tell) : QObject(&window), window_(window), tell_(tell) {
        window.installEventFilter(this);
        tellNow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)) tellNow();
        return false;
    }

private:
    void tellNow() {
        if (const HWND handle = nativeWindow(window_)) tell_(handle);
    }

    QWidget& window_;
    Tell tell_;
};

// A tool window stays out of the taskbar and the task switcher's list of programs; an application
// window's mark would put it back.
void makeToolWindow(HWND handle) {
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    const LONG_PTR wanted = (style | WS_EX_TOOLWINDOW) & ~static_cast<LONG_PTR>(WS_EX_APPWINDOW);
    if (wanted != style) SetWindowLongPtrW(handle, GWL_EXSTYLE, wanted);
}

void clearCaption(HWND handle) { SetWindowTextW(handle, L""); }

}  // namespace

// The left button's press becomes a press on a caption: Windows then moves the window with the
// pointer until that button is released. Another button's drag the program follows itself, as it
// sees that button's release, since Windows' move ends on the left button's.
bool startWindowMove(QWidget& window, const QMouseEvent& press) {
    if (press.button() != Qt::LeftButton) return false;
    const HWND handle = nativeWindow(window);
    if (!handle) return false;
    ReleaseCapture();
    // The press's place on the screen, in the screen's own pixels, as Windows gave it.
    return PostMessageW(handle, WM_NCLBUTTONDOWN, HTCAPTION, static_cast<LPARAM>(GetMessagePos())) != 0;
}

void keepOutOfTaskbar(QWidget& window) { new NativeHints(window, makeToolWindow); }

void showNoCaption(QWidget& window) { new NativeHints(window, clearCaption); }

}  // namespace platform
