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
#include <functional>

class QWidget;

namespace platform {

// Speaks `message` for the window of `source` (the control whose command it tells of).
void announce(QWidget& source, const QString& message);

// Where the messages go in place of the screen reader, for tests; an empty one gives them back.
using AnnouncementListener = std::function<void(QWidget& source, const QString& message)>;
void listenToAnnouncements(AnnouncementListener listener);

// What announce() does without a listener: Qt's announcement or the window's notification.
void announceToScreenReader(QWidget& source, const QString& message);

// Gives `control` a new description, which a screen reader speaks when the control has the focus
// (Orca says a focused control's changed description). Qt before 6.8 tells of the change without
// its text, so there the description is also announced while the control has the focus.
void describeChange(QWidget& control, const QString& description);

}  // namespace platform
