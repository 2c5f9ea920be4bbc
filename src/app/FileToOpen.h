#pragma once
// The file that the window program is asked to open at start, as the system names it: the
// argument's own bytes on Linux (a name that is not UTF-8 opens too), UTF-8 on Windows, where the
// arguments are read in UTF-16. Taken before the toolkit reads its own options from the arguments.

#include <QByteArray>

namespace app {

// Empty when no file was named.
QByteArray fileToOpen(int argc, char* argv[]);

}  // namespace app
