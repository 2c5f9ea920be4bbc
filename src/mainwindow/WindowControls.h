#pragma once
// The main window's frames and buttons, made as the window draws them: placed at a geometry the
// window gives in twips (converted by platform::twipsRect), found by their names, and heard by a
// screen reader without access-key markers.

#include <QRect>
#include <QString>

class QGroupBox;
class QPushButton;
class QWidget;

namespace mainwindow {

enum class Caption { HeardInFrame, HeardInside };

// A frame whose caption a screen reader hears from it, or (a pane's frame) from the pane inside,
// which says its name and count itself.
QGroupBox* makeFrame(QWidget* container, const char* name, const QString& caption, QRect geometry,
                     Caption heard = Caption::HeardInFrame);

// A white button that Enter presses. `spokenName` is what a screen reader says: the caption without
// its access-key markers when empty.
QPushButton* makeButton(QWidget* container, const char* name, const QString& caption, QRect geometry,
                        const QString& spokenName = QString());

}  // namespace mainwindow
