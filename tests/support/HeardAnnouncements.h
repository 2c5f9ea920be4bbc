#pragma once
// The messages the program speaks through the screen reader, kept in place of being spoken for as
// long as the recorder lives.

#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/Announcement.h"

class HeardAnnouncements {
public:
    HeardAnnouncements() {
        platform::listenToAnnouncements([this](QWidget& source, const QString& message) {
            messages << message;
            sources << &source;
        });
    }
    ~HeardAnnouncements() { platform::listenToAnnouncements({}); }
    HeardAnnouncements(const HeardAnnouncements&) = delete;
    HeardAnnouncements& operator=(const HeardAnnouncements&) = delete;

    QStringList messages;
    QList<QWidget*> sources;
};
