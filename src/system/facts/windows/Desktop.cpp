#include "system/facts/windows/Desktop.h"

#include <windows.h>

namespace facts::windowsfacts {

int mouseButtons() { return GetSystemMetrics(SM_CMOUSEBUTTONS); }

std::optional<Screen> screen() {
    HDC context = GetDC(nullptr);
    if (!context) return std::nullopt;
    // A program that the system scales sees scaled sizes in HORZRES and VERTRES; the DESKTOP pair
    // is always in device pixels. Where the system gives no DESKTOP pair, the plain one stands.
    const auto pixels = [&](int desktopIndex, int plainIndex) {
        const int desktop = GetDeviceCaps(context, desktopIndex);
        return desktop > 0 ? desktop : GetDeviceCaps(context, plainIndex);
    };
    const Screen found{pixels(DESKTOPHORZRES, HORZRES), pixels(DESKTOPVERTRES, VERTRES),
                       GetDeviceCaps(context, BITSPIXEL), GetDeviceCaps(context, PLANES)};
    ReleaseDC(nullptr, context);
    return found;
}

}  // namespace facts::windowsfacts
