#pragma once
// The program's own accessible objects, which decide what screen readers hear of the windows:
// caption texts without their access-key markers, decorative pictures left out of the
// accessibility tree, frames that leave their caption to the control inside them, and windows
// described by their heading labels.

#include <QString>
#include <initializer_list>

class QGroupBox;
class QLabel;
class QWidget;

namespace accessibility {

// The caption as it is read: "&C&ortar" gives "Cortar"; "&&" stays one "&".
QString withoutAccessKeyMarkers(const QString& caption);

// Puts the program's own accessible objects in place of Qt's: dialogs and plain widgets that list
// their children without the decorative ones, and the frames and labels marked below. Called once
// at start, before the first window: Qt may make a window's accessible object as early as its
// title is set, and keeps it from then on.
void installAccessibleObjects();

// Leaves a picture that only decorates out of the tree that assistive tools see: its dialog or
// plain parent widget does not list it among its children.
void setDecorative(QWidget& picture);

// A frame whose caption is heard from the control inside it (by that control's name and
// description): the frame is a grouping without a name, so that entering the control does not say
// the caption again. Called before the frame's accessible object is first asked for.
void setCaptionHeardInside(QGroupBox& frame);

// Gives `window` the texts of `labels`, one per line, as its description, which a screen reader
// says with the window's name when it opens; the labels stay readable one by one, marked as
// describing the window, so that they are not read out a second time as loose text. Called when
// the labels are made, before their texts are set (setting a label's text can make its accessible
// object, which keeps the kind it was made with), and again whenever their texts change.
void describeWindowBy(QWidget& window, std::initializer_list<QLabel*> labels);

}  // namespace accessibility
