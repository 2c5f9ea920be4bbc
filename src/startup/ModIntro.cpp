#include "startup/ModIntro.h"

#include <QWidget>
#include <QWindow>

namespace startup::ModIntro {
namespace {

// The flag changes on the live window, which asks the window manager to restack it; the widget's
// own flags are overridden to match without re-creating it (QWidget::setWindowFlag would hide and
// re-create a shown window).
void applyTopMost(QWidget& window, bool topMost) {
    window.overrideWindowFlags(window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, topMost));
    if (QWindow* handle = window.windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, topMost);
}

}  // namespace

void SetTopMost(const QString& state, QWidget& window) {
    if (state == TopMostEnabled) applyTopMost(window, true);
    if (state == TopMostDisabled) applyTopMost(window, false);
}

}  // namespace startup::ModIntro
