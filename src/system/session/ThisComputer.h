#pragma once
// The facts of the computer the program runs on, for the About window.

#include "system/facts/SystemFacts.h"

namespace session {

// On Linux its files under "/" and this desktop session (DesktopSession); on Windows what the
// system's own calls tell (facts::thisWindowsComputer()).
facts::SystemFacts& thisComputer();

}  // namespace session
