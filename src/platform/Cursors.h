#pragma once
// Mouse pointers stored as Windows cursor files (.cur) among the program's resources.

#include <QCursor>
#include <QString>

namespace platform {

// The pointer in the cursor file at `path`, with the hot spot that the file gives. Falls back to
// Qt's pointing hand when the file cannot be read.
QCursor cursorFromFile(const QString& path);

// The hand that points at the windows' links, from the program's own cursor file.
QCursor handCursor();

}  // namespace platform
