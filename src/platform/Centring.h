#pragma once
// The centring rule that the splash, the main window and the About window share: a window goes to
// the middle of its whole screen, computed in twips as the Windows program computed it.

class QWidget;

namespace platform {

// The rule on one axis, in twips: the difference in single precision, rounded half to even, then
// halved in integers toward zero. Nothing is clamped.
int centredOffset(float screenTwips, float windowTwips);

// Moves the window, by its outer size, to the middle of its whole screen (taskbar included).
void centreWindow(QWidget& window);

}  // namespace platform
