#pragma once
// What the program sets up once at start, before its first window: the display check, the Spanish
// texts of Qt's own dialogs and buttons, and the fonts that stand in for the Windows ones.

#include <QString>

class QApplication;

namespace platform {

// Chooses the platform before the application object exists: on Linux X11 (XWayland on a Wayland
// desktop), since Wayland does not let a program place, stack or shape its windows; on Windows
// Windows' own. Returns false, with a one-line reason in `why`, when there is no display to open
// (Windows always has one). `program` is the path the program was started by (argv[0]).
bool prepareDisplay(QString& why, const QString& program);

// The platform for a QT_QPA_PLATFORM setting: Qt's headless platforms (offscreen, minimal) when
// one of them is asked for on purpose, otherwise the system's own ("xcb" on Linux, "windows" on
// Windows), whatever the setting says (wayland, a list, a platform that is not there), so that Qt
// never stops the program with its own message.
QString platformFor(const QString& requested);

// What the program finds of the displays at start.
struct DisplayFacts {
    QString display;           // DISPLAY; empty when it is not set
    bool displayOpens = false;  // the X server named by DISPLAY answers
    bool wayland = false;       // WAYLAND_DISPLAY is set
};

// Why the program cannot open a window, or empty text when it can: no X11 display (the message
// then tells how to start it on a virtual one with `startCommand`), one that does not answer, or a
// Wayland session without XWayland.
QString displayProblem(const DisplayFacts& facts, const QString& startCommand);

// The command that starts this program: the source tree's run script when `executable` lies in
// the build folder it was built in, otherwise `program` as it was started.
QString startCommand(const QString& executable, const QString& program);

// Loads Qt's Spanish translations and the font substitutions, keeps Qt's own dialogs from writing
// settings files, and keeps decorative pictures away from assistive tools.
void configureApplication(QApplication& app);

}  // namespace platform
