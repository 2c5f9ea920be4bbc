/*
 * Helpers over xcb for the program's X11 windows. They find Qt's connection, intern atoms, read
 * selection owners and ATOM-list properties, and send EWMH requests to the window manager through
 * the root window. Callers get the connection from qtConnection() and must skip the rest when it
 * is null. Calls that need a reply block for one round trip, and calls that only send flush at
 * once.
 */
#include "system/x11/X11.h"

#include <QGuiApplication>
#include <QLatin1String>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace x11 {

xcb_connection_t* qtConnection() {
    // Null before a QGuiApplication exists and on other platforms such as Wayland, where there is
    // no xcb connection.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    // A server error leaves the reply null, hence XCB_NONE.
    return reply ? reply->atom : XCB_NONE;
}

xcb_window_t selectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
    const Owned<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return reply ? reply->owner : XCB_NONE;
}

bool madeThrough(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // The server gives each client a base and a mask, and every id the client makes keeps the base
    // outside the mask. With base 0x04000000 and mask 0x001FFFFF, window 0x04000123 masks to
    // 0x04000000 and counts as made here.
    return window != XCB_NONE && (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

void requestActivation(xcb_connection_t* connection, xcb_window_t window, xcb_timestamp_t userTime) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 1;  // a normal application
    message.data.data32[1] = userTime;
    message.data.data32[2] = XCB_NONE;  // the requesting program has no active window now
    // Sent to the root with the redirect and notify masks, which is where a window manager listens
    // for such requests.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

namespace {

xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The atoms of an ATOM-list property of the window; none when it has no such property.
std::vector<xcb_atom_t> atomList(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so dividing by the atom size gives the number of atoms.
    return std::vector<xcb_atom_t>(atoms, atoms + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t));
}

}  // namespace

bool windowManagerActivates(xcb_connection_t* connection) {
    const std::vector<xcb_atom_t> supported =
        atomList(connection, rootOf(connection), atom(connection, "_NET_SUPPORTED"));
    // With no window manager, or one that sets no _NET_SUPPORTED, the list is empty and the answer
    // false.
    return std::find(supported.begin(), supported.end(), atom(connection, "_NET_ACTIVE_WINDOW")) != supported.end();
}

void skipTaskbarAndPager(xcb_connection_t* connection, xcb_window_t window, bool shown) {
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skips[] = {atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (shown) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = state;
        // Action 1 adds, and the next two slots carry both skip atoms, so one message sets both
        // states.
        message.data.data32[0] = 1;  // _NET_WM_STATE_ADD
        message.data.data32[1] = skips[0];
        message.data.data32[2] = skips[1];
        message.data.data32[3] = 1;  // a normal application
        xcb_send_event(connection, 0, rootOf(connection),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    } else {
        std::vector<xcb_atom_t> states = atomList(connection, window, state);
        for (const xcb_atom_t skip : skips)
            if (std::find(states.begin(), states.end(), skip) == states.end()) states.push_back(skip);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(states.size()), states.data());
    }
    xcb_flush(connection);
}

void clearCaption(xcb_connection_t* connection, xcb_window_t window, bool) {
    // Both the ICCCM STRING name and the EWMH UTF-8 name are emptied, since a window manager may
    // show either.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, "_NET_WM_NAME"),
                        atom(connection, "UTF8_STRING"), 8, 0, "");
    xcb_flush(connection);
}

}  // namespace x11
