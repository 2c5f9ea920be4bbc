#include <QWidget>
#include <windows.h>

#include "platform/Activation.h"
#include "platform/WindowsHandle.h"

namespace platform {

// Windows brings the window to the front and gives it the keyboard, which it lets the program do
// while the program is in the foreground (as it is when its own modal window closes); Qt then
// takes it for the active window too. Windows has no user times to weigh.
void activateAgain(QWidget& window, unsigned long) {
    if (const HWND handle = nativeWindow(window)) SetForegroundWindow(handle);
    window.activateWindow();
}

}  // namespace platform
