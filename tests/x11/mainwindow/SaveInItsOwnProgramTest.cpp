// A real save, as a user makes it in the program (MainWindowProgram.cpp): the menu from the
// keyboard, a name typed in the dialog, Enter, and "Sí" to "¿Desea crearlo?". Afterwards the window
// manager holds the main window active, and keeps holding it once it has handled all that the two
// closing windows told it: xfwm4 let it go a moment later when it was asked to activate the file
// dialog as that closed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "support/x11/X11Helpers.h"
#include "x11/mainwindow/RunningWindow.h"

TEST(SaveInItsOwnProgram, TheWindowManagerHoldsTheMainWindowActiveAfterEachSave) {
    QTemporaryDir folder;
    QProcess program;
    RunningWindow running;
    ASSERT_TRUE(startWindow(program, running, folder.path()));
    const QString main = QString::number(running.window);
    const auto activeIsNot = [](const QString& window) {
        return [window] {
            const QString active = activeX11Window();
            return !active.isEmpty() && active != window;
        };
    };
    ASSERT_TRUE(xdotool({"type", "hola"}));
    // Names of one letter each, none the start of another: the name field offers no completion
    // that would take the Enter.
    for (const QString name : {"a", "b", "c", "d", "e"}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(xdotool({"key", "alt+a", "o"}));  // Archivo, Guardar texto Original
        ASSERT_TRUE(waitUntil(activeIsNot(main)));
        const QString dialog = activeX11Window();
        ASSERT_TRUE(xdotool({"type", name}));
        ASSERT_TRUE(xdotool({"key", "Return"}));
        ASSERT_TRUE(waitUntil(activeIsNot(dialog)));  // "¿Desea crearlo?"
        ASSERT_TRUE(xdotool({"key", "Return"}));
        ASSERT_TRUE(waitUntil([&] { return QFile::exists(QDir(folder.path()).filePath(name + ".txt")); }));
        EXPECT_TRUE(waitUntil([&] { return activeX11Window() == main; })) << activeX11Window().toStdString();
        ASSERT_TRUE(windowManagerCaughtUp());
        EXPECT_EQ(activeX11Window(), main);
    }
    program.terminate();
    program.waitForFinished();
}
