#include "platform/Announcement.h"

#include <QAccessible>
#include <QWidget>

// Qt 6.8 and later: the message goes out as an announcement of the control.
namespace platform {

void announceToScreenReader(QWidget& source, const QString& message) {
    QAccessibleAnnouncementEvent event(&source, message);
    QAccessible::updateAccessibility(&event);
}

void describeChange(QWidget& control, const QString& description) { control.setAccessibleDescription(description); }

}  // namespace platform
