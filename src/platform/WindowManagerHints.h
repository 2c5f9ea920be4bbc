#pragma once
// What the window manager is told of the program's windows beyond their look: a move that the
// user's press starts, and which windows stay out of the taskbar and the pager.

class QMouseEvent;
class QWidget;

namespace platform {

// Asks the window manager to move the window with the pointer until the press's button is released.
// False where no window manager moves it so: without a window manager, and for any button but the
// left one. The caller then follows the pointer itself until that button is released.
bool startWindowMove(QWidget& window, const QMouseEvent& press);

// Keeps a window that is not yet shown out of the taskbar and the pager.
void keepOutOfTaskbar(QWidget& window);

// Gives a window that is not yet shown an empty caption where the toolkit would put the program's
// name in an empty one.
void showNoCaption(QWidget& window);

}  // namespace platform
