#pragma once
// The window system's side of FocusReturn: making a window active again after a modal window
// (X11Activation.cpp, WindowsActivation.cpp).

class QWidget;

namespace platform {

// Makes the shown window active again. `lastUserTime` is the window system's time of the last key
// or click the program received, which X11 window managers weigh against their focus-stealing rules.
void activateAgain(QWidget& window, unsigned long lastUserTime);

}  // namespace platform
