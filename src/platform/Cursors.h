#pragma once
// Mouse pointers stored as Windows cursor files (.cur) among the program's resources.

#include <QCursor>
#include <QString>

namespace platform {

// The pointer in the cursor file at `path`, with the hot spot that the file gives. A file drawn at
// a density of `devicePixelRatio` device pixels to each logical pixel gives a pixmap of that ratio.
// The hot spot stays in the pixmap's own pixels: Qt's X11 platform (Qt 6.4 as well as 6.8) gives the
// X server the pixmap's pixels and the hot spot as they are, whatever the ratio, so a hot spot in
// logical pixels would point beside the fingertip. Falls back to Qt's pointing hand when the file
// cannot be read.
QCursor cursorFromFile(const QString& path, qreal devicePixelRatio = 1);

// The hand that points at the windows' links, from the program's own cursor files: where a screen
// has more than one device pixel to each logical pixel, the drawing at twice the density
// (":/hand@2x.cur"), else the plain one (":/hand.cur").
QCursor handCursor(qreal devicePixelRatio);

// The hand for the primary screen, where the windows open.
QCursor handCursor();

}  // namespace platform
