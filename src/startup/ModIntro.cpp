#include "ModIntro.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "Twips.h"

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

int CentredOffset(float screenTwips, float windowTwips) {
    const float difference = screenTwips - windowTwips;
    const auto rounded = static_cast<int>(std::nearbyint(difference));  // ties to even
    return rounded / 2;                                                 // toward zero
}

void CentreWindow(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect whole = screen->geometry();
    const QRect outer = window.frameGeometry();
    const int left = CentredOffset(static_cast<float>(twips::fromPixels(whole.width())),
                                   static_cast<float>(twips::fromPixels(outer.width())));
    const int top = CentredOffset(static_cast<float>(twips::fromPixels(whole.height())),
                                  static_cast<float>(twips::fromPixels(outer.height())));
    window.move(whole.topLeft() + twips::point(left, top));
}

namespace {

// The pixels of the area that are not the key colour. A region built from a bitmap merges the runs
// of each row into rectangles, so it stays small enough for the X server.
QRegion shownPart(QWidget& window, const QRect& area) {
    const QImage content = window.grab(area).toImage();
    return QRegion(QBitmap::fromImage(content.createMaskFromColor(KeyColour, Qt::MaskInColor)));
}

}  // namespace

void MakeColourKeyed(QWidget& window) {
    window.setMask(shownPart(window, window.rect()));
    QGuiApplication::sync();  // a shape set on a shown window must reach the server now
}

void UpdateColourKey(QWidget& window, std::initializer_list<QRect> areas) {
    QRegion mask = window.mask();
    for (const QRect& area : areas) {
        mask -= area;
        mask += shownPart(window, area).translated(area.topLeft());
    }
    window.setMask(mask);
}

}  // namespace ModIntro
