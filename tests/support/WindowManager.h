#pragma once
// On the offscreen platform no window manager activates the windows: the widget tests do what it
// would, through the platform, as a window manager's answer reaches the program. On a real X server
// the window manager does it, and the tests only wait for it.

#include <QGuiApplication>
#include <QLatin1String>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The window becomes the active one, as when the user clicks it or a window over it closes.
[[nodiscard]] inline bool activate(QWidget* window) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The user goes to another program: a window that is none of the program's widgets takes the focus.
class AnotherProgram {
public:
    [[nodiscard]] bool takeFocus() {
        window_.show();
        window_.requestActivate();
        return QTest::qWaitForWindowActive(&window_);
    }

private:
    QWindow window_;
};
