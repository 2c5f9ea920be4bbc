#pragma once
// What velnora.exe does where the command line asks for the window: it starts the window program,
// velnora-window.exe beside it, with the file to open, and returns at once.

#include <string>

namespace app {

// The file's name is UTF-8 (empty: none). 0 once the window program has started; otherwise tells
// why in Spanish and gives the failure status.
int startWindow(const std::string& fileToOpen);

}  // namespace app
