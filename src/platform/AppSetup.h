#pragma once
// What the program sets up once at start, before its first window: the display check, the Spanish
// texts of Qt's own dialogs and buttons, and the fonts that stand in for the Windows ones.

#include <QString>

class QApplication;

namespace appsetup {

// Chooses the platform before the application object exists: on a Wayland session the program
// asks for X11, since Wayland does not let a program place, stack or shape its windows.
// Returns false, with a one-line reason in `why`, when there is no display to open.
bool prepareDisplay(QString& why);

// Loads Qt's Spanish translations and the font substitutions.
void configure(QApplication& app);

}  // namespace appsetup
