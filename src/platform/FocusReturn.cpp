#include "platform/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <algorithm>
#include <xcb/xproto.h>

#include "system/x11/X11.h"

namespace platform {

FocusReturn::FocusReturn() : window_(QApplication::activeWindow()) {
    if (window_) focus_ = window_->focusWidget();
    qApp->installEventFilter(this);
}

FocusReturn::~FocusReturn() {
    qApp->removeEventFilter(this);
    if (!window_ || !window_->isVisible()) return;
    window_->activateWindow();
    if (focus_ && focus_->window() == window_) focus_->setFocus(Qt::OtherFocusReason);
    // Qt asks only when it does not take the window for the active one already, and may give it
    // the keyboard itself without the window manager knowing.
    if (xcb_connection_t* connection = x11::qtConnection())
        x11::requestActivation(connection, static_cast<xcb_window_t>(window_->winId()),
                               static_cast<xcb_timestamp_t>(lastUserTime_));
}

bool FocusReturn::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            lastUserTime_ = std::max<unsigned long>(lastUserTime_, static_cast<QInputEvent*>(event)->timestamp());
            break;
        default: break;
    }
    return false;
}

}  // namespace platform
