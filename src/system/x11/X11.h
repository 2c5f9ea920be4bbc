#pragma once
// The X server as the program and its tests reach it through xcb: Qt's own connection, replies
// owned until they go out of scope, and atoms by name.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

namespace x11 {

// The connection that Qt's windows use, when the program runs on an X server (the xcb platform);
// null otherwise.
xcb_connection_t* qtConnection();

// A reply (or event) from xcb, which the caller frees: freed when the pointer goes.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;
template <typename Reply>
Owned<Reply> owned(Reply* reply) {
    return Owned<Reply>(reply);
}

// The atom of `name`, made when the server has none yet; XCB_NONE when the server does not answer.
xcb_atom_t atom(xcb_connection_t* connection, const char* name);

// The window that owns the selection; XCB_NONE when nobody does or the server does not answer.
xcb_window_t selectionOwner(xcb_connection_t* connection, xcb_atom_t selection);

// Whether `window` was made through `connection`: its id is from the range the server gave it.
bool madeThrough(xcb_connection_t* connection, xcb_window_t window);

// Asks the window manager to make the window (a top-level one of the program) the active one, as a
// normal application asks X11 window managers (_NET_ACTIVE_WINDOW, source 1), with the
// time of the user's action that led to it (0 when it is not known).
void requestActivation(xcb_connection_t* connection, xcb_window_t window, xcb_timestamp_t userTime);

// Whether a window manager runs that activates windows when asked (_NET_ACTIVE_WINDOW).
bool windowManagerActivates(xcb_connection_t* connection);

// Tells the window manager that the window belongs neither in the taskbar nor in the pager
// (_NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER), keeping its other states: in the
// window's own property while it is not shown, by a message to the window manager once it is.
void skipTaskbarAndPager(xcb_connection_t* connection, xcb_window_t window, bool shown);

// Gives the window an empty caption (WM_NAME and _NET_WM_NAME).
void clearCaption(xcb_connection_t* connection, xcb_window_t window, bool shown = false);

}  // namespace x11
