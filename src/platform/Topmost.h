#pragma once
// The topmost band: windows in it stay above every window outside it.

class QWidget;

namespace platform {

// Puts the window into the topmost band or takes it out, without activating it, shown or not.
void setTopmost(QWidget& window, bool topmost);

}  // namespace platform
