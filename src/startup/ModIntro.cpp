#include "startup/ModIntro.h"

#include <QWidget>
#include <QWindow>

namespace ModIntro {
namespace {

// Changing the flag on the live window keeps it; QWidget::setWindowFlag would hide and re-create it.
void applyTopMost(QWidget& window, bool topMost) {
    window.setWindowFlag(Qt::WindowStaysOnTopHint, topMost);  // kept for a window not created yet
    if (QWindow* handle = window.windowHandle()) {
        handle->setFlag(Qt::WindowStaysOnTopHint, topMost);
        if (window.isVisible()) handle->show();
    }
}

TopMostAction& topMostAction() {
    static TopMostAction action = applyTopMost;
    return action;
}

}  // namespace

void setTopMostAction(TopMostAction action) { topMostAction() = action ? std::move(action) : applyTopMost; }

void SetTopMost(const QString& state, QWidget& window) {
    if (state == TopMostEnabled) topMostAction()(window, true);
    if (state == TopMostDisabled) topMostAction()(window, false);
}

}  // namespace ModIntro
