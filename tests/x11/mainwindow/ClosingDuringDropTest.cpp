// The program closed while another program's drop on it is still waiting for its data: the main
// window runs in a program of its own (MainWindowProgram.cpp), so that the test sees how it ends.
// It ends as any closed program does, and the program that dragged hears that its drop was not
// taken.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include "support/x11/DragSource.h"
#include "support/x11/X11Helpers.h"
#include "x11/mainwindow/RunningWindow.h"

TEST(ClosingDuringADrop, TheProgramEndsAsUsualAndTheDropIsNotTaken) {
    for (const bool byWindowManager : {false, true}) {
        SCOPED_TRACE(byWindowManager ? "Alt+F4" : "Salir");
        QProcess program;
        RunningWindow running;
        ASSERT_TRUE(startWindow(program, running));
        DragSource silent({{"UTF8_STRING", "nunca"}}, {.silent = true});
        silent.enter(running.window, running.pane);
        ASSERT_TRUE(waitUntil([&] { return silent.answered(); }));
        ASSERT_TRUE(silent.accepted());
        silent.drop();
        ASSERT_TRUE(waitUntil([&] { return silent.owner().requests() > 0; })) << "the drop waits for its data";

        if (byWindowManager)
            ASSERT_TRUE(xdotool({"key", "alt+F4"}));
        else
            ASSERT_TRUE(xdotool({"mousemove", QString::number(running.exitButton.x()),
                                 QString::number(running.exitButton.y()), "click", "1"}));
        // The question "¿Seguro que desea salir?" takes the keyboard; Enter answers its "Sí".
        ASSERT_TRUE(waitUntil([&] {
            const QString active = activeX11Window();
            return !active.isEmpty() && active != QString::number(running.window);
        }));
        ASSERT_TRUE(xdotool({"key", "Return"}));

        ASSERT_TRUE(waitUntil([&] { return program.state() == QProcess::NotRunning; }, 10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(waitUntil([&] { return silent.finished(); })) << "the program that dragged is told";
        EXPECT_FALSE(silent.taken());
    }
}
