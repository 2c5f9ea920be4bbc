#pragma once
// The native window of a widget on Windows, for the Windows sides of the window rules.

#include <windows.h>

class QWidget;

namespace platform {

// The window's own HWND when the program runs on Windows' own platform and the window has been
// made; null before that and on Qt's other platforms (offscreen), whose windows are no HWNDs.
HWND nativeWindow(const QWidget& window);

}  // namespace platform
