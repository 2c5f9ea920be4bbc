#include "platform/FocusReturn.h"

#include <QApplication>

namespace platform {

FocusReturn::FocusReturn() : window_(QApplication::activeWindow()) {
    if (window_) focus_ = window_->focusWidget();
}

FocusReturn::~FocusReturn() {
    if (!window_ || !window_->isVisible()) return;
    window_->activateWindow();
    if (focus_ && focus_->window() == window_) focus_->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform
