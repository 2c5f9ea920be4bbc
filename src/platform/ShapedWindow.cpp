#include "platform/ShapedWindow.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QWidget>

namespace shapedwindow {
namespace {

// The pixels of the area that are not the key colour. A region built from a bitmap merges the runs
// of each row into rectangles, so it stays small enough for the X server.
QRegion shownPart(QWidget& window, const QRect& area) {
    const QImage content = window.grab(area).toImage();
    return QRegion(QBitmap::fromImage(content.createMaskFromColor(KeyColour, Qt::MaskInColor)));
}

}  // namespace

void makeColourKeyed(QWidget& window) {
    window.setMask(shownPart(window, window.rect()));
    QGuiApplication::sync();  // a shape set on a shown window must reach the server now
}

void updateColourKey(QWidget& window, std::initializer_list<QRect> areas) {
    QRegion mask = window.mask();
    for (const QRect& area : areas) {
        mask -= area;
        mask += shownPart(window, area).translated(area.topLeft());
    }
    window.setMask(mask);
}

}  // namespace shapedwindow
