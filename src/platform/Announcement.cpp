/*
 * Sends each announcement to the listener last given to listenToAnnouncements while that listener
 * is non-empty, otherwise to the screen reader; an empty listener restores that.
 */
#include "platform/Announcement.h"

#include <utility>

namespace platform {

namespace {

AnnouncementListener& listener() {
    static AnnouncementListener instead;
    return instead;
}

}  // namespace

void announce(QWidget& source, const QString& message) {
    if (listener())
        listener()(source, message);
    else
        announceToScreenReader(source, message);
}

void listenToAnnouncements(AnnouncementListener instead) { listener() = std::move(instead); }

}  // namespace platform
