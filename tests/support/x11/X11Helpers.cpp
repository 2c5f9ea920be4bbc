#include "support/x11/X11Helpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QWidget>

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QTest::qWait(10);
    }
    return true;
}

bool xdotool(const QStringList& arguments) {
    QApplication::processEvents();
    QApplication::sync();
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted(5000)) return false;
    const bool finished = waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10000);
    QTest::qWait(50);  // let the server deliver what the tool sent
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The window manager may not give the focus to a window that asks for it the moment it maps (for
// one, while another window still takes it), so ask again a few times.
bool showAndActivate(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    for (int attempt = 0; attempt < 5; ++attempt) {
        window->raise();
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, 2000)) return true;
    }
    return false;
}
