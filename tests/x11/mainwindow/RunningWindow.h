#pragma once
// The main window in a program of its own (MainWindowProgram.cpp), for the tests that watch it as
// another program would: how it ends, and what the window manager makes of it.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "support/x11/X11Helpers.h"

// The program's window and where its controls are on the screen, in device pixels.
struct RunningWindow {
    std::uint32_t window = 0;
    QPoint pane;
    QPoint exitButton;
};

// Starts the program (its Save dialogs opening in `saveFolder`, when given) and waits until its
// window is up and active.
inline bool startWindow(QProcess& program, RunningWindow& running, const QString& saveFolder = {}) {
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(MAIN_WINDOW_PROGRAM), saveFolder.isEmpty() ? QStringList() : QStringList{saveFolder});
    if (!waitUntil([&] { return program.canReadLine() || program.state() == QProcess::NotRunning; }, 20000))
        return false;
    const QList<QByteArray> numbers = program.readLine().simplified().split(' ');
    if (numbers.size() != 5) return false;
    running = {numbers[0].toUInt(), {numbers[1].toInt(), numbers[2].toInt()}, {numbers[3].toInt(), numbers[4].toInt()}};
    return true;
}
