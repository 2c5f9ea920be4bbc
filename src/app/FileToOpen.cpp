/*
 * Picks the file to open from the command line's first argument after the program's name.
 */
#include "app/FileToOpen.h"

namespace app {

// With argc of 1 or less (no argument after the program's name), the result is empty; further
// arguments are ignored.
QByteArray fileToOpen(int argc, char* argv[]) { return argc > 1 ? QByteArray(argv[1]) : QByteArray(); }

}  // namespace app
