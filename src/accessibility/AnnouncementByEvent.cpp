#include <QAccessible>
#include <QWidget>

#include "accessibility/Announcer.h"

// Qt 6.8 and later: the message goes out as an announcement of the control.
namespace accessibility {

namespace {

class AnnouncementEvents : public Announcer {
public:
    void announce(QWidget& source, const QString& message) override {
        QAccessibleAnnouncementEvent event(&source, message);
        QAccessible::updateAccessibility(&event);
    }
};

}  // namespace

Announcer& Announcer::screenReader() {
    static AnnouncementEvents announcer;
    return announcer;
}

// Qt 6.8 gives screen readers the changed description itself: nothing is announced.
void describeChange(QWidget& control, const QString& description, Announcer&) {
    control.setAccessibleDescription(description);
}

}  // namespace accessibility
