/*
 * Plays the source side of an XDND drag over an X connection of its own, while the SelectionOwner
 * member serves the data under XdndSelection. enter() sends XdndEnter and one XdndPosition to the
 * target window, and drop() sends XdndDrop there. answered() and finished() poll the connection
 * without blocking and record the XdndStatus and XdndFinished replies in flags that accepted() and
 * taken() then read. enter() must come before drop(), because it stores the target that drop()
 * sends to.
 */
#include "support/x11/DragSource.h"

#include <utility>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include "system/x11/X11.h"

struct DragSource::Connection {
    xcb_connection_t* c = nullptr;
    xcb_window_t window = XCB_NONE;  // the window the drag comes from, which the target answers
    std::vector<xcb_atom_t> types;

    xcb_atom_t atom(const char* name) const { return x11::atom(c, name); }

    // Every message carries the source window in its first data word, so the target knows where to
    // send its replies; d1 to d4 fill the other four words.
    void send(xcb_window_t to, const char* message, std::uint32_t d1, std::uint32_t d2, std::uint32_t d3,
              std::uint32_t d4) const {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = to;
        event.type = atom(message);
        event.data.data32[0] = window;
        event.data.data32[1] = d1;
        event.data.data32[2] = d2;
        event.data.data32[3] = d3;
        event.data.data32[4] = d4;
        // Sent straight to the target with no event mask, so only the client that made that window
        // receives it; the flush sends it at once, because nothing here waits for a reply.
        xcb_send_event(c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(c);
    }
};

DragSource::DragSource(QList<SelectionOwner::Target> content, SelectionOwner::Behaviour behaviour)
    : owner_("XdndSelection", content, behaviour), connection_(std::make_unique<Connection>()) {
    Connection& c = *connection_;
    c.c = xcb_connect(nullptr, nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c.c)).data;
    c.window = xcb_generate_id(c.c);
    xcb_create_window(c.c, XCB_COPY_FROM_PARENT, c.window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    for (const SelectionOwner::Target& target : content) c.types.push_back(c.atom(target.first.constData()));
    // Pads with None or cuts to three: a content with one type gives {type, None, None}, and types
    // past the third are not announced.
    c.types.resize(3, XCB_NONE);  // the first three go in the enter message
}

DragSource::~DragSource() {
    xcb_destroy_window(connection_->c, connection_->window);
    xcb_disconnect(connection_->c);
}

void DragSource::enter(std::uint32_t target, const QPoint& point) {
    constexpr std::uint32_t Version = 5;
    target_ = target;
    const Connection& c = *connection_;
    // The version goes in the top byte of the second word; the more-types bit stays clear, so at
    // most three types are offered.
    c.send(target, "XdndEnter", Version << 24, c.types[0], c.types[1], c.types[2]);
    // The point is packed as x in the high and y in the low 16 bits; for example, (300, 200)
    // becomes 0x012C00C8.
    c.send(target, "XdndPosition", 0, (std::uint32_t(point.x()) << 16) | std::uint32_t(point.y()), XCB_CURRENT_TIME,
           c.atom("XdndActionCopy"));
}

bool DragSource::answered() {
    readMessages();
    return answered_;
}

void DragSource::drop() { connection_->send(target_, "XdndDrop", 0, XCB_CURRENT_TIME, 0, 0); }

bool DragSource::finished() {
    readMessages();
    return finished_;
}

void DragSource::readMessages() {
    const Connection& c = *connection_;
    while (auto event = x11::owned(xcb_poll_for_event(c.c))) {
        // The top bit marks events sent by another client; masking it lets the target's XdndStatus
        // and XdndFinished, which are sent events, match.
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) continue;
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
        if (message->type == c.atom("XdndStatus")) {
            answered_ = true;
            // Bit 0 of the second word is the accept flag; each status message replaces the
            // previous answer.
            accepted_ = (message->data.data32[1] & 1) != 0;
        } else if (message->type == c.atom("XdndFinished")) {
            finished_ = true;
            // Bit 0 of the finish message tells whether the target performed the drop.
            taken_ = (message->data.data32[1] & 1) != 0;
        }
    }
}
