#pragma once
// Short spoken messages for screen readers: what a command changed somewhere the focus is not, as
// "Texto Encriptado  -  Cantidad Caracteres: 4 …" after Encriptar, and a focused control's changed
// description. Nothing is shown on the screen.
//
// Where Qt has announcements (6.8 and later) the message goes out as one. Before that, it goes out
// as a notification: a hidden object of the window, never listed among its children, whose
// appearance with the message as its name screen readers speak as they speak a desktop
// notification.

#include <QString>

class QWidget;

namespace accessibility {

// What a window speaks its messages through: the screen reader's, or a test's that keeps them.
class Announcer {
public:
    virtual ~Announcer() = default;
    // Speaks `message` for the window of `source` (the control whose command it tells of).
    virtual void announce(QWidget& source, const QString& message) = 0;

    // The screen reader's: Qt's announcement or the window's notification.
    static Announcer& screenReader();
};

// Gives `control` a new description, which a screen reader speaks when the control has the focus
// (Orca says a focused control's changed description). Qt before 6.8 tells of the change without
// its text, so there the description is also announced through `announcer` while the control has
// the focus.
void describeChange(QWidget& control, const QString& description, Announcer& announcer);

}  // namespace accessibility
