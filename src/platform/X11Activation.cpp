#include <QWidget>
#include <QWindow>
#include <xcb/xproto.h>

#include "platform/Activation.h"
#include "system/x11/X11.h"

namespace platform {

// Where a window manager activates windows, only it is asked: Qt asks only when it does not take
// the window for the active one already, and gives it the keyboard itself too, behind the window
// manager's back. Without a window manager, Qt's activation gives the keyboard.
void activateAgain(QWidget& window, unsigned long lastUserTime) {
    xcb_connection_t* connection = x11::qtConnection();
    if (connection && x11::windowManagerActivates(connection))
        x11::requestActivation(connection, static_cast<xcb_window_t>(window.windowHandle()->winId()),
                               static_cast<xcb_timestamp_t>(lastUserTime));
    else
        window.activateWindow();
}

}  // namespace platform
