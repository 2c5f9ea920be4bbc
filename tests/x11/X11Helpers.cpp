/*
 * Helpers for tests on a real X server: waitUntil polls a condition while events keep flowing,
 * xdotool flushes the program's requests before running the tool and waits for it, and
 * showAndActivate waits until the window is exposed and active.
 */
#include "X11Helpers.h"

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
        // qWait handles events between checks, so a condition that waits on events can become
        // true.
        QTest::qWait(10);
    }
    return true;
}

bool xdotool(const QStringList& arguments) {
    // The server must have the window's latest state before the tool acts on it.
    QApplication::processEvents();
    QApplication::sync();
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted(5000)) return false;
    // Polled through waitUntil rather than a blocking wait, so the program keeps answering the
    // server while the tool runs.
    const bool finished = waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10000);
    QTest::qWait(50);  // let the server deliver what the tool sent
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool showAndActivate(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
