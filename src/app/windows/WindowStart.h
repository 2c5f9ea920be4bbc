#pragma once
// What velnora.exe does where it would open the window: the Windows build has no window yet. The
// one place the window's start replaces.

#include <string>

namespace app {

// Tells, in Spanish, that the window is not available in this build; the failure status to exit with.
int startWindow(const std::string& fileToOpen);

}  // namespace app
