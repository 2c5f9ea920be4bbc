#pragma once
// Another program that owns an X11 selection, played by a thread with a connection of its own: it
// answers the requests for its content as a well-behaved owner does (TARGETS, the content's targets,
// large contents in parts by INCR), trickles its parts, holds its answers until the test lets them
// go, or never answers at all. It counts what it was asked.

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <chrono>
#include <memory>
#include <utility>

class SelectionOwner {
public:
    // A target's name and its bytes (the property's type is the target itself).
    using Target = std::pair<QByteArray, QByteArray>;

    struct Behaviour {
        bool silent = false;  // takes the requests and never answers
        bool held = false;  // takes the requests and answers them once release() is called
        std::chrono::milliseconds firstAnswerDelay{0};  // the first request is answered this late
        int partBytes = 256 * 1024;  // contents larger than this go by INCR in parts of this size
        std::chrono::milliseconds partDelay{0};  // each part goes this long after it is asked for (a trickle)
    };

    // Takes `selection` ("CLIPBOARD" or "PRIMARY") from whoever holds it; owns() tells whether it did.
    SelectionOwner(const char* selection, QList<Target> content, Behaviour behaviour);
    SelectionOwner(const char* selection, QList<Target> content) : SelectionOwner(selection, std::move(content), {}) {}
    ~SelectionOwner();
    SelectionOwner(const SelectionOwner&) = delete;
    SelectionOwner& operator=(const SelectionOwner&) = delete;

    bool owns() const;
    // Replaces the content given to requests that arrive from now on.
    void setContent(QList<Target> content);
    // A held owner answers the requests it holds, and those that come later, from now on.
    void release();

    int requests() const;  // SelectionRequests received
    int answers() const;  // SelectionNotify sent (a refusal too)
    bool sentInParts() const;  // some answer went by INCR, and it was finished
    QStringList targetsAsked() const;

private:
    class Thread;
    std::unique_ptr<Thread> thread_;
};
