#pragma once
// The system's own About box, which the About window's system icon opens modally over itself.

#include <QIcon>
#include <functional>

#include "system/facts/SystemFacts.h"

class QWidget;

namespace about {

// What the box is opened with; it reads the year afresh at each click.
struct SystemAboutRequest {
    QWidget& owner;  // the box is modal over it
    QIcon icon;      // the main window's icon
    facts::SystemFacts& facts;  // the computer, for a box the program draws itself
    int year;        // of the maker label
};

using SystemAboutShow = std::function<void(const SystemAboutRequest&)>;

// On Windows, Windows' own About box (ShellAbout); elsewhere the program's SystemAboutBox.
void showSystemAbout(const SystemAboutRequest& request);

}  // namespace about
