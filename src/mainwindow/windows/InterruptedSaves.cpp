// Windows never rewrites a file in place (a file that cannot be replaced by a new one is refused),
// so no save can be left cut short halfway through a file: there is nothing to tell at start.

#include "mainwindow/frmVelnora.h"

namespace mainwindow {

void frmVelnora::reportInterruptedSaves() {}

}  // namespace mainwindow
