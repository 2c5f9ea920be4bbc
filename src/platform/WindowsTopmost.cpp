#include <QWidget>
#include <QWindow>
#include <windows.h>

#include "platform/Topmost.h"
#include "platform/WindowsHandle.h"

namespace platform {

// A native window is restacked by Windows itself: Qt's flag change would set the window's styles
// afresh from Qt's flags and so drop the tool-window style that keeps it out of the taskbar. Before
// the window is made (and on Qt's other platforms), Qt's flags carry the band into its making.
void setTopmost(QWidget& window, bool topmost) {
    if (const HWND handle = nativeWindow(window)) {
        SetWindowPos(handle, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    window.overrideWindowFlags(window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, topmost));
    if (QWindow* handle = window.windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

}  // namespace platform
