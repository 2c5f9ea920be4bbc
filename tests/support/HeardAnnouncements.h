#pragma once
// The messages a window speaks through the screen reader, kept in place of being spoken: given to
// the window as its announcer (its context's `announcer`).

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "accessibility/Announcer.h"

class HeardAnnouncements : public accessibility::Announcer {
public:
    void announce(QWidget& source, const QString& message) override {
        messages << message;
        sources << &source;
    }

    QStringList messages;
    QList<QWidget*> sources;
};
