#include "controls/KeyedPicture.h"

#include <QPainter>
#include <QRect>
#include <QRgb>
#include <QSizeF>
#include <QStyle>

namespace controls {

KeyedPicture::KeyedPicture(QWidget* parent) : QLabel(parent) {}

QImage KeyedPicture::hardEdged(const QImage& picture, const QSize& deviceSize) {
    QImage resized = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                         .scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < resized.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(resized.scanLine(y));
        for (int x = 0; x < resized.width(); ++x) {
            const QRgb colour = qUnpremultiply(line[x]);
            line[x] = qAlpha(colour) >= 128 ? qRgb(qRed(colour), qGreen(colour), qBlue(colour)) : 0;
        }
    }
    resized.setDevicePixelRatio(1);
    return resized;
}

// The picture for a screen of the given ratio: itself, or resized once and kept (a torch shows six
// pictures in turn; a few more are kept before the store starts afresh).
QPixmap KeyedPicture::forScreen(const QPixmap& picture, qreal ratio) {
    if (picture.devicePixelRatio() == ratio) return picture;
    if (resizedRatio_ != ratio || resized_.size() > 16) {
        resized_.clear();
        resizedRatio_ = ratio;
    }
    const auto found = resized_.constFind(picture.cacheKey());
    if (found != resized_.constEnd()) return *found;
    const QSizeF logical = picture.deviceIndependentSize();
    const QSize deviceSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    QPixmap resized = QPixmap::fromImage(hardEdged(picture.toImage(), deviceSize));
    resized.setDevicePixelRatio(ratio);
    resized_.insert(picture.cacheKey(), resized);
    return resized;
}

void KeyedPicture::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // Placed as a label places its picture: by its logical size, within the margins, aligned.
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QSize size = picture.deviceIndependentSize().toSize();
    const QRect placed = QStyle::alignedRect(layoutDirection(), alignment(), size, room);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(placed.topLeft(), forScreen(picture, devicePixelRatio()));
}

}  // namespace controls
