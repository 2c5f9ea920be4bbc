/*
 * Centres a window on its screen by working out each axis's offset in twips, then turning the
 * offsets back into a pixel position for the move.
 */
#include "platform/Centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "platform/Twips.h"

namespace platform {

int centredOffset(float screenTwips, float windowTwips) {
    const float difference = screenTwips - windowTwips;
    const auto rounded = static_cast<int>(std::nearbyint(difference));  // ties to even
    // For example, a difference of 503 gives 251, and a window larger than the screen, at -503,
    // gives -251, which puts it past the screen's top or left.
    return rounded / 2;                                                 // toward zero
}

void centreWindow(QWidget& window) {
    // Falls back to the primary screen while the window has none yet.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const QRect outer = window.frameGeometry();
    const int left = centredOffset(static_cast<float>(platform::pixelsToTwips(whole.width())),
                                   static_cast<float>(platform::pixelsToTwips(outer.width())));
    const int top = centredOffset(static_cast<float>(platform::pixelsToTwips(whole.height())),
                                  static_cast<float>(platform::pixelsToTwips(outer.height())));
    window.move(whole.topLeft() + platform::twipsPoint(left, top));
}

}  // namespace platform
