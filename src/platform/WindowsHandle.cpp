/*
 * Gives a widget's HWND only on Windows' own platform, where Qt's window ids are HWNDs.
 */
#include "platform/WindowsHandle.h"

#include <QGuiApplication>
#include <QLatin1String>
#include <QWidget>

namespace platform {

HWND nativeWindow(const QWidget& window) {
    // Offscreen and other platforms' ids are no HWNDs, so callers get null there.
    if (QGuiApplication::platformName() != QLatin1String("windows")) return nullptr;
    // internalWinId gives 0 before the native window is made, so this is null until then.
    return reinterpret_cast<HWND>(window.internalWinId());
}

}  // namespace platform
