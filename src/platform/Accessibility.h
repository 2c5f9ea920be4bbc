#pragma once
// What screen readers hear of the windows: caption texts without their access-key markers, and
// decorative pictures left out of the accessibility tree.

#include <QString>

class QWidget;

namespace platform {

// The caption as it is read: "&C&ortar" gives "Cortar"; "&&" stays one "&".
QString withoutAccessKeyMarkers(const QString& caption);

// Lets dialogs and plain widgets list their children without the decorative ones. Called once at
// start, before the first window: Qt may make a window's accessible object as early as its title
// is set, and keeps it from then on.
void hideDecorations();

// Leaves a picture that only decorates out of the tree that assistive tools see: its dialog or
// plain parent widget does not list it among its children.
void setDecorative(QWidget& picture);

}  // namespace platform
