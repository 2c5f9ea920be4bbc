#include "platform/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/Activation.h"

namespace platform {

FocusReturn::FocusReturn() : window_(QApplication::activeWindow()) {
    if (window_) focus_ = window_->focusWidget();
    qApp->installEventFilter(this);
}

FocusReturn::~FocusReturn() {
    qApp->removeEventFilter(this);
    if (!window_ || !window_->isVisible()) return;
    if (focus_ && focus_->window() == window_) focus_->setFocus(Qt::OtherFocusReason);
    // Asked once the program is back in its event loop, and only if the window is still there: a
    // window that a modal window returns to may close at once (a file dialog after its question),
    // and a window manager asked to activate a window that has gone may activate none (xfwm4 then
    // holds no window active, so that Alt+F4 and the title's look go astray).
    QTimer::singleShot(0, [window = window_, time = lastUserTime_] {
        if (!window || !window->isVisible() || !window->windowHandle()) return;
        // Another modal window opened meanwhile: it has the keyboard now.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) return;
        activateAgain(*window, time);
    });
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
