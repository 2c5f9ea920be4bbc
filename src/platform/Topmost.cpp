#include "platform/Topmost.h"

#include <QWidget>
#include <QWindow>

namespace platform {

// The flag changes on the live window, which asks the window manager to restack it; the widget's
// own flags are overridden to match without re-creating it (QWidget::setWindowFlag would hide and
// re-create a shown window).
void setTopmost(QWidget& window, bool topmost) {
    window.overrideWindowFlags(window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, topmost));
    if (QWindow* handle = window.windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

}  // namespace platform
