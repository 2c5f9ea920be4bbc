#pragma once
// What screen readers hear of the windows: caption texts without their access-key markers, and
// decorative pictures left out of the accessibility tree.

#include <QString>

class QWidget;

namespace accessibility {

// The caption as it is read: "&C&ortar" gives "Cortar"; "&&" stays one "&".
QString withoutMarkers(const QString& caption);

// Leaves a picture that only decorates out of the tree that assistive tools see: its window lists
// it among neither its children nor anything else.
void setDecorative(QWidget& picture);

}  // namespace accessibility
