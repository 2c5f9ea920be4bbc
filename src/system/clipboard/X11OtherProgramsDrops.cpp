// Other programs' drops on X11 (see OtherProgramsDrop.h): a native event filter takes each XdndDrop
// that another program sends to one of the program's windows before Qt sees it.

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <utility>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include "system/clipboard/OtherProgramsDrop.h"
#include "system/x11/X11.h"

namespace clipboard {
namespace {

// The XDND messages and actions, by their atoms on the program's connection.
struct XdndAtoms {
    explicit XdndAtoms(xcb_connection_t* c)
        : drop(x11::atom(c, "XdndDrop")), leave(x11::atom(c, "XdndLeave")), finished(x11::atom(c, "XdndFinished")),
          copy(x11::atom(c, "XdndActionCopy")), move(x11::atom(c, "XdndActionMove")),
          link(x11::atom(c, "XdndActionLink")) {}
    xcb_atom_t drop, leave, finished, copy, move, link;

    xcb_atom_t action(Qt::DropAction action) const {
        switch (action) {
        case Qt::MoveAction: return move;
        case Qt::LinkAction: return link;
        case Qt::IgnoreAction: return XCB_NONE;
        default: return copy;
        }
    }
};

// A drop another program sent to the program's window `target`: XdndFinished goes back to the
// program's `source` window when it is finished, through the program's own connection.
class X11Drop : public OtherProgramsDrop {
public:
    X11Drop(const XdndAtoms& atoms, xcb_window_t source, xcb_window_t target, xcb_timestamp_t time)
        : atoms_(atoms), source_(source), target_(target), time_(time) {}
    ~X11Drop() override { finish(Qt::IgnoreAction); }

    std::uint32_t time() const override { return time_; }

    void finish(Qt::DropAction action) override {
        if (finished_) return;
        finished_ = true;
        xcb_connection_t* connection = x11::qtConnection();
        if (!connection) return;  // the program is ending: its connection is gone, and with it the drag
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = source_;
        message.type = atoms_.finished;
        message.data.data32[0] = target_;
        message.data.data32[1] = action == Qt::IgnoreAction ? 0 : 1;
        message.data.data32[2] = atoms_.action(action);
        xcb_send_event(connection, 0, source_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
    }

private:
    const XdndAtoms atoms_;
    const xcb_window_t source_;
    const xcb_window_t target_;
    const xcb_timestamp_t time_;
    bool finished_ = false;
};

class DropFilter : public QAbstractNativeEventFilter {
public:
    explicit DropFilter(xcb_connection_t* connection) : connection_(connection), atoms_(connection) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;

    void takenBy(QObject* widget, const QWindow* window, DropTaker take) {
        taker_ = {widget, window, std::move(take)};
    }
    void left(const QObject* widget) {
        if (taker_.widget == widget) taker_ = {};
    }

private:
    struct Taker {
        QPointer<QObject> widget;
        QPointer<const QWindow> window;
        DropTaker take;
    };

    xcb_connection_t* const connection_;
    const XdndAtoms atoms_;
    Taker taker_;
};

// The drop goes to the widget that took the drag, by a queued call: a call dropped with its widget
// takes the drop with it, which refuses it. Qt is then told that the drag left the window, which it
// handles as ever (the widget hears that the drag left; Qt forgets the drag), by turning the message
// into the XdndLeave of the same program: that way Qt forgets this drag at once, before any later
// message (a newer drag) comes.
bool DropFilter::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != QByteArrayLiteral("xcb_generic_event_t")) return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    auto* drop = reinterpret_cast<xcb_client_message_event_t*>(event);
    const xcb_window_t source = drop->data.data32[0];
    if (drop->type != atoms_.drop || drop->format != 32 || x11::madeThrough(connection_, source)) return false;
    auto taken = std::make_unique<X11Drop>(atoms_, source, drop->window, drop->data.data32[2]);
    if (taker_.widget && taker_.window && taker_.window->winId() == drop->window)
        QMetaObject::invokeMethod(
            taker_.widget.data(), [take = taker_.take, taken = std::move(taken)]() mutable { take(std::move(taken)); },
            Qt::QueuedConnection);
    drop->type = atoms_.leave;
    return false;
}

// Made on first use when the program's windows are on an X server, and ended with the application
// object.
DropFilter* filter() {
    static DropFilter* installed = nullptr;
    static bool looked = false;
    if (looked) return installed;
    looked = true;
    xcb_connection_t* connection = x11::qtConnection();
    if (!connection) return nullptr;
    installed = new DropFilter(connection);
    QCoreApplication::instance()->installNativeEventFilter(installed);
    qAddPostRoutine([] {
        delete installed;
        installed = nullptr;
        looked = false;
    });
    return installed;
}

}  // namespace

void takeOtherProgramsDrops() { filter(); }

void dragTakenBy(QObject* widget, const QWindow* window, DropTaker take) {
    if (DropFilter* taking = filter()) taking->takenBy(widget, window, std::move(take));
}

void dragLeft(const QObject* widget) {
    if (DropFilter* taking = filter()) taking->left(widget);
}

}  // namespace clipboard
