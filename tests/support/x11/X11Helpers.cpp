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

bool showAndWaitUntilActive(QWidget* window) {
    window->show();
    return QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window, 5000);
}

QString activeX11Window() {
    QProcess process;
    process.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    if (!process.waitForStarted(5000)) return {};
    waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10000);
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}
