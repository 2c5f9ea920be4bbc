#pragma once
// Another program that drags something onto a window and drops it there, as a file manager or an
// editor does: its data is offered by a SelectionOwner of XDND's selection (answering, trickling or
// silent), and a connection of its own speaks XDND to the window (enter with the data's types, a
// position, the drop). Nothing here waits: a test asks with the functions below while it runs the
// program's events.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <cstdint>
#include <memory>

#include "support/x11/SelectionOwner.h"

class DragSource {
public:
    DragSource(QList<SelectionOwner::Target> content, SelectionOwner::Behaviour behaviour);
    ~DragSource();
    DragSource(const DragSource&) = delete;
    DragSource& operator=(const DragSource&) = delete;

    // Enters the top-level X window `target` with the content's types and moves to `point` of the
    // screen (device pixels).
    void enter(std::uint32_t target, const QPoint& point);
    // Whether the window has answered the position, and accepted the drop there.
    bool answered();
    bool accepted() const { return accepted_; }
    // Drops where the drag is.
    void drop();
    // Whether the window has told that the drop is over, and whether it took it then.
    bool finished();
    bool taken() const { return taken_; }

    const SelectionOwner& owner() const { return owner_; }
    SelectionOwner& owner() { return owner_; }

private:
    void readMessages();

    SelectionOwner owner_;
    struct Connection;
    std::unique_ptr<Connection> connection_;
    std::uint32_t target_ = 0;
    bool answered_ = false;
    bool accepted_ = false;
    bool finished_ = false;
    bool taken_ = false;
};
